// The still-life box: fifteen arrangements of fruit, bread, vessels and kitchen things, on tables
// before a dark wall, under a bright window, in a tiled kitchen, in a stone niche, on a marble slab
// or out in the garden, with the light from the upper left.
#include "catalog.h"
#include "scene.h"

namespace gen {
namespace {

// Paints still-life scenes with cairo and returns them as a list of titles paired with draw
// functions. An arrangement function first calls setting, which lays down the backdrop, the table
// and an optional cloth, and then places objects with the small painters such as fruit, jug or
// bowl. Depth comes from call order alone: a later shape covers an earlier one, so things at the
// back must be drawn first. The cairo context and one Rng are shared by reference through a whole
// picture, so adding or dropping a random draw changes the values that later pieces get. The
// functions at the end wrap an arrangement in a zoom and collect the list.
constexpr double W = UNIT_W, H = UNIT_H;

// What stands behind the table.
enum Back { DARK_WALL, WINDOW, GARDEN, TILES, NICHE, MARBLE };

// Fills the area above the table line `top` and runs about ten units past it, so no gap shows once
// setting paints the table over the join. wallc tints the wall, window, tiles and niche, while
// GARDEN and MARBLE use fixed colours.
void backdrop(cairo_t* cr, Rng& rng, Back back, Col wallc, double top) {
    switch (back) {
        case DARK_WALL:
            wall(cr, rng, W, top + 10, wallc, 60, 60, 320);
            break;
        case WINDOW: {
            // A bright window behind the table: daylight, the sash bars, a glimpse of sky and leaves.
            wall(cr, rng, W, top + 10, lighter(wallc, 0.25), 150, 120, 360);
            // The opening spans x 60 to 240 and ends ten units above the table: with top = 250, wh
            // is 210 and the lower edge lies at y = 240.
            const double wx = 60, ww = 180, wy = 30, wh = top - 40;
            rect_v(cr, wx, wy, ww, wh, rgb(0xa8c8e0), rgb(0xf4ecd8));
            tree_round(cr, rng, wx + 40, wy + wh, wh * 0.6, rgb(0x8aa86a), pig::UMBER);
            // The glow goes over the pane and the tree to wash them with daylight, but under the
            // sash bars drawn next, which therefore stay crisp.
            glow(cr, wx + ww / 2, wy + wh / 2, 170, rgb(0xfff4dc), 0.55);
            src(cr, lighter(wallc, 0.5));
            cairo_set_line_width(cr, 7);
            cairo_rectangle(cr, wx, wy, ww, wh);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 4);
            cairo_move_to(cr, wx + ww / 2, wy);
            cairo_line_to(cr, wx + ww / 2, wy + wh);
            cairo_move_to(cr, wx, wy + wh * 0.45);
            cairo_line_to(cr, wx + ww, wy + wh * 0.45);
            cairo_stroke(cr);
            break;
        }
        case GARDEN:
            // The horizon sits 60 units above the table line; the trees and the grass band that
            // follow cover the zone where the sky ends.
            sky(cr, rng, W, top - 60, rgb(0x5a8ac0), rgb(0xe8e8d8), 3, rgb(0xf6f4ec));
            for (int i = 0; i < 10; ++i)
                tree_round(cr, rng, rng.range(-20, W + 20), top - rng.range(0, 30), rng.range(70, 130),
                           jitter(rgb(0x4a7a3a), rng, 0.03, 0.1, 0.15), pig::UMBER);
            // Painted after the trees to hide their feet: they stand between top - 30 and top, and
            // this band starts at top - 40 and ends at top + 12, under the table.
            rect_v(cr, -2, top - 40, W + 4, 52, rgb(0x6a8a3a), rgb(0x4a6a2a));
            break;
        case TILES:
            // A kitchen wall of painted tiles.
            rect_v(cr, -2, -2, W + 4, top + 12, lighter(wallc, 0.55), lighter(wallc, 0.35));
            for (int r = 0; r * 30 < top + 10; ++r)
                for (int c = 0; c < 11; ++c) {
                    // Columns start at -5, so eleven tiles of 30 reach from -5 to 325. Rows go on
                    // until they pass top + 10: with top = 250 the last one starts at 240 and ends
                    // at 270, its lower part hidden by the table.
                    const double tx = c * 30 - 5, ty = r * 30;
                    src(cr, darker(wallc, 0.1), 0.8);
                    cairo_set_line_width(cr, 1.5);
                    cairo_rectangle(cr, tx, ty, 30, 30);
                    cairo_stroke(cr);
                    // The stroke above has cleared the path, so this arc starts a new one;
                    // otherwise cairo would join it to the tile outline with a line.
                    cairo_arc(cr, tx + 15, ty + 15, 6, 0, 2 * PI);
                    src(cr, wallc, 0.7);
                    cairo_fill(cr);
                }
            break;
        case NICHE: {
            // Carved stone round a dark arched niche.
            rect_v(cr, -2, -2, W + 4, top + 12, rgb(0xb8a888), rgb(0x8a7a60));
            mottle(cr, rng, 0, 0, W, top, rgb(0xa89878), 20, 15, 40, 0.35);
            // The niche runs from x = 40 to 260, so the arch has radius 110 and centre (150, 160),
            // with its crown at y = 50.
            const double nx = 40, nw = 220, ny = 50;
            cairo_move_to(cr, nx, top + 10);
            cairo_line_to(cr, nx, ny + nw / 2);
            // With y pointing down, going from PI to 2 * PI passes over the top, from the left
            // jamb to the right one. The arc starts where the left side ended, so the outline
            // stays in one piece.
            cairo_arc(cr, nx + nw / 2, ny + nw / 2, nw / 2, PI, 2 * PI);
            cairo_line_to(cr, nx + nw, top + 10);
            cairo_close_path(cr);
            linear_v(cr, ny, top, darker(wallc, 0.2), darker(wallc, 0.6));
            cairo_fill(cr);
            break;
        }
        case MARBLE:
            rect_v(cr, -2, -2, W + 4, top + 12, rgb(0x8a8a88), rgb(0x5a5a5a));
            break;
    }
}

// The back wall and the table; returns nothing, the table top runs from `top` to `edge`.
void setting(cairo_t* cr, Rng& rng, Col wallc, Col tablec, double top, double edge, bool cloth, Col clothc,
             Back back = DARK_WALL) {
    // The order matters: the backdrop overlaps the table line and must be covered by the table,
    // and veins and cloth lie on the table's surface.
    backdrop(cr, rng, back, wallc, top);
    table(cr, rng, W, top, edge, H, tablec, darker(tablec, 0.35));
    if (back == MARBLE) {   // veins in the slab
        src(cr, rgb(0xf4f0ea), 0.5);
        cairo_set_line_width(cr, 1.4);
        for (int i = 0; i < 6; ++i) {
            const double vx = rng.range(-40, W);
            cairo_move_to(cr, vx, top);
            // The end point moves 20 to 120 units to the right of the start, so the veins share
            // one slant while their middles wander.
            cairo_curve_to(cr, vx + rng.sym(60), top + 40, vx + rng.sym(80), H - 40, vx + rng.range(20, 120), H);
            cairo_stroke(cr);
        }
    }
    // Without a cloth this block makes no random draws and clothc is not read, which is why
    // callers can pass rgb(0) for it.
    if (cloth) {
        // A cloth thrown over the front edge, hanging in folds.
        const double x0 = rng.chance(0.5) ? rng.range(-30, 10) : rng.range(170, 210), x1 = x0 + rng.range(110, 150);
        cairo_move_to(cr, x0, top + 8);
        cairo_curve_to(cr, x0 + 60, top - 2, x1 - 60, top + 4, x1, top + 14);
        // Both sides run to H + 5, below the lower border, so the hem stays out of sight and the
        // cloth seems to hang on.
        cairo_curve_to(cr, x1 + 10, edge, x1 - 10, H - 40, x1 + 5, H + 5);
        cairo_line_to(cr, x0 - 10, H + 5);
        cairo_curve_to(cr, x0 - 5, H - 60, x0 + 10, edge, x0, top + 8);
        cairo_close_path(cr);
        fill_shaded(cr, clothc, x0 + 40, top + 20, 200, 0.25, 0.5);
        for (int i = 0; i < 5; ++i) {
            // Folds sit at fractions 0.15, 0.32, 0.49, 0.66 and 0.83 of the width, which keeps
            // their starts off the borders. For a cloth from 0 to 120 that is x = 18, 38.4, 58.8,
            // 79.2 and 99.6.
            const double fx = x0 + (x1 - x0) * (0.15 + 0.17 * i);
            src(cr, darker(clothc, 0.4), 0.5);
            cairo_set_line_width(cr, rng.range(3, 6));
            // A fold begins ten units above the table's front edge, where the cloth bends over,
            // and not on the flat part lying on the table.
            cairo_move_to(cr, fx, edge - 10);
            cairo_curve_to(cr, fx + rng.sym(8), edge + 20, fx + rng.sym(10), H - 30, fx + rng.sym(12), H + 5);
            cairo_stroke(cr);
        }
    }
}

// Round fruit with a highlight, a touch of reflected light below and a stalk.
void fruit(cairo_t* cr, Rng& rng, double x, double y, double r, Col c, bool stalk = true, double squash = 1.0) {
    // (x, y) is the centre, not the foot, and squash scales the vertical measures only. A lemon
    // with r = 24 and squash = 0.75 is about 18 units high either side of y, and its shadow lies
    // 16.2 below the centre and 12 to the right.
    shadow(cr, x + r * 0.5, y + r * 0.9 * squash, r * 1.2, r * 0.3, 0.55);
    smooth_closed(cr, blob_pts(rng, x, y, r, r * squash, 0.04, 10));
    fill_shaded(cr, c, x, y, r, 0.3, 0.55);
    glow(cr, x - r * 0.35, y - r * 0.4 * squash, r * 0.35, lighter(c, 0.6), 0.6);
    // The stalk starts at 0.85 of the half-height, inside the body, so it looks rooted even where
    // the wobble pulls the outline in. Its width is 9% of r but at least 1.2, a floor that takes
    // effect below a radius of about 13.3.
    if (stalk) stem(cr, x + r * 0.05, y - r * squash * 0.85, x + r * 0.2, y - r * squash * 1.25, 2, std::max(1.2, r * 0.09), pig::UMBER);
}

// Draws in local coordinates with the origin in the pear's belly, so tilt turns the whole fruit
// about (x, y). The outline reaches 40 * s above that point and 32 * s below it; the save and
// restore keep the rotation from reaching later objects.
void pear(cairo_t* cr, Rng& rng, double x, double y, double s, Col c, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    shadow(cr, 14 * s, 26 * s, 34 * s, 7 * s, 0.55);
    smooth_closed(cr, {{0, -40 * s}, {9 * s, -32 * s}, {14 * s, -10 * s}, {26 * s, 8 * s}, {24 * s, 26 * s},
                       {0, 32 * s}, {-24 * s, 26 * s}, {-26 * s, 8 * s}, {-14 * s, -10 * s}, {-9 * s, -32 * s}});
    fill_shaded(cr, c, 0, 0, 38 * s, 0.3, 0.55);
    glow(cr, -9 * s, 2 * s, 9 * s, lighter(c, 0.6), 0.55);
    // A warm blush on the side away from the light, laid over the shading and mixed half and half
    // with the fruit's own colour.
    glow(cr, 12 * s, 10 * s, 12 * s, mix(c, pig::VERMILION, 0.5), 0.35);
    stem(cr, 0, -38 * s, 5 * s, -52 * s, 2 * s, 2.2 * s, pig::UMBER);
    cairo_restore(cr);
}

// `base` is the y of the foot and heights are subtracted from it, so vessels of different scale
// can stand on one line. The body is 110 * s high: with s = 1.5 and base = 280 the rim lies at y =
// 115.
void jug(cairo_t* cr, double x, double base, double s, Col c, Col band) {
    shadow(cr, x + 24 * s, base, 50 * s, 8 * s, 0.55);
    // The handle is stroked before the body so that the body covers its lower end, which runs
    // inside the outline.
    src(cr, darker(c, 0.3));
    cairo_set_line_width(cr, 7 * s);
    cairo_move_to(cr, x + 26 * s, base - 90 * s);
    cairo_curve_to(cr, x + 60 * s, base - 92 * s, x + 58 * s, base - 40 * s, x + 30 * s, base - 36 * s);
    cairo_stroke(cr);
    smooth_closed(cr, {{x - 22 * s, base - 110 * s}, {x + 24 * s, base - 110 * s}, {x + 20 * s, base - 92 * s},
                       {x + 40 * s, base - 50 * s}, {x + 30 * s, base - 4 * s}, {x, base}, {x - 30 * s, base - 4 * s},
                       {x - 40 * s, base - 50 * s}, {x - 20 * s, base - 92 * s}});
    fill_shaded(cr, c, x - 8 * s, base - 55 * s, 60 * s, 0.3, 0.55);
    // The spout is a small triangle overlapping the left of the rim; the dark mouth painted after
    // it covers the seam.
    cairo_move_to(cr, x - 26 * s, base - 112 * s);
    cairo_line_to(cr, x - 36 * s, base - 118 * s);
    cairo_line_to(cr, x - 18 * s, base - 104 * s);
    cairo_close_path(cr);
    src(cr, c);
    cairo_fill(cr);
    ellipse(cr, x, base - 110 * s, 23 * s, 5 * s);
    src(cr, darker(c, 0.55));
    cairo_fill(cr);
    src(cr, band, 0.85);
    cairo_set_line_width(cr, 4 * s);
    cairo_move_to(cr, x - 36 * s, base - 66 * s);
    // The band sags to suggest a round belly: its ends are at 66 * s above the base and its middle
    // at 61.5 * s, three quarters of the way towards the control points.
    cairo_curve_to(cr, x - 12 * s, base - 60 * s, x + 12 * s, base - 60 * s, x + 37 * s, base - 66 * s);
    cairo_stroke(cr);
    glow(cr, x - 18 * s, base - 70 * s, 10 * s, pig::WHITE, 0.5);
}

// Stands on `base` like the jug. With the cork it is 160 * s high, so at s = 1.3 and base = 280 it
// reaches up to y = 72.
void bottle(cairo_t* cr, double x, double base, double s, Col c) {
    shadow(cr, x + 22 * s, base, 40 * s, 7 * s, 0.55);
    smooth_closed(cr, {{x - 6 * s, base - 150 * s}, {x + 6 * s, base - 150 * s}, {x + 7 * s, base - 110 * s},
                       {x + 22 * s, base - 85 * s}, {x + 24 * s, base - 4 * s}, {x, base}, {x - 24 * s, base - 4 * s},
                       {x - 22 * s, base - 85 * s}, {x - 7 * s, base - 110 * s}});
    fill_shaded(cr, c, x - 6 * s, base - 70 * s, 60 * s, 0.25, 0.6);
    src(cr, lighter(c, 0.6), 0.7);
    cairo_set_line_width(cr, 3 * s);
    cairo_move_to(cr, x - 14 * s, base - 80 * s);
    cairo_line_to(cr, x - 15 * s, base - 20 * s);
    cairo_stroke(cr);
    src(cr, rgb(0xc8a878));
    // The cork's lower end overlaps the top of the neck by 2 * s, which leaves no gap between
    // them.
    cairo_rectangle(cr, x - 6 * s, base - 160 * s, 12 * s, 12 * s);
    cairo_fill(cr);
    src(cr, rgb(0xe8dcc0));   // label
    // The label comes after the long highlight on purpose: it hides the stretch of that line
    // between 60 * s and 34 * s above the base, so the gleam appears on the glass above and below
    // the paper.
    cairo_rectangle(cr, x - 20 * s, base - 60 * s, 40 * s, 26 * s);
    cairo_fill(cr);
}

// The loaf is a blob centred on (x, y), 58 * s by 24 * s in half-axes with a slight wobble, so its
// underside lies about 24 * s below y.
void bread(cairo_t* cr, Rng& rng, double x, double y, double s) {
    shadow(cr, x + 10 * s, y + 18 * s, 60 * s, 9 * s, 0.6);
    smooth_closed(cr, blob_pts(rng, x, y, 58 * s, 24 * s, 0.05, 12));
    fill_shaded(cr, rgb(0xc0843a), x - 10 * s, y - 6 * s, 60 * s, 0.35, 0.55);
    for (int i = 0; i < 4; ++i) {
        // The four cuts are centred at -30, -10, 10 and 30 times s from the middle, so they stay
        // well inside the half-length of 58 * s.
        const double cx = x - 30 * s + i * 20 * s;
        src(cr, rgb(0xf0d8a0));
        cairo_set_line_width(cr, 3.5 * s);
        cairo_move_to(cr, cx - 6 * s, y - 12 * s);
        cairo_curve_to(cr, cx - 2 * s, y - 16 * s, cx + 4 * s, y - 14 * s, cx + 8 * s, y - 6 * s);
        cairo_stroke(cr);
    }
}

// Has to be called twice with the same x, y, w and c: first with front false for the shadow and
// the dark inside, then, after the contents are drawn, with front true for the outer wall that
// hides their lower parts. w is half the width, and y is the height of the rim.
void bowl(cairo_t* cr, double x, double y, double w, Col c, bool front) {
    if (!front) {
        shadow(cr, x + w * 0.2, y + w * 0.45, w * 1.1, w * 0.14, 0.55);
        ellipse(cr, x, y, w, w * 0.22);
        src(cr, darker(c, 0.45));
        cairo_fill(cr);
        return;
    }
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w * 0.95, y + w * 0.5, x - w * 0.4, y + w * 0.55, x - w * 0.3, y + w * 0.52);
    cairo_line_to(cr, x + w * 0.3, y + w * 0.52);
    cairo_curve_to(cr, x + w * 0.4, y + w * 0.55, x + w * 0.95, y + w * 0.5, x + w, y);
    // Returns along the near lip, which dips below the rim by three quarters of 0.22 * w. For w =
    // 95 and y = 270 the lip's lowest point is about y = 285.7, and contents below it vanish
    // behind the wall.
    cairo_curve_to(cr, x + w * 0.6, y + w * 0.22, x - w * 0.6, y + w * 0.22, x - w, y);
    cairo_close_path(cr);
    fill_shaded(cr, c, x - w * 0.4, y + w * 0.1, w * 1.2, 0.3, 0.55);
    src(cr, lighter(c, 0.3));
    cairo_set_line_width(cr, 2);
    // The lip is traced again as an open curve, so only the near rim gets the light line and not
    // the whole outline.
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w * 0.6, y + w * 0.22, x + w * 0.6, y + w * 0.22, x + w, y);
    cairo_stroke(cr);
}

