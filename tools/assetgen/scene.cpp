// Building blocks of the underpaintings: skies, hills, water, trees, houses, tables, drapes.
// All shapes are drawn in the picture's own units (300 x 400 for a portrait-format canvas).
#include "scene.h"

namespace gen {

// Paints layers of scenery straight onto the caller's cairo context, so the order of calls decides
// what covers what. A typical shape builds a path, sets a solid or gradient source, then fills or
// strokes, which empties the path for the next shape. Small helpers for gradients, blobs and
// mottling feed the larger motifs, and the church is built on top of a house. Variation comes from
// the Rng passed by reference, so adding, dropping or reordering draws changes what later calls
// produce with it. Line width, cap and source stay set after a call unless a save and restore
// enclose them. y grows downwards, so subtracting raises a point.
void rect_v(cairo_t* cr, double x, double y, double w, double h, Col top, Col bottom) {
    linear_v(cr, y, y + h, top, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// Walks once round the ellipse and scales both radii by the same factor k at each point. The angle
// 2*PI is left out because it would repeat the first point; smooth_closed joins the ends. With n =
// 0 the result is empty.
Pts blob_pts(Rng& rng, double cx, double cy, double rx, double ry, double wobble, int n, double rot) {
    Pts p;
    const double ph = rng.range(0, 2 * PI);
    for (int i = 0; i < n; ++i) {
        const double a = rot + 2 * PI * i / n;
        // Independent noise roughens single points, while sin(3a) adds three broad lobes, turned
        // by the random phase ph. The weights sum to 1, so a wobble of 0.18 keeps k within 0.82 to
        // 1.18 as long as sym(1.0) stays within ±1.
        const double k = 1 + wobble * (0.6 * rng.sym(1.0) + 0.4 * std::sin(3 * a + ph));
        p.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    return p;
}

// Needs the shape's path to be current already. The light centre is moved up and left, and the
// radius widened to suit: for r = 10 at (50, 50) it is (46.5, 46) with radius 13.5.
void shade_fill(cairo_t* cr, Col base, double cx, double cy, double r, double light, double shade) {
    fill_shaded(cr, base, cx - r * 0.35, cy - r * 0.4, r * 1.35, light, shade);
}

// Only the centres of the glows are kept inside the rectangle. Nothing clips them, so colour can
// spill over the border by a glow's radius.
void mottle(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Col c, int n, double rmin, double rmax,
            double alpha) {
    for (int i = 0; i < n; ++i) {
        const Col k = jitter(c, rng, 0.02, 0.08, 0.1);
        glow(cr, x + rng.uni() * w, y + rng.uni() * h, rng.range(rmin, rmax), k, alpha * rng.range(0.5, 1.0));
    }
}

void sky(cairo_t* cr, Rng& rng, double w, double horizon, Col zenith, Col low, int clouds, Col cloud) {
    // The extra 2 units run under whatever is painted from the horizon down, so no gap shows at
    // the seam.
    rect_v(cr, 0, 0, w, horizon + 2, zenith, low);
    for (int i = 0; i < clouds; ++i) {
        const double cx = rng.range(-20, w + 20), cy = rng.range(horizon * 0.08, horizon * 0.75);
        // Clouds grow towards the horizon: the second factor runs from 0.58 at the highest centre
        // to 1.25 at the lowest. Every later offset and radius is multiplied by s, so a cloud
        // keeps its proportions.
        const double s = rng.range(0.6, 1.3) * (0.5 + cy / horizon);
        for (int k = 0; k < 6; ++k) {
            const double px = cx + rng.sym(38 * s), py = cy + rng.sym(7 * s);
            Col top = lighter(cloud, 0.18), bot = mix(cloud, low, 0.35);
            smooth_closed(cr, blob_pts(rng, px, py, rng.range(18, 30) * s, rng.range(8, 14) * s, 0.18, 9));
            // The gradient is tied to this puff's own height, so each of the six overlapping puffs
            // gets a light top and an underside tinted with the low sky colour.
            linear_v(cr, py - 14 * s, py + 14 * s, top, bot);
            cairo_fill(cr);
        }
    }
}

// halo is a multiple of r, not a distance: r = 10 with halo = 3 gives a glow of radius 30. The
// glow goes first so that the disc stays crisp on top of it.
void sun(cairo_t* cr, double x, double y, double r, Col c, double halo) {
    glow(cr, x, y, r * halo, lighter(c, 0.2), 0.55);
    src(cr, lighter(c, 0.35));
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    cairo_fill(cr);
}

// Adds three sine waves of rising frequency for the skyline, then closes the outline along bottom.
// rough scales only the two faster waves, so 0 leaves one smooth swell.
void ridge(cairo_t* cr, Rng& rng, double w, double y, double amp, double rough, double bottom, Col top, Col low) {
    const double p1 = rng.range(0, 6.3), p2 = rng.range(0, 6.3), p3 = rng.range(0, 6.3);
    const double f1 = rng.range(0.8, 1.6), f2 = rng.range(2.5, 4.0);
    cairo_move_to(cr, -5, bottom);
    // Starting and ending 5 units outside the picture keeps the side edges of the shape out of
    // sight. For w = 300 this gives 63 points, from -5 to 305.
    for (double x = -5; x <= w + 5; x += 5) {
        const double t = x / w;
        // The weights 0.6, 0.3 and 0.1 add up to 1 when rough is 1, so the crest stays between y -
        // amp and y + amp. A larger rough can push it past both.
        const double h = std::sin(t * PI * f1 + p1) * 0.6 + std::sin(t * PI * f2 + p2) * 0.3 * rough +
                         std::sin(t * PI * 9 + p3) * 0.1 * rough;
        cairo_line_to(cr, x, y - amp * h);
    }
    cairo_line_to(cr, w + 5, bottom);
    cairo_close_path(cr);
    linear_v(cr, y - amp, bottom, top, low);
    cairo_fill(cr);
}

// Collects a left foot, a summit and a right shoulder for each peak, sorts them into one outline,
// fills it, and then reuses that outline as the clip for the snow.
void mountains(cairo_t* cr, Rng& rng, double w, double y, double amp, int peaks, double bottom, Col rock, Col snow) {
    Pts ridgeLine;
    ridgeLine.push_back({-10, y + amp});
    for (int i = 0; i < peaks; ++i) {
        // Each peak gets an equal slot and moves only a little inside it. With w = 300 and 3 peaks
        // the slots are 100 wide and the summits lie near 50, 150 and 250, shifted by up to 12.
        const double px = (i + 0.5) / peaks * w + rng.sym(w * 0.12 / peaks);
        const double py = y + rng.range(0, amp * 0.55);
        const double half = w / peaks * rng.range(0.45, 0.6);
        ridgeLine.push_back({px - half, py + amp * rng.range(0.45, 0.75)});
        ridgeLine.push_back({px, py});
        ridgeLine.push_back({px + half * 0.4, py + amp * rng.range(0.15, 0.3)});
    }
    ridgeLine.push_back({w + 10, y + amp});
    // Neighbouring peaks overlap, so points are not yet in order from left to right. In the
    // 300-wide example a shoulder can reach x = 86 while the next foot starts at 78. Without the
    // sort the outline would double back on itself.
    std::sort(ridgeLine.begin(), ridgeLine.end());
    cairo_move_to(cr, -10, bottom);
    for (auto& p : ridgeLine) cairo_line_to(cr, p.first, p.second);
    cairo_line_to(cr, w + 10, bottom);
    cairo_close_path(cr);
    linear_v(cr, y, bottom, lighter(rock, 0.1), darker(rock, 0.25));
    // Keeps the path alive after the fill, because the clip below needs the same outline.
    cairo_fill_preserve(cr);
    // Snow: the same ridge clipped to the upper band, lit on the left faces.
    cairo_save(cr);
    cairo_clip(cr);
    // Skips the two end points, which only anchor the outline at the sides.
    for (size_t i = 1; i + 1 < ridgeLine.size(); ++i) {
        auto [px, py] = ridgeLine[i];
        // Only high points carry snow. Feet lie at least 0.45 amp below y and never qualify, but a
        // right shoulder can.
        if (py > y + amp * 0.35) continue;
        // Snow reaches down in proportion to the point's height. With y = 100 and amp = 100, a
        // summit at 120 gets depth 22 and one at 135 gets 7. The cut-off above is smaller than
        // 0.42, so depth stays positive.
        const double depth = (y + amp * 0.42 - py);
        // The zigzag lower edge imitates snow running down gullies. The cap starts 2 units above
        // the summit and spreads wider than the rock, relying on the clip to trim it to the
        // outline.
        cairo_move_to(cr, px, py - 2);
        cairo_line_to(cr, px - depth * 0.9, py + depth * 0.85);
        cairo_line_to(cr, px - depth * 0.35, py + depth * 0.6);
        cairo_line_to(cr, px - depth * 0.1, py + depth * 0.95);
        cairo_line_to(cr, px + depth * 0.25, py + depth * 0.55);
        cairo_line_to(cr, px + depth * 0.6, py + depth * 0.8);
        cairo_close_path(cr);
        src(cr, snow);
        cairo_fill(cr);
        // Lays a translucent mix of snow and rock over the right part of the cap, which turns it
        // into the shaded face.
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + depth * 0.6, py + depth * 0.8);
        cairo_line_to(cr, px + depth * 0.1, py + depth * 0.9);
        cairo_close_path(cr);
        src(cr, mix(snow, rock, 0.45), 0.8);
        cairo_fill(cr);
    }
    // Lifts the clip; otherwise everything painted afterwards would be confined to the mountains.
    cairo_restore(cr);
    cairo_new_path(cr);
}

void water(cairo_t* cr, Rng& rng, double w, double y0, double y1, Col top, Col bottom, Col glint, int ripples) {
    rect_v(cr, -2, y0, w + 4, y1 - y0, top, bottom);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < ripples; ++i) {
        const double t = rng.uni();
        // Squaring t crowds the ripples towards y0, the far edge. At t = 0.5 a ripple lies only a
        // quarter of the way down, with length factor 0.9 and line width 1.9, so near ripples are
        // longer, thicker and sparser.
        const double y = y0 + (y1 - y0) * t * t;
        const double x = rng.range(-10, w);
        const double len = rng.range(8, 30) * (0.4 + t);
        src(cr, rng.chance(0.5) ? glint : darker(mix(top, bottom, t), 0.15), rng.range(0.25, 0.6));
        cairo_set_line_width(cr, 0.8 + 2.2 * t);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 1, x + len * 0.7, y + 1, x + len, y);
        cairo_stroke(cr);
    }
}

void tree_round(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf, Col trunk) {
    src(cr, trunk);
    cairo_move_to(cr, x - h * 0.04, ybase);
    // The trunk runs up to half the height, where the leaf blobs painted next hide its flat top.
    cairo_line_to(cr, x - h * 0.02, ybase - h * 0.5);
    cairo_line_to(cr, x + h * 0.02, ybase - h * 0.5);
    cairo_line_to(cr, x + h * 0.05, ybase);
    cairo_close_path(cr);
    cairo_fill(cr);
    // These fractions make the crown end close to h. For h = 100 the centre is 65 up and r is 33;
    // a blob can sit 14.9 higher and be 19.6 tall above its centre, which reaches 99.5 before
    // wobble.
    const double cy = ybase - h * 0.65, r = h * 0.33;
    for (int k = 0; k < 7; ++k) {
        const double bx = x + rng.sym(r * 0.6), by = cy + rng.sym(r * 0.45);
        const double br = r * rng.range(0.45, 0.7);
        smooth_closed(cr, blob_pts(rng, bx, by, br, br * 0.85, 0.15, 9));
        // Blobs left of the trunk or above the crown centre are lightened, by 0.25 when both hold,
        // to match the upper-left light of shade_fill.
        const double lit = (bx < x ? 0.15 : 0.0) + (by < cy ? 0.1 : 0.0);
        shade_fill(cr, jitter(lighter(leaf, lit), rng, 0.02, 0.05, 0.05), bx, by, br, 0.25, 0.4);
    }
}

void tree_cypress(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf) {
    const double wd = h * rng.range(0.11, 0.15);
    // The outline starts at the tip and goes down the right side and up the left. The two sides
    // differ slightly so the tree is not a mirror image.
    Pts p = {{x, ybase - h}, {x + wd * 0.6, ybase - h * 0.7}, {x + wd, ybase - h * 0.3}, {x + wd * 0.5, ybase},
             {x - wd * 0.5, ybase}, {x - wd, ybase - h * 0.35}, {x - wd * 0.55, ybase - h * 0.75}};
    smooth_closed(cr, p);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - wd, 0, x + wd, 0);
    Col a = lighter(leaf, 0.15), b = darker(leaf, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only the local one.
    // Leaving it out would leak a pattern per tree.
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 10; ++i) {
        const double t = rng.uni();
        // Half-width of a foliage stroke: zero at the tip, widest near t = 0.55 and zero again at
        // the base. The min matters below t = 0.09, where the angle would pass PI and the width
        // turn negative.
        const double yy = ybase - h * t, ww = wd * std::sin(PI * std::min(1.0, (1 - t) * 1.1)) * 0.8;
        src(cr, darker(leaf, rng.range(0.2, 0.5)), 0.6);
        cairo_move_to(cr, x - ww, yy);
        cairo_curve_to(cr, x - ww * 0.3, yy - 6, x + ww * 0.3, yy - 6, x + ww, yy - 2);
        cairo_stroke(cr);
    }
}

