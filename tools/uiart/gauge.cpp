// Time gauge of the play scene: the gilded bar frame (nine-slice), the recessed track, the three
// colour bands of the bar (each with its own pattern) and the "+5" badge of added time.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/theme.h"

namespace ui {

namespace {

constexpr int FRAME_W = 900, FRAME_H = 90;
constexpr double FRAME_RIM = 12.0;
constexpr double FRAME_R = 38.0;   // below the slice insets, so the stretched rows stay straight
constexpr int TUBE_W = 876, TUBE_H = 66;
constexpr int BAND_W = 868, BAND_H = 58;

}  // namespace

Image gauge_frame() {
    Image img(FRAME_W, FRAME_H);
    // No beads or other repeating detail: the frame is stretched to the bar's length.
    MouldingOpts o;
    o.inner_shadow = 0.5;
    o.inner_shadow_width = 8.0;
    o.seed = 41;
    moulding(img, rounded_box(0, 0, FRAME_W, FRAME_H, FRAME_R), FRAME_RIM, GOLD, PROFILE_ORNATE, o);
    return img;
}

namespace {

Image tube() {
    Image img(TUBE_W, TUBE_H);
    Cr cr(img);
    auto pill = [](cairo_t* c) { round_rect(c, 0, 0, TUBE_W, TUBE_H, FRAME_R - FRAME_RIM); };
    pill(cr);
    linear(cr, 0, 0, 0, TUBE_H, {{0, rgb(0x140C07)}, {0.45, rgb(0x2A1A10)}, {1, rgb(0x3B2617)}});
    cairo_fill(cr);
    inner_shadow(cr, TUBE_W, TUBE_H, pill, 8, 0, 5, {0, 0, 0}, 0.85);
    // Glassy reflection along the lower edge.
    round_rect(cr, 22, TUBE_H * 0.62, TUBE_W - 44, TUBE_H * 0.22, TUBE_H * 0.11);
    linear(cr, 0, TUBE_H * 0.62, 0, TUBE_H * 0.84, {{0, {1, 1, 1}, 0.0}, {1, {1, 1, 1}, 0.08}});
    cairo_fill(cr);
    return img;
}

// Pattern of band i: 0 cross-hatched red, 1 dotted amber, 2 striped green.
void band_pattern(cairo_t* cr, int i, Col ink) {
    src(cr, ink, 0.35);
    if (i == 2) {
        for (double x = -BAND_H; x < BAND_W + BAND_H; x += 26) {
            polygon(cr, {{x, BAND_H}, {x + 12, BAND_H}, {x + 12 + BAND_H, 0}, {x + BAND_H, 0}});
        }
        cairo_fill(cr);
    } else if (i == 1) {
        for (int row = 0; row < 3; ++row)
            for (double x = 10 + (row % 2) * 11; x < BAND_W; x += 22) circle(cr, x, 10 + row * 19, 5.2);
        cairo_fill(cr);
    } else {
        cairo_set_line_width(cr, 4.0);
        for (double x = -BAND_H; x < BAND_W + BAND_H; x += 18) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + BAND_H, BAND_H);
            cairo_move_to(cr, x + BAND_H, 0);
            cairo_line_to(cr, x, BAND_H);
        }
        cairo_stroke(cr);
    }
}

}  // namespace

Image gauge_band(int i) {
    // Red when most of the time is used, green while plenty is left; the patterns keep them
    // apart without colour.
    static const Col BASE[3] = {rgb(0xB3261E), rgb(0xF0B43A), rgb(0x4E9A4C)};
    static const Col INKS[3] = {rgb(0x4A0A06), rgb(0xFFF1C2), rgb(0xC9F0B8)};
    const Col base = BASE[i];
    Image img(BAND_W, BAND_H);
    Cr cr(img);
    auto pill = [](cairo_t* c) { round_rect(c, 0, 0, BAND_W, BAND_H, FRAME_R - FRAME_RIM - 4); };
    pill(cr);
    cairo_clip(cr);
    linear(cr, 0, 0, 0, BAND_H, {{0, lighter(base, 0.35)}, {0.3, base}, {0.75, darker(base, 0.25)}, {1, darker(base, 0.5)}});
    cairo_paint(cr);
    band_pattern(cr, i, INKS[i]);
    // Rounded-tube light: a bright streak high up, shade below.
    round_rect(cr, 14, 5, BAND_W - 28, BAND_H * 0.32, BAND_H * 0.16);
    linear(cr, 0, 5, 0, 5 + BAND_H * 0.32, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0.05}});
    cairo_fill(cr);
    inner_shadow(cr, BAND_W, BAND_H, pill, 5, 0, -3, {0, 0, 0}, 0.45);
    cairo_reset_clip(cr);
    pill(cr);
    src(cr, darker(base, 0.6), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return img;
}

Image plus_five() {
    const int w = 160, h = 90;
    Image img(w, h);
    const double x = 8, y = 8, bw = w - 16, bh = h - 20, r = bh / 2;
    {
        Cr cr(img);
        drop_shadow(cr, w, h, [&](cairo_t* c) { round_rect(c, x, y, bw, bh, r); }, 6, 0, 4, SHADOW, 0.6);
        round_rect(cr, x, y, bw, bh, r);
        linear(cr, 0, y, 0, y + bh, {{0, rgb(0x3F8A52)}, {0.55, rgb(0x2A6A3C)}, {1, rgb(0x174A28)}});
        cairo_fill(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.35;
    o.inner_shadow_width = 6;
    moulding(img, rounded_box(x, y, bw, bh, r), 6, GOLD, PROFILE_RIM, o);
    Cr cr(img);
    const Font f{"Noto Serif", true, false};
    auto text = [&](cairo_t* c) { text_path_centred(c, "+5", f, 50, w / 2.0, y + bh / 2.0); };
    drop_shadow(cr, w, h, text, 3, 1.5, 2.5, SHADOW, 0.8);
    text(cr);
    linear(cr, 0, y + 12, 0, y + bh - 12, {{0, {1, 1, 1}}, {0.5, GLYPH}, {1, rgb(0xE9D3A0)}});
    cairo_fill_preserve(cr);
    src(cr, rgb(0x0F3018), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Highlight on the upper rim.
    round_rect(cr, x + 16, y + 9, bw - 32, 10, 5);
    src(cr, {1, 1, 1}, 0.12);
    cairo_fill(cr);
    return img;
}

void add_gauge_pictures(std::vector<Picture>& out) {
    const std::string dir = "img/_OYUN/Gosterge/";
    const int cap = 48;
    out.push_back({dir + "cerceve.png", "gauge", [] { return gauge_frame(); }, true, {cap, 40, cap, 40}});
    out.push_back({dir + "tube.png", "gauge", [] { return tube(); }});
    // Bands in the gauge's order: 0 shows once more than 79 % of the time is used (red), 1 above
    // 49 % (amber), 2 at 49 % or less (green).
    for (int i = 0; i < 3; ++i)
        out.push_back({dir + "bant" + std::to_string(i) + ".png", "gauge", [i] { return gauge_band(i); }});
    out.push_back({dir + "arti5.png", "gauge", [] { return plus_five(); }});
}

}  // namespace ui