// w is again a half-width, so a plate at x = 150 with w = 120 spans 30 to 270. The inner ellipse
// at 0.7 of that is slightly darker and makes the centre look sunk within a raised border.
void plate(cairo_t* cr, double x, double y, double w, Col c) {
    shadow(cr, x + w * 0.15, y + w * 0.12, w * 1.05, w * 0.2, 0.5);
    ellipse(cr, x, y, w, w * 0.26);
    fill_shaded(cr, c, x - w * 0.3, y - w * 0.05, w, 0.25, 0.4);
    ellipse(cr, x, y, w * 0.7, w * 0.17);
    src(cr, darker(c, 0.12));
    cairo_fill(cr);
}

// Built from foot to rim, mostly in translucent greys so that the background shows through. The
// wine goes over the pale bowl, and the white gleam comes last so that it lies over both.
void wine_glass(cairo_t* cr, double x, double base, double s, Col wine) {
    shadow(cr, x + 10 * s, base, 20 * s, 4 * s, 0.4);
    ellipse(cr, x, base - 2 * s, 16 * s, 4 * s);
    src(cr, rgb(0xd8dcd8), 0.6);
    cairo_fill(cr);
    src(cr, rgb(0xd8dcd8), 0.7);
    cairo_set_line_width(cr, 2.2 * s);
    // The stem rises into the bowl's foot: the glass is one piece.
    cairo_move_to(cr, x, base - 2 * s);
    cairo_line_to(cr, x, base - 58 * s);
    cairo_stroke(cr);
    ellipse(cr, x, base - 30 * s, 3 * s, 2.2 * s);   // the knop
    src(cr, rgb(0xe0e4e0), 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, x - 6 * s, base - 54 * s);
    cairo_curve_to(cr, x - 3 * s, base - 58 * s, x + 3 * s, base - 58 * s, x + 6 * s, base - 54 * s);
    cairo_line_to(cr, x + 2 * s, base - 50 * s);
    cairo_line_to(cr, x - 2 * s, base - 50 * s);
    cairo_close_path(cr);
    src(cr, rgb(0xd8dcd8), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x - 20 * s, base - 90 * s);
    cairo_curve_to(cr, x - 22 * s, base - 50 * s, x + 22 * s, base - 50 * s, x + 20 * s, base - 90 * s);
    cairo_close_path(cr);
    src(cr, rgb(0xc8d0d0), 0.35);
    cairo_fill(cr);
    // The wine's flat surface is 72 * s above the base and the rim 90 * s, which leaves an empty
    // 18 * s at the top of the glass. It starts 19 * s from the axis against the bowl's 20 * s, so
    // a thin edge of glass remains beside it.
    cairo_move_to(cr, x - 19 * s, base - 72 * s);
    cairo_curve_to(cr, x - 18 * s, base - 50 * s, x + 18 * s, base - 50 * s, x + 19 * s, base - 72 * s);
    cairo_close_path(cr);
    fill_shaded(cr, wine, x - 6 * s, base - 66 * s, 22 * s, 0.3, 0.5);
    src(cr, pig::WHITE, 0.8);
    cairo_set_line_width(cr, 2 * s);
    cairo_move_to(cr, x - 13 * s, base - 86 * s);
    cairo_line_to(cr, x - 14 * s, base - 64 * s);
    cairo_stroke(cr);
}

