// Card pictures of the play scene: the three closed faces (one per difficulty, each with its own
// colour, pattern and symbol), the glowing frame of a found pair and the five page-colour frames.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/scenery.h"

namespace ui {

namespace {

// Draws the closed card faces and the glowing frame, and queues them, with the page-colour frames,
// as named pictures whose lambdas do the drawing when called. A face is layered from the bottom
// up: cloth, pattern, fillet, corner marks, medallion, sheen and last the gold rim. Cairo draws
// the paths and gradients while moulding blends straight into the pixels of the same image, so the
// cairo context is closed or the surface flushed before moulding runs. Coordinates are pixels from
// the top left corner.
constexpr int CARD_W = 240;
constexpr int CARD_H = 320;
constexpr double CARD_R = 14.0;

void card_outline(cairo_t* cr) { round_rect(cr, 0, 0, CARD_W, CARD_H, CARD_R); }

// Tiled pattern of the closed face, drawn into the current clip.
void face_pattern(cairo_t* cr, const Difficulty& d, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2;
    switch (d.symbol) {
        case Symbol::Circle: {
            // Interlocking rings with a dot in each.
            const double step = 30.0;
            cairo_set_line_width(cr, 2.2);
            // The grid starts one step outside the field and ends one step past it, so that rings
            // cut by the edge are drawn too. The radius of 21.6 is more than half the spacing of
            // 30, which makes neighbours interlock.
            for (double py = y - step; py < y + h + step; py += step)
                for (double px = x - step; px < x + w + step; px += step) {
                    circle(cr, px, py, step * 0.72);
                    src(cr, d.light, 0.38);
                    cairo_stroke(cr);
                    circle(cr, px + step / 2, py + step / 2, 3.6);
                    src(cr, GOLD.light, 0.7);
                    cairo_fill(cr);
                }
            break;
        }
        case Symbol::Diamond: {
            // Argyle: alternating diamonds crossed by thin gold lines.
            const double dw = 36.0, dh = 48.0;
            // Rows lie half a diamond height (24) apart and odd rows shift by half a width (18),
            // so the diamonds fit together without gaps. Row and column start at -1 to fill the
            // edges.
            for (int j = -1; j * dh / 2 < h + dh; ++j)
                for (int i = -1; i * dw < w + dw; ++i) {
                    const double px = x + i * dw + ((j % 2) ? dw / 2 : 0.0), py = y + j * dh / 2;
                    diamond(cr, px, py, dw / 2, dh / 2);
                    const bool dark = ((i + j) % 2) == 0;
                    src(cr, dark ? d.deep : d.light, dark ? 0.45 : 0.18);
                    cairo_fill(cr);
                }
            cairo_set_line_width(cr, 1.3);
            src(cr, GOLD.light, 0.55);
            // The lines run at the slope of the diamond edges, 0.75 across for 1 down. The first
            // one starts at -h and ends at -h / 4, still left of the field, so the left side is
            // fully covered.
            for (double k = -h; k < w + h; k += dw) {
                cairo_move_to(cr, x + k, y);
                cairo_line_to(cr, x + k + h * dw / dh, y + h);
                cairo_move_to(cr, x + k, y + h);
                cairo_line_to(cr, x + k + h * dw / dh, y);
            }
            // One stroke for the whole path keeps the crossings from getting more opaque than the
            // lines.
            cairo_stroke(cr);
            break;
        }
        case Symbol::Star: {
            // Sunburst rays from the centre, scattered small stars.
            const int rays = 32;
            // Each ray covers half of its 11.25 degree step, leaving equal gaps. The length of 400
            // reaches past the corners of the field, and the clip trims it.
            for (int i = 0; i < rays; ++i) {
                const double a0 = 2 * PI * i / rays, a1 = 2 * PI * (i + 0.5) / rays;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + 400 * std::cos(a0), cy + 400 * std::sin(a0));
                cairo_line_to(cr, cx + 400 * std::cos(a1), cy + 400 * std::sin(a1));
                cairo_close_path(cr);
            }
            src(cr, d.deep, 0.5);
            cairo_fill(cr);
            // The fixed seed puts the stars in the same places on every run.
            Rng rng(77);
            for (int i = 0; i < 60; ++i) {
                const double sx = x + rng.uni() * w, sy = y + rng.uni() * h;
                // Keeps the stars clear of the medallion, so fewer than 60 may appear. A skipped
                // star draws no size or angle from the generator, so changing this limit also
                // moves the stars after it.
                if (std::hypot(sx - cx, sy - cy) < 60) continue;
                const double r = rng.range(2.5, 5.0);
                star(cr, sx, sy, r, r * 0.42, 5, -PI / 2 + rng.sym(0.3));
                src(cr, GOLD.light, rng.range(0.35, 0.7));
                cairo_fill(cr);
            }
            break;
        }
    }
}

// Gold symbol of the difficulty in a round medallion.
void medallion(Image& img, cairo_t* cr, const Difficulty& d, double cx, double cy, double r) {
    // The shadow goes first because the disc then covers its middle and leaves the soft edge
    // showing.
    drop_shadow(cr, img.width(), img.height(), [&](cairo_t* c) { circle(c, cx, cy, r); }, 6, 2, 3, SHADOW, 0.6);
    circle(cr, cx, cy, r);
    radial2(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r,
            {{0, d.base}, {0.7, d.dark}, {1.0, d.deep}});
    cairo_fill(cr);
    // moulding edits pixel memory directly, so pending drawing has to reach it first. It marks the
    // surface dirty when done, so this context can go on drawing afterwards.
    cairo_surface_flush(img.surface());
    moulding(img, disc(cx, cy, r), 7.0, GOLD, PROFILE_RIM, {.inner_shadow = 0.4, .inner_shadow_width = 5.0});
    const double sr = r * 0.58;
    auto sym = [&](cairo_t* c) {
        symbol_path(c, d.symbol, cx, cy, sr);
        if (d.symbol == Symbol::Circle) {
            // With the even-odd rule the second circle cuts a hole and leaves a ring. The rule is
            // set inside the path function so that it also holds in the separate context that
            // drop_shadow uses.
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            circle(c, cx, cy, sr * 0.42);
        }
    };
    drop_shadow(cr, img.width(), img.height(), sym, 3, 1.5, 2, SHADOW, 0.7);
    metal_fill(cr, sym, GOLD, cy - sr, cy + sr, 1.4);
    if (d.symbol == Symbol::Circle) {
        circle(cr, cx, cy, sr * 0.2);
        src(cr, GOLD.light);
        cairo_fill(cr);
    }
}

// Small gold symbol in a corner of the face.
void corner_mark(cairo_t* cr, const Difficulty& d, double cx, double cy) {
    auto sym = [&](cairo_t* c) { symbol_path(c, d.symbol, cx, cy, 9); };
    metal_fill(cr, sym, GOLD, cy - 9, cy + 9, 1.0);
}

}  // namespace

