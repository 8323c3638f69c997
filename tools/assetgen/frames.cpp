// Gallery pictures: gilded frames (mitred sides with a carved profile lit from the upper left),
// closed frames with a cloth and a question mark, and contact sheets.
#include "frames.h"

#include "common.h"
#include "painter.h"

#include <cmath>

namespace gen {
namespace {

// Brightness of the carved moulding across the border, t = 0 at the outer edge, 1 at the sight.
struct ProfileStop {
    double t;
    // Scaled by a side's light factor in frame_side; a product above 1 lightens GOLD and one below
    // 1 darkens it.
    double v;
};
// Stops run in ascending t from exactly 0 to exactly 1, so the gradient spans the whole border.
// The peak at t = 0.74 is the ridge that draw_frame sets its beads on.
const ProfileStop PROFILE[] = {{0.00, 0.45}, {0.05, 0.75}, {0.12, 0.55}, {0.22, 1.15}, {0.34, 1.35},
                               {0.46, 0.85}, {0.58, 0.42}, {0.68, 0.62}, {0.74, 1.25}, {0.80, 0.7},
                               {0.88, 0.95}, {0.96, 0.55}, {1.00, 0.3}};

const Col GOLD = rgb(0xb88a3a);

// Fills one mitred side. The first two points are the outer edge; the inner points pair with them
// by index, so the path visits i1 before i0 to keep the quad from crossing itself. The gradient
// must run from the outer edge (g0) to the sight (g1), at right angles to the side.
void frame_side(cairo_t* cr, double x0, double y0, double x1, double y1, double ix0, double iy0, double ix1,
                double iy1, double gx0, double gy0, double gx1, double gy1, double light) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, ix1, iy1);
    cairo_line_to(cr, ix0, iy0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(gx0, gy0, gx1, gy1);
    for (const ProfileStop& s : PROFILE) {
        const double v = s.v * light;
        // On the top side (light 1.1) the 1.35 stop becomes 1.485 and lightens GOLD by 0.485 * 1.2
        // = 0.582, just under the 0.6 cap. On the bottom side (light 0.7) it becomes 0.945 and
        // darkens by about 0.047.
        const Col c = v > 1 ? lighter(GOLD, std::min(0.6, (v - 1) * 1.2)) : darker(GOLD, (1 - v) * 0.85);
        cairo_pattern_add_color_stop_rgb(g, s.t, c.r, c.g, c.b);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference once the pattern is its source, so this drops only the
    // local one.
    cairo_pattern_destroy(g);
}

// Draws the frame over a surface whose opening is already painted.
void draw_frame(cairo_t* cr, uint64_t seed) {
    const double W = FRAME_W, H = FRAME_H, B = FRAME_BORDER;
    // A solid ring under the four sides, so their anti-aliased mitres leave no seam.
    cairo_rectangle(cr, 0, 0, W, H);
    // With the even-odd rule the inner rectangle cuts a hole in the outer one, which keeps the
    // fill off the painting already in the opening.
    cairo_rectangle(cr, B, B, W - 2 * B, H - 2 * B);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    src(cr, darker(GOLD, 0.3));
    cairo_fill(cr);
    // The fill rule stays on the context, so it is put back before the sides and ornaments are
    // filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Four mitred sides; the light comes from the upper left.
    frame_side(cr, 0, 0, W, 0, B, B, W - B, B, 0, 0, 0, B, 1.1);              // top
    frame_side(cr, W, 0, W, H, W - B, B, W - B, H - B, W, 0, W - B, 0, 0.8);  // right
    frame_side(cr, W, H, 0, H, W - B, H - B, B, H - B, 0, H, 0, H - B, 0.7);  // bottom
    frame_side(cr, 0, H, 0, 0, B, H - B, B, B, 0, 0, B, 0, 1.0);              // left
    // Mitre lines.
    cairo_set_line_width(cr, 0.8);
    src(cr, darker(GOLD, 0.6), 0.6);
    // Each row joins an outer corner to the matching corner of the opening.
    const double corners[4][4] = {{0, 0, B, B}, {W, 0, W - B, B}, {W, H, W - B, H - B}, {0, H, B, H - B}};
    for (const auto& c : corners) {
        cairo_move_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[2], c[3]);
        cairo_stroke(cr);
    }
    // Beads along the inner ridge and a rosette at each corner.
    const double bead = B * 0.74;
    auto beadAt = [&](double x, double y) {
        cairo_arc(cr, x, y, 1.6, 0, 2 * PI);
        fill_shaded(cr, GOLD, x - 0.6, y - 0.6, 2.2, 0.5, 0.5);
    };
    // Steps of 6 from 22.2 end at 334.2, a little short of the right-hand column at 337.8.
    for (double x = bead; x <= W - bead; x += 6) {
        beadAt(x, bead);
        beadAt(x, H - bead);
    }
    // Starts and stops one step inside the horizontal rows, so the corner beads are not drawn
    // twice.
    for (double y = bead + 6; y <= H - bead - 6; y += 6) {
        beadAt(bead, y);
        beadAt(W - bead, y);
    }
    // Rosette centres sit 9 units in from both outer edges, which puts them on the mitre lines.
    const double ro = B * 0.3;
    const double rosettes[4][2] = {{ro, ro}, {W - ro, ro}, {W - ro, H - ro}, {ro, H - ro}};
    for (const auto& r : rosettes) {
        // Six petals, 60 degrees apart, each centred 3.2 units out from the middle; the boss drawn
        // afterwards covers their inner ends.
        for (int k = 0; k < 6; ++k) {
            const double a = k * PI / 3;
            ellipse(cr, r[0] + std::cos(a) * 3.2, r[1] + std::sin(a) * 3.2, 3.0, 1.6, a);
            fill_shaded(cr, GOLD, r[0] - 1, r[1] - 1, 7, 0.45, 0.5);
        }
        cairo_arc(cr, r[0], r[1], 2.0, 0, 2 * PI);
        fill_shaded(cr, lighter(GOLD, 0.2), r[0] - 0.7, r[1] - 0.7, 2.5, 0.5, 0.4);
    }
    // Worn gilt: a little darker patina in the hollows, different on every frame.
    Rng rng(seed ^ 0xF4A3Eull);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_rectangle(cr, B, B, W - 2 * B, H - 2 * B);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Holds the spots to the border ring. A spot at depth 28 with radius 9 would otherwise reach 7
    // units into the painting. The clip also intersects the rounded outline the callers set, so
    // the outer corners stay clear.
    cairo_clip(cr);
    for (int i = 0; i < 60; ++i) {
        const int side = rng.below(4);
        // t runs along the chosen side and d is the depth from its outer edge; on side 1, d = 10
        // gives x = 350.
        const double t = rng.uni(), d = rng.range(2, B - 2);
        double x = 0, y = 0;
        if (side == 0) { x = t * W; y = d; }
        else if (side == 1) { x = W - d; y = t * H; }
        else if (side == 2) { x = t * W; y = H - d; }
        else { x = d; y = t * H; }
        // The coin toss picks a dark brown spot or a pale gold one, so the wear both dulls and
        // brightens.
        glow(cr, x, y, rng.range(3, 9), rng.chance(0.5) ? rgb(0x4a3418) : rgb(0xf0d590), 0.18);
    }
    // Lifts the ring clip and the even-odd rule. The shadows below fall inside the opening, which
    // that clip shuts out.
    cairo_restore(cr);
    // The frame's shadow on the painting's top and left edges.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, B, 0, B + 10);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    // Fading to zero alpha at the far end leaves no visible edge where the 10-unit strip stops.
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, B, B, W - 2 * B, 10);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    g = cairo_pattern_create_linear(B, 0, B + 8, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, B, B, 8, H - 2 * B);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The moulding's outline: rounded outer corners, so the corners of the picture stay clear.
void clip_outline(cairo_t* cr) {
    // Must run before anything is painted: a clip limits only later drawing, and the corners stay
    // clear because nothing ever reaches them.
    round_rect(cr, 0, 0, FRAME_W, FRAME_H, 12);
    cairo_clip(cr);
}

// Draws the picture at its own size with its top left corner at (x, y); there is no scaling here.
void put(cairo_t* cr, const Image& pic, double x, double y) {
    cairo_set_source_surface(cr, pic.surface(), x, y);
    cairo_paint(cr);
}

}  // namespace