// y is the height of the top row. Rows hold 6, 5, 4, 3, 2 and 1 grapes, 21 in all, and lower rows
// overlap the ones above because rows are 9 * s apart while a grape is 14 * s across.
void grapes(cairo_t* cr, Rng& rng, double x, double y, double s, Col c) {
    shadow(cr, x + 14 * s, y + 40 * s, 40 * s, 8 * s, 0.5);
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k <= 5 - row; ++k) {
            // Subtracting half the row's last index centres the row on x: the top row runs from
            // -2.5 to 2.5 steps of 11 * s, the single last grape sits at 0. Dividing by 2.0 and
            // not 2 matters, as integer division would shift the rows with an even number of
            // grapes.
            const double gx = x + (k - (5 - row) / 2.0) * 11 * s + rng.sym(2 * s), gy = y + row * 9 * s;
            cairo_arc(cr, gx, gy, 7 * s, 0, 2 * PI);
            fill_shaded(cr, c, gx, gy, 7 * s, 0.3, 0.5);
            glow(cr, gx - 2 * s, gy - 2.5 * s, 2.5 * s, pig::WHITE, 0.55);
        }
    stem(cr, x, y - 6 * s, x - 6 * s, y - 22 * s, 3, 2.2 * s, pig::UMBER);
    leaf(cr, x - 4 * s, y - 14 * s, -2.4, 34 * s, 14 * s, pig::SAP);
}

