// Dialog and control pictures: the cream paper panel (nine-slice), the wide and round buttons in
// their normal, pressed and disabled looks, and the filled and empty stars of the result dialog.
// Nine-slice pictures keep every detail that must not stretch inside their corners.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/theme.h"

namespace ui {

namespace {

// The slice must clear the corner ornaments: a fleuron starts at x = 6 + 27 = 33 and reaches 26
// further, to 59, inside the 64 pixel corner. Moving or enlarging it past 64 would let it stretch
// with the panel.
constexpr int PANEL = 256, PANEL_SLICE = 64;
// The plate's left corner arc ends at x = 6 + 38 = 44, inside the 48 pixel slice.
constexpr int BTN_W = 320, BTN_H = 120, BTN_SLICE = 48;
constexpr int ROUND = 140;
constexpr int RING_PAD = 14;  // room around the plate for the selection ring's glow

// Gilt corner fleuron pointing into the panel from corner (x, y); (sx, sy) is the direction.
void fleuron(cairo_t* cr, double x, double y, double sx, double sy) {
    auto shape = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, sx, sy);
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, 14, 2, 24, 6, 26, 2);
        cairo_curve_to(c, 22, 12, 12, 10, 6, 6);
        cairo_curve_to(c, 10, 12, 12, 22, 2, 26);
        cairo_curve_to(c, 6, 24, 2, 14, 0, 0);
        cairo_close_path(c);
        circle(c, 11, 11, 3.2);
        // Cairo keeps the current path across a restore, so the mirrored outline survives while
        // the fill runs in image coordinates again.
        cairo_restore(c);
    };
    // The shape lies on one side of y only, so the span covers both directions and suits either
    // sign of sy; for y = 31 it runs from 5 to 57.
    metal_fill(cr, shape, GOLD, y - 26 * std::fabs(sy), y + 26 * std::fabs(sy), 0.9);
}

