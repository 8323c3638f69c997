// The landscape box: twenty-one views (harbour, village, fields, mountains, water, weather), each
// composed from sky, ground bands and a few buildings or boats that carry the subject.
#include "catalog.h"
#include "scene.h"

namespace gen {
namespace {

// Paints the landscape subjects as Cairo vector drawings in the coordinate space W by H, with y
// growing downwards. Each painter gets a context and a random generator and works from back to
// front: sky or backdrop, distant ridges, ground or water, then the things standing on it, so a
// later call covers an earlier one. Neighbouring bands overlap by a few units to leave no seam.
// The painters draw random numbers as they go, so an added, removed or moved draw changes what
// follows in that picture. The table at the end pairs titles with painters and is the way out of
// this unnamed namespace.
constexpr double W = UNIT_W, H = UNIT_H;

// A sailing boat with its hull on the waterline y.
void boat(cairo_t* cr, double x, double y, double s, Col hull, Col sail, bool sails = true) {
    // Seen from the side: the sheer rises to a high pointed bow on the right and a raked stern.
    cairo_move_to(cr, x - 34 * s, y - 16 * s);
    cairo_curve_to(cr, x - 14 * s, y - 9 * s, x + 14 * s, y - 9 * s, x + 40 * s, y - 20 * s);
    cairo_curve_to(cr, x + 34 * s, y - 6 * s, x + 24 * s, y + 4 * s, x + 6 * s, y + 5 * s);
    cairo_line_to(cr, x - 18 * s, y + 4 * s);
    cairo_curve_to(cr, x - 26 * s, y + 2 * s, x - 30 * s, y - 6 * s, x - 34 * s, y - 16 * s);
    cairo_close_path(cr);
    fill_shaded(cr, hull, x - 10 * s, y - 10 * s, 40 * s, 0.2, 0.5);
    src(cr, lighter(hull, 0.45));   // the gunwale and a plank line
    cairo_set_line_width(cr, 1.6 * s);
    cairo_move_to(cr, x - 33 * s, y - 14 * s);
    cairo_curve_to(cr, x - 14 * s, y - 7 * s, x + 14 * s, y - 7 * s, x + 39 * s, y - 18 * s);
    cairo_stroke(cr);
    src(cr, darker(hull, 0.35));
    cairo_set_line_width(cr, 1.1 * s);
    cairo_move_to(cr, x - 26 * s, y - 3 * s);
    cairo_curve_to(cr, x - 8 * s, y, x + 14 * s, y, x + 32 * s, y - 8 * s);
    cairo_stroke(cr);
    // The mast goes on after the hull, and its foot at y - 10 * s overlaps the hull's upper edge,
    // so no gap shows between them.
    src(cr, pig::UMBER);
    cairo_set_line_width(cr, 1.6 * s);
    cairo_move_to(cr, x, y - 10 * s);
    cairo_line_to(cr, x, y - 70 * s);
    cairo_stroke(cr);
    // The two sails stop 2 * s short of the mast line on either side, which leaves the 1.6 * s
    // wide mast visible between them. The left one is darker to separate it from the right.
    if (sails) {
        cairo_move_to(cr, x + 2 * s, y - 68 * s);
        cairo_curve_to(cr, x + 20 * s, y - 50 * s, x + 26 * s, y - 30 * s, x + 28 * s, y - 16 * s);
        cairo_line_to(cr, x + 2 * s, y - 16 * s);
        cairo_close_path(cr);
        fill_shaded(cr, sail, x + 6 * s, y - 50 * s, 30 * s, 0.2, 0.35);
        cairo_move_to(cr, x - 2 * s, y - 60 * s);
        cairo_line_to(cr, x - 22 * s, y - 16 * s);
        cairo_line_to(cr, x - 2 * s, y - 16 * s);
        cairo_close_path(cr);
        fill_shaded(cr, darker(sail, 0.1), x - 8 * s, y - 40 * s, 24 * s, 0.2, 0.35);
    }
}

// Vertical reflection streaks of a colour under a point on the water.
void reflect(cairo_t* cr, Rng& rng, double x, double y, double wd, double len, Col c, double a) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const double yy = y + len * i / 8.0;
        // Dividing by 9 rather than 8 keeps the last streak visible. With len 90 and a 0.35 the
        // streaks are 11.25 apart, and the eighth, 78.75 below y, still has alpha 0.35 * 2 / 9,
        // about 0.08.
        src(cr, c, a * (1 - i / 9.0));
        cairo_set_line_width(cr, 2.2);
        const double ww = wd * (0.6 + 0.4 * rng.uni());
        cairo_move_to(cr, x - ww / 2 + rng.sym(2), yy);
        cairo_line_to(cr, x + ww / 2 + rng.sym(2), yy);
        cairo_stroke(cr);
    }
}

// Builds a tapering tower on `ybase`, a cap, a door and four arms around a hub 74 * s up, just
// inside the cap. `rot` is the angle of the first arm in radians; since y grows downwards, a
// positive value turns the arms clockwise.
void windmill(cairo_t* cr, double x, double ybase, double s, Col body, Col sail, double rot) {
    cairo_move_to(cr, x - 16 * s, ybase);
    cairo_line_to(cr, x - 10 * s, ybase - 70 * s);
    cairo_line_to(cr, x + 10 * s, ybase - 70 * s);
    cairo_line_to(cr, x + 16 * s, ybase);
    cairo_close_path(cr);
    // Both ends of the gradient have the same y, so the shade runs across the tower only, light on
    // the left and dark on the right. The context holds its own reference to the pattern, so it
    // can be destroyed once the fill is done.
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 16 * s, 0, x + 16 * s, 0);
    const Col a = lighter(body, 0.15), b = darker(body, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, x - 13 * s, ybase - 70 * s);
    cairo_line_to(cr, x, ybase - 88 * s);
    cairo_line_to(cr, x + 13 * s, ybase - 70 * s);
    cairo_close_path(cr);
    src(cr, darker(pig::BURNT, 0.2));
    cairo_fill(cr);
    src(cr, darker(body, 0.5));
    cairo_rectangle(cr, x - 4 * s, ybase - 16 * s, 8 * s, 16 * s);
    cairo_fill(cr);
    const double hx = x, hy = ybase - 74 * s;
    for (int i = 0; i < 4; ++i) {
        const double a = rot + i * PI / 2, ca = std::cos(a), sa = std::sin(a);
        // Converts arm coordinates, u outwards from the hub and v across the arm, into picture
        // coordinates by rotating by `a` and adding the hub. With rot 0.35, s 1.8 and the hub at
        // (160, 128.8), the first arm's tip at u = 111.6 lands near (264.8, 167.1).
        auto P = [&](double u, double v) { return std::pair<double, double>{hx + ca * u - sa * v, hy + sa * u + ca * v}; };
        src(cr, pig::UMBER);
        cairo_set_line_width(cr, 2 * s);
        auto [ex, ey] = P(62 * s, 0);
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, ex, ey);
        cairo_stroke(cr);
        // The cloth lies on one side of the spar, v from 1 * s upwards, and widens from 9 * s near
        // the hub to 12 * s at the tip. Because each arm uses the same side, the four sails all
        // face the same way round.
        auto [p1x, p1y] = P(12 * s, 1 * s);
        auto [p2x, p2y] = P(60 * s, 1 * s);
        auto [p3x, p3y] = P(60 * s, 12 * s);
        auto [p4x, p4y] = P(12 * s, 9 * s);
        cairo_move_to(cr, p1x, p1y);
        cairo_line_to(cr, p2x, p2y);
        cairo_line_to(cr, p3x, p3y);
        cairo_line_to(cr, p4x, p4y);
        cairo_close_path(cr);
        src(cr, sail, 0.9);
        cairo_fill(cr);
        src(cr, darker(sail, 0.4), 0.7);
        cairo_set_line_width(cr, 0.8 * s);
        // The four cross bars sit at u = 24, 36, 48 and 60 times s; the last one closes the outer
        // edge of the cloth.
        for (int k = 1; k < 5; ++k) {
            auto [ax, ay] = P(12 * s + k * 12 * s, 1 * s);
            auto [bx, by] = P(12 * s + k * 12 * s, 11 * s);
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, bx, by);
            cairo_stroke(cr);
        }
    }
    // The hub comes last so that it covers the point where the four spars meet.
    cairo_arc(cr, hx, hy, 3 * s, 0, 2 * PI);
    src(cr, pig::BLACK);
    cairo_fill(cr);
}