// Handle and spout are painted first so that the body covers their roots. Lid and knob then go on
// top of the body, and the white gleam is added at the end.
void teapot(cairo_t* cr, double x, double base, double s, Col c) {
    shadow(cr, x + 20 * s, base, 60 * s, 9 * s, 0.55);
    src(cr, c);
    cairo_set_line_width(cr, 8 * s);
    cairo_move_to(cr, x - 40 * s, base - 60 * s);
    cairo_curve_to(cr, x - 70 * s, base - 60 * s, x - 70 * s, base - 20 * s, x - 40 * s, base - 24 * s);
    cairo_stroke(cr);
    // The spout needs no new source: stroking the handle leaves colour c set, and the fill below
    // uses it again.
    cairo_move_to(cr, x + 36 * s, base - 34 * s);
    cairo_curve_to(cr, x + 56 * s, base - 40 * s, x + 60 * s, base - 64 * s, x + 74 * s, base - 76 * s);
    cairo_line_to(cr, x + 78 * s, base - 70 * s);
    cairo_curve_to(cr, x + 66 * s, base - 50 * s, x + 60 * s, base - 24 * s, x + 36 * s, base - 16 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    smooth_closed(cr, {{x - 44 * s, base - 50 * s}, {x - 30 * s, base - 76 * s}, {x + 30 * s, base - 76 * s},
                       {x + 46 * s, base - 44 * s}, {x + 36 * s, base - 6 * s}, {x, base}, {x - 36 * s, base - 6 * s}});
    fill_shaded(cr, c, x - 14 * s, base - 50 * s, 64 * s, 0.35, 0.55);
    ellipse(cr, x, base - 78 * s, 26 * s, 6 * s);
    fill_shaded(cr, c, x - 8 * s, base - 80 * s, 26 * s, 0.3, 0.4);
    cairo_arc(cr, x, base - 86 * s, 5 * s, 0, 2 * PI);
    fill_shaded(cr, c, x - 2 * s, base - 88 * s, 6 * s, 0.4, 0.4);
    glow(cr, x - 22 * s, base - 56 * s, 12 * s, pig::WHITE, 0.6);
}

// `base` is the centre of the saucer, which therefore reaches 7 * s below it. The dark ellipse at
// the end is the drink, and it covers the cup's flat top edge so that the opening looks round.
void cup(cairo_t* cr, double x, double base, double s, Col c) {
    ellipse(cr, x, base, 30 * s, 7 * s);
    fill_shaded(cr, c, x - 8 * s, base - 2 * s, 30 * s, 0.2, 0.4);
    src(cr, c);
    cairo_set_line_width(cr, 4 * s);
    // From -PI / 2 to PI / 2 the arc passes through angle 0, which gives the right-hand half of
    // the circle.
    cairo_arc(cr, x + 22 * s, base - 16 * s, 8 * s, -PI / 2, PI / 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 20 * s, base - 30 * s);
    cairo_curve_to(cr, x - 20 * s, base - 2 * s, x + 20 * s, base - 2 * s, x + 20 * s, base - 30 * s);
    cairo_close_path(cr);
    fill_shaded(cr, c, x - 8 * s, base - 20 * s, 24 * s, 0.3, 0.5);
    ellipse(cr, x, base - 30 * s, 20 * s, 5 * s);
    src(cr, rgb(0x6a3a1a));
    cairo_fill(cr);
}

// The long handle is drawn before the body and starts at x + 50 * s, inside the pot's side, so the
// body hides the joint. To the right it reaches x + 110 * s, nearly twice the body's half-width,
// which matters when the pot is placed or framed.
void copper_pot(cairo_t* cr, double x, double base, double s) {
    const Col c = rgb(0xb8642e);
    shadow(cr, x + 20 * s, base, 70 * s, 10 * s, 0.55);
    src(cr, darker(c, 0.3));
    cairo_set_line_width(cr, 8 * s);
    cairo_move_to(cr, x + 50 * s, base - 70 * s);
    cairo_line_to(cr, x + 110 * s, base - 86 * s);
    cairo_stroke(cr);
    smooth_closed(cr, {{x - 56 * s, base - 76 * s}, {x + 56 * s, base - 76 * s}, {x + 58 * s, base - 20 * s},
                       {x + 40 * s, base}, {x - 40 * s, base}, {x - 58 * s, base - 20 * s}});
    fill_shaded(cr, c, x - 20 * s, base - 50 * s, 80 * s, 0.4, 0.6);
    glow(cr, x - 30 * s, base - 46 * s, 14 * s, rgb(0xf8d8a0), 0.7);
    ellipse(cr, x, base - 76 * s, 56 * s, 10 * s);
    src(cr, darker(c, 0.55));
    cairo_fill(cr);
}

// In local coordinates the fish faces right: the nose is at 50 * s, the tail tips at -68 * s,
// which makes 118 * s in all. A positive ang turns it clockwise on the page and so lowers the
// head.
void fish(cairo_t* cr, double x, double y, double s, double ang, Col c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    smooth_closed(cr, {{-50 * s, 0}, {-20 * s, -15 * s}, {20 * s, -14 * s}, {46 * s, -3 * s}, {50 * s, 2 * s},
                       {20 * s, 12 * s}, {-20 * s, 12 * s}});
    fill_shaded(cr, c, -6 * s, -8 * s, 50 * s, 0.4, 0.5);
    // The tail's root at -48 * s lies just inside the body's end at -50 * s, so the two shapes
    // overlap and do not come apart.
    cairo_move_to(cr, -48 * s, 0);
    cairo_line_to(cr, -68 * s, -14 * s);
    cairo_line_to(cr, -64 * s, 0);
    cairo_line_to(cr, -68 * s, 14 * s);
    cairo_close_path(cr);
    src(cr, darker(c, 0.25));
    cairo_fill(cr);
    src(cr, lighter(c, 0.45), 0.7);
    cairo_set_line_width(cr, 2 * s);
    cairo_move_to(cr, -40 * s, 2 * s);
    cairo_line_to(cr, 36 * s, 0);
    cairo_stroke(cr);
    cairo_arc(cr, 36 * s, -4 * s, 3 * s, 0, 2 * PI);
    src(cr, pig::BLACK);
    cairo_fill(cr);
    src(cr, darker(c, 0.4), 0.6);
    cairo_set_line_width(cr, 1.5 * s);
    cairo_arc(cr, 28 * s, 0, 10 * s, -1.0, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The light is laid down after the wax so that it brightens the candle's top, and the flame after
// the light so that it keeps its own shape. The flame's tip is 140 * s above base.
void candle(cairo_t* cr, double x, double base, double s) {
    ellipse(cr, x, base, 26 * s, 6 * s);
    fill_shaded(cr, rgb(0xc8a040), x - 6 * s, base - 2 * s, 26 * s, 0.4, 0.5);
    rect_v(cr, x - 9 * s, base - 110 * s, 18 * s, 108 * s, rgb(0xf0e8d4), rgb(0xd8ccb0));
    src(cr, rgb(0xc8bca0), 0.6);
    cairo_rectangle(cr, x + 3 * s, base - 110 * s, 6 * s, 108 * s);
    cairo_fill(cr);
    glow(cr, x, base - 126 * s, 60 * s, rgb(0xf8d890), 0.55);
    smooth_closed(cr, {{x, base - 140 * s}, {x + 5 * s, base - 122 * s}, {x, base - 114 * s}, {x - 5 * s, base - 122 * s}});
    src(cr, rgb(0xfff0b0));
    cairo_fill(cr);
}

// Stacks four books upwards from base. Their heights alternate between 12 * s and 16 * s, 56 * s
// in total, so at s = 1.2 the pile is 67.2 high.
void books(cairo_t* cr, double x, double base, double s) {
    const int cols[] = {0x6a2a22, 0x2a4a3a, 0x3a2a4a, 0x8a6a3a};
    double y = base;
    for (int i = 0; i < 4; ++i) {
        // Widths shrink by 8 * s per book, from 110 * s to 86 * s, and offsets alternate between
        // -4 * s and 6 * s, so the pile looks stacked by hand.
        const double h = (12 + (i % 2) * 4) * s, w = (110 - i * 8) * s, off = (i % 2 ? 6 : -4) * s;
        rect_v(cr, x - w / 2 + off, y - h, w, h, lighter(rgb(cols[i]), 0.15), darker(rgb(cols[i]), 0.3));
        src(cr, rgb(0xe8dcc0));
        // The pale strip at the right end is the pages; it is inset by 2 * s above and below so
        // that the covers show as edges.
        cairo_rectangle(cr, x + w / 2 + off - 4 * s, y - h + 2 * s, 4 * s, h - 4 * s);
        cairo_fill(cr);
        // Moves up to the top of this book, which is where the next one rests.
        y -= h;
    }
}

// One round body squashed top and bottom, its ribs drawn as curved furrows from the stalk's hollow
// to the base and each lobe lit along its crown, so it reads as one fruit, not a row of discs.
void pumpkin(cairo_t* cr, double x, double y, double s, Col c) {
    shadow(cr, x + 20 * s, y + 34 * s, 70 * s, 10 * s, 0.6);
    const double rw = 62 * s, rh = 40 * s;
    smooth_closed(cr, {{x - rw * 0.3, y - rh * 0.92}, {x, y - rh * 0.78}, {x + rw * 0.3, y - rh * 0.92}, {x + rw * 0.8, y - rh * 0.7},
                       {x + rw, y - rh * 0.05}, {x + rw * 0.82, y + rh * 0.7}, {x + rw * 0.3, y + rh * 0.98}, {x, y + rh * 0.9},
                       {x - rw * 0.3, y + rh * 0.98}, {x - rw * 0.82, y + rh * 0.7}, {x - rw, y - rh * 0.05},
                       {x - rw * 0.8, y - rh * 0.7}});
    // Saves the state before the clip is set, because a clip can only shrink and the restore after
    // the loop is what removes it.
    cairo_save(cr);
    // The clip on the next line takes the current path, so this fill has to leave the outline in
    // place; the final true is passed for that.
    fill_shaded(cr, c, x - rw * 0.35, y - rh * 0.4, rw * 1.3, 0.3, 0.55, true);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        // u runs from -0.86 to 0.86 and bows the line outwards in proportion, while its ends stay
        // gathered near the axis. This makes the ribs look wrapped round a ball.
        const double u = i / 3.5, bx = x + u * rw * 0.95;
        // The lit crown of the lobe, then the furrow to its right.
        cairo_move_to(cr, x + u * rw * 0.2, y - rh * 0.8);
        cairo_curve_to(cr, bx - rw * 0.05, y - rh * 0.6, bx - rw * 0.05, y + rh * 0.6, x + u * rw * 0.25, y + rh * 0.92);
        // The crowns fade towards the sides as the surface turns away: opacity is 0.35 in the
        // middle and about 0.17 at i = 3 or -3.
        src(cr, lighter(c, 0.3), 0.35 * (1 - std::abs(u) * 0.6));
        cairo_set_line_width(cr, rw * 0.1);
        cairo_stroke(cr);
        // Furrows lie half a step to the right of the crowns. At i = 3, v is exactly 1, which the
        // test below still lets through, so a last furrow follows the right edge.
        const double v = (i + 0.5) / 3.5, fx = x + v * rw * 0.98;
        if (std::abs(v) > 1) continue;
        cairo_move_to(cr, x + v * rw * 0.18, y - rh * 0.78);
        cairo_curve_to(cr, fx, y - rh * 0.65, fx, y + rh * 0.65, x + v * rw * 0.22, y + rh * 0.9);
        src(cr, darker(c, 0.45), 0.6);
        cairo_set_line_width(cr, 2.2 * s);
        cairo_stroke(cr);
    }
    // Ends the clip before the stalk is drawn, since the stalk rises to 1.3 * rh, above the body's
    // outline, and would otherwise be cut off.
    cairo_restore(cr);
    ellipse(cr, x, y - rh * 0.8, 9 * s, 4 * s);   // the hollow round the stalk
    src(cr, darker(c, 0.5));
    cairo_fill(cr);
    stem(cr, x, y - rh * 0.82, x + 8 * s, y - rh * 1.3, 3, 7 * s, rgb(0x5a6a2a));
}

// (x, y) is the middle of the flat lower edge, and the slice rises from it by 37.5 * s, three
// quarters of the control height. The flesh is a smaller copy over the green shape, leaving a rind
// of 4 * s at the crown.
void melon_slice(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x - 50 * s, y);
    cairo_curve_to(cr, x - 40 * s, y - 50 * s, x + 40 * s, y - 50 * s, x + 50 * s, y);
    cairo_close_path(cr);
    src(cr, rgb(0x3a6a2a));
    cairo_fill(cr);
    cairo_move_to(cr, x - 45 * s, y - 2 * s);
    cairo_curve_to(cr, x - 36 * s, y - 44 * s, x + 36 * s, y - 44 * s, x + 45 * s, y - 2 * s);
    cairo_close_path(cr);
    fill_shaded(cr, rgb(0xe8903a), x - 10 * s, y - 24 * s, 50 * s, 0.3, 0.4);
    for (int i = 0; i < 9; ++i) {
        // Nine seeds follow half a sine wave: the first and last sit 8 * s above the edge, the
        // middle one, i = 4, at 18 * s. The divisor 8.0 keeps the fraction from being cut to a
        // whole number.
        ellipse(cr, x - 20 * s + i * 5 * s, y - 8 * s - std::sin(i / 8.0 * PI) * 10 * s, 2 * s, 1.2 * s, 0.5);
        src(cr, rgb(0xf0e0b0));
        cairo_fill(cr);
    }
}

// The origin lies on the blade, 10 * s from the handle, and is the point that ang turns about. The
// handle takes 40 * s to the left and the blade reaches 60 * s to the right, 110 * s in all.
void knife(cairo_t* cr, double x, double y, double s, double ang) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    rect_v(cr, -50 * s, -3 * s, 40 * s, 7 * s, rgb(0x5a3a22), rgb(0x3a2418));
    cairo_move_to(cr, -10 * s, -3 * s);
    cairo_line_to(cr, 60 * s, -3 * s);
    cairo_line_to(cr, 46 * s, 4 * s);
    cairo_line_to(cr, -10 * s, 4 * s);
    cairo_close_path(cr);
    linear_v(cr, -3 * s, 4 * s, rgb(0xe8ecec), rgb(0x8a9090));
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- the fifteen arrangements ----

void pears_jug(cairo_t* cr, Rng& rng) {
    // The jug is drawn before the pears and stands higher on the table, so the pears overlap it
    // and read as nearer.
    setting(cr, rng, rgb(0x5a5040), rgb(0x8a6040), 250, 300, true, rgb(0xe8e0d0));
    jug(cr, 190, 280, 1.5, rgb(0x3a5a8a), rgb(0xe8d8b0));
    pear(cr, rng, 80, 290, 1.3, rgb(0xc8b040), -0.2);
    pear(cr, rng, 135, 310, 1.2, rgb(0xb8a038), 0.3);
    pear(cr, rng, 225, 320, 1.1, rgb(0xc0a840), 0.9);
}

void lemons_plate(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x3a3a3a), rgb(0x6a4a32), 240, 290, false, rgb(0));
    plate(cr, 150, 285, 120, rgb(0x3a5aa0));
    for (int i = 0; i < 5; ++i) {
        // Even lemons lie at y = 270 and odd ones at 288, so neighbours 28 units apart overlap in
        // a zigzag and not in a straight row.
        const double x = 95 + i * 28 + rng.sym(6), y = 270 + (i % 2) * 18;
        fruit(cr, rng, x, y, 24, rgb(0xe8c830), false, 0.75);
        // A small tip at the right end, exactly one radius from the centre, turns the plain round
        // fruit into a lemon.
        ellipse(cr, x + 24, y, 4, 3);
        src(cr, rgb(0xd8b020));
        cairo_fill(cr);
    }
    // One lemon cut, with its peel hanging over the edge.
    cairo_arc(cr, 220, 330, 22, 0, 2 * PI);
    src(cr, rgb(0xf0e070));
    cairo_fill(cr);
    cairo_arc(cr, 220, 330, 18, 0, 2 * PI);
    src(cr, rgb(0xf8f0a0));
    cairo_fill(cr);
    // Eight lines at 45 degrees mark the segments. They stop at 17, just inside the pulp's radius
    // of 18, so the rind stays unbroken.
    for (int k = 0; k < 8; ++k) {
        src(cr, rgb(0xe8d060));
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, 220, 330);
        cairo_line_to(cr, 220 + std::cos(k * PI / 4) * 17, 330 + std::sin(k * PI / 4) * 17);
        cairo_stroke(cr);
    }
    src(cr, rgb(0xe8c830));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 240, 300);
    cairo_curve_to(cr, 270, 310, 250, 340, 270, 370);
    cairo_stroke(cr);
}