Image framed_painting(const Image& painting, uint64_t seed) {
    Image out(FRAME_W, FRAME_H);   // starts fully transparent
    // Stretches to the 300 x 400 opening without regard to the painting's proportions, so another
    // aspect ratio comes out distorted.
    const Image inner = resample(painting, FRAME_W - 2 * FRAME_BORDER, FRAME_H - 2 * FRAME_BORDER);
    cairo_t* cr = out.context();
    clip_outline(cr);
    // The painting goes in before the frame, because draw_frame casts its shadow onto it.
    put(cr, inner, FRAME_BORDER, FRAME_BORDER);
    draw_frame(cr, seed);
    cairo_destroy(cr);
    return out;
}

Image closed_frame(int variant) {
    static const int CLOTH[CLOSED_FRAMES] = {0x5a1c24, 0x1f3d2c, 0x1c2947, 0x3d2a1c, 0x38213f};
    const int iw = FRAME_W - 2 * FRAME_BORDER, ih = FRAME_H - 2 * FRAME_BORDER;
    // An out-of-range variant is clamped for the cloth colour only. The seeds use the raw number,
    // so variant 7 has the last cloth but its own folds.
    const Col cloth = rgb(CLOTH[std::clamp(variant, 0, CLOSED_FRAMES - 1)]);
    Rng rng(0xC105EDull + uint64_t(variant) * 7919);

    // The cloth and the question mark are painted like everything else of hers.
    Image under(iw, ih);
    cairo_t* cr = under.context();
    src(cr, darker(cloth, 0.5));
    cairo_paint(cr);
    const int folds = 7;
    const double fw = double(iw) / folds;
    for (int i = 0; i < folds; ++i) {
        // Each fold is about 43 wide; its start is jittered and its end runs 4 to 10 past the
        // nominal width, so neighbours overlap. The dark ground painted first shows through any
        // gap left.
        const double a = i * fw + rng.sym(4), b = a + fw + rng.range(4, 10);
        cairo_pattern_t* g = cairo_pattern_create_linear(a, 0, b, 0);
        const Col hi = lighter(cloth, rng.range(0.1, 0.22)), lo = darker(cloth, rng.range(0.45, 0.65));
        cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 0.5, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        // One sway value bends both edges the same way at each height, so the fold keeps its width
        // as it curves.
        const double sway = rng.sym(8);
        cairo_move_to(cr, a - 4, -2);
        cairo_line_to(cr, b + 4, -2);
        cairo_curve_to(cr, b + sway, ih * 0.4, b - sway, ih * 0.8, b + sway * 0.5, ih + 2);
        cairo_line_to(cr, a + sway * 0.5, ih + 2);
        cairo_curve_to(cr, a - sway, ih * 0.8, a + sway, ih * 0.4, a - 4, -2);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // A swag across the top where the cloth is gathered.
    cairo_move_to(cr, -2, -2);
    cairo_line_to(cr, iw + 2, -2);
    cairo_line_to(cr, iw + 2, 28);
    // The curve's lowest point is 0.25 * 28 + 0.75 * 70 = 59.5, which is why the gradient below
    // ends at 60.
    cairo_curve_to(cr, iw * 0.7, 70, iw * 0.3, 70, -2, 28);
    cairo_close_path(cr);
    linear_v(cr, 0, 60, lighter(cloth, 0.15), darker(cloth, 0.3));
    cairo_fill(cr);
    // The question mark: a hook, a stem and a dot in gilt.
    const double cx = iw / 2.0, cy = ih * 0.44;
    const Col gilt = rgb(0xd7b060);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first pass lays a half-transparent dark copy 3 units down and right as a shadow, the
    // second the gilt on top.
    for (int pass = 0; pass < 2; ++pass) {
        const double off = pass == 0 ? 3 : 0;
        src(cr, pass == 0 ? rgb(0x120c08) : gilt, pass == 0 ? 0.5 : 1.0);
        cairo_set_line_width(cr, 22);
        cairo_new_path(cr);
        // Sweeps 216 degrees over the top, from the left side to the lower right, where the curve
        // takes over and leads into the stem.
        cairo_arc(cr, cx + off, cy - 40 + off, 44, PI * 1.05, PI * 2.25);
        cairo_curve_to(cr, cx + 28 + off, cy + 14 + off, cx + off, cy + 10 + off, cx + off, cy + 42 + off);
        cairo_stroke(cr);
        // The stem's round cap ends at cy + 53 and the dot begins at cy + 78, leaving a gap of 25.
        cairo_arc(cr, cx + off, cy + 92 + off, 14, 0, 2 * PI);
        cairo_fill(cr);
    }
    glow(cr, cx - 20, cy - 70, 40, rgb(0xfff0c0), 0.35);
    // Finishes with the cloth's context, since cr is reused below for the frame's surface.
    cairo_destroy(cr);
    PaintStyle style;
    style.scale = 2.0;
    const Image painted = paint(under, 0xC105ED00ull + uint64_t(variant), style);

    Image out(FRAME_W, FRAME_H);
    cr = out.context();
    clip_outline(cr);
    // Unlike framed_painting there is no resample step: the painted cloth goes in at its own size.
    put(cr, painted, FRAME_BORDER, FRAME_BORDER);
    draw_frame(cr, 0xC105EDull + uint64_t(variant));
    cairo_destroy(cr);
    return out;
}

// Cells take their size from the first picture and nothing is scaled, so the pictures should share
// one size. labels is indexed alongside pics and needs at least as many entries.
Image contact_sheet(const std::vector<const Image*>& pics, const std::vector<std::string>& labels,
                    const std::string& title) {
    const int n = int(pics.size());
    const int cols = n <= 20 ? 6 : (n <= 40 ? 8 : 10);
    // Rounds up: 21 pictures take 8 columns and (21 + 7) / 8 = 3 rows.
    const int rows = (n + cols - 1) / cols;
    // With no pictures the fallback size still gives a valid sheet, 970 x 50, holding just the
    // title bar.
    const int tw = pics.empty() ? 150 : pics[0]->width(), th = pics.empty() ? 200 : pics[0]->height();
    const int pad = 10, label = 30, head = 40;
    // For 21 pictures of 150 x 200 this gives 10 + 8 * 160 = 1290 by 40 + 3 * 240 + 10 = 770.
    const int W = pad + cols * (tw + pad), H = head + rows * (th + label + pad) + pad;
    Image out(W, H);
    cairo_t* cr = out.context();
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.14);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 0.92, 0.88, 0.8);
    cairo_move_to(cr, pad, 28);
    cairo_show_text(cr, (title + " - " + std::to_string(n) + " paintings").c_str());
    for (int i = 0; i < n; ++i) {
        const int x = pad + (i % cols) * (tw + pad), y = head + (i / cols) * (th + label + pad);
        put(cr, *pics[size_t(i)], x, y);
        const std::string& l = labels[size_t(i)];
        // A double space ends the bold part of the label; without one, substr(0, npos) takes the
        // whole text.
        const size_t cut = l.find("  ");
        cairo_set_source_rgb(cr, 0.92, 0.88, 0.8);
        cairo_select_font_face(cr, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, x, y + th + 12);
        cairo_show_text(cr, l.substr(0, cut).c_str());
        if (cut != std::string::npos) {
            cairo_select_font_face(cr, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 10);
            cairo_move_to(cr, x, y + th + 25);
            cairo_save(cr);
            cairo_rectangle(cr, x, y + th + 14, tw, 14);
            cairo_clip(cr);
            cairo_show_text(cr, l.substr(cut + 2).c_str());
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    return out;
}

}  // namespace gen