Image closed_face(int di) {
    const Difficulty& d = difficulty(di);
    Image img(CARD_W, CARD_H);
    {
        Cr cr(img);
        // This clip stays on until the context closes and keeps the corners outside the rounded
        // card transparent.
        card_outline(cr);
        cairo_clip(cr);
        // Cloth ground: textured, lit from above, darker to the edges.
        Image cloth = felt(CARD_W, CARD_H, d.base, 300 + uint64_t(di));
        paint(cr, cloth, 0, 0);
        radial2(cr, CARD_W * 0.42, CARD_H * 0.35, 10, CARD_W * 0.5, CARD_H * 0.5, CARD_H * 0.62,
                {{0, d.light, 0.25}, {0.55, d.base, 0.0}, {1.0, d.deep, 0.6}});
        cairo_paint(cr);
        // Patterned field inside a fine gold fillet.
        const double m = 22.0;
        // Save and restore limit the inner clip to the pattern; the fillet and corner marks below
        // reach outside it.
        cairo_save(cr);
        round_rect(cr, m, m, CARD_W - 2 * m, CARD_H - 2 * m, 6);
        cairo_clip(cr);
        face_pattern(cr, d, m, m, CARD_W - 2 * m, CARD_H - 2 * m);
        cairo_restore(cr);
        inner_shadow(cr, CARD_W, CARD_H, [&](cairo_t* c) { round_rect(c, m, m, CARD_W - 2 * m, CARD_H - 2 * m, 6); },
                     6, 1.5, 2.5, SHADOW, 0.55);
        round_rect(cr, m - 3.5, m - 3.5, CARD_W - 2 * m + 7, CARD_H - 2 * m + 7, 8);
        src(cr, GOLD.mid, 0.95);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        round_rect(cr, m - 0.5, m - 0.5, CARD_W - 2 * m + 1, CARD_H - 2 * m + 1, 6);
        src(cr, GOLD.light, 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        for (double cx : {m + 2.0, CARD_W - m - 2.0})
            for (double cy : {m + 2.0, CARD_H - m - 2.0}) {
                // The dark disc hides the corner of the fillet so that the mark stands on a plain
                // ground.
                circle(cr, cx, cy, 11);
                src(cr, d.deep);
                cairo_fill(cr);
                corner_mark(cr, d, cx, cy);
            }
        medallion(img, cr, d, CARD_W / 2.0, CARD_H / 2.0, 44);
        // Sheen from the top left.
        linear(cr, 0, 0, CARD_W, CARD_H, {{0, {1, 1, 1}, 0.14}, {0.4, {1, 1, 1}, 0.0}, {1, {0, 0, 0}, 0.12}});
        cairo_paint(cr);
    }
    moulding(img, rounded_box(0, 0, CARD_W, CARD_H, CARD_R), 9.0, GOLD, PROFILE_RIM,
             {.inner_shadow = 0.3, .inner_shadow_width = 6.0});
    return img;
}

namespace {

// Twinkle: a four-pointed light with a soft halo.
void twinkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    light_spot(cr, cx, cy, r * 1.6, rgb(0xFFE9A0), 0.5 * alpha);
    // The star path stays current while radial sets the source, and the fill below uses it.
    star(cr, cx, cy, r, r * 0.16, 4, -PI / 2);
    radial(cr, cx, cy, 0, r, {{0, {1, 1, 1}, alpha}, {0.6, rgb(0xFFF0B8), alpha * 0.9}, {1, rgb(0xFFD860), 0.0}});
    cairo_fill(cr);
}

}  // namespace

