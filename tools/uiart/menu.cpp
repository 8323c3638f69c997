// Level-select pictures: tile frames (locked and one per page), best-time headers, the star of
// each difficulty, the lock, the mark of a painting still to be found, and the page dots.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/scenery.h"

namespace ui {

namespace {

// All seven tile frames are drawn at this one size.
constexpr int TILE_W = 300, TILE_H = 400;

// The plain and the fresh variant share canvas and plate size, so one can replace the other
// without a shift. Painting order matters: leaves first, so the plate covers their inner ends,
// then the plate, its rim, and the sparkles on top.
Image record_header(bool fresh) {
    const int w = 260, h = 70;
    Image img(w, h);
    // The plate is 208 x 52 and leaves 26 pixels free at either end, room for the leaves and the
    // shadow.
    const double x = 26, y = 8, bw = w - 52, bh = h - 18, r = 12;
    {
        Cr cr(img);
        if (fresh) {
            // Laurel sprays behind both ends.
            for (int side = -1; side <= 1; side += 2) {
                for (int k = 0; k < 5; ++k) {
                    const double t = k / 4.0;
                    // Leaves climb from the plate's lower corner and move slightly inwards. On the
                    // right, k = 0 sits at (236, 48) and k = 4 at (228, 20).
                    const double lx = w / 2.0 + side * (bw / 2 + 2 - t * 8), ly = y + bh - 12 - t * (bh - 24);
                    cairo_save(cr);
                    cairo_translate(cr, lx, ly);
                    // Lower leaves droop by 0.9 radian and the top one lies level. Adding PI on
                    // the left turns the leaf round, which makes that spray the mirror image of
                    // the right one.
                    cairo_rotate(cr, side * (0.9 - t * 0.9) + (side < 0 ? PI : 0));
                    cairo_scale(cr, 11, 4.5);
                    // Centred at (1, 0) in scaled units, the ellipse begins at the translated
                    // point and extends 22 pixels outwards, so the leaf turns about its base. The
                    // paths collect until the fill after the loop.
                    circle(cr, 1, 0, 1);
                    cairo_restore(cr);
                }
                linear(cr, 0, y, 0, y + bh, {{0, rgb(0x6E9C4E)}, {1, rgb(0x2A5026)}});
                cairo_fill(cr);
            }
        }
        drop_shadow(cr, w, h, [&](cairo_t* c) { round_rect(c, x, y, bw, bh, r); }, 5, 0, 3, SHADOW, 0.55);
        round_rect(cr, x, y, bw, bh, r);
        if (fresh)
            linear(cr, 0, y, 0, y + bh, {{0, rgb(0xF6D77E)}, {0.5, rgb(0xD9A93E)}, {1, rgb(0xA87A22)}});
        else
            linear(cr, 0, y, 0, y + bh, {{0, CREAM}, {1, CREAM_SHADE}});
        cairo_fill(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.25;
    o.inner_shadow_width = 5;
    // The block above closes its drawing context before the moulding works on the image; the
    // sparkles then open a new one.
    moulding(img, rounded_box(x, y, bw, bh, r), fresh ? 5.0 : 3.5, fresh ? GOLD : BRASS, PROFILE_RIM, o);
    if (fresh) {
        Cr cr(img);
        // A four-point star whose inner radius is only 0.18 of the outer gives thin rays, set over
        // a soft glow 1.8 times as large.
        auto twinkle = [&](double cx, double cy, double rr) {
            light_spot(cr, cx, cy, rr * 1.8, rgb(0xFFF0B0), 0.6);
            star(cr, cx, cy, rr, rr * 0.18, 4);
            src(cr, {1, 1, 1}, 0.95);
            cairo_fill(cr);
        };
        twinkle(x + 10, y + 6, 9);
        twinkle(x + bw - 12, y + bh - 5, 7);
        twinkle(x + bw - 30, y + 4, 5);
    }
    return img;
}

// The star of a difficulty: easy a rounded five-point star with a ring, normal a six-point star
// with a diamond, hard a sharp eight-point star with a small star inside.
Image difficulty_star(int di, int size) {
    // di indexes the three-entry tables below and must be 0, 1 or 2.
    const Difficulty& d = difficulty(di);
    Image img(size, size);
    Cr cr(img);
    const double c = size / 2.0, ro = size * 0.45;
    static const int POINTS[3] = {5, 6, 8};
    static const double INNER[3] = {0.5, 0.55, 0.45};
    const int n = POINTS[di];
    const double ri = ro * INNER[di];
    // A five-point star standing on two tips reaches only about 0.81 ro below its centre but a
    // full ro above. Moving it down by 3 % of the size, 2.1 pixels at 70, makes it look better
    // centred.
    const double cy = c + (n == 5 ? size * 0.03 : 0.0);
    auto outline = [&](cairo_t* cc) { star(cc, c, cy, ro, ri, n, -PI / 2, di == 0 ? 0.45 : 0.0); };
    drop_shadow(cr, size, size, outline, 3, 1, 2, SHADOW, 0.7);
    // Gold edge, then the faceted body in the difficulty's colour.
    outline(cr);
    src(cr, GOLD.light);
    // Half of this line is covered by the body drawn next, so at size 70 the 4.2-pixel stroke
    // leaves a gold edge of about 2.1.
    cairo_set_line_width(cr, size * 0.06);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    outline(cr);
    cairo_clip(cr);
    // Drawn 2 % larger than the outline and trimmed by the clip, so no gap opens between the
    // facets and the gold edge.
    faceted_star(cr, c, cy, ro * 1.02, ri * 1.02, n, finish_of(d), 0.0);
    cairo_restore(cr);
    outline(cr);
    src(cr, GOLD.dark);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double sr = ri * 0.55;
    auto inlay = [&](cairo_t* cc) {
        symbol_path(cc, d.symbol, c, cy, sr);
        if (d.symbol == Symbol::Circle) {
            // Turns the two circles into a ring. The rule is set inside the callback so that it is
            // in force on whichever context the path is built.
            cairo_set_fill_rule(cc, CAIRO_FILL_RULE_EVEN_ODD);
            circle(cc, c, cy, sr * 0.45);
        }
    };
    metal_fill(cr, inlay, GOLD, cy - sr, cy + sr, 0.8);
    return img;
}

// The shackle is painted before the body, which starts at y = 58 and so hides the ends of the legs
// at y = 66.
Image padlock() {
    const int w = 120, h = 140;
    Image img(w, h);
    const double bx = 14, by = 58, bw = 92, bh = 74;
    {
        Cr cr(img);
        // Steel shackle.
        auto shackle = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            // With y pointing down, PI to 2 PI is the upper half circle. It runs on into the right
            // leg, while the left leg is a separate sub-path ending where the arc began.
            cairo_arc(c, w / 2.0, 50, 29, PI, 2 * PI);
            cairo_line_to(c, w / 2.0 + 29, 66);
            cairo_move_to(c, w / 2.0 - 29, 66);
            cairo_line_to(c, w / 2.0 - 29, 50);
        };
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        glow(cr, w, h, shackle, 4, SHADOW, 0.6, 14);
        shackle(cr);
        src(cr, rgb(0x3D4045));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        // The same path again, 10 wide over the dark 14, leaves a 2-pixel dark edge on both sides
        // of the steel. The gradient runs across the shackle's full width, x = 24 to 96.
        shackle(cr);
        linear(cr, w / 2.0 - 36, 0, w / 2.0 + 36, 0, {{0, rgb(0x8E949C)}, {0.3, rgb(0xEDF0F3)}, {0.55, rgb(0xA8AEB6)},
                                                        {1, rgb(0x50555C)}});
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        drop_shadow(cr, w, h, [&](cairo_t* c) { round_rect(c, bx, by, bw, bh, 12); }, 6, 0, 4, SHADOW, 0.7);
        round_rect(cr, bx, by, bw, bh, 12);
        linear(cr, 0, by, 0, by + bh, {{0, BRASS.shine}, {0.25, BRASS.light}, {0.7, BRASS.mid}, {1, BRASS.dark}});
        cairo_fill(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.3;
    o.inner_shadow_width = 6;
    moulding(img, rounded_box(bx, by, bw, bh, 12), 6, BRASS, PROFILE_RIM, o);
    Cr cr(img);
    // Keyhole.
    const double kx = w / 2.0, ky = by + bh * 0.45;
    auto hole = [&](cairo_t* c) {
        circle(c, kx, ky, 9);
        polygon(c, {{kx - 5, ky + 4}, {kx + 5, ky + 4}, {kx + 7, ky + 24}, {kx - 7, ky + 24}});
    };
    // Brass plate behind the keyhole. Its centre is 8 lower than the hole's round part, so its
    // span from ky - 12 to ky + 28 takes in the whole hole, from ky - 9 to ky + 24.
    circle(cr, kx, ky + 8, 20);
    radial(cr, kx, ky + 6, 2, 21, {{0, BRASS.light}, {0.8, BRASS.mid}, {1, BRASS.dark}});
    cairo_fill(cr);
    hole(cr);
    src(cr, rgb(0x140C04));
    cairo_fill(cr);
    // Shades the inside of the hole after it is filled, pushed down by 2 so that the upper edge
    // looks deep.
    inner_shadow(cr, w, h, hole, 2, 0, 2, {0, 0, 0}, 0.9);
    // Two rivets.
    for (double rx : {bx + 14, bx + bw - 14}) {
        circle(cr, rx, by + 14, 3.5);
        radial(cr, rx - 1, by + 13, 0.5, 4, {{0, BRASS.shine}, {1, BRASS.dark}});
        cairo_fill(cr);
    }
    return img;
}

// A tiny framed landscape with a red ribbon rosette: "a painting waits here".
Image painting_mark() {
    const int w = 90, h = 90;
    Image img(w, h);
    const double fx = 8, fy = 10, fw = 64, fh = 52;
    {
        Cr cr(img);
        drop_shadow(cr, w, h, [&](cairo_t* c) { cairo_rectangle(c, fx, fy, fw, fh); }, 4, 1, 3, SHADOW, 0.7);
        // The painting: sky, sun, hills.
        cairo_rectangle(cr, fx + 5, fy + 5, fw - 10, fh - 10);
        // This clip is not reset; it ends with the block. The rosette reaches beyond the frame, to
        // x = 81 against 72, and would be cut off if it were drawn on the same context.
        cairo_clip(cr);
        linear(cr, 0, fy, 0, fy + fh, {{0, rgb(0x8FC3E8)}, {0.6, rgb(0xF3DDB0)}, {1, rgb(0xE8C48A)}});
        cairo_paint(cr);
        circle(cr, fx + fw * 0.7, fy + fh * 0.38, 5);
        src(cr, rgb(0xFFF1B0));
        cairo_fill(cr);
        // Each hill is a curve closed along the bottom edge. The lighter far one comes first so
        // that the darker near one overlaps it.
        cairo_move_to(cr, fx, fy + fh * 0.72);
        cairo_curve_to(cr, fx + fw * 0.3, fy + fh * 0.45, fx + fw * 0.55, fy + fh * 0.8, fx + fw, fy + fh * 0.6);
        cairo_line_to(cr, fx + fw, fy + fh);
        cairo_line_to(cr, fx, fy + fh);
        cairo_close_path(cr);
        src(cr, rgb(0x4F7A3E));
        cairo_fill(cr);
        cairo_move_to(cr, fx, fy + fh * 0.85);
        cairo_curve_to(cr, fx + fw * 0.4, fy + fh * 0.7, fx + fw * 0.7, fy + fh * 0.95, fx + fw, fy + fh * 0.8);
        cairo_line_to(cr, fx + fw, fy + fh);
        cairo_line_to(cr, fx, fy + fh);
        cairo_close_path(cr);
        src(cr, rgb(0x2F5428));
        cairo_fill(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.4;
    o.inner_shadow_width = 4;
    // The rim is 5.5 wide and the painting is inset by 5, so the moulding overlaps its edge and no
    // bare strip remains.
    moulding(img, rounded_box(fx, fy, fw, fh, 1.5), 5.5, GOLD, PROFILE_CARD, o);
    Cr cr(img);
    // Rosette with two tails.
    const double rx = 66, ry = 62;
    drop_shadow(cr, w, h, [&](cairo_t* c) { circle(c, rx, ry, 15); }, 3, 1, 2, SHADOW, 0.7);
    // The tails go in before the rosette, whose disc then covers their upper ends. The two reds
    // differ so that the tails stay distinct where they meet.
    for (int side = -1; side <= 1; side += 2) {
        polygon(cr, {{rx + side * 3, ry}, {rx + side * 13, ry + 24}, {rx + side * 8, ry + 21}, {rx + side * 5, ry + 26},
                     {rx - side * 4, ry + 4}});
        src(cr, side < 0 ? rgb(0x9E1B2A) : rgb(0x7A1220));
        cairo_fill(cr);
    }
    // Fourteen shallow, rounded points between radius 12 and 15 give the ribbon its scalloped
    // edge.
    star(cr, rx, ry, 15, 12, 14, 0, 0.6);
    radial(cr, rx - 3, ry - 4, 1, 16, {{0, rgb(0xE0495A)}, {0.7, rgb(0xB01E30)}, {1, rgb(0x6E0E1A)}});
    cairo_fill(cr);
    circle(cr, rx, ry, 7);
    radial(cr, rx - 2, ry - 2, 0.5, 7, {{0, GOLD.shine}, {0.6, GOLD.light}, {1, GOLD.dark}});
    cairo_fill(cr);
    return img;
}

// Page dot: lit is a large faceted gem in the page colour with a gold rim and a halo; unlit is
// a small hollow ring.
Image page_dot(int page, bool lit) {
    // Lit and unlit dots share this canvas size and centre, so switching between them does not
    // shift the dot. The halo of radius 23 just fits the half width of 24.
    const int s = 48;
    Image img(s, s);
    const Finish& f = page_finish(page);
    const double c = s / 2.0;
    Cr cr(img);
    if (lit) {
        light_spot(cr, c, c, 23, rgb(0xFFE6A0), 0.55);
        drop_shadow(cr, s, s, [&](cairo_t* cc) { circle(cc, c, c, 15); }, 2, 0, 2, SHADOW, 0.6);
        circle(cr, c, c, 15);
        src(cr, GOLD.light);
        cairo_fill(cr);
        // The fill used up the path, so the circle is laid again for its outline.
        circle(cr, c, c, 15);
        src(cr, GOLD.dark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        circle(cr, c, c, 11.5);
        // The gradient's inner circle lies up and to the left of the centre, which puts the bright
        // part where the highlight is added later.
        radial2(cr, c - 4, c - 5, 1, c, c, 12, {{0, f.shine}, {0.35, f.light}, {0.75, f.mid}, {1, f.deep}});
        cairo_fill(cr);
        // Facets of a cut gem.
        for (int i = 0; i < 8; ++i) {
            // Eight 45-degree segments between radius 5 and 11.5, tinted black and white in turn
            // at 10 %. The middle stays untinted, like the flat top of a cut stone.
            const double a0 = i * PI / 4, a1 = (i + 1) * PI / 4;
            polygon(cr, {{c + 5 * std::cos(a0), c + 5 * std::sin(a0)}, {c + 11.5 * std::cos(a0), c + 11.5 * std::sin(a0)},
                         {c + 11.5 * std::cos(a1), c + 11.5 * std::sin(a1)}, {c + 5 * std::cos(a1), c + 5 * std::sin(a1)}});
            src(cr, (i % 2) ? Col{1, 1, 1} : Col{0, 0, 0}, 0.1);
            cairo_fill(cr);
        }
        circle(cr, c - 4, c - 4.5, 2.6);
        src(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    } else {
        auto ring = [&](cairo_t* cc) {
            circle(cc, c, c, 10);
            circle(cc, c, c, 6);
            // Even-odd filling leaves the inner circle open, giving a band 4 pixels wide.
            cairo_set_fill_rule(cc, CAIRO_FILL_RULE_EVEN_ODD);
        };
        drop_shadow(cr, s, s, ring, 2, 0, 1.5, SHADOW, 0.6);
        metal_fill(cr, ring, f, c - 10, c + 10, 0.8);
    }
    return img;
}

}  // namespace

// Appends 24 entries: seven frames, two headers, three stars, the lock, the mark and ten dots.
// Nothing is drawn here; the lambdas capture loop counters by value because they run long after
// the loops have ended.
void add_menu_pictures(std::vector<Picture>& out) {
    const std::string tile = "img/_MENU/Tablo/";
    for (int p = 0; p <= 6; ++p)
        out.push_back({tile + "cerceve" + std::to_string(p) + ".png", "tiles",
                       [p] { return window_frame(p, TILE_W, TILE_H, 22.0, 16.0, true); }});
    out.push_back({tile + "rekor0.png", "tiles", [] { return record_header(false); }});
    out.push_back({tile + "rekor1.png", "tiles", [] { return record_header(true); }});
    for (int d = 0; d < 3; ++d)
        out.push_back({tile + "yildiz" + std::to_string(d) + ".png", "stars", [d] { return difficulty_star(d, 70); }});
    out.push_back({tile + "kilit.png", "tiles", [] { return padlock(); }});
    out.push_back({tile + "isaret.png", "tiles", [] { return painting_mark(); }});
    const std::string dots = "img/_MENU/Nokta/";
    // Dots are numbered from 1, unlike the frames, which start at 0. The number goes into the file
    // name and also selects the finish through page_finish.
    for (int i = 1; i <= 5; ++i) {
        out.push_back({dots + "acik" + std::to_string(i) + ".png", "dots", [i] { return page_dot(i, true); }});
        out.push_back({dots + "kapali" + std::to_string(i) + ".png", "dots", [i] { return page_dot(i, false); }});
    }
}

}  // namespace ui