// Perspective rows converging to a vanishing point (fields, vines, lavender).
void rows(cairo_t* cr, double vx, double vy, double y0, double y1, int n, Col a, Col b, double width) {
    for (int i = -n; i <= n; ++i) {
        const double bx = vx + i * width;
        cairo_move_to(cr, vx + i * 2, vy);
        cairo_line_to(cr, bx - width * 0.22, y1);
        cairo_line_to(cr, bx + width * 0.22, y1);
        cairo_close_path(cr);
        // The gradient runs from `a` at y0 to `b` at y1 whatever the row, so all rows change
        // colour at the same heights.
        linear_v(cr, y0, y1, a, b);
        cairo_fill(cr);
    }
}

// The glow, the water and the streaks under the glow are painted first, so the quay, the houses
// and the boats can cover them.
void harbour_dusk(cairo_t* cr, Rng& rng) {
    // The blue hour after sunset: the last light low in the sky, lamps lit along the quay.
    sky(cr, rng, W, 230, rgb(0x1e2a50), rgb(0x8a90b0), 4, rgb(0x6a6a90));
    glow(cr, 100, 228, 90, rgb(0xe8b890), 0.5);
    water(cr, rng, W, 228, H, rgb(0x5a6088), rgb(0x141a30), rgb(0xc8c0d0), 160);
    reflect(cr, rng, 100, 232, 40, 90, rgb(0xd8a890), 0.35);
    // The quay with houses on the right.
    rect_v(cr, 180, 222, 130, 38, rgb(0x6a5048), rgb(0x3a2e30));   // the quay wall
    const int cols[] = {0x8a5a4a, 0x6a5a6a, 0x9a6a4a, 0x5a4a5a, 0x7a5a3a};
    for (int i = 0; i < 5; ++i)
        house(cr, rng, 182 + i * 24, 222, 22, rng.range(40, 70), 14, darker(rgb(cols[i]), 0.2), rgb(0x4a2a2a), true);
    // The lamp streaks share the 24 unit step of the houses, one under the middle of each, and
    // begin at 262, just below the foot of the quay wall at 222 + 38 = 260.
    for (int i = 0; i < 5; ++i) reflect(cr, rng, 194 + i * 24, 262, 12, 60, rgb(0xf5c060), 0.5);
    boat(cr, 90, 300, 1.4, rgb(0x5a2a22), rgb(0xe0c8a0));
    boat(cr, 200, 330, 1.1, rgb(0x2a3a5a), rgb(0xd8b890), false);
    boat(cr, 40, 262, 0.7, rgb(0x3a2a22), rgb(0xc8a888));
    // Dark streaks under the largest boat, starting at 308 because its keel at scale 1.4 ends at
    // 300 + 5 * 1.4 = 307.
    reflect(cr, rng, 90, 308, 70, 50, rgb(0x2a1a1a), 0.4);
}

// The church is painted before the cottages and the cottages before the bare trees, following
// their distance. The snow shading goes on after the trees, so their feet sink into it.
void winter_village(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 200, rgb(0x8a94a8), rgb(0xe8d4c8), 3, rgb(0xd8d0d0));
    ridge(cr, rng, W, 190, 16, 0.5, 230, rgb(0xc8ccd8), rgb(0xb0b8c8));
    rect_v(cr, -2, 215, W + 4, H - 215, rgb(0xeceae6), rgb(0xb8c0cc));
    church(cr, rng, 170, 240, 1.3, rgb(0xc8b8a0), rgb(0x6a4a3a), true);
    const int cols[] = {0xa87a5a, 0x8a6a5a, 0xb89a7a, 0x9a5a4a};
    for (int i = 0; i < 4; ++i) {
        // The extra 110 for the last two houses opens a gap in the row where the church at x 170
        // stays in view: the houses start at x 10, 55, 210 and 255. Odd ones stand 14 lower, which
        // breaks up the line.
        const double x = 10 + i * 45 + (i > 1 ? 110 : 0), y = 262 + (i % 2) * 14;
        house(cr, rng, x, y, 38, 26, 18, rgb(cols[i]), rgb(0x5a3a2a), true, true);
        src(cr, rgb(0xd8d4d4), 0.5);   // chimney smoke
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, x + 28, y - 42);
        cairo_curve_to(cr, x + 20, y - 60, x + 40, y - 70, x + 30, y - 95);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) tree_bare(cr, rng, rng.range(0, W), rng.range(300, 340), rng.range(90, 140), rgb(0x3a302a));
    mottle(cr, rng, 0, 300, W, 100, rgb(0xa8b4c8), 10, 20, 40, 0.35);
    // Footpath through the snow with two walkers.
    cairo_move_to(cr, 120, H);
    cairo_curve_to(cr, 140, 340, 170, 300, 160, 280);
    src(cr, rgb(0xa8a8b0), 0.6);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        const double x = 138 + i * 12, y = 336 - i * 4;
        ellipse(cr, x, y, 4, 9);
        src(cr, i ? rgb(0x6a2a22) : rgb(0x2a2a3a));
        cairo_fill(cr);
        // The head is filled without setting a new source, so it takes the colour chosen for the
        // body. A separate head colour would need its own src call before this fill.
        cairo_arc(cr, x, y - 11, 3, 0, 2 * PI);
        cairo_fill(cr);
    }
}

// The cypresses are painted before the wheat so that the strokes cover their feet. The path comes
// last at alpha 0.8 and lets some of the wheat show through.
void wheat_field(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 200, rgb(0x2e5a9a), rgb(0x9ab8d0), 5, rgb(0xf0ece0));
    ridge(cr, rng, W, 198, 10, 0.5, 215, rgb(0x6a8a6a), rgb(0x5a7a4a));
    rect_v(cr, -2, 205, W + 4, H - 205, rgb(0xd8b050), rgb(0xb07a2a));
    tree_cypress(cr, rng, 235, 240, 130, rgb(0x2a4a30));
    tree_cypress(cr, rng, 255, 236, 100, rgb(0x34543a));
    // Wheat: many short upright ochre and gold strokes, denser and bigger in front.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 700; ++i) {
        // t is the nearness: 0 at the top of the field, 1 at the bottom edge. It drives the
        // length, width and lean of a stroke together. At t = 0.5 a stroke is 8.5 long and 1.9
        // wide; at t = 1 it is 25 long and 3 wide.
        const double t = rng.uni(), y = 210 + (H - 210) * t, x = rng.range(-5, W + 5);
        const double len = 3 + 22 * t * t;
        src(cr, mix(rgb(0xf0d070), rgb(0xa8701e), rng.uni()), 0.8);
        cairo_set_line_width(cr, 0.8 + 2.2 * t);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.sym(3) + 4 * t, y - len);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 25; ++i) {   // poppies
        // As with the wheat, t sets both height and size: a poppy has radius 1.5 at y 240 and up
        // to 4.5 at y 390.
        const double t = rng.uni(), y = 240 + 150 * t;
        cairo_arc(cr, rng.range(0, W), y, 1.5 + 3 * t, 0, 2 * PI);
        src(cr, pig::VERMILION);
        cairo_fill(cr);
    }
    // Path.
    cairo_move_to(cr, 60, H);
    cairo_curve_to(cr, 90, 320, 130, 260, 150, 215);
    cairo_line_to(cr, 156, 215);
    cairo_curve_to(cr, 150, 270, 130, 330, 130, H);
    cairo_close_path(cr);
    src(cr, rgb(0xc8a070), 0.8);
    cairo_fill(cr);
}