Image panel() {
    Image img(PANEL, PANEL);
    // The body covers 6 to 250 across and 4 to 248 down, leaving more room below for the shadow,
    // which falls 3 pixels.
    const double m = 6, x = m, y = m - 2, w = PANEL - 2 * m, h = PANEL - 2 * m, r = 22;
    auto body = [&](cairo_t* c) { round_rect(c, x, y, w, h, r); };
    {
        // The block closes this drawing context before moulding works on the image directly.
        Cr cr(img);
        drop_shadow(cr, PANEL, PANEL, body, 5, 0, 3, SHADOW, 0.55);
        body(cr);
        // The shadow has to come before this clip, which would cut it off outside the body. From
        // here on the clip rounds off the square paper sheet and holds until the block ends.
        cairo_clip(cr);
        const Image sheet = paper(PANEL, PANEL, CREAM, 808, 0.35);
        paint(cr, sheet, 0, 0);
        inner_shadow(cr, PANEL, PANEL, [&](cairo_t* c) { round_rect(c, x + 12, y + 12, w - 24, h - 24, 12); }, 16, 0, 0,
                     rgb(0x8A6A3A), 0.35);
        // Fine brown fillet inside the gilt edge.
        round_rect(cr, x + 24.5, y + 24.5, w - 49, h - 49, 8);
        src(cr, INK, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        round_rect(cr, x + 28.5, y + 28.5, w - 57, h - 57, 6);
        src(cr, GOLD.mid, 0.55);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        const double k = 27.0;
        fleuron(cr, x + k, y + k, 1, 1);
        fleuron(cr, x + w - k, y + k, -1, 1);
        fleuron(cr, x + k, y + h - k, 1, -1);
        fleuron(cr, x + w - k, y + h - k, -1, -1);
    }
    MouldingOpts o;
    o.inner_shadow = 0.4;
    o.inner_shadow_width = 8;
    moulding(img, rounded_box(x, y, w, h, r), 13, GOLD, PROFILE_ORNATE, o);
    return img;
}

enum class Look { Normal, Pressed, Disabled };

// Lacquer face of a button: burgundy with a gloss, darker when pressed, grey and flat when off.
void button_face(Image& img, const PathFn& body, double top, double bottom, double gloss_x, double gloss_w,
                 double gloss_r, Look look, double rim, const Shape& shape) {
    const int w = img.width(), h = img.height();
    {
        Cr cr(img);
        // The shadow shrinks and moves closer when pressed, as if the plate had sunk; a disabled
        // button gets none.
        if (look == Look::Normal) drop_shadow(cr, w, h, body, 5, 0, 5, SHADOW, 0.6);
        if (look == Look::Pressed) drop_shadow(cr, w, h, body, 2.5, 0, 1.5, SHADOW, 0.5);
        body(cr);
        if (look == Look::Disabled)
            linear(cr, 0, top, 0, bottom, {{0, rgb(0x8E8A84)}, {1, rgb(0x6E6A65)}});
        else if (look == Look::Pressed)
            linear(cr, 0, top, 0, bottom, {{0, rgb(0x3E0D16)}, {0.5, rgb(0x561520)}, {1, rgb(0x6A1C28)}});
        else
            linear(cr, 0, top, 0, bottom, {{0, rgb(0x9A3140)}, {0.5, rgb(0x7A1F2C)}, {1, rgb(0x4E0F18)}});
        cairo_fill(cr);
        if (look == Look::Pressed) inner_shadow(cr, w, h, body, 8, 0, 5, {0, 0, 0}, 0.6);
        if (look == Look::Normal) {
            // For the wide button the gloss is 104 * 0.36 = 37.44 high and, in the normal look,
            // starts at 5 + 7 + 3 = 15, just below the rim.
            const double gh = (bottom - top) * 0.36;
            round_rect(cr, gloss_x, top + rim + 3, gloss_w, gh, gloss_r);
            linear(cr, 0, top + rim + 3, 0, top + rim + 3 + gh, {{0, {1, 1, 1}, 0.3}, {1, {1, 1, 1}, 0.02}});
            cairo_fill(cr);
        }
    }
    MouldingOpts o;
    o.inner_shadow = look == Look::Disabled ? 0.15 : 0.35;
    o.inner_shadow_width = 6;
    o.light = look == Look::Disabled ? 0.5 : 1.0;
    // Here shape must outline the same plate as body, since the rim follows one and the face and
    // veil follow the other.
    moulding(img, shape, rim, look == Look::Disabled ? PEWTER : GOLD, PROFILE_RIM, o);
    if (look == Look::Disabled) {
        // A veil flattens what is left of the relief.
        Cr cr(img);
        // Painted after the moulding, so it dulls the rim as well as the face.
        body(cr);
        src(cr, rgb(0x9A968F), 0.25);
        cairo_fill(cr);
    }
}

Image wide_button(Look look) {
    Image img(BTN_W, BTN_H);
    const double x = 6, w = BTN_W - 12, h = 104, r = 38;
    // Pressing shifts the plate 5 pixels down within an unchanged image size, so swapping pictures
    // makes the button move. selection_ring repeats the pressed value 10 and must change with it.
    const double y = look == Look::Pressed ? 10 : 5;
    auto body = [&](cairo_t* c) { round_rect(c, x, y, w, h, r); };
    button_face(img, body, y, y + h, x + 22, w - 44, 16, look, 7, rounded_box(x, y, w, h, r));
    return img;
}

Image round_button(Look look) {
    Image img(ROUND, ROUND);
    const double r = 62, cx = ROUND / 2.0;
    const double cy = look == Look::Pressed ? 72 : 66;
    auto body = [&](cairo_t* c) { circle(c, cx, cy, r); };
    // The gloss is 76.88 wide, and its corner radius of 18.6 keeps it inside the circle of 62.
    button_face(img, body, cy - r, cy + r, cx - r * 0.62, r * 1.24, r * 0.3, look, 7, disc(cx, cy, r));
    return img;
}

// The mark of a chosen wide button (the language in use, the room shown, the zoom step): a
// glowing gold ring that follows the rounded plate of its pressed look, drawn over the button.
Image selection_ring() {
    // The image is larger by 14 on each side, so it must be placed 14 pixels up and left of the
    // button to line up.
    Image img(BTN_W + 2 * RING_PAD, BTN_H + 2 * RING_PAD);
    Cr cr(img);
    const double x = 6 + RING_PAD, y = 10 + RING_PAD, w = BTN_W - 12, h = 104, r = 38;  // the pressed plate
    // Growing the radius by the same 6 as the sides keeps the ring parallel to the plate round the
    // corners. The 9 wide stroke then covers 1.5 to 10.5 pixels outside it.
    auto ring = [&](cairo_t* c) { round_rect(c, x - 6, y - 6, w + 12, h + 12, r + 6); };
    glow(cr, img.width(), img.height(), ring, 10, rgb(0xFFD860), 0.95, 8);
    ring(cr);
    src(cr, GOLD.light);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    ring(cr);
    src(cr, GOLD.shine, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return img;
}

}  // namespace

Image result_star(bool filled) {
    const int s = 160;
    Image img(s, s);
    Cr cr(img);
    // A star with its tip up reaches 70 above its centre but only about 57 below, so the centre
    // sits 5 lower to balance the margins.
    const double c = s / 2.0, cy = c + 5, ro = 70, ri = 30;
    auto shape = [&](cairo_t* cc) { star(cc, c, cy, ro, ri, 5, -PI / 2, 0.25); };
    if (filled) {
        glow(cr, s, s, shape, 8, rgb(0xFFD860), 0.55);
        drop_shadow(cr, s, s, shape, 4, 0, 3, SHADOW, 0.6);
        shape(cr);
        src(cr, GOLD.dark);
        // Half of this stroke falls inside the star and is covered by the facets, leaving a dark
        // edge about 3 wide.
        cairo_set_line_width(cr, 6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_save(cr);
        shape(cr);
        cairo_clip(cr);
        // The facets are drawn 2 larger than the outline and trimmed by the clip, so no gap shows
        // at the edge.
        faceted_star(cr, c, cy, ro + 2, ri + 2, 5, GOLD, 0.0);
        // Dropping the clip lets the light outline keep its full width.
        cairo_restore(cr);
        shape(cr);
        src(cr, GOLD.light, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        light_spot(cr, c - 18, cy - 26, 20, {1, 1, 1}, 0.35);
    } else {
        // A carved, empty socket of the same shape.
        shape(cr);
        src(cr, rgb(0x2A1A10), 0.55);
        cairo_fill(cr);
        inner_shadow(cr, s, s, shape, 6, 0, 4, {0, 0, 0}, 0.75);
        shape(cr);
        src(cr, BRASS.mid, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, 1.5);
        star(cr, c, cy, ro - 6, ri - 2.5, 5, -PI / 2, 0.25);
        // The path stays where it was built, 1.5 lower, while the stroke is made with the normal
        // matrix.
        cairo_restore(cr);
        src(cr, BRASS.light, 0.35);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    return img;
}

void add_widget_pictures(std::vector<Picture>& out) {
    const std::string dir = "img/UI/";
    out.push_back({dir + "panel.png", "widgets", [] { return panel(); }, true,
                   {PANEL_SLICE, PANEL_SLICE, PANEL_SLICE, PANEL_SLICE}});
    const std::pair<const char*, Look> looks[3] = {{"", Look::Normal}, {"_basili", Look::Pressed}, {"_pasif", Look::Disabled}};
    // The lambdas copy look because they may run after this loop has ended.
    for (const auto& [suffix, look] : looks)
        out.push_back({dir + "buton" + suffix + ".png", "widgets", [look = look] { return wide_button(look); }, true,
                       {BTN_SLICE, BTN_SLICE, BTN_SLICE, BTN_SLICE}});
    // Slices of 48 + 14 = 62 leave the same 224 pixel middle as the button (348 - 124 and 320 -
    // 96), so both stretch alike.
    out.push_back({dir + "buton_secili.png", "widgets", [] { return selection_ring(); }, true,
                   {BTN_SLICE + RING_PAD, BTN_SLICE + RING_PAD, BTN_SLICE + RING_PAD, BTN_SLICE + RING_PAD}});
    // Round buttons and stars are registered without slice margins, unlike the pictures above.
    for (const auto& [suffix, look] : looks)
        out.push_back({dir + "yuvarlak" + suffix + ".png", "widgets", [look = look] { return round_button(look); }});
    out.push_back({dir + "yildiz_dolu.png", "widgets", [] { return result_star(true); }});
    out.push_back({dir + "yildiz_bos.png", "widgets", [] { return result_star(false); }});
}

}  // namespace ui