// Bottle, loaf, knife and fruit follow from back to front; the bread partly covers the foot of the
// bottle.
void bottle_bread(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x6a5a40), rgb(0x7a5a3a), 245, 300, true, rgb(0xd8ccb8));
    bottle(cr, 200, 280, 1.3, rgb(0x2a5a3a));
    bread(cr, rng, 120, 290, 1.2);
    knife(cr, 160, 330, 1.0, 0.1);
    fruit(cr, rng, 255, 300, 16, rgb(0xa02a22));
}

void apples_bowl(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x4a4a34), rgb(0xe8e4dc), 245, 300, false, rgb(0), GARDEN);
    bowl(cr, 150, 270, 95, rgb(0x3a5a9a), false);
    for (int i = 0; i < 6; ++i) {
        // i % 3 picks the column and i / 3 the row, in whole numbers: three apples at y = 262,
        // then three at y = 238 piled behind the rim.
        const double x = 90 + (i % 3) * 58 + rng.sym(6), y = 262 - (i / 3) * 24;
        fruit(cr, rng, x, y, 28, mix(rgb(0xb82a1e), rgb(0xd8a030), rng.range(0, 0.4)));
    }
    // Closes the bowl over the lower apples. The two loose ones come afterwards, since they lie on
    // the table in front of it.
    bowl(cr, 150, 270, 95, rgb(0x3a5a9a), true);
    fruit(cr, rng, 60, 335, 26, rgb(0xa82a1c));
    fruit(cr, rng, 250, 340, 24, rgb(0xc8a030));
}