// The mountains and the far shore are each drawn twice, upright and mirrored. Both passes must
// produce the same outline, so they run on generators seeded from one stored number instead of on
// `rng` directly.
void mountain_lake(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 190, rgb(0x4a7ab0), rgb(0xd8e0e0), 3, rgb(0xf4f4f0));
    // A single draw from `rng` seeds both outlines. However many numbers the mountains use, the
    // rest of the picture keeps its random sequence.
    const uint64_t peaks = rng.next();
    Rng range1(peaks);
    mountains(cr, range1, W, 70, 120, 3, 230, rgb(0x6a7a90), rgb(0xf4f4f4));
    // The shore gets its own seed, derived from the same number. Its outline therefore does not
    // depend on how many draws the mountains took, and the mirrored pass can repeat it alone.
    Rng shoreLine(peaks ^ 0x5a5a);
    ridge(cr, shoreLine, W, 215, 14, 0.8, 240, rgb(0x3a5a4a), rgb(0x2a4a3a));
    water(cr, rng, W, 232, H, rgb(0x6a9ab8), rgb(0x2a4a6a), rgb(0xe0ecf0), 40);
    // The peaks mirrored in the lake, faint.
    cairo_save(cr);
    // The reflection is drawn opaque into a group and laid on the water as one layer. Painting the
    // peaks and the shore at 0.7 one after the other would let the peaks show through the shore.
    cairo_push_group(cr);
    // The clip is set before the flip, so it is in picture coordinates: nothing of the reflection
    // appears above the water's edge at 232.
    cairo_rectangle(cr, 0, 232, W, 170);
    cairo_clip(cr);
    // Together with the scale this maps y to 464 - y, which leaves the waterline 232 in place. A
    // point at y 70 lands at 394. The shore's lower edge, 240, lands at 224, above the waterline,
    // and is clipped off.
    cairo_translate(cr, 0, 464);
    cairo_scale(cr, 1, -1);
    // A fresh generator with the same seed repeats the first pass. The seed and the shape
    // arguments here and for the shore below must match the upright calls; only the colours,
    // darker here, may differ.
    Rng mirror(peaks);
    mountains(cr, mirror, W, 70, 120, 3, 230, rgb(0x4a5a74), rgb(0xd8e0e8));
    Rng shore(peaks ^ 0x5a5a);
    ridge(cr, shore, W, 215, 14, 0.8, 240, rgb(0x2a4a3a), rgb(0x1e3a2e));
    // Popping the group also restores the state saved when it was pushed, so the clip and the flip
    // end here and the layer is painted in normal coordinates. Outside the old clip the layer is
    // transparent.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.7);
    cairo_restore(cr);
    // The near shore on the left with its pines.
    cairo_move_to(cr, -5, 290);
    cairo_curve_to(cr, 40, 285, 80, 320, 110, H + 5);
    cairo_line_to(cr, -5, H + 5);
    cairo_close_path(cr);
    linear_v(cr, 285, H, rgb(0x4a6a3a), rgb(0x2a3a22));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // y is drawn first because the limit for x depends on it: the bank widens downwards, so a
        // pine at y 300 may stand no further right than 16, one at y 390 no further than 88.
        const double y = rng.range(300, 390);
        tree_pine(cr, rng, rng.range(-10, (y - 280) * 0.8), y, rng.range(70, 130), rgb(0x2a4a34));
    }
}

// The trees stand at 205 and the water starts at 200 and is painted after them, which cuts off
// their feet and gives a straight shoreline. The mist glow lies between the two steps, so it veils
// the trees but not the water.
void lake_morning(cairo_t* cr, Rng& rng) {
    // Sunrise through the mist: rose and gold over still water.
    sky(cr, rng, W, 200, rgb(0xc89aa0), rgb(0xf8d8a8), 2, rgb(0xf8e4d0));
    sun(cr, 210, 180, 16, rgb(0xfae8b8), 2.5);
    for (int i = 0; i < 14; ++i) tree_round(cr, rng, rng.range(-10, W + 10), 205, rng.range(50, 90), rgb(0x8a7a7a), rgb(0x5a4a4a));
    glow(cr, 150, 205, 200, rgb(0xf8e0d0), 0.5);   // morning mist
    water(cr, rng, W, 200, H, rgb(0xe8c8b0), rgb(0x7a6a7a), rgb(0xf8f0e0), 120);
    for (int i = 0; i < 14; ++i) reflect(cr, rng, rng.range(0, W), 205, 30, 40, rgb(0x7a8a6a), 0.35);
    // A rowing boat with one figure.
    const double bx = 170, by = 300;
    cairo_move_to(cr, bx - 40, by - 6);
    cairo_line_to(cr, bx + 40, by - 8);
    cairo_curve_to(cr, bx + 30, by + 4, bx - 30, by + 6, bx - 40, by - 6);
    cairo_close_path(cr);
    src(cr, rgb(0x5a3a2a));
    cairo_fill(cr);
    // The figure's body ends at by - 6, level with the boat's rim, so it seems to sit inside the
    // hull. The oar is drawn after it and passes in front.
    ellipse(cr, bx, by - 18, 7, 12);
    src(cr, rgb(0x3a4a6a));
    cairo_fill(cr);
    cairo_arc(cr, bx, by - 34, 5, 0, 2 * PI);
    src(cr, rgb(0xd8a888));
    cairo_fill(cr);
    src(cr, rgb(0x6a4a2a));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, bx - 34, by + 8);
    cairo_line_to(cr, bx + 30, by - 22);
    cairo_stroke(cr);
    reflect(cr, rng, bx, by + 6, 70, 40, rgb(0x3a2a22), 0.35);
    stem(cr, 10, H, 30, 300, 5, 2, rgb(0x6a6a3a));
    // The reeds grow from the bottom edge, and their tips stay between y 280 and 340 in the left
    // corner, clear of the boat at x 170.
    for (int i = 0; i < 20; ++i) stem(cr, rng.range(0, 60), H, rng.range(0, 70), rng.range(280, 340), rng.sym(6), 1.5, rgb(0x7a7a4a));
}

// Both ground layers come before the mill, whose foot at 262 rests on the upper edge of the field.
// At scale 1.8 its cap reaches y 262 - 88 * 1.8, about 104, so the arms stand against the sky.
void the_windmill(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 260, rgb(0x5a80b0), rgb(0xe0dcc8), 6, rgb(0xf6f2ea));
    ridge(cr, rng, W, 255, 8, 0.3, 275, rgb(0x8a9a6a), rgb(0x6a8a4a));
    rect_v(cr, -2, 262, W + 4, H - 262, rgb(0x8aa04a), rgb(0x5a7a2a));
    ridge(cr, rng, W, 275, 20, 0.3, H + 2, rgb(0x9aa850), rgb(0x6a8a30));
    windmill(cr, 160, 262, 1.8, rgb(0x8a6a4a), rgb(0xe8e0d0), 0.35);
    tree_round(cr, rng, 50, 270, 60, rgb(0x4a6a30), pig::UMBER);
    grass(cr, rng, W, 300, H, rgb(0x6a8a2a), rgb(0xc0b850), 250);
    // A water channel in front.
    cairo_move_to(cr, -2, 350);
    cairo_curve_to(cr, 100, 340, 200, 345, W + 2, 330);
    cairo_line_to(cr, W + 2, 345);
    cairo_curve_to(cr, 200, 360, 100, 360, -2, 368);
    cairo_close_path(cr);
    src(cr, rgb(0x8ab0c8));
    cairo_fill(cr);
}

// The light at the end of the path is painted first, and trunks, foliage, path and grass close in
// around it. The foliage hides the tops of the trunks, while the path and the grass overlap their
// feet.
void forest_path(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x4a5a34), rgb(0x3a3a22));
    glow(cr, 150, 200, 90, rgb(0xf0e8b0), 0.9);
    glow(cr, 150, 200, 160, rgb(0xc8c880), 0.4);
    // Trunks framing the path, bigger in front.
    for (int i = 0; i < 14; ++i) {
        // Trunks alternate left and right and go from far to near, so nearer ones cover those
        // behind. The first is 3 wide and 20 to 40 left of centre; the last is 23 wide, 140 to 160
        // to the right, and reaches down to y 385.
        const double depth = i / 13.0, side = i % 2 ? 1 : -1;
        const double x = 150 + side * (20 + depth * 120 + rng.range(0, 20)), wd = 3 + depth * 20;
        rect_v(cr, x - wd / 2, -5, wd, 240 + depth * 150, darker(rgb(0x4a3a2a), depth * 0.4), rgb(0x2a2418));
    }
    for (int i = 0; i < 50; ++i) {
        smooth_closed(cr, blob_pts(rng, rng.range(-20, W + 20), rng.range(-20, 150), rng.range(20, 45), rng.range(15, 30), 0.2, 9));
        src(cr, jitter(rgb(0x4a6a2a), rng, 0.03, 0.1, 0.15), 0.7);
        cairo_fill(cr);
    }
    // The path.
    cairo_move_to(cr, 60, H);
    cairo_curve_to(cr, 120, 320, 150, 260, 148, 210);
    cairo_line_to(cr, 154, 210);
    cairo_curve_to(cr, 160, 260, 200, 320, 250, H);
    cairo_close_path(cr);
    linear_v(cr, 210, H, rgb(0xd8c890), rgb(0x8a6a3a));
    cairo_fill(cr);
    grass(cr, rng, W, 250, H, rgb(0x3a5a1a), rgb(0x8a9a3a), 260);
}

