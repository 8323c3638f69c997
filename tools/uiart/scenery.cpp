// Museum wall and felt board: the large surfaces behind the menus and the play scene.
#include "tools/uiart/scenery.h"

#include <algorithm>

namespace ui {

namespace {

// Builds three kinds of large surface, a wall, a board and an empty picture frame, as stacks of
// layers in which later ones hide the edges of earlier ones. A WallStyle from play_wall_style or
// menu_wall_style goes into museum_wall, which passes its motif to damask; board_surface presses
// the same motifs into its felt. motif_path only adds outlines to the current cairo path, so its
// caller picks the colour and does the fill. Cairo drawing alternates with mouldings applied to
// the whole image, so the order of steps within a function matters.
void motif_path(cairo_t* cr, Motif m, double cx, double cy, double r) {
    switch (m) {
        case Motif::Circle:
            circle(cr, cx, cy, r * 0.75);
            circle(cr, cx, cy, r * 0.5);
            circle(cr, cx, cy, r * 0.2);
            for (int i = 0; i < 4; ++i) {
                const double a = i * PI / 2;
                circle(cr, cx + r * 1.05 * std::cos(a), cy + r * 1.05 * std::sin(a), r * 0.16);
            }
            break;
        case Motif::Diamond:
            diamond(cr, cx, cy, r * 0.75, r);
            diamond(cr, cx, cy, r * 0.45, r * 0.62);
            diamond(cr, cx, cy, r * 0.18, r * 0.25);
            break;
        case Motif::Star:
            star(cr, cx, cy, r, r * 0.42, 5);
            for (int i = 0; i < 10; ++i) {
                const double a = -PI / 2 + i * PI / 5;
                circle(cr, cx + r * 1.3 * std::cos(a), cy + r * 1.3 * std::sin(a), r * 0.08);
            }
            break;
        case Motif::Flower:
            for (int i = 0; i < 4; ++i) {
                // cairo_save and cairo_restore cover the transform but not the path. Each petal is
                // laid upright at the origin, turned by 0, 90, 180 or 270 degrees, and keeps its
                // turned place after the restore.
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, i * PI / 2);
                cairo_new_sub_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, r * 0.45, -r * 0.25, r * 0.55, -r * 0.85, 0, -r * 1.1);
                cairo_curve_to(cr, -r * 0.55, -r * 0.85, -r * 0.45, -r * 0.25, 0, 0);
                cairo_close_path(cr);
                cairo_restore(cr);
            }
            for (int i = 0; i < 4; ++i) {
                const double a = PI / 4 + i * PI / 2;
                cairo_save(cr);
                cairo_translate(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a));
                cairo_rotate(cr, a);
                cairo_scale(cr, r * 0.28, r * 0.12);
                circle(cr, 0, 0, 1);
                cairo_restore(cr);
            }
            break;
    }
}