void grapes_glass(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x2a2422), rgb(0x5a3a28), 250, 300, true, rgb(0x8a2a30));
    wine_glass(cr, 200, 290, 1.5, rgb(0x7a1a2a));
    grapes(cr, rng, 100, 250, 1.6, rgb(0x4a2a4a));
    grapes(cr, rng, 150, 290, 1.1, rgb(0xa8b050));
}

void teapot_cups(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x6a7a6a), rgb(0x9a7a52), 250, 300, true, rgb(0xf0ece4), WINDOW);
    teapot(cr, 130, 290, 1.4, rgb(0xe8e4d8));
    cup(cr, 235, 300, 1.2, rgb(0x3a5aa0));
    cup(cr, 215, 340, 1.0, rgb(0x3a5aa0));
    // Three small unstalked rounds, 16 units apart and 18 across, so they slightly overlap.
    for (int i = 0; i < 3; ++i) fruit(cr, rng, 60 + i * 16, 340, 9, rgb(0xd8a860), false);
}

void onions_pot(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x4a3a2a), rgb(0x6a4a30), 250, 300, false, rgb(0));
    copper_pot(cr, 150, 285, 1.3);
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 55, y = 320 + (i % 2) * 15;
        fruit(cr, rng, x, y, 22, rgb(0xc8843a), false, 0.9);
        // The shoot starts at y - 20, right at the onion's top, because 22 * 0.9 gives a
        // half-height of 19.8.
        stem(cr, x, y - 20, x + rng.sym(6), y - 38, 4, 3, rgb(0x9a7a4a));
        src(cr, rgb(0xa8602a), 0.6);
        cairo_set_line_width(cr, 1);
        for (int k = -1; k <= 1; ++k) {
            // The skin lines run from top to bottom, bowed to the left for k = -1, straight for k
            // = 0 and bowed to the right for k = 1, like meridians. The colour set before the loop
            // serves all three.
            cairo_move_to(cr, x + k * 8, y - 18);
            cairo_curve_to(cr, x + k * 16, y - 6, x + k * 16, y + 8, x + k * 6, y + 18);
            cairo_stroke(cr);
        }
    }
}