// The cliffs are painted from the farthest to the nearest, and the headland in front comes after
// all of them.
void seaside_cliffs(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 180, rgb(0x5a8ac0), rgb(0xd8e4e8), 5, rgb(0xf8f8f4));
    water(cr, rng, W, 175, H, rgb(0x4a8ab0), rgb(0x1e4a6a), rgb(0xf0f4f4), 180);
    // White cliffs receding on the right.
    for (int i = 0; i < 3; ++i) {
        // Each nearer cliff starts further right and reaches lower: the first begins at x 120 with
        // its foot at 220, the third at x 220 with its foot at 340.
        const double x0 = 120 + i * 50, top = 170 + i * 30, bot = 220 + i * 60;
        cairo_move_to(cr, x0, top + 8);
        cairo_curve_to(cr, x0 + 20, top - 4, W, top - 20 + i * 10, W + 5, top - 15);
        cairo_line_to(cr, W + 5, bot);
        cairo_line_to(cr, x0 - 10, bot);
        cairo_close_path(cr);
        linear_v(cr, top, bot, rgb(0xf0ece0), rgb(0xb0aca0));
        cairo_fill(cr);
        // The turf follows the cliff's upper edge but starts 2 units higher and further left, so
        // no pale rim of rock shows above the green.
        cairo_move_to(cr, x0 - 2, top + 8);
        cairo_curve_to(cr, x0 + 20, top - 6, W, top - 22 + i * 10, W + 5, top - 17);
        cairo_line_to(cr, W + 5, top - 8 + i * 8);
        cairo_curve_to(cr, W - 40, top - 2, x0 + 30, top + 6, x0 - 2, top + 12);
        cairo_close_path(cr);
        src(cr, rgb(0x6a8a3a));
        cairo_fill(cr);
        src(cr, rgb(0xf8f8f0), 0.7);   // surf at the foot
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, x0 - 12, bot + 2);
        cairo_line_to(cr, W, bot + 4);
        cairo_stroke(cr);
    }
    // Grassy headland in front left.
    cairo_move_to(cr, -5, 300);
    cairo_curve_to(cr, 60, 290, 110, 320, 140, H + 5);
    cairo_line_to(cr, -5, H + 5);
    cairo_close_path(cr);
    linear_v(cr, 290, H, rgb(0x7a9a3a), rgb(0x4a6a2a));
    cairo_fill(cr);
    // The width passed here is 130 instead of W, which keeps the blades on the headland and off
    // the sea.
    grass(cr, rng, 130, 310, H, rgb(0x5a7a2a), rgb(0xc0c060), 120);
    for (int i = 0; i < 3; ++i) {   // gulls
        const double x = rng.range(40, 200), y = rng.range(60, 140);
        src(cr, pig::WHITE);
        cairo_set_line_width(cr, 1.8);
        cairo_move_to(cr, x - 7, y);
        // A gull is two small humps that meet at (x, y), drawn as one path so that the wings join.
        cairo_curve_to(cr, x - 4, y - 4, x - 1, y - 3, x, y);
        cairo_curve_to(cr, x + 1, y - 3, x + 4, y - 4, x + 7, y);
        cairo_stroke(cr);
    }
}

// The order carries the picture: rocks, then the tower standing on them, the gallery and lamp on
// top of it, and last the surf, which covers the lower edge of the rocks.
void lighthouse_rocks(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 250, rgb(0x6a7a9a), rgb(0xe8d0b0), 4, rgb(0xe8e0d8));
    water(cr, rng, W, 245, H, rgb(0x5a7a8a), rgb(0x2a3a4a), rgb(0xf0f0ec), 200);
    // Rocks.
    smooth_closed(cr, {{60, 320}, {100, 250}, {170, 240}, {240, 270}, {270, 330}, {200, 350}, {110, 345}});
    fill_shaded(cr, rgb(0x5a5048), 120, 260, 140, 0.2, 0.5);
    // The tower, striped, with its lamp.
    const double x = 160, base = 262, top = 90;
    cairo_move_to(cr, x - 24, base);
    cairo_line_to(cr, x - 15, top);
    cairo_line_to(cr, x + 15, top);
    cairo_line_to(cr, x + 24, base);
    cairo_close_path(cr);
    src(cr, rgb(0xf0ebe0));
    // The fill keeps the path because the same outline becomes the clip a few lines below; a plain
    // fill would clear it, and the clip would then be empty.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        src(cr, rgb(0xb8281c));
        // The bands are 60 wide, more than the tower's 48 at its base, and the clip trims them to
        // the sloping walls. They start at y 104, 148, 192 and 236.
        cairo_rectangle(cr, x - 30, top + 14 + i * 44, 60, 20);
        cairo_fill(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 24, 0, x + 24, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.2);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, g);
    // The paint covers the whole clip, so this one gradient shades the wall and the red bands
    // alike, from a light left side to a dark right side.
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The clip has to end here: the gallery below is 40 wide, while the top of the tower is only
    // 30 wide.
    cairo_restore(cr);
    src(cr, rgb(0x2a2a2a));
    cairo_rectangle(cr, x - 20, top - 6, 40, 6);
    cairo_fill(cr);
    // The glow is painted before the lamp room, so the light spreads behind the lit panes and does
    // not blur them.
    glow(cr, x, top - 16, 50, rgb(0xf8e0a0), 0.6);
    src(cr, rgb(0xf8e8a8));
    cairo_rectangle(cr, x - 11, top - 26, 22, 20);
    cairo_fill(cr);
    cairo_move_to(cr, x - 14, top - 26);
    cairo_line_to(cr, x, top - 40);
    cairo_line_to(cr, x + 14, top - 26);
    cairo_close_path(cr);
    src(cr, rgb(0x2a2a2a));
    cairo_fill(cr);
    // Waves breaking on the rocks.
    for (int i = 0; i < 40; ++i) {
        // Angles from 0 to PI give a sine of 0 or more, and y grows downwards, so the foam lies
        // along the lower half of an ellipse round (165, 330). At r = 1 it runs from (275, 330)
        // through (165, 350) to (55, 330).
        const double a = rng.range(0, PI), r = rng.range(0.9, 1.15);
        smooth_closed(cr, blob_pts(rng, 165 + std::cos(a) * 110 * r, 330 + std::sin(a) * 20 * r, rng.range(6, 14), rng.range(3, 6), 0.3, 7));
        src(cr, rgb(0xf4f4f0), 0.8);
        cairo_fill(cr);
    }
}