void tree_pine(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf) {
    src(cr, darker(pig::UMBER, 0.2));
    cairo_rectangle(cr, x - h * 0.025, ybase - h * 0.2, h * 0.05, h * 0.2);
    cairo_fill(cr);
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        // Tiers start at 0.12, 0.32, 0.52 and 0.72 of h and narrow from 0.264 h to 0.084 h on each
        // side. Each is 0.42 h tall but the next starts 0.2 h higher, so painting upwards lets
        // every skirt cover the tip below it.
        const double t0 = 0.12 + i * 0.2, tw = (1 - t0) * 0.3 * h;
        const double yb = ybase - h * t0, yt = yb - h * 0.42;
        cairo_move_to(cr, x - tw, yb);
        cairo_curve_to(cr, x - tw * 0.4, yb - h * 0.12, x - tw * 0.15, yt + h * 0.1, x + rng.sym(1.0), yt);
        cairo_curve_to(cr, x + tw * 0.15, yt + h * 0.1, x + tw * 0.4, yb - h * 0.12, x + tw, yb);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - tw, 0, x + tw, 0);
        Col a = lighter(leaf, 0.12), b = darker(leaf, 0.4);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Draws one bent limb and calls itself from its end for the children. It stops when depth runs out
// or a limb is shorter than 2 units.
static void branch(cairo_t* cr, Rng& rng, double x, double y, double ang, double len, double wd, int depth, Col c) {
    if (depth == 0 || len < 2) return;
    const double ex = x + std::cos(ang) * len, ey = y + std::sin(ang) * len;
    const double mx = (x + ex) / 2 + rng.sym(len * 0.15), my = (y + ey) / 2 + rng.sym(len * 0.15);
    src(cr, c);
    cairo_set_line_width(cr, wd);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    cairo_stroke(cr);
    // Two children near the trunk and two or three further out keep growth in check. A start depth
    // of 6 gives at most 111 limbs: 1, 2, 4, 8, 24 and 72.
    const int n = depth > 3 ? 2 : rng.irange(2, 3);
    for (int i = 0; i < n; ++i)
        branch(cr, rng, ex, ey, ang + rng.range(-0.65, 0.65), len * rng.range(0.6, 0.78), wd * 0.65, depth - 1, c);
}