void fish_platter(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x5a6a70), rgb(0xc8c4bc), 240, 300, false, rgb(0), MARBLE);
    plate(cr, 150, 290, 130, rgb(0xe8e4dc));
    // The two angles have opposite signs, so the rear fish lifts its head a little and the front
    // one lowers it, and they do not look like copies.
    fish(cr, 150, 280, 1.2, -0.1, rgb(0x9aa8b0));
    fish(cr, 160, 305, 1.1, 0.08, rgb(0xb0b8b8));
    fruit(cr, rng, 250, 340, 16, rgb(0xe8c830), false, 0.75);
    // The leaves fan out from -0.3 to 0.5 radians while their roots move 8 units at a time, which
    // forms a sprig.
    for (int i = 0; i < 5; ++i) leaf(cr, 60 + i * 8, 330, -0.3 + i * 0.2, 24, 6, rgb(0x4a7a3a));
}

void cherries_bowl(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x2a4a9a), rgb(0x8a6a4a), 250, 300, true, rgb(0xe8e0d0), TILES);
    bowl(cr, 150, 275, 80, rgb(0xf0ece4), false);
    for (int i = 0; i < 22; ++i) {
        // The cherries fall within x 85 to 215, inside the bowl's rim from 70 to 230, and reach 20
        // above or 12 below y = 262. The front wall drawn after the loop hides the lowest.
        const double x = 85 + rng.range(0, 130), y = 262 + rng.range(-20, 12);
        cairo_arc(cr, x, y, 9, 0, 2 * PI);
        fill_shaded(cr, rgb(0xa0101a), x - 2, y - 2, 10, 0.35, 0.5);
        stem(cr, x, y - 8, x + rng.sym(10), y - 26, 3, 1.2, rgb(0x5a6a2a));
    }
    bowl(cr, 150, 275, 80, rgb(0xf0ece4), true);
    for (int i = 0; i < 4; ++i) {
        // Four loose cherries in front of the bowl, 14 units apart and 18 across, so they touch
        // and overlap.
        const double x = 220 + i * 14, y = 340 + (i % 2) * 8;
        cairo_arc(cr, x, y, 9, 0, 2 * PI);
        fill_shaded(cr, rgb(0xa0101a), x - 2, y - 2, 10, 0.35, 0.5);
    }
}

void oranges_knife(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x6a6a5a), rgb(0x6a4a30), 250, 300, true, rgb(0x2a4a8a), WINDOW);
    // The oranges are 48 units apart but 60 across, and odd ones sit 26 lower, so they overlap as
    // a cluster.
    for (int i = 0; i < 4; ++i) fruit(cr, rng, 80 + i * 48, 280 + (i % 2) * 26, 30, rgb(0xe0781e), false);
    // A peeled half.
    cairo_arc(cr, 240, 340, 24, 0, 2 * PI);
    src(cr, rgb(0xf0a040));
    cairo_fill(cr);
    // Ten lines, 36 degrees apart, stop 2 units short of the cut face's radius of 24 and leave a
    // rim for the peel.
    for (int k = 0; k < 10; ++k) {
        src(cr, rgb(0xf8d090));
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, 240, 340);
        cairo_line_to(cr, 240 + std::cos(k * PI / 5) * 22, 340 + std::sin(k * PI / 5) * 22);
        cairo_stroke(cr);
    }
    knife(cr, 120, 350, 1.1, -0.15);
    leaf(cr, 90, 255, -2.2, 30, 10, pig::VIRIDIAN);
}

void pumpkins(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x5a4a30), rgb(0x7a5a34), 250, 310, false, rgb(0));
    pumpkin(cr, 130, 270, 1.4, rgb(0xd86a1e));
    pumpkin(cr, 230, 310, 0.8, rgb(0xe8a030));
    fruit(cr, rng, 60, 320, 22, rgb(0x6a8a3a), false, 0.8);
    // Dividing by 4.0 takes the mix from 0 to 1 over the five leaves, from rust to gold. With an
    // integer divisor the first four would all have the first colour.
    for (int i = 0; i < 5; ++i) leaf(cr, 180 + i * 6, 250, -1.2 + i * 0.4, 30, 10, mix(rgb(0xb84a1a), rgb(0xd8a030), i / 4.0));
}