// Olive trees in rows over a hillside of red earth: each a gnarled trunk that splits in two and
// twists, under a loose, airy crown of small grey-green leaves silvered on their undersides, with
// the sky showing through it.
void olive_tree(cairo_t* cr, Rng& rng, double x, double y, double h) {
    shadow(cr, x + h * 0.15, y + 2, h * 0.5, h * 0.07, 0.5);
    const Col bark = rgb(0x4e4234);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The step of 2 gives k = -1 and k = 1 only: one limb to each side. The control points cross
    // back over the middle, which makes the twist.
    for (int k = -1; k <= 1; k += 2) {   // two leaning, twisting limbs from one squat bole
        src(cr, k < 0 ? bark : darker(bark, 0.2));
        cairo_set_line_width(cr, h * 0.09);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + k * h * 0.12, y - h * 0.12, x - k * h * 0.05, y - h * 0.25, x + k * h * 0.22, y - h * 0.42);
        cairo_stroke(cr);
        cairo_set_line_width(cr, h * 0.04);
        cairo_move_to(cr, x + k * h * 0.05, y - h * 0.2);
        cairo_curve_to(cr, x + k * h * 0.1, y - h * 0.35, x + k * h * 0.02, y - h * 0.45, x + k * h * 0.08, y - h * 0.55);
        cairo_stroke(cr);
    }
    ellipse(cr, x, y - h * 0.05, h * 0.08, h * 0.07);   // the bole
    src(cr, bark);
    cairo_fill(cr);
    // The crown: clumps of small leaves round the limbs' ends, not one solid mass.
    for (int c = 0; c < 7; ++c) {
        // Clumps near the middle are raised by up to 0.1 * h, which rounds the crown. The divisor
        // 0.45 is a little larger than the sideways spread of 0.42, so the raise falls almost to
        // nothing at the outermost clumps but does not turn negative.
        const double cx = x + rng.sym(h * 0.42), cy = y - h * 0.58 + rng.sym(h * 0.16) - (1 - std::abs(cx - x) / (h * 0.45)) * h * 0.1;
        for (int i = 0; i < 28; ++i) {
            // The square root spreads the leaves evenly over the clump's disc; without it they
            // would crowd at its centre. The factor 0.75 on the next line flattens the disc.
            const double a = rng.range(0, 2 * PI), d = std::sqrt(rng.uni()) * h * 0.17;
            const double lx = cx + std::cos(a) * d, ly = cy + std::sin(a) * d * 0.75;
            const bool silver = rng.chance(0.18);
            ellipse(cr, lx, ly, h * 0.035, h * 0.014, rng.range(-0.8, 0.8));
            src(cr, silver ? rgb(0xa8b098) : jitter(rgb(0x5a6a48), rng, 0.02, 0.1, 0.15), 0.92);
            cairo_fill(cr);
        }
    }
}

// The hill and its furrows are finished before any tree, and the rows of trees then go from far to
// near so that nearer crowns cover the ones behind.
void olive_grove(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 150, rgb(0x4a7ac0), rgb(0xc8dce8), 3, rgb(0xf4f4ee));
    ridge(cr, rng, W, 148, 20, 0.6, 175, rgb(0x9aa0a8), rgb(0x8a9098));
    // The hill rises to the left; its terraces are drawn as furrows of red earth and dry grass.
    cairo_move_to(cr, -2, 150);
    cairo_curve_to(cr, 80, 150, 200, 172, W + 2, 180);
    cairo_line_to(cr, W + 2, H + 2);
    cairo_line_to(cr, -2, H + 2);
    cairo_close_path(cr);
    linear_v(cr, 150, H, rgb(0xc08a54), rgb(0x8a5a34));
    cairo_fill(cr);
    for (int r = 0; r < 9; ++r) {
        // Squaring t packs the furrows together near the horizon and spreads them in front: the
        // fifth of the nine lies at 222.5, not halfway, and the last at 395.
        const double t = r / 8.0, y = 165 + t * t * 230;
        src(cr, rgb(0x7a8a4a), 0.35 + 0.2 * t);
        cairo_set_line_width(cr, 1 + t * 4);
        cairo_move_to(cr, -2, y - 10 * (1 - t));
        cairo_curve_to(cr, 100, y - 6 * (1 - t), 200, y + 4, W + 2, y + 8 * (1 - t));
        cairo_stroke(cr);
    }
    // Rows of trees, far and small to near and large, the nearest cut by the frame.
    for (int row = 0; row < 5; ++row) {
        // Each nearer row is lower, taller and has one tree fewer: six trees 34 high at y 182 in
        // the first, four 81.5 high at y 232 in the third, two 224 high at y 382 in the last.
        const double t = row / 4.0, y = 182 + t * t * 200, h = 34 + t * t * 190;
        const int n = 6 - row;
        for (int i = 0; i < n; ++i) {
            // Trees sit in the middle of n equal columns, shifted by a random part of the column.
            // Odd rows move a further 0.3 of a column so that the trees do not line up behind each
            // other. W is a double, so W / n is not cut to a whole number.
            const double x = (i + 0.5) * W / n + rng.sym(W / n * 0.2) + (row % 2 ? W / n * 0.3 : 0);
            olive_tree(cr, rng, x, y, h);
        }
    }
    grass(cr, rng, W, 330, H, rgb(0xb0904a), rgb(0x7a8a4a), 120);
}

void bridge_river(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 170, rgb(0x6a90b8), rgb(0xe8e0c8), 4, rgb(0xf4f0e8));
    rect_v(cr, -2, 165, W + 4, 40, rgb(0x7a8a5a), rgb(0x5a6a3a));   // the far bank
    for (int i = 0; i < 10; ++i) tree_round(cr, rng, rng.range(-10, W + 10), 200, rng.range(60, 110), rgb(0x5a7a3a), pig::UMBER);
    // The water begins at 200, over the lower 5 units of the far bank, so the bank meets it in a
    // clean line.
    water(cr, rng, W, 200, H, rgb(0x7a9aa0), rgb(0x3a5a5a), rgb(0xe8f0ec), 150);
    // Stone bridge with three arches and its reflection; the arches are dark underneath.
    for (int a = 0; a < 3; ++a) {
        const double cx = 50 + a * 100;
        // From PI to 2 * PI the arc runs over the top, since y grows downwards: this is the dark
        // opening above the waterline 260. The second arc, from 0 to PI, is its fainter image
        // below.
        cairo_arc(cr, cx, 260, 38, PI, 2 * PI);
        cairo_close_path(cr);
        src(cr, rgb(0x1e2a26), 0.85);
        cairo_fill(cr);
        cairo_arc(cr, cx, 260, 38, 0, PI);
        cairo_close_path(cr);
        src(cr, rgb(0x1e2a26), 0.35);
        cairo_fill(cr);
    }
    // The same outline is drawn twice, first the bridge itself and then its reflection.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        if (pass == 1) {
            // Flips the drawing about the waterline: y becomes 520 - y, so 260 stays where it is
            // and the top of the bridge at 215 lands at 305.
            cairo_translate(cr, 0, 2 * 260);
            cairo_scale(cr, 1, -1);
        }
        cairo_move_to(cr, -5, 215);
        cairo_curve_to(cr, 100, 200, 200, 200, W + 5, 215);
        cairo_line_to(cr, W + 5, 260);
        // The lower edge is traced from right to left to close the outline begun along the top, so
        // the arches are visited in the order 2, 1, 0. They span x 212 to 288, 112 to 188 and 12
        // to 88, with piers 24 wide between them.
        for (int a = 2; a >= 0; --a) {
            const double cx = 50 + a * 100;
            cairo_line_to(cr, cx + 38, 260);
            // The negative direction takes the arc from the right springing over the crown to the
            // left one, which cuts the opening out of the stone. A plain cairo_arc would bulge
            // below the waterline instead.
            cairo_arc_negative(cr, cx, 260, 38, 0, PI);
        }
        cairo_line_to(cr, -5, 260);
        cairo_close_path(cr);
        linear_v(cr, 200, 260, rgb(0xa88a68), rgb(0x6a5a44));
        if (pass == 0) cairo_fill(cr);
        else {
            // A fill takes no alpha of its own, so the reflection is clipped to the outline and
            // painted at 0.35. The gradient was set under the flip and is therefore mirrored with
            // the shape.
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, 0.35);
        }
        cairo_restore(cr);
    }
    src(cr, rgb(0x6a5a4a), 0.5);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 12; ++i) {
        // The sine lifts the joints by up to 12 units in the middle, close to the rise of the
        // bridge's top edge from 215 at the ends to about 204 at the centre.
        cairo_move_to(cr, i * 26, 214 - std::sin(i / 11.0 * PI) * 12);
        cairo_line_to(cr, i * 26, 222 - std::sin(i / 11.0 * PI) * 12);
        cairo_stroke(cr);
    }
    // Near bank with reeds.
    cairo_move_to(cr, -5, 340);
    cairo_curve_to(cr, 80, 330, 150, 360, 200, H + 5);
    cairo_line_to(cr, -5, H + 5);
    cairo_close_path(cr);
    src(cr, rgb(0x5a7a30));
    cairo_fill(cr);
    grass(cr, rng, 180, 340, H, rgb(0x4a6a20), rgb(0xa8a848), 150);
}