void tree_bare(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col bark, double width) {
    // -PI / 2 points up, with a slight random lean. width thickens the limbs without changing
    // their length.
    branch(cr, rng, x, ybase, -PI / 2 + rng.sym(0.1), h * 0.38, h * 0.06 * width, 6, bark);
}

void tree_poplar(cairo_t* cr, Rng& rng, double x, double ybase, double h, Col leaf) {
    src(cr, pig::UMBER);
    cairo_rectangle(cr, x - 1.2, ybase - h * 0.25, 2.4, h * 0.25);
    cairo_fill(cr);
    // The crown spans 0.16 h to h above the ground before wobble, so it covers the upper part of
    // the trunk, which ends at 0.25 h.
    smooth_closed(cr, blob_pts(rng, x, ybase - h * 0.58, h * 0.1, h * 0.42, 0.08, 12, 0));
    cairo_pattern_t* g = cairo_pattern_create_linear(x - h * 0.1, 0, x + h * 0.1, 0);
    Col a = lighter(leaf, 0.2), b = darker(leaf, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void house(cairo_t* cr, Rng& rng, double x, double ybase, double w, double h, double roof, Col wall, Col roofc,
           bool lit, bool snow) {
    // Wall, with the right-hand side in shade.
    src(cr, wall);
    cairo_rectangle(cr, x, ybase - h, w, h);
    cairo_fill(cr);
    src(cr, darker(wall, 0.3), 0.5);
    cairo_rectangle(cr, x + w * 0.72, ybase - h, w * 0.28, h);
    cairo_fill(cr);
    // Roof.
    cairo_move_to(cr, x - w * 0.08, ybase - h);
    cairo_line_to(cr, x + w * 0.5, ybase - h - roof);
    cairo_line_to(cr, x + w * 1.08, ybase - h);
    cairo_close_path(cr);
    src(cr, roofc);
    cairo_fill(cr);
    if (snow) {
        cairo_move_to(cr, x - w * 0.1, ybase - h + 1);
        cairo_line_to(cr, x + w * 0.5, ybase - h - roof - 1.5);
        cairo_line_to(cr, x + w * 1.1, ybase - h + 1);
        // Pulling the lower middle point up to 0.55 of the roof height makes the snow a chevron
        // and leaves bare roof visible beneath it.
        cairo_line_to(cr, x + w * 0.5, ybase - h - roof * 0.55);
        cairo_close_path(cr);
        src(cr, lighter(pig::WHITE, 0.2));
        cairo_fill(cr);
    }
    // Chimney, windows and door.
    if (rng.chance(0.6)) {
        src(cr, darker(wall, 0.25));
        // The top is at 0.75 of the roof height, while the slope under it falls from 0.69 to 0.52,
        // so the chimney stands clear and its foot lies over the roof.
        cairo_rectangle(cr, x + w * 0.68, ybase - h - roof * 0.75, w * 0.1, roof * 0.5);
        cairo_fill(cr);
    }
    const Col win = lit ? rgb(0xf2c15a) : darker(mix(wall, pig::PRUSSIAN, 0.6), 0.3);
    // Wider houses get two windows, at 0.15 and 0.60 of the width, with the door between them from
    // 0.42 to 0.58. Narrow ones get one at 0.22 and the door at 0.58. Changing one position means
    // checking the others for overlap.
    const int nw = w > 30 ? 2 : 1;
    for (int i = 0; i < nw; ++i) {
        const double wx = x + w * (nw == 1 ? 0.22 : 0.15 + 0.45 * i), wy = ybase - h * 0.75;
        // Painted before the pane so that the glow spreads over the wall while the window itself
        // stays solid.
        if (lit) glow(cr, wx + w * 0.08, wy + h * 0.12, w * 0.35, rgb(0xf5b84a), 0.35);
        src(cr, win);
        cairo_rectangle(cr, wx, wy, w * 0.16, h * 0.26);
        cairo_fill(cr);
    }
    src(cr, darker(mix(wall, pig::UMBER, 0.6), 0.2));
    cairo_rectangle(cr, x + w * (nw == 1 ? 0.58 : 0.42), ybase - h * 0.42, w * 0.16, h * 0.42);
    cairo_fill(cr);
}

void church(cairo_t* cr, Rng& rng, double x, double ybase, double s, Col wall, Col roofc, bool snow) {
    // The nave is an unlit house. It is 34 * s wide, so it has two windows only when s is above
    // about 0.88.
    house(cr, rng, x, ybase, 34 * s, 20 * s, 12 * s, wall, roofc, false, snow);
    // The tower spans x - 10 * s to x + 2 * s. It overlaps the nave by 2 * s and is painted after
    // it, which hides the join.
    const double tx = x - 10 * s;
    src(cr, lighter(wall, 0.05));
    cairo_rectangle(cr, tx, ybase - 44 * s, 12 * s, 44 * s);
    cairo_fill(cr);
    src(cr, darker(wall, 0.3), 0.5);
    cairo_rectangle(cr, tx + 8 * s, ybase - 44 * s, 4 * s, 44 * s);
    cairo_fill(cr);
    cairo_move_to(cr, tx - 1 * s, ybase - 44 * s);
    cairo_line_to(cr, tx + 6 * s, ybase - 70 * s);
    cairo_line_to(cr, tx + 13 * s, ybase - 44 * s);
    cairo_close_path(cr);
    src(cr, snow ? lighter(pig::WHITE, 0.1) : roofc);
    cairo_fill(cr);
    src(cr, darker(wall, 0.6));
    cairo_arc(cr, tx + 6 * s, ybase - 36 * s, 2.4 * s, 0, 2 * PI);
    cairo_fill(cr);
}

// Expects y < edge < h, where h is the bottom of the picture rather than the table's own height.
// The top surface lightens towards the viewer and the front darkens downwards.
void table(cairo_t* cr, Rng& rng, double w, double y, double edge, double h, Col top, Col front) {
    rect_v(cr, -2, y, w + 4, edge - y, darker(top, 0.15), lighter(top, 0.08));
    rect_v(cr, -2, edge, w + 4, h - edge + 2, front, darker(front, 0.45));
    src(cr, lighter(top, 0.25), 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, -2, edge);
    cairo_line_to(cr, w + 2, edge);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {   // wood grain on the top
        const double gy = y + (edge - y) * rng.uni();
        src(cr, darker(top, 0.25), 0.25);
        cairo_set_line_width(cr, 0.7);
        cairo_move_to(cr, -2, gy);
        cairo_curve_to(cr, w * 0.3, gy + rng.sym(2), w * 0.7, gy + rng.sym(2), w + 2, gy + rng.sym(1));
        cairo_stroke(cr);
    }
}

void drape(cairo_t* cr, Rng& rng, double x0, double x1, double y0, double y1, Col c, int folds) {
    // Splits the width evenly: 0 to 120 in 4 folds gives 30 each. With folds = 0 the loop does not
    // run and nothing is drawn.
    const double fw = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        const double a = x0 + i * fw, b = a + fw;
        cairo_pattern_t* g = cairo_pattern_create_linear(a, 0, b, 0);
        const Col hi = lighter(c, rng.range(0.12, 0.25)), lo = darker(c, rng.range(0.35, 0.55));
        // Dark at both sides and light slightly left of the middle makes each strip look rounded,
        // with the dark sides of neighbours meeting as a crease.
        cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 0.45, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, g);
        const double sway = rng.sym(fw * 0.3);
        cairo_move_to(cr, a, y0);
        cairo_line_to(cr, b, y0);
        cairo_curve_to(cr, b + sway, (y0 + y1) / 2, b - sway, y1 - 20, b + sway * 0.5, y1);
        cairo_line_to(cr, a + sway * 0.5, y1);
        // Retraces the right edge in reverse, shifted left by one fold width, so the strip keeps
        // its width while it sways. The control offsets must be changed on both edges together.
        cairo_curve_to(cr, a - sway, y1 - 20, a + sway, (y0 + y1) / 2, a, y0);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void wall(cairo_t* cr, Rng& rng, double w, double h, Col c, double lx, double ly, double spread) {
    cairo_pattern_t* g = cairo_pattern_create_radial(lx, ly, 0, lx, ly, spread);
    const Col hi = lighter(c, 0.18), lo = darker(c, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    // The plain colour is reached at 0.55 of spread, so at 110 units for a spread of 200. Beyond
    // spread the darkest tone continues, since cairo pads gradients by default.
    cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, -2, -2, w + 4, h + 4);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    mottle(cr, rng, 0, 0, w, h, c, 14, 20, 60, 0.22);
}

void grass(cairo_t* cr, Rng& rng, double w, double y0, double y1, Col a, Col b, int n) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        // t is depth here: it sets position, blade length and thickness together. Blades grow from
        // 3 units at y0 to 17 at y1 before the random factor, and those rooted at y0 rise slightly
        // above the band.
        const double t = rng.uni();
        const double y = y0 + (y1 - y0) * t, x = rng.range(-5, w + 5);
        const double len = (3 + 14 * t) * rng.range(0.6, 1.2);
        src(cr, mix(a, b, rng.uni()), rng.range(0.4, 0.8));
        cairo_set_line_width(cr, 0.5 + 1.5 * t);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + rng.sym(2), y - len * 0.5, x + rng.sym(4), y - len * 0.8, x + rng.sym(5), y - len);
        cairo_stroke(cr);
    }
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
    cairo_save(cr);
    // Translation has to come before scaling, or the centre would be scaled too. The scaling turns
    // the unit circle and its radial gradient into an ellipse. rx and ry must not be zero, because
    // cairo rejects a matrix that cannot be inverted and the context stays in an error state.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.08, 0.05, 0.03, a);
    // Same colour as the centre with zero alpha, so the edge fades out without a change of tint.
    cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.05, 0.03, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void leaf(cairo_t* cr, double x, double y, double ang, double len, double wd, Col c) {
    const double ca = std::cos(ang), sa = std::sin(ang);
    // Maps leaf coordinates to the picture: u runs along the midrib and v across it. The outline
    // can thus be written as if the leaf lay flat.
    auto P = [&](double u, double v) { return std::pair<double, double>{x + ca * u - sa * v, y + sa * u + ca * v}; };
    auto [tx, ty] = P(len, 0);
    auto [a1x, a1y] = P(len * 0.3, wd);
    // These are control points, which the curve does not touch. The blade bulges to about two
    // thirds of wd on each side, so wd = 6 gives roughly 4.
    auto [a2x, a2y] = P(len * 0.7, wd * 0.8);
    auto [b1x, b1y] = P(len * 0.7, -wd * 0.8);
    auto [b2x, b2y] = P(len * 0.3, -wd);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, a1x, a1y, a2x, a2y, tx, ty);
    cairo_curve_to(cr, b1x, b1y, b2x, b2y, x, y);
    cairo_close_path(cr);
    src(cr, c);
    cairo_fill(cr);
    auto [m1x, m1y] = P(len * 0.85, 0);
    src(cr, darker(c, 0.3), 0.6);
    // The vein scales with the blade, but thin leaves keep a line of 0.4 so it does not vanish.
    // The minimum applies below wd = 3.3.
    cairo_set_line_width(cr, std::max(0.4, wd * 0.12));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, m1x, m1y);
    cairo_stroke(cr);
}

void stem(cairo_t* cr, double ax, double ay, double bx, double by, double bend, double width, Col c) {
    // The tiny addition avoids dividing by zero when both ends coincide.
    const double dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy) + 1e-9;
    // Moves the midpoint at right angles to the stem. From (0, 100) up to (0, 0) with bend 10 it
    // lands at (10, 50), so a positive bend leans an upright stem to the right. Used as both
    // control points, it pulls the curve three quarters of the way, to x = 7.5.
    const double mx = (ax + bx) / 2 - dy / l * bend, my = (ay + by) / 2 + dx / l * bend;
    src(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, mx, my, mx, my, bx, by);
    cairo_stroke(cr);
}

}  // namespace gen