Image found_frame() {
    Image img(CARD_W, CARD_H);
    const double fw = 17.0;
    {
        // Three passes of the same glow add up: at 0.45 each, a fully covered spot reaches 1 -
        // 0.55 * 0.55 * 0.55, about 0.83.
        Cr cr(img);
        // Warm light spilling inwards over the painting's edges.
        for (int i = 0; i < 3; ++i)
            glow(cr, CARD_W, CARD_H,
                 [&](cairo_t* c) { round_rect(c, fw, fw, CARD_W - 2 * fw, CARD_H - 2 * fw, 4); }, 14, rgb(0xFFD45A),
                 0.45, 10);
        card_outline(cr);
        cairo_clip(cr);
    }
    // Covers the outer part of the glow. The inner shadow is 0 here because it would darken the
    // light just inside the frame.
    moulding(img, rounded_box(0, 0, CARD_W, CARD_H, CARD_R), fw, GOLD, PROFILE_CARD,
             {.light = 1.25, .beads = 6.0, .bead_from = 0.42, .bead_to = 0.62, .inner_shadow = 0.0, .seed = 11});
    {
        Cr cr(img);
        // A bright line of light along the inner lip.
        round_rect(cr, fw - 1, fw - 1, CARD_W - 2 * fw + 2, CARD_H - 2 * fw + 2, 4);
        src(cr, rgb(0xFFF6D0), 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (auto [x, y, r] : {std::tuple{9.0, 9.0, 20.0}, {CARD_W - 9.0, 9.0, 14.0}, {CARD_W - 9.0, CARD_H - 9.0, 20.0},
                               {9.0, CARD_H - 9.0, 14.0}, {CARD_W / 2.0, 8.0, 12.0}, {CARD_W / 2.0, CARD_H - 8.0, 12.0}})
            twinkle(cr, x, y, r, 0.95);
    }
    return img;
}

// The lambdas capture their index by value, since they outlive the loop. Index 0 to 2 gives
// kapali1 to kapali3; cerceve0 is the found frame and 1 to 5 are the page colours.
void add_card_pictures(std::vector<Picture>& out) {
    const std::string dir = "img/_OYUN/Kart/";
    for (int d = 0; d < 3; ++d)
        out.push_back({dir + "kapali" + std::to_string(d + 1) + ".png", "cards", [d] { return closed_face(d); }});
    out.push_back({dir + "cerceve0.png", "cards", [] { return found_frame(); }});
    for (int p = 1; p <= 5; ++p)
        out.push_back({dir + "cerceve" + std::to_string(p) + ".png", "cards", [p] { return window_frame(p, CARD_W, CARD_H, 16.0, CARD_R, false); }});
}

}  // namespace ui