void poplar_road(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 220, rgb(0x4a70a8), rgb(0xe0d8c0), 5, rgb(0xf4f0e8));
    rect_v(cr, -2, 215, W + 4, H - 215, rgb(0x9aa04a), rgb(0x6a7a2a));
    // The road narrowing to the horizon.
    cairo_move_to(cr, 145, 215);
    cairo_line_to(cr, 155, 215);
    cairo_line_to(cr, 260, H + 2);
    cairo_line_to(cr, 40, H + 2);
    cairo_close_path(cr);
    linear_v(cr, 215, H, rgb(0xc8b890), rgb(0xa08a60));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // Each pair of trees is 0.7 times as near as the one before, and t scales distance from
        // the road, height and position alike. For i = 0 the pair stands at y 400, 160 from the
        // centre and 290 high; for i = 6 t is about 0.12, giving y 237, 28 from the centre and 61
        // high.
        const double t = std::pow(0.7, i), y = 215 + 185 * t, off = 10 + 150 * t, h = 30 + 260 * t;
        tree_poplar(cr, rng, 150 - off, y, h, rgb(0x4a6a2a));
        tree_poplar(cr, rng, 150 + off, y, h, rgb(0x527236));
        shadow(cr, 150 + off + h * 0.15, y, h * 0.15, h * 0.02 + 1, 0.4);
    }
    // A cart far down the road.
    src(cr, rgb(0x5a3a2a));
    cairo_rectangle(cr, 146, 236, 9, 5);
    cairo_fill(cr);
}

// The sun is painted before the sea, so the water from 298 down hides its lower part. Its streaks
// start just below at the same x of 200 and have to move with it.
void sea_sunset(cairo_t* cr, Rng& rng) {
    // A low horizon under a tall sky of burning clouds; dark rocks in front, no harbour.
    sky(cr, rng, W, 300, rgb(0x2a2a5a), rgb(0xf8b060), 3, rgb(0xe88a5a));
    for (int i = 0; i < 7; ++i) {   // long lit clouds in bands
        // The bands descend about 30 units at a time with a small random shift, and their colour
        // goes from red at the top to pale gold nearest the horizon.
        const double cy = 60 + i * 30 + rng.sym(8), cx = rng.range(0, W);
        ellipse(cr, cx, cy, rng.range(80, 150), rng.range(8, 14), rng.sym(0.05));
        src(cr, mix(rgb(0xc84a5a), rgb(0xf8c080), i / 6.0), 0.75);
        cairo_fill(cr);
    }
    sun(cr, 200, 294, 22, rgb(0xf8d880), 3);
    water(cr, rng, W, 298, H, rgb(0xd8784a), rgb(0x2a1a3a), rgb(0xfad8a0), 140);
    reflect(cr, rng, 200, 302, 50, 90, rgb(0xf8d090), 0.6);
    smooth_closed(cr, {{-10, H + 10}, {-10, 320}, {30, 300}, {70, 318}, {110, 350}, {130, H + 10}});
    linear_v(cr, 300, H, rgb(0x3a2428), rgb(0x140e12));
    cairo_fill(cr);
    smooth_closed(cr, {{240, H + 10}, {260, 372}, {300, 360}, {320, H + 10}});
    src(cr, rgb(0x1e1418));
    cairo_fill(cr);
}

// The house and the cypress are painted before the vines, so the foremost rows can run across the
// ground in front of them.
void vineyard_hills(cairo_t* cr, Rng& rng) {
    // After the harvest: the vines red and gold under an afternoon sky.
    sky(cr, rng, W, 160, rgb(0x7a8ab0), rgb(0xf0d8b0), 3, rgb(0xf4f0e8));
    ridge(cr, rng, W, 158, 18, 0.6, 200, rgb(0x8a9aa0), rgb(0x7a8a80));
    ridge(cr, rng, W, 195, 24, 0.4, H + 2, rgb(0xa8804a), rgb(0x7a5a32));
    house(cr, rng, 190, 196, 50, 28, 18, rgb(0xe0c8a0), rgb(0xa84a2a));
    tree_cypress(cr, rng, 250, 200, 60, rgb(0x2a4a30));
    // Vine rows following the slope.
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0, y = 220 + t * t * 180;
        src(cr, i % 2 ? rgb(0x8a2a1e) : rgb(0xb8742a));
        cairo_set_line_width(cr, 2 + t * 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, -10, y + 20 * t);
        cairo_curve_to(cr, 80, y - 10, 200, y + 10, W + 10, y - 20 * t);
        cairo_stroke(cr);
        src(cr, rgb(0xe8b040), 0.6);
        cairo_set_line_width(cr, 1 + t * 5);
        // The lit upper side of a row repeats its curve, raised by 2 + 3 * t. Both curves must
        // keep the same shape, or the light would leave the row.
        cairo_move_to(cr, -10, y + 20 * t - 2 - 3 * t);
        cairo_curve_to(cr, 80, y - 12 - 3 * t, 200, y + 8 - 3 * t, W + 10, y - 20 * t - 2 - 3 * t);
        cairo_stroke(cr);
        // Only rows with i from 7 to 13 pass this test, since 7 / 13 is 0.54; on the far rows the
        // grapes would be too small to read.
        if (t > 0.5)
            for (int k = 0; k < 6; ++k) {   // grapes
                const double x = rng.range(0, W);
                cairo_arc(cr, x, y + 4, 2 + 3 * t, 0, 2 * PI);
                src(cr, rgb(0x4a2a4a));
                cairo_fill(cr);
            }
    }
}

void moonlit_village(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0x0e1a34), rgb(0x2a3a5a));
    // The moon is drawn with the sun helper in a pale colour. It comes before the hills and
    // houses, as do the stars, so anything on the land covers them.
    sun(cr, 70, 80, 22, rgb(0xe8e4c8), 4);
    for (int i = 0; i < 40; ++i) {
        src(cr, pig::WHITE, rng.range(0.3, 0.9));
        cairo_arc(cr, rng.range(0, W), rng.range(0, 200), rng.range(0.5, 1.4), 0, 2 * PI);
        cairo_fill(cr);
    }
    ridge(cr, rng, W, 230, 30, 0.6, 260, rgb(0x1e2a44), rgb(0x18223a));
    rect_v(cr, -2, 250, W + 4, H - 250, rgb(0x1e2a40), rgb(0x10182a));
    church(cr, rng, 140, 280, 1.1, rgb(0x4a5070), rgb(0x2a2a40));
    for (int i = 0; i < 7; ++i) {
        const double x = rng.range(-10, 280), y = rng.range(280, 360);
        house(cr, rng, x, y, rng.range(30, 46), rng.range(22, 32), 16, rgb(0x3a4060), rgb(0x22263a), true);
    }
    for (int i = 0; i < 4; ++i) tree_cypress(cr, rng, rng.range(0, W), rng.range(300, 400), rng.range(60, 110), rgb(0x101a20));
}

void autumn_forest(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, H, rgb(0xd8b070), rgb(0x6a3a1e));
    for (int i = 0; i < 12; ++i) {
        // The trunks hang between a random foot and a height above it, so some run out of the top
        // of the picture: a foot at 300 with a height of 360 gives a top at -60.
        const double x = rng.range(-10, W + 10), h = rng.range(200, 360), base = rng.range(300, 380);
        rect_v(cr, x - 4, base - h, 8 + h * 0.02, h, rgb(0x4a3a2a), rgb(0x2a2018));
    }
    for (int i = 0; i < 90; ++i) {
        // The foliage stays above y 250, higher than the feet of the trunks and the start of the
        // stream at 270, which leaves the forest floor open.
        const double x = rng.range(-20, W + 20), y = rng.range(-20, 250);
        smooth_closed(cr, blob_pts(rng, x, y, rng.range(14, 30), rng.range(10, 22), 0.25, 9));
        src(cr, mix(rgb(0xc84a1a), rgb(0xe8b030), rng.uni()), 0.8);
        cairo_fill(cr);
    }
    // A stream running towards us.
    cairo_move_to(cr, 140, 270);
    cairo_curve_to(cr, 120, 310, 180, 340, 120, H + 5);
    cairo_line_to(cr, 230, H + 5);
    cairo_curve_to(cr, 240, 340, 160, 310, 160, 270);
    cairo_close_path(cr);
    linear_v(cr, 270, H, rgb(0xd8c8a0), rgb(0x4a6a7a));
    cairo_fill(cr);
    // The leaves are scattered after the stream, so some of them float on the water.
    for (int i = 0; i < 80; ++i) {   // fallen leaves
        leaf(cr, rng.range(0, W), rng.range(280, H), rng.range(0, 6.28), rng.range(5, 9), rng.range(2, 3.5),
             mix(rgb(0xb83a1a), rgb(0xe0a030), rng.uni()));
    }
}