// Ogee lattice with motifs, as a faint print on the wallpaper.
void damask(cairo_t* cr, int w, int y0, int y1, Col ink, Motif m, double cell_w) {
    // Two sine curves swing in opposite phase around each column. With amp at half a cell they
    // touch the neighbouring columns' curves at their widest, which closes the lattice. A wall
    // 1080 wide gets cell_w 180, cell_h 261 and amp 90.
    const double cell_h = cell_w * 1.45, amp = cell_w / 2;
    cairo_save(cr);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_clip(cr);
    const int cols = int(w / cell_w) + 2;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = -1; i <= cols; ++i) {
            // cols - 2 is the number of whole cells, so half the leftover width goes to each side:
            // 1000 wide with cells of 180 holds 5 cells and starts at 50. The motif loop below
            // repeats this formula and must stay in step with it.
            const double x = i * cell_w + (w - (cols - 2) * cell_w) / 2;
            for (int side = -1; side <= 1; side += 2) {
                bool first = true;
                for (double y = y0 - cell_h; y <= y1 + cell_h; y += 4) {
                    const double px = x + side * amp * std::sin(2 * PI * y / cell_h);
                    if (first) cairo_move_to(cr, px, y);
                    else cairo_line_to(cr, px, y);
                    first = false;
                }
            }
        }
        // The first pass lays a wide faint band, the second a thin stronger line along its middle.
        // Each pass strokes the whole lattice at once, because separate translucent strokes would
        // darken wherever curves cross.
        if (pass == 0) {
            src(cr, ink, 0.08);
            cairo_set_line_width(cr, 7);
        } else {
            src(cr, ink, 0.2);
            cairo_set_line_width(cr, 1.6);
        }
        cairo_stroke(cr);
    }
    for (int i = -1; i <= cols; ++i) {
        const double x = i * cell_w + (w - (cols - 2) * cell_w) / 2;
        // Half-cell steps start above y0 and run past y1, so motifs cut by the clip still show at
        // both edges. Even k gives the big motif; k & 1 also works for the starting -1, which
        // counts as odd.
        for (int k = -1; k * cell_h / 2 < (y1 - y0) + cell_h; ++k) {
            const double y = y0 + cell_h / 4 + k * cell_h / 2;
            const bool big = (k & 1) == 0;
            cairo_save(cr);
            cairo_translate(cr, 1.2, 1.6);
            motif_path(cr, m, x, y, big ? cell_w * 0.2 : cell_w * 0.12);
            cairo_restore(cr);
            src(cr, {0, 0, 0}, 0.1);
            // Even-odd turns the nested circles and diamonds into rings instead of solid shapes.
            // The rule stays set for the ink copy too, until the last cairo_restore.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
            motif_path(cr, m, x, y, big ? cell_w * 0.2 : cell_w * 0.12);
            src(cr, ink, big ? 0.22 : 0.16);
            cairo_fill(cr);
            circle(cr, x + cell_w / 2, y + cell_h / 4, 3.0);
            src(cr, ink, 0.2);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Horizontal gilded bar (rail) of height `bh` at y.
void rail(Image& img, double y, double bh, const Finish& f) {
    {
        Cr cr(img);
        // The bar runs 20 pixels past both sides. Its ends have a radius of bh / 2, at most 12 for
        // the rails drawn here, so the rounding falls outside the picture and the bar seems to
        // continue.
        drop_shadow(cr, img.width(), img.height(), [&](cairo_t* c) { cairo_rectangle(c, -20, y, img.width() + 40, bh); },
                    bh * 0.5, 0, bh * 0.35, SHADOW, 0.55);
    }
    MouldingOpts o;
    o.inner_shadow = 0.0;
    moulding(img, rounded_box(-20, y, img.width() + 40, bh, bh / 2), bh / 2, f, PROFILE_ROUND, o);
}

// Raised wooden panel: a lighter field inside a bevelled frame.
void panel(Image& img, const Image& grain, double gy, double x, double y, double w, double h, uint64_t seed) {
    {
        Cr cr(img);
        round_rect(cr, x, y, w, h, 4);
        paint(cr, grain, 0, gy, 1.0, true);
        round_rect(cr, x, y, w, h, 4);
        linear(cr, 0, y, 0, y + h, {{0, {1, 1, 1}, 0.1}, {1, {0, 0, 0}, 0.25}});
        cairo_fill(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.5;
    o.inner_shadow_width = 12;
    o.seed = seed;
    moulding(img, rounded_box(x, y, w, h, 4), 16, WALNUT, PROFILE_ORNATE, o);
}

}  // namespace

// Works from back to front and leaves light and noise for the end, so they affect all the
// materials. At h = 1920 the cornice ends at 58 and the picture rail sits at 211; the wainscot
// starts at 1536 for the menus and 1805 for play.
Image museum_wall(int w, int h, const WallStyle& s) {
    Image img = paper(w, h, s.paper, s.seed, 1.6);
    // Rounding to whole pixels means the later casts to int for the damask and the wood images
    // lose nothing, and the layers meet without a blurred seam.
    const double wain = std::round(h * s.wainscot_top);
    const double cornice = std::round(h * 0.03);
    const double picture_rail = std::round(h * 0.11);
    {
        Cr cr(img);
        damask(cr, w, int(picture_rail), int(wain), s.ornament, s.motif, w / 6.0);
        // Band between cornice and picture rail: plain, a shade darker.
        cairo_rectangle(cr, 0, cornice, w, picture_rail - cornice);
        src(cr, {0, 0, 0}, 0.18);
        cairo_fill(cr);
        // Cornice: plaster mouldings in cream with a dentil row.
        linear(cr, 0, 0, 0, cornice, {{0, CREAM_SHADE}, {0.5, CREAM}, {1, darker(CREAM_SHADE, 0.25)}});
        cairo_rectangle(cr, 0, 0, w, cornice);
        cairo_fill(cr);
        for (double x = 6; x < w; x += 26) {
            cairo_rectangle(cr, x, cornice * 0.45, 14, cornice * 0.42);
            src(cr, darker(CREAM_SHADE, 0.35), 0.55);
            cairo_fill(cr);
            cairo_rectangle(cr, x, cornice * 0.45, 14, 3);
            src(cr, CREAM, 0.8);
            cairo_fill(cr);
        }
        drop_shadow(cr, w, h, [&](cairo_t* c) { cairo_rectangle(c, -10, -10, w + 20, cornice + 10); }, 16, 0, 8, SHADOW,
                    0.6);
    }
    // Both rails are centred on their edge, 5 of 10 and 7 of 14 pixels above it, so they hide the
    // joins between plaster, plain band and wallpaper.
    rail(img, cornice - 5, 10, GOLD);
    rail(img, picture_rail - 7, 14, GOLD);
    {
        // Wainscot: planked wood with raised panels, a baseboard and a gilded chair rail.
        Cr cr(img);
        Image planks = wood(w, h - int(wain), s.wood_light, s.wood_dark, s.seed + 10, false, 0.0);
        cairo_rectangle(cr, 0, wain, w, h - wain);
        paint(cr, planks, 0, wain, 1.0, true);
        cairo_rectangle(cr, 0, wain, w, h - wain);
        linear(cr, 0, wain, 0, h, {{0, {0, 0, 0}, 0.15}, {1, {0, 0, 0}, 0.45}});
        cairo_fill(cr);
    }
    {
        Image field = wood(w, h - int(wain), lighter(s.wood_light, 0.08), s.wood_dark, s.seed + 11, true, 0.0);
        const int n = w > h ? 5 : 3;
        const double gap = w * 0.045;
        // n panels need n + 1 gaps. At w = 1080 in portrait the gap is 48.6 and n is 3, so each
        // panel is (1080 - 194.4) / 3 = 295.2 wide and the last ends one gap before the right
        // edge.
        const double pw = (w - gap * (n + 1)) / n;
        // At h = 1920 the baseboard starts at 1843.2. On the menu wall top is 1584, which leaves
        // panels 225.2 high; on the play wall top is 1853, the height comes out negative and the
        // test below skips them.
        const double top = wain + 48, base = h - std::max(70.0, h * 0.04);
        // A low wainscot has no room for raised panels: planks, rail and baseboard only.
        if (base - top - 34 >= 60) {
            for (int i = 0; i < n; ++i) panel(img, field, wain, gap + i * (pw + gap), top, pw, base - top - 34, s.seed + 20 + uint64_t(i));
        }
        Cr cr(img);
        const double bb = h - base;
        // bb can be fractional (76.8 at h = 1920), so one row is added after truncation to let the
        // wood reach the bottom edge.
        Image board = wood(w, int(bb) + 1, darker(s.wood_light, 0.35), darker(s.wood_dark, 0.3), s.seed + 12, false);
        cairo_rectangle(cr, 0, base, w, bb);
        paint(cr, board, 0, base, 1.0, true);
        linear(cr, 0, base, 0, base + 10, {{0, {1, 1, 1}, 0.25}, {1, {1, 1, 1}, 0.0}});
        cairo_rectangle(cr, 0, base, w, 10);
        cairo_fill(cr);
    }
    // Drawn after the wood because its lower half lies over the planks and covers their join with
    // the wallpaper.
    rail(img, wain - 12, 24, GOLD);
    {
        Cr cr(img);
        // Gallery lights: two warm pools from above and a falling-off towards the floor and sides.
        for (double fx : {0.22, 0.78}) {
            cairo_save(cr);
            cairo_translate(cr, w * fx, picture_rail + 10);
            cairo_scale(cr, 1.0, 2.2);
            radial(cr, 0, 0, 0, w * 0.42, {{0, rgb(0xFFE2A8), 0.28}, {0.5, rgb(0xFFD28A), 0.1}, {1, rgb(0xFFD28A), 0.0}});
            cairo_paint(cr);
            cairo_restore(cr);
        }
        radial2(cr, w / 2.0, h * 0.38, w * 0.2, w / 2.0, h * 0.45, std::max(w, h) * 0.75,
                {{0, {0, 0, 0}, 0.0}, {0.6, {0, 0, 0}, 0.15}, {1, {0, 0, 0}, 0.55}});
        cairo_paint(cr);
    }
    // Comes last so that one fine noise lies over paper, wood and light alike. The different seed
    // offsets in this function keep its layers from repeating each other's pattern.
    grain(img, 0.035, s.seed + 99);
    return img;
}

Image board_surface(int w, int h, int di, uint64_t seed) {
    // Outside 0..2: a neutral brown felt (used by the illustrations).
    static const Difficulty NEUTRAL = {'-', rgb(0xC9A27A), rgb(0x6B4A33), rgb(0x3E2A1C), rgb(0x21160E), Symbol::Circle};
    // The range test comes first, so an index outside 0..2 never reaches difficulty(). Such an
    // index also selects the flower motif below, and is clamped for the cloth mix.
    const Difficulty& d = di >= 0 && di <= 2 ? difficulty(di) : NEUTRAL;
    Image img(w, h);
    const double r = 22.0, rim = 8.0;
    // The wood takes 3.5 % of the shorter side, held between 22 and 34. An 800 x 600 board gives
    // 21, raised to 22, so the felt opening starts at in = 30.
    const double band = std::clamp(std::min(w, h) * 0.035, 22.0, 34.0);
    const double in = rim + band;
    const Col cloth = mix(d.dark, d.base, 0.2 + 0.05 * std::clamp(di, 0, 2));
    {
        Cr cr(img);
        // Felt with the difficulty's motif pressed into it.
        round_rect(cr, 0, 0, w, h, r);
        // This clip lasts until cr ends, so felt, shading and wood all leave the rounded corners
        // transparent.
        cairo_clip(cr);
        Image f = felt(w, h, cloth, seed);
        paint(cr, f, 0, 0);
        const Motif m = di == 0 ? Motif::Circle : di == 1 ? Motif::Diamond : di == 2 ? Motif::Star : Motif::Flower;
        const double step = 96.0;
        // Rows are 96 apart and every second one is shifted by 48: (y - in) / step is 0.5 in the
        // first row and 1.5 in the second, which truncate to 0 and 1. Motifs running under the
        // border are covered by the wood drawn later.
        for (double y = in + step / 2; y < h; y += step)
            for (double x = in + step / 2 + (int((y - in) / step) % 2 ? step / 2 : 0); x < w; x += step) {
                cairo_save(cr);
                cairo_translate(cr, 1.2, 1.2);
                motif_path(cr, m, x, y, 13);
                cairo_restore(cr);
                src(cr, {0, 0, 0}, 0.12);
                cairo_fill(cr);
                motif_path(cr, m, x, y, 13);
                src(cr, d.light, 0.07);
                cairo_fill(cr);
            }
        radial2(cr, w / 2.0, h * 0.3, 10, w / 2.0, h / 2.0, std::hypot(w, h) * 0.55,
                {{0, d.light, 0.12}, {0.5, d.base, 0.0}, {1, {0, 0, 0}, 0.5}});
        cairo_paint(cr);
        inner_shadow(cr, w, h, [&](cairo_t* c) { round_rect(c, in, in, w - 2 * in, h - 2 * in, 8); }, 14, 3, 5, SHADOW,
                     0.75);
        // Wooden border, mitred: grain runs along each side.
        const int band_px = int(std::ceil(in)) + 1;
        const Image top_grain = wood(w, band_px, WOOD_LIGHT, WOOD_DARK, seed + 1, false);
        const Image bottom_grain = wood(w, band_px, WOOD_LIGHT, WOOD_DARK, seed + 2, false);
        const Image left_grain = wood(band_px, h, WOOD_LIGHT, WOOD_DARK, seed + 3, true);
        const Image right_grain = wood(band_px, h, WOOD_LIGHT, WOOD_DARK, seed + 4, true);
        // Paints one side of the border. The trapezoid gives the slanted corner cuts, the even-odd
        // ring gives the inner and outer edges, and successive clips keep only their overlap. A
        // positive shade lightens and a negative one darkens, with its size as the opacity.
        auto side = [&](const std::vector<std::pair<double, double>>& trap, const Image& tex, double tx, double ty,
                        double shade) {
            cairo_save(cr);
            polygon(cr, trap);
            cairo_clip(cr);
            round_rect(cr, 0, 0, w, h, r);
            round_rect(cr, in, in, w - 2 * in, h - 2 * in, 8);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            paint(cr, tex, tx, ty);
            src(cr, shade > 0 ? Col{1, 0.95, 0.85} : Col{0, 0, 0}, std::fabs(shade));
            cairo_paint(cr);
            cairo_restore(cr);
        };
        const double W = w, H = h;
        side({{0, 0}, {W, 0}, {W - in, in}, {in, in}}, top_grain, 0, 0, 0.12);
        side({{0, H}, {W, H}, {W - in, H - in}, {in, H - in}}, bottom_grain, 0, H - band_px, -0.3);
        side({{0, 0}, {in, in}, {in, H - in}, {0, H}}, left_grain, 0, 0, 0.04);
        side({{W, 0}, {W - in, in}, {W - in, H - in}, {W, H}}, right_grain, W - band_px, 0, -0.2);
        cairo_set_line_width(cr, 1.0);
        src(cr, SHADOW, 0.5);
        for (auto [x0, y0, x1, y1] : {std::tuple{0.0, 0.0, in, in}, {W, 0.0, W - in, in}, {0.0, H, in, H - in},
                                      {W, H, W - in, H - in}}) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        }
        cairo_stroke(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.0;
    moulding(img, rounded_box(0, 0, w, h, r), rim, GOLD, PROFILE_RIM, o);
    MouldingOpts lip;
    lip.inner_shadow = 0.0;
    // The lip starts 4 pixels outside the opening and is 4 wide, so it ends exactly at in and
    // covers the wood's inner edge.
    moulding(img, rounded_box(in - 4, in - 4, w - 2 * (in - 4), h - 2 * (in - 4), 10), 4, GOLD, PROFILE_ROUND, lip);
    return img;
}

Image window_frame(int page, int W, int H, double fw, double R, bool rosettes) {
    Image img(W, H);
    const Finish& f = page_finish(page);
    const Shape box = rounded_box(0, 0, W, H, R);
    MouldingOpts o;
    o.inner_shadow = 0.45;
    o.inner_shadow_width = fw * 0.6;
    o.seed = 20 + uint64_t(page);
    if (page == 1) o.beads = fw * 0.38;
    if (page == 3) {
        o.beads = fw * 0.56;
        o.bead_from = 0.2;
        o.bead_to = 0.5;
    }
    if (page == 0) o.light = 0.6;
    moulding(img, box, fw, f, rosettes ? PROFILE_ORNATE : PROFILE_CARD, o);
    MouldingOpts lip;
    lip.inner_shadow = 0.0;
    if (page == 4 || page == 6) {
        // Ebony and gesso carry a gilt inner lip.
        moulding(img, rounded_box(fw - 4, fw - 4, W - 2 * (fw - 4), H - 2 * (fw - 4), 5), 4.0, GOLD, PROFILE_ROUND,
                 lip);
    }
    Cr cr(img);
    if (page == 2) {
        // Silver: a fine engraved double line.
        round_rect(cr, fw * 0.34, fw * 0.34, W - fw * 0.68, H - fw * 0.68, R - fw * 0.3);
        src(cr, SILVER.deep, 0.6);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        round_rect(cr, fw * 0.47, fw * 0.47, W - fw * 0.94, H - fw * 0.94, R - fw * 0.42);
        cairo_stroke(cr);
    }
    // Only lays the path and sets the rule; the caller does the clipping, inside cairo_save and
    // cairo_restore so that even-odd does not leak into later fills. One pixel along either edge
    // of the frame stays outside the ring.
    auto ring_clip = [&](cairo_t* c) {
        round_rect(c, 1, 1, W - 2, H - 2, R);
        round_rect(c, fw - 1, fw - 1, W - 2 * fw + 2, H - 2 * fw + 2, 3);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    };
    if (page == 5) {
        // Walnut: streaks of grain.
        const Image grainy = wood(W, H, WALNUT.light, WALNUT.deep, 55, false);
        cairo_save(cr);
        ring_clip(cr);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVERLAY);
        cairo_set_source_surface(cr, grainy.surface(), 0, 0);
        cairo_paint_with_alpha(cr, 0.4);
        cairo_restore(cr);
    }
    if (page == 0) {
        // Locked: dull pewter, hatched.
        cairo_save(cr);
        ring_clip(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, 1.4);
        // The lines fall at 45 degrees, so they must start as far left as -H to reach the lower
        // left corner; the ring clip removes what lies off the frame.
        for (double x = -H; x < W + H; x += 7) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + H, H);
        }
        src(cr, PEWTER.deep, 0.35);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    if (rosettes && page != 0) {
        const double c = fw / 2;
        for (double x : {c, W - c})
            for (double y : {c, H - c}) {
                drop_shadow(cr, W, H, [&](cairo_t* cc) { circle(cc, x, y, fw * 0.42); }, 3, 1, 2, SHADOW, 0.6);
                auto petal = [&](cairo_t* cc) { star(cc, x, y, fw * 0.44, fw * 0.3, 8, 0, 0.5); };
                // On pages 4 and 6 the rosettes match the gold inner lip instead of the frame's
                // own finish.
                metal_fill(cr, petal, page == 4 || page == 6 ? GOLD : f, y - fw * 0.44, y + fw * 0.44, 1.0);
                circle(cr, x, y, fw * 0.14);
                src(cr, (page == 4 || page == 6 ? GOLD : f).shine, 0.9);
                cairo_fill(cr);
            }
    }
    return img;
}

// di goes straight to difficulty() without the neutral fallback of board_surface, so callers must
// keep to 0..2. The seeds come out as 500, 531 and 562.
WallStyle play_wall_style(int di) {
    const Difficulty& d = difficulty(di);
    WallStyle s;
    s.paper = mix(d.dark, d.base, 0.35);
    s.ornament = d.light;
    s.motif = di == 0 ? Motif::Circle : di == 1 ? Motif::Diamond : Motif::Star;
    s.wood_light = WOOD_LIGHT;
    s.wood_dark = WOOD_DARK;
    s.seed = 500 + uint64_t(di) * 31;
    // Low wainscot: the largest boards (six rows) reach 1770 of the 1920 canvas rows, and a board
    // must stand on the wall, not over the panelling.
    s.wainscot_top = 0.94;
    return s;
}

// The style is returned by value, so a caller can adjust its own copy before passing it to
// museum_wall.
WallStyle menu_wall_style() {
    WallStyle s;
    s.paper = mix(BURGUNDY, OCHRE, 0.15);
    s.ornament = rgb(0xE8B96A);
    s.motif = Motif::Flower;
    s.wood_light = WOOD_LIGHT;
    s.wood_dark = WOOD_DARK;
    s.seed = 900;
    s.wainscot_top = 0.8;
    return s;
}

}  // namespace ui