void candle_books(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x1e1a16), rgb(0x4a3222), 260, 310, false, rgb(0));
    // This broad light is painted before the books and the candle, so it warms the wall and table
    // behind them without veiling the objects. The candle adds its own smaller glow round the
    // flame.
    glow(cr, 180, 150, 200, rgb(0xd8a060), 0.35);
    books(cr, 110, 300, 1.2);
    candle(cr, 200, 295, 1.2);
    // An hourglass-like inkwell and a quill.
    ellipse(cr, 250, 310, 18, 6);
    src(cr, rgb(0x1a1a20));
    cairo_fill(cr);
    rect_v(cr, 236, 282, 28, 28, rgb(0x3a3a48), rgb(0x1a1a22));
    src(cr, rgb(0xf0ece0));
    cairo_set_line_width(cr, 3);
    // The quill starts at y = 284, two units below the top of the inkwell, and is drawn after it,
    // so it seems to stand in the well.
    cairo_move_to(cr, 250, 284);
    cairo_curve_to(cr, 260, 250, 275, 220, 290, 200);
    cairo_stroke(cr);
}

void melon_plums(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x4a5a3a), rgb(0x8a6a44), 250, 300, true, rgb(0xe8e0cc));
    // A tall green bottle and a glazed jug stand behind the fruit and carry the picture upwards.
    bottle(cr, 78, 262, 1.15, rgb(0x2a4a2a));
    jug(cr, 235, 262, 1.05, rgb(0xb8783a), rgb(0xe8d8b0));
    melon_slice(cr, 110, 290, 1.4);
    melon_slice(cr, 170, 310, 1.0);
    // The plums form a row of three at y = 270 and a nearer row of two at y = 300. A squash above
    // 1 makes them slightly taller than wide.
    for (int i = 0; i < 5; ++i) fruit(cr, rng, 200 + (i % 3) * 28, 270 + (i / 3) * 30, 17, rgb(0x4a2a5a), true, 1.1);
}

void eggs_milk(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0xa8582e), rgb(0x9a7a50), 250, 300, false, rgb(0), TILES);
    jug(cr, 210, 285, 1.3, rgb(0xe8e4d8), rgb(0x3a5aa0));
    bowl(cr, 110, 280, 70, rgb(0x8a5a3a), false);
    for (int i = 0; i < 5; ++i) {
        const double x = 70 + i * 20 + rng.sym(3), y = 272 - (i % 2) * 8;
        // A random turn for an egg keeps the five from looking stamped. Their centres lie at y =
        // 272 or 264, above the rim at 280, so the bowl's front covers only their lower ends.
        ellipse(cr, x, y, 12, 15, rng.sym(0.3));
        fill_shaded(cr, rgb(0xf0e4cc), x - 3, y - 4, 14, 0.25, 0.4);
    }
    bowl(cr, 110, 280, 70, rgb(0x8a5a3a), true);
    ellipse(cr, 170, 340, 12, 15, 1.2);
    fill_shaded(cr, rgb(0xe8d0b0), 166, 336, 14, 0.25, 0.4);
}

void pomegranates(cairo_t* cr, Rng& rng) {
    setting(cr, rng, rgb(0x3a2a2a), rgb(0x9a8a6a), 250, 300, false, rgb(0), NICHE);
    for (int i = 0; i < 3; ++i) {
        const double x = 90 + i * 60, y = 280 + (i % 2) * 20;
        fruit(cr, rng, x, y, 32, rgb(0xa8281e), false);
        // The crown is a zigzag with tips 42 to 44 above the centre. Its lower corners at y - 30
        // fall inside the fruit's radius of 32, so it joins the body without a gap.
        smooth_closed(cr, {{x - 6, y - 30}, {x - 8, y - 42}, {x - 2, y - 36}, {x, y - 44}, {x + 2, y - 36}, {x + 8, y - 42}, {x + 6, y - 30}});
        src(cr, rgb(0x7a1a16));
        cairo_fill(cr);
    }
    // An opened one with its seeds.
    cairo_arc(cr, 240, 340, 26, 0, 2 * PI);
    src(cr, rgb(0xe8c8a0));
    cairo_fill(cr);
    for (int k = 0; k < 40; ++k) {
        // The square root spreads the seeds evenly over the disc: a draw of 0.25 gives radius 11,
        // half the full 22, and that inner circle holds a quarter of the area. Without it they
        // would crowd the centre. A seed of radius 3 reaches at most 25, inside the 26 of the cut
        // face.
        const double a = rng.range(0, 2 * PI), r = std::sqrt(rng.uni()) * 22;
        cairo_arc(cr, 240 + std::cos(a) * r, 340 + std::sin(a) * r, 3, 0, 2 * PI);
        src(cr, rgb(0xc0182a));
        cairo_fill(cr);
    }
}

// Every arrangement is framed close: the table scene is enlarged about a point on the table.
// `cx` is the middle of the group across the table, so that nothing of it leaves the frame.
DrawFn framed(void (*draw)(cairo_t*, Rng&), double zoom, double cx = 150) {
    // Captures by value, so the returned function stays valid after this call ends. The save and
    // restore keep the zoom from affecting what the caller draws next on the same context.
    return [draw, zoom, cx](cairo_t* cr, Rng& rng) {
        cairo_save(cr);
        // Cairo applies the last transform to the coordinates first, so the scene point (cx, 300)
        // lands on (150, 300) at any zoom. With zoom 1.2 and cx 162, the point (255, 280) goes to
        // (261.6, 276). Line widths are enlarged as well.
        cairo_translate(cr, 150, 300);
        cairo_scale(cr, zoom, zoom);
        cairo_translate(cr, -cx, -300);
        draw(cr, rng);
        cairo_restore(cr);
    };
}

}  // namespace

std::vector<Subject> still_life_subjects() {
    return {
        {"Pears and a blue jug", framed(pears_jug, 1.25)},
        {"Lemons on a blue plate", framed(lemons_plate, 1.4)},
        {"Bottle and bread", framed(bottle_bread, 1.2, 162)},
        {"Red apples in a bowl", framed(apples_bowl, 1.18, 154)},
        {"Grapes and a glass of wine", framed(grapes_glass, 1.3)},
        {"Teapot and cups", framed(teapot_cups, 1.3)},
        {"Onions and a copper pot", framed(onions_pot, 1.3)},
        {"Fish on a platter", framed(fish_platter, 1.1, 152)},
        {"Cherries in a white bowl", framed(cherries_bowl, 1.3, 166)},
        {"Oranges and a knife", framed(oranges_knife, 1.35)},
        {"Pumpkins and gourds", framed(pumpkins, 1.3)},
        {"Candle and books", framed(candle_books, 1.2)},
        {"Melon and plums", framed(melon_plums, 1.22, 156)},
        {"Eggs and a jug of milk", framed(eggs_milk, 1.22, 174)},
        {"Pomegranates", framed(pomegranates, 1.28, 162)},
    };
}

}  // namespace gen