void farmhouse_summer(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 210, rgb(0x3a78c0), rgb(0xc8dcec), 6, rgb(0xf8f8f4));
    ridge(cr, rng, W, 205, 14, 0.5, 230, rgb(0x7a9a5a), rgb(0x6a8a4a));
    rect_v(cr, -2, 220, W + 4, H - 220, rgb(0xc8b050), rgb(0x8a9a3a));
    house(cr, rng, 80, 262, 110, 50, 36, rgb(0xf0e4c8), rgb(0xb0401e));
    tree_round(cr, rng, 225, 268, 110, rgb(0x3a6a2a), pig::UMBER);
    tree_round(cr, rng, 50, 262, 80, rgb(0x4a7a30), pig::UMBER);
    for (int i = 0; i < 3; ++i) {   // haystacks
        // The stacks step to the right, down and up in size together: s is 1, 1.25 and 1.5 at y
        // 320, 338 and 356, so the nearest is 57 units high against 38 for the farthest.
        const double x = 60 + i * 80, y = 320 + i * 18, s = 1 + i * 0.25;
        shadow(cr, x + 14 * s, y, 26 * s, 5 * s, 0.5);
        smooth_closed(cr, {{x - 22 * s, y}, {x - 18 * s, y - 26 * s}, {x, y - 38 * s}, {x + 18 * s, y - 26 * s}, {x + 22 * s, y}});
        fill_shaded(cr, rgb(0xe0b850), x - 6 * s, y - 26 * s, 36 * s, 0.3, 0.45);
    }
    // The grass comes after the haystacks and overlaps their lower edges, which sets them into the
    // field.
    grass(cr, rng, W, 280, H, rgb(0xa09a3a), rgb(0xe0c860), 200);
}

// Houses, canal and quays share one vanishing scheme: the front edge of the nearest house stands
// at y 310 and that of the farthest at y 215. These two heights return in `quay` below, so the
// house formulas and the quay have to change together.
void canal_city(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 230, rgb(0x7a9ac0), rgb(0xf0e4d0), 3, rgb(0xf8f4ec));
    // A domed church closes the view at the far end of the canal.
    src(cr, rgb(0xc8b8a0));
    cairo_rectangle(cr, 120, 160, 60, 60);
    cairo_fill(cr);
    cairo_arc(cr, 150, 160, 22, PI, 2 * PI);
    fill_shaded(cr, rgb(0x8a9aa0), 144, 148, 24, 0.3, 0.4);
    src(cr, rgb(0x6a5a4a));
    cairo_rectangle(cr, 148, 126, 4, 14);
    cairo_fill(cr);
    // Tall houses along both banks, receding towards the church.
    const int cols[] = {0xc8784a, 0xe0c8a0, 0xa85a4a, 0xd8b080, 0x8a6a5a, 0xe8d8b8};
    for (int side = -1; side <= 1; side += 2)
        for (int i = 5; i >= 0; --i) {
            // i = 5 is the nearest house and i = 0 the farthest. On the left the nearest spans x
            // -20 to 50 and y 50 to 310; the farthest spans x 112 to 130 and y 170 to 215.
            const double t = 1 - i / 5.0;   // 0 near, 1 far
            const double wdt = 70 - t * 52, near = side < 0 ? -20 + t * 132 : W + 20 - t * 132 - wdt;
            const double top = 50 + t * 120, base = 310 - t * 95;
            // The shift by 3 gives facing houses different colours: at i = 0 the left one takes
            // entry 0 and the right one entry 3. The remainder keeps the index within the six
            // colours.
            const Col c = rgb(cols[size_t(i + (side > 0 ? 3 : 0)) % 6]);
            src(cr, darker(c, t * 0.15));
            cairo_rectangle(cr, near, top, wdt, base - top);
            cairo_fill(cr);
            src(cr, darker(c, 0.35), 0.5);   // the side of the house facing the canal, in shade
            // The side towards the canal is the right fifth of a left-hand house and the left
            // fifth of a right-hand one.
            cairo_rectangle(cr, side < 0 ? near + wdt * 0.8 : near, top, wdt * 0.2, base - top);
            cairo_fill(cr);
            cairo_move_to(cr, near, top);
            cairo_line_to(cr, near + wdt / 2, top - wdt * 0.4);
            cairo_line_to(cr, near + wdt, top);
            cairo_close_path(cr);
            src(cr, rgb(0x8a3a2a));
            cairo_fill(cr);
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 2; ++k) {
                    src(cr, rgb(0x2a3040));
                    // Windows are sized from the wall, four rows of two. Their columns cover 0.2
                    // to 0.38 and 0.6 to 0.78 of the width and so stay clear of the shaded fifth
                    // on either bank. On the farthest house, 45 high, the last row ends exactly at
                    // its base.
                    cairo_rectangle(cr, near + wdt * (0.2 + k * 0.4), top + 10 + r * (base - top) / 4.5, wdt * 0.18, (base - top) / 9);
                    cairo_fill(cr);
                }
        }
    // The canal runs between the quays at the houses' feet to the church: its edges are the lines
    // of the house fronts' bases, meeting towards the far end, and it lies flat, its water
    // reflecting the sky far off and the houses near by.
    const auto quay = [](double side, double y) {   // x of a quay's edge at height y
        const double x0 = side < 0 ? 50 : 250, x1 = side < 0 ? 130 : 170;
        return x0 + (x1 - x0) * (310 - y) / (310 - 215);
    };
    cairo_save(cr);
    cairo_move_to(cr, quay(-1, 215), 215);
    cairo_line_to(cr, quay(1, 215), 215);
    cairo_line_to(cr, quay(1, H + 2), H + 2);
    cairo_line_to(cr, quay(-1, H + 2), H + 2);
    cairo_close_path(cr);
    // The water and the streaks are both laid across the full width W; this clip cuts them to the
    // canal's shape, so random x values cannot put a reflection on the pavement.
    cairo_clip(cr);
    water(cr, rng, W, 214, H, rgb(0xb8c8c0), rgb(0x2a4a4a), rgb(0xe8e8d8), 120);
    for (int i = 0; i < 10; ++i) reflect(cr, rng, rng.range(0, W), 220 + i * 9, 24, 80, rgb(cols[i % 6]), 0.35);
    cairo_restore(cr);
    for (int sd : {-1, 1}) {   // the stone edges of the quays
        src(cr, rgb(0xb8a890));
        cairo_move_to(cr, quay(sd, 215), 215);
        cairo_line_to(cr, quay(sd, H + 2), H + 2);
        // Subtracting sd * 14 moves towards the canal on either side, because sd is -1 on the
        // left. The strip narrows from 14 at the bottom to 2 at the far end.
        cairo_line_to(cr, quay(sd, H + 2) - sd * 14, H + 2);
        cairo_line_to(cr, quay(sd, 215) - sd * 2, 215);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The quay's pavement between the houses and the edge, down to the bottom of the picture.
        cairo_move_to(cr, quay(sd, 310) - sd * 8, 310);
        cairo_line_to(cr, quay(sd, H + 2) - sd * 14, H + 2);
        cairo_line_to(cr, sd < 0 ? -2 : W + 2, H + 2);
        cairo_line_to(cr, sd < 0 ? -2 : W + 2, 310);
        cairo_close_path(cr);
        linear_v(cr, 310, H, rgb(0x9a8a78), rgb(0x6a5a4a));
        cairo_fill(cr);
    }
    // A long black boat with its oar.
    cairo_move_to(cr, 80, 340);
    cairo_curve_to(cr, 140, 356, 190, 356, 240, 330);
    cairo_curve_to(cr, 200, 346, 130, 348, 80, 340);
    src(cr, rgb(0x1a1a1e));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    src(cr, rgb(0x2a2a30));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 200, 344);
    cairo_line_to(cr, 215, 290);
    cairo_stroke(cr);
}

void lavender_field(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 200, rgb(0x6a6aa0), rgb(0xf0c890), 4, rgb(0xf0c0a0));
    sun(cr, 220, 195, 14, rgb(0xf8d8a0), 4);
    ridge(cr, rng, W, 196, 10, 0.5, 215, rgb(0x7a6a8a), rgb(0x6a5a7a));
    rect_v(cr, -2, 205, W + 4, H - 205, rgb(0x8a7aa0), rgb(0x4a3a6a));
    // The rows meet at the top of the field at 205 and run past the bottom edge. The loose strokes
    // that follow break up their straight edges.
    rows(cr, 150, 205, 205, H + 2, 9, rgb(0x9a7ac0), rgb(0x6a4aa0), 48);
    for (int i = 0; i < 400; ++i) {
        // t again stands for nearness: strokes grow from 3 to 15 units in length and from 0.6 to
        // 2.6 in width as they approach the bottom edge.
        const double t = rng.uni(), y = 210 + (H - 210) * t;
        src(cr, mix(rgb(0xb8a0e0), rgb(0x6a4aa0), rng.uni()), 0.7);
        cairo_set_line_width(cr, 0.6 + 2 * t);
        const double x = rng.range(0, W);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.sym(2), y - 3 - 12 * t);
        cairo_stroke(cr);
    }
    // The house and the tree stand near the horizon but are painted after the flowers, which keeps
    // the far strokes from crossing them.
    house(cr, rng, 60, 210, 40, 20, 12, rgb(0xe0c8a0), rgb(0xb8583a));
    tree_round(cr, rng, 120, 212, 40, rgb(0x4a5a3a), pig::UMBER);
}

void beach_boats(cairo_t* cr, Rng& rng) {
    sky(cr, rng, W, 170, rgb(0x5a90c8), rgb(0xe0ecf0), 4, rgb(0xf8f8f4));
    water(cr, rng, W, 165, 250, rgb(0x3a8ab0), rgb(0x5aa0b8), rgb(0xf4f8f4), 100);
    src(cr, rgb(0xf4f4ec), 0.8);
    cairo_set_line_width(cr, 4);
    // The surf goes down before the sand, whose upper edge at 252 then covers the lower side of
    // this line.
    cairo_move_to(cr, -5, 252);
    cairo_curve_to(cr, 80, 245, 200, 258, W + 5, 248);
    cairo_stroke(cr);
    rect_v(cr, -2, 252, W + 4, H - 252, rgb(0xe8d4a8), rgb(0xc8a070));
    mottle(cr, rng, 0, 255, W, 145, rgb(0xd8b888), 12, 15, 40, 0.3);
    const int hulls[] = {0x2a5a8a, 0xb8402a, 0x3a7a4a};
    for (int i = 0; i < 3; ++i) {
        // Boats come nearer from left to right: scales 1.4, 1.75 and 2.1 at y 290, 332 and 374.
        // The shadow is painted before its boat and scaled with it, so the hull sits on it. They
        // are drawn without sails, as they are beached.
        const double x = 70 + i * 80, y = 290 + i * 42, s = 1.4 + i * 0.35;
        shadow(cr, x + 10, y + 6 * s, 40 * s, 6 * s, 0.5);
        boat(cr, x, y, s, rgb(hulls[i]), rgb(0xf0e8d8), false);
    }
    for (int i = 0; i < 3; ++i) {   // figures on the shore
        const double x = 230 + i * 14, y = 262;
        ellipse(cr, x, y, 3.5, 8);
        src(cr, i == 1 ? rgb(0xb82a22) : rgb(0x2a3a5a));
        cairo_fill(cr);
        cairo_arc(cr, x, y - 10, 2.6, 0, 2 * PI);
        src(cr, rgb(0xd8a888));
        cairo_fill(cr);
    }
}

void stormy_sea(cairo_t* cr, Rng& rng) {
    rect_v(cr, 0, 0, W, 220, rgb(0x2a2e34), rgb(0x6a6a64));
    for (int i = 0; i < 14; ++i) {
        smooth_closed(cr, blob_pts(rng, rng.range(-20, W + 20), rng.range(20, 170), rng.range(40, 80), rng.range(15, 30), 0.25, 10));
        src(cr, mix(rgb(0x1e2226), rgb(0x8a8a80), rng.uni()), 0.7);
        cairo_fill(cr);
    }
    glow(cr, 230, 150, 80, rgb(0xe8e0c0), 0.5);
    water(cr, rng, W, 210, H, rgb(0x4a5a5a), rgb(0x1e2a2a), rgb(0xd8e0dc), 150);
    // Heavy swells with foaming crests.
    for (int i = 0; i < 7; ++i) {
        // Swells go from far to near, each lower and higher-crested: y 230 with amplitude 8 for
        // the first, y 386 with amplitude 26 for the last. The wavelength grows as well, and the
        // phase of 1.7 per swell keeps the crests from lining up.
        const double y = 230 + i * 26, amp = 8 + i * 3;
        cairo_move_to(cr, -10, y);
        for (double x = -10; x <= W + 10; x += 10)
            cairo_line_to(cr, x, y - amp * std::sin(x / (40 + i * 6) + i * 1.7));
        // The body reaches 40 below the swell's base line, more than the 26 units to the next one,
        // so the swells overlap like scales with no flat water between them.
        cairo_line_to(cr, W + 10, y + 40);
        cairo_line_to(cr, -10, y + 40);
        cairo_close_path(cr);
        linear_v(cr, y - amp, y + 40, rgb(0x4a6a66), rgb(0x1e2e30));
        cairo_fill(cr);
        src(cr, rgb(0xe8ece8), 0.7);
        cairo_set_line_width(cr, 2 + i * 0.5);
        cairo_move_to(cr, -10, y);
        // The foam repeats the curve of the filled body, raised by 1. The formula has to stay the
        // same in both loops, or the foam would leave the crest.
        for (double x = -10; x <= W + 10; x += 10)
            cairo_line_to(cr, x, y - amp * std::sin(x / (40 + i * 6) + i * 1.7) - 1);
        cairo_stroke(cr);
    }
    // A ship heeling in the storm.
    cairo_save(cr);
    // Moving the origin to the ship's waterline first makes the rotation turn it about that point;
    // the boat is then drawn at (0, 0). The angle of -0.25 radians, about 14 degrees, lifts the
    // bow on the right by roughly 12 units.
    cairo_translate(cr, 120, 238);
    cairo_rotate(cr, -0.25);
    boat(cr, 0, 0, 1.2, rgb(0x3a2a22), rgb(0xd8d0c0));
    cairo_restore(cr);
}

}  // namespace

// Returns a new list on each call, with the title first and the painter second. A painter that is
// not entered here cannot be reached from outside, since the functions above have internal
// linkage.
std::vector<Subject> landscape_subjects() {
    return {
        {"Harbour at dusk", harbour_dusk},
        {"Winter village", winter_village},
        {"Wheat field with cypresses", wheat_field},
        {"Mountains over the lake", mountain_lake},
        {"Lake in the morning mist", lake_morning},
        {"The windmill", the_windmill},
        {"Forest path", forest_path},
        {"White cliffs by the sea", seaside_cliffs},
        {"Lighthouse on the rocks", lighthouse_rocks},
        {"Olive grove", olive_grove},
        {"Stone bridge over the river", bridge_river},
        {"Road of poplars", poplar_road},
        {"Sunset over the sea", sea_sunset},
        {"Vineyard hills", vineyard_hills},
        {"Village under the moon", moonlit_village},
        {"Autumn forest stream", autumn_forest},
        {"Farmhouse in summer", farmhouse_summer},
        {"Houses along the canal", canal_city},
        {"Lavender field at evening", lavender_field},
        {"Fishing boats on the beach", beach_boats},
        {"Stormy sea", stormy_sea},
    };
}

}  // namespace gen
