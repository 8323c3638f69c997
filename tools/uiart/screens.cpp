// Full screens and title art: the menu wall, the velvet transition curtain, the intro splash,
// the title logo, the application icon and the three how-to-play illustrations.
#include <string>

#include "tools/uiart/pictures.h"
#include "tools/uiart/scenery.h"

namespace ui {

namespace {

constexpr int SCREEN_W = 1080, SCREEN_H = 1920;
const char* const TITLE_TOP = "Marvessa";
const char* const TITLE_BOTTOM = "Memory";

using Pts = std::vector<std::pair<double, double>>;

// ---- velvet curtain

uint32_t pack(Col c) {
    // Rounds to the nearest step and clamps, so 0.5 becomes 128 and values above 1 stay at 255
    // instead of spilling into the next channel. Alpha is full, so premultiplied and plain colour
    // are the same here.
    auto b = [](double v) { return uint32_t(std::clamp(int(v * 255.0 + 0.5), 0, 255)); };
    return 0xFF000000u | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

// Height and slope of the drape's folds at x, for a drape whose gathered top is at y = 0.
void folds(const Noise& n, double x, double y, double& h, double& slope) {
    // Runs from 0.62 at the top to 1.0 from y = 900 down. Dividing x by it squeezes the folds: the
    // widest wave is about 73 pixels at the rod and 118 once the cloth hangs free.
    const double gather = 0.62 + 0.38 * std::min(1.0, y / 900.0);
    // Slow noise moves the folds sideways, changing less along y than along x, so they wander a
    // little instead of falling as ruled lines.
    const double warp = (n.fbm(x * 0.004, y * 0.0012, 3) - 0.5) * 40.0;
    const double u = (x + warp) / gather;
    static const double P[3] = {118.0, 71.0, 43.0};
    static const double A[3] = {1.0, 0.45, 0.18};
    h = 0.0;
    slope = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Three sines of unlike period and phase are added, which keeps the pattern from repeating
        // visibly. The slope is the derivative of the same sum, with the division by gather
        // carried through and the small change of the warp left out.
        const double w = 2 * PI / P[k];
        h += A[k] * std::sin(w * u + k * 1.7);
        slope += A[k] * w * std::cos(w * u + k * 1.7) / gather;
    }
    // 1.63 is the sum of the three weights, so the height stays within -1 and 1.
    h /= 1.63;
    // The slope per pixel is tiny: the widest wave peaks near 0.053 at full width. The factor
    // lifts that to about 2, steep enough for the lighting in curtain().
    slope *= 38.0;
}

Image curtain() {
    Image img(SCREEN_W, SCREEN_H);
    // Cairo must be done with the surface before its rows are written by hand; dirty() after the
    // loop tells it that the pixels have changed.
    img.flush();
    const Noise n(4242), fine(4243);
    const Col deep = rgb(0x2A0306), body = rgb(0x8E0E1A), sheen = rgb(0xE04A52);
    const double seam = SCREEN_W / 2.0;
    for (int y = 0; y < SCREEN_H; ++y) {
        uint32_t* row = img.row(y);
        for (int x = 0; x < SCREEN_W; ++x) {
            // Two drapes meet in the middle; each is gathered towards its outer edge a little.
            const bool left = x < seam;
            // Distance from the drape's own outer edge, so the right half runs backwards: x = 1000
            // gives 80.
            const double lx = left ? x : SCREEN_W - x;
            double h = 0.0, s = 0.0;
            // The shift of 57 gives the right drape other folds than the left, which would
            // otherwise be its mirror image.
            folds(n, lx + (left ? 0.0 : 57.0), y, h, s);
            // The right half is sampled with x reversed, so its slope has to change sign or it
            // would be lit from the wrong side.
            if (!left) s = -s;
            // Unit normal of a surface with slope s, that is (-s, 1) divided by its length.
            const double nz = 1.0 / std::sqrt(1.0 + s * s), nx = -s * nz;
            // Light comes from the left and mostly from the front. Flat cloth gets 0.89, a slope
            // of 0.5 nearly 1.0, and a slope of -2 about 0, in shadow.
            const double diffuse = std::max(0.0, nx * -0.45 + nz * 0.89);
            // Near 0 where the cloth faces the viewer and rising as it turns away, which gives
            // velvet its bright fold edges.
            const double edge = std::pow(1.0 - nz, 1.2);
            // Maps height -1..1 to 0.45..1.0, so the bottom of a fold is darker but not black.
            const double valley = 0.45 + 0.55 * (0.5 + 0.5 * h);
            const double fall = 1.0 - 0.35 * (double(y) / SCREEN_H);
            const double pile = 1.0 + 0.06 * (fine.value(x * 0.8, y * 0.8) - 0.5);
            Col c = mix(deep, body, std::clamp(diffuse * valley * fall * pile, 0.0, 1.0));
            c = mix(c, sheen, std::clamp(edge * 0.55 * valley, 0.0, 0.6));
            // Deep shadow where the drapes overlap.
            const double d = std::fabs(x - seam);
            // The shadow is strongest at the seam, 0.85, and fades with the square of the
            // distance: 15 pixels away it is about 0.21.
            if (d < 30) c = mix(c, deep, 0.85 * (1.0 - d / 30.0) * (1.0 - d / 30.0));
            row[x] = pack(c);
        }
    }
    img.dirty();
    Cr cr(img);
    // Shadow thrown by the valance.
    linear(cr, 0, 40, 0, 440, {{0, {0, 0, 0}, 0.75}, {0.45, {0, 0, 0}, 0.35}, {1, {0, 0, 0}, 0.0}});
    // The gradient has reached zero at y = 440, so the rows below need no painting.
    cairo_rectangle(cr, 0, 0, SCREEN_W, 440);
    cairo_fill(cr);
    // Valance: three swags of velvet with a gold fringe.
    const int swags = 3;
    const double sw = double(SCREEN_W) / swags, top = 60, depth = 210;
    auto swag_path = [&](cairo_t* c, int i) {
        // Each swag reaches 20 pixels into its neighbours, so no gap shows at the joints; the
        // outer two run past the picture's edges.
        const double x0 = i * sw - 20, x1 = (i + 1) * sw + 20;
        cairo_new_sub_path(c);
        cairo_move_to(c, x0, 0);
        cairo_line_to(c, x1, 0);
        cairo_line_to(c, x1, top + 40);
        // The control points lie at y = 270, but a cubic does not reach them: the lowest point of
        // the sag is at about 227.
        cairo_curve_to(c, x1 - sw * 0.2, top + depth, x0 + sw * 0.2, top + depth, x0, top + 40);
        cairo_close_path(c);
    };
    for (int i = 0; i < swags; ++i) {
        // Drawn before the clip is set, as the shadow has to fall outside the swag.
        drop_shadow(cr, SCREEN_W, SCREEN_H, [&](cairo_t* c) { swag_path(c, i); }, 14, 0, 14, {0, 0, 0}, 0.7);
        cairo_save(cr);
        swag_path(cr, i);
        cairo_clip(cr);
        const double cx = (i + 0.5) * sw;
        // Horizontal folds that sag with the swag.
        for (int k = 0; k < 7; ++k) {
            const double t = k / 6.0;
            cairo_move_to(cr, i * sw - 30, top * 0.5 + t * 120);
            cairo_curve_to(cr, cx - sw * 0.3, top + 40 + t * (depth - 30), cx + sw * 0.3, top + 40 + t * (depth - 30),
                           (i + 1) * sw + 30, top * 0.5 + t * 120);
        }
        linear(cr, 0, 0, 0, top + depth, {{0, rgb(0x5A0810)}, {0.5, rgb(0xA0182A)}, {1, rgb(0x6A0A14)}});
        cairo_paint(cr);
        for (int k = 0; k < 7; ++k) {
            const double t = k / 6.0;
            cairo_move_to(cr, i * sw - 30, top * 0.5 + t * 120);
            cairo_curve_to(cr, cx - sw * 0.3, top + 40 + t * (depth - 30), cx + sw * 0.3, top + 40 + t * (depth - 30),
                           (i + 1) * sw + 30, top * 0.5 + t * 120);
            // Wide dark lines alternate with narrower light ones, read as the hollow and the lit
            // ridge of each fold.
            src(cr, k % 2 ? rgb(0xE65A66) : rgb(0x2A0306), k % 2 ? 0.22 : 0.45);
            cairo_set_line_width(cr, k % 2 ? 8 : 14);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // Gold fringe along the lower edge of the swag.
        const double x0 = i * sw - 20, x1 = (i + 1) * sw + 20;
        // Walks the same cubic as the lower edge in swag_path and sets a thread about every 1/250
        // of it. The control points are repeated here by hand, so both places must change together
        // or the fringe leaves the cloth.
        for (double t = 0.0; t <= 1.0; t += 0.004) {
            const double u = 1 - t;
            const double px = u * u * u * x0 + 3 * u * u * t * (x0 + sw * 0.2) + 3 * u * t * t * (x1 - sw * 0.2) +
                              t * t * t * x1;
            const double py = u * u * u * (top + 40) + 3 * u * u * t * (top + depth) + 3 * u * t * t * (top + depth) +
                              t * t * t * (top + 40);
            cairo_move_to(cr, px, py - 4);
            cairo_line_to(cr, px, py + 26);
        }
        // One gradient spans all threads of the swag in page coordinates, so those hanging lower
        // in the sag come out darker.
        linear(cr, 0, top + 30, 0, top + depth + 30, {{0, GOLD.light}, {0.6, GOLD.mid}, {1, GOLD.dark}});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Tassels where the swags meet.
    for (int i = 0; i <= swags; ++i) {
        // Four tassels for three swags; the first and last are centred on the picture's edges, so
        // half of each is cut off.
        const double x = i * sw;
        auto skirt = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x - 8, top + 70);
            cairo_curve_to(c, x - 12, top + 110, x - 26, top + 140, x - 25, top + 166);
            cairo_curve_to(c, x - 10, top + 172, x + 10, top + 172, x + 25, top + 166);
            cairo_curve_to(c, x + 26, top + 140, x + 12, top + 110, x + 8, top + 70);
            cairo_close_path(c);
        };
        auto knob = [&](cairo_t* c) {
            circle(c, x, top + 54, 14);
            round_rect(c, x - 10, top + 64, 20, 9, 3);
        };
        // Order matters from here: cord, then skirt, then knob, so the knob covers both the lower
        // end of the cord and the top of the skirt.
        drop_shadow(cr, SCREEN_W, SCREEN_H, skirt, 6, 4, 8, {0, 0, 0}, 0.7);
        cairo_move_to(cr, x, top + 8);
        cairo_line_to(cr, x, top + 44);
        src(cr, GOLD.mid);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        metal_fill(cr, skirt, GOLD, top + 70, top + 170, 1.0);
        cairo_save(cr);
        skirt(cr);
        cairo_clip(cr);
        // Strands fan out from 0.3 of their spread at the neck to the full spread at the hem; the
        // clip holds them inside the skirt.
        for (double dx = -26; dx <= 26; dx += 3.0) {
            cairo_move_to(cr, x + dx * 0.3, top + 72);
            cairo_line_to(cr, x + dx, top + 172);
        }
        src(cr, GOLD.deep, 0.55);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // A highlight left of the middle and a dark right side make the flat skirt look round.
        linear(cr, x - 26, 0, x + 26, 0, {{0, {0, 0, 0}, 0.0}, {0.35, {1, 1, 1}, 0.25}, {0.6, {0, 0, 0}, 0.0},
                                            {1, {0, 0, 0}, 0.4}});
        cairo_paint(cr);
        cairo_restore(cr);
        drop_shadow(cr, SCREEN_W, SCREEN_H, knob, 3, 2, 3, {0, 0, 0}, 0.6);
        metal_fill(cr, knob, GOLD, top + 40, top + 73, 1.0);
    }
    // Gilt curtain rail at the very top.
    cairo_rectangle(cr, 0, 0, SCREEN_W, 26);
    linear(cr, 0, 0, 0, 26, {{0, GOLD.light}, {0.4, GOLD.shine}, {0.7, GOLD.mid}, {1, GOLD.dark}});
    cairo_fill(cr);
    // Hem with fringe at the bottom.
    cairo_rectangle(cr, 0, SCREEN_H - 44, SCREEN_W, 10);
    linear(cr, 0, SCREEN_H - 44, 0, SCREEN_H - 34, {{0, GOLD.light}, {1, GOLD.dark}});
    cairo_fill(cr);
    // Threads stand 3 pixels apart and lean 1 pixel, and are stroked in one go with a single
    // gradient.
    for (double x = 1; x < SCREEN_W; x += 3) {
        cairo_move_to(cr, x, SCREEN_H - 34);
        cairo_line_to(cr, x + 1, SCREEN_H);
    }
    linear(cr, 0, SCREEN_H - 34, 0, SCREEN_H, {{0, GOLD.mid}, {1, GOLD.dark}});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return img;
}

// ---- painter's things

// A stroke of a loaded brush along a centre line: many bristles with ragged ends.
void brush_stroke(cairo_t* cr, const Pts& line, double width, Col c, uint64_t seed) {
    // The seed fixes the bristles, so a given stroke can be redrawn with the same random choices.
    // The line must hold at least one point, as line.back() is read below.
    Rng rng(seed);
    // Dense samples of the smooth centre line.
    Pts pts;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // The curve needs a neighbour on both sides of a segment; at the ends of the line the end
        // point itself stands in for the missing one.
        const auto& p0 = line[i == 0 ? 0 : i - 1];
        const auto& p1 = line[i];
        const auto& p2 = line[i + 1];
        const auto& p3 = line[std::min(i + 2, line.size() - 1)];
        for (int k = 0; k < 24; ++k) {
            const double t = k / 24.0, t2 = t * t, t3 = t2 * t;
            auto cm = [&](double a, double b, double cc, double d) {
                // Catmull-Rom spline: it gives b at t = 0 and c at t = 1, so the stroke passes
                // through the points it was given instead of just near them.
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
            };
            pts.emplace_back(cm(p0.first, p1.first, p2.first, p3.first), cm(p0.second, p1.second, p2.second, p3.second));
        }
    }
    // t stops at 23/24, so the final point has to be added. Four given points make 3 x 24 + 1 = 73
    // samples.
    pts.push_back(line.back());
    const size_t n = pts.size();
    std::vector<std::pair<double, double>> normals(n);
    for (size_t i = 0; i < n; ++i) {
        const auto& a = pts[i == 0 ? 0 : i - 1];
        const auto& b = pts[std::min(i + 1, n - 1)];
        // The direction is taken from the samples on either side. The lower limit on the length
        // avoids a division by zero where points coincide.
        const double dx = b.first - a.first, dy = b.second - a.second, l = std::max(1e-9, std::hypot(dx, dy));
        normals[i] = {-dy / l, dx / l};
    }
    const int bristles = 64;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int b = 0; b < bristles; ++b) {
        // Position across the brush, from -0.5 at one side to 0.5 at the other.
        const double o = (double(b) / (bristles - 1) - 0.5);
        // Each bristle starts late and stops early by its own amount, which makes the ragged ends.
        // With 73 samples and two draws of 0.5 it runs from sample 2 to 68.
        const size_t start = size_t(rng.uni() * 0.08 * n), end = n - 1 - size_t(rng.uni() * 0.12 * n);
        const double tone = rng.sym(0.18);
        const Col bc = tone > 0 ? lighter(c, tone) : darker(c, -tone);
        bool first = true;
        for (size_t i = start; i <= end; ++i) {
            const double t = double(i) / double(n - 1);
            // The stroke starts at 0.72 of its width, is full about 42 % of the way along and is
            // back at 0.72 from about 83 % on.
            const double wdt = width * (0.72 + 0.28 * std::sin(PI * std::min(1.0, t * 1.2)));
            const double px = pts[i].first + normals[i].first * o * wdt;
            const double py = pts[i].second + normals[i].second * o * wdt;
            if (first) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
            first = false;
        }
        src(cr, bc, rng.range(0.65, 0.95));
        // Bristles of a 125-pixel stroke lie about 2 pixels apart but are drawn roughly 3.5 to 6
        // wide, so they overlap and leave few gaps.
        cairo_set_line_width(cr, width / bristles * rng.range(1.8, 3.2));
        cairo_stroke(cr);
    }
}

// Irregular round dab of paint with a glossy highlight.
void paint_dab(cairo_t* cr, double cx, double cy, double r, Col c, uint64_t seed) {
    Rng rng(seed);
    Pts p;
    for (int i = 0; i < 9; ++i) {
        // Nine points around the centre, each at its own random radius; the height is reduced to
        // 0.85, so the dab looks flattened.
        const double a = 2 * PI * i / 9, rr = r * rng.range(0.85, 1.12);
        p.emplace_back(cx + rr * std::cos(a), cy + rr * 0.85 * std::sin(a));
    }
    smooth_closed(cr, p);
    radial2(cr, cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r * 1.1,
            {{0, lighter(c, 0.35)}, {0.5, c}, {1, darker(c, 0.35)}});
    cairo_fill(cr);
    cairo_save(cr);
    // The unit circle becomes an ellipse through the scale. The path survives the restore, so the
    // fill happens with the caller's matrix back in place.
    cairo_translate(cr, cx - r * 0.3, cy - r * 0.35);
    cairo_scale(cr, r * 0.28, r * 0.16);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    src(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
}

// The order matches the dabs table in palette(); brush tips also pick from it, so a brush carries
// a colour found on the palette.
const Col PAINTS[6] = {rgb(0xC0262C), rgb(0xE8A52A), rgb(0x2E5FA8), rgb(0x3E8A4E), rgb(0xF6F0E2), rgb(0x6A2C7A)};

// Artist's palette: wooden kidney shape with a thumb hole and dabs of paint, scaled by `k`.
void palette(Image& img, cairo_t* cr, double cx, double cy, double k, double angle) {
    auto shape = [&](cairo_t* c) {
        // The outline is given in the palette's own units, then scaled, turned and moved. The path
        // is kept across the restore, so callers can clip or fill it in page coordinates.
        cairo_save(c);
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        cairo_scale(c, k, k);
        smooth_closed(c, {{-150, -20}, {-110, -95}, {0, -118}, {120, -90}, {165, -10}, {140, 80}, {40, 110},
                          {-60, 95}, {-70, 50}, {-30, 30}, {-60, 0}, {-130, 45}});
        circle(c, -95, -30, 20);
        cairo_restore(c);
        // Even-odd makes the inner circle a hole. It is set after the restore because the restore
        // would bring the former fill rule back.
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    };
    drop_shadow(cr, img.width(), img.height(), shape, 14 * k, 8 * k, 14 * k, SHADOW, 0.75);
    // The grain is as large as the whole picture, so painting it at the origin covers the palette
    // wherever it lies.
    const Image grain = wood(img.width(), img.height(), rgb(0xC8915A), rgb(0x6A3E1E), 77, false);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    paint(cr, grain, 0, 0);
    radial(cr, cx - 40 * k, cy - 60 * k, 10 * k, 220 * k, {{0, {1, 1, 1}, 0.18}, {1, {0, 0, 0}, 0.25}});
    cairo_paint(cr);
    cairo_restore(cr);
    inner_shadow(cr, img.width(), img.height(), shape, 5 * k, -2 * k, -3 * k, {0, 0, 0}, 0.45);
    const double dabs[6][2] = {{-20, -80}, {55, -72}, {118, -35}, {122, 35}, {62, 75}, {-10, 70}};
    for (int i = 0; i < 6; ++i) {
        const double dx = dabs[i][0] * k, dy = dabs[i][1] * k;
        // The dab centres are turned by hand instead of through the matrix, so the highlights stay
        // at the upper left whatever the palette's angle.
        const double px = cx + dx * std::cos(angle) - dy * std::sin(angle);
        const double py = cy + dx * std::sin(angle) + dy * std::cos(angle);
        paint_dab(cr, px, py, 19 * k, PAINTS[i], 600 + uint64_t(i));
    }
}

// Brush: wooden handle, brass ferrule, a tip loaded with paint.
void brush(Image& img, cairo_t* cr, double x0, double y0, double x1, double y1, double k, Col tip) {
    // (x0, y0) is the painted tip and (x1, y1) the end of the handle. Through tf the x axis runs
    // along the brush, so parts are placed as shares of its length.
    const double a = std::atan2(y1 - y0, x1 - x0), len = std::hypot(x1 - x0, y1 - y0);
    auto tf = [&](cairo_t* c) {
        cairo_translate(c, x0, y0);
        cairo_rotate(c, a);
    };
    auto whole = [&](cairo_t* c) {
        cairo_save(c);
        tf(c);
        // A plain rounded bar stands in for the whole brush; it serves as the outline for the
        // shadow.
        round_rect(c, 0, -7 * k, len, 14 * k, 7 * k);
        cairo_restore(c);
    };
    drop_shadow(cr, img.width(), img.height(), whole, 8 * k, 6 * k, 10 * k, SHADOW, 0.6);
    cairo_save(cr);
    tf(cr);
    // Handle, tapering to its end.
    polygon(cr, {{len * 0.3, -6 * k}, {len, -3 * k}, {len, 3 * k}, {len * 0.3, 6 * k}});
    linear(cr, 0, -6 * k, 0, 6 * k, {{0, rgb(0xD0443A)}, {0.4, rgb(0x9A1F1E)}, {1, rgb(0x4A0A0C)}});
    cairo_fill(cr);
    // Ferrule.
    round_rect(cr, len * 0.16, -7 * k, len * 0.15, 14 * k, 2 * k);
    linear(cr, 0, -7 * k, 0, 7 * k, {{0, BRASS.shine}, {0.35, BRASS.light}, {0.7, BRASS.mid}, {1, BRASS.dark}});
    cairo_fill(cr);
    // Bristles.
    cairo_move_to(cr, len * 0.165, -6 * k);
    cairo_curve_to(cr, len * 0.08, -7 * k, len * 0.03, -3 * k, 0, 0);
    cairo_curve_to(cr, len * 0.03, 3 * k, len * 0.08, 7 * k, len * 0.165, 6 * k);
    cairo_close_path(cr);
    // Paint covers a little under half of the bristles, then changes quickly to bare hair.
    linear(cr, 0, 0, len * 0.17, 0, {{0, tip}, {0.45, tip}, {0.55, rgb(0x5A3A20)}, {1, rgb(0x3A2414)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Title text in gilt letters with a dark edge and a soft shadow.
void gilt_text(Image& img, cairo_t* cr, const std::string& text, const Font& f, double size, double cx, double cy) {
    auto path = [&](cairo_t* c) { text_path_centred(c, text, f, size, cx, cy); };
    drop_shadow(cr, img.width(), img.height(), path, size * 0.06, size * 0.02, size * 0.05, SHADOW, 0.85);
    path(cr);
    // The stroke is centred on the outline and the fill then covers its inner half. At size 190 it
    // is 9.5 wide, of which 4.75 stays visible as the dark edge.
    src(cr, GOLD.deep);
    cairo_set_line_width(cr, size * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The stroke has used up the path, so it is built again for the fill.
    path(cr);
    linear(cr, 0, cy - size * 0.45, 0, cy + size * 0.4,
           {{0, GOLD.shine}, {0.35, GOLD.light}, {0.55, GOLD.mid}, {0.62, rgb(0xF2D27A)}, {1, GOLD.dark}});
    cairo_fill(cr);
    // A thin bright edge along the top of each letter.
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // The clip is fixed before this shift. The outline moved down by 1.2 % falls inside the letter
    // along upper edges and outside the clip along lower ones, so the light shows at the top.
    cairo_translate(cr, 0, size * 0.012);
    path(cr);
    src(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, size * 0.012);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Small flourish: a line ending in diamonds, centred at (cx, cy).
void flourish(cairo_t* cr, double cx, double cy, double half, Col c) {
    for (int side = -1; side <= 1; side += 2) {
        // The line starts 18 pixels from the centre, clear of the middle diamond, which is 10 in
        // half-width.
        cairo_move_to(cr, cx + side * 18, cy);
        cairo_line_to(cr, cx + side * half, cy);
        src(cr, c, 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        diamond(cr, cx + side * half, cy, 7, 7);
        cairo_fill(cr);
    }
    diamond(cr, cx, cy, 10, 10);
    cairo_fill(cr);
}

Image intro() {
    WallStyle s = menu_wall_style();
    // The menu's wall, darkened so that the spotlight and the gilt title stand out.
    s.paper = darker(s.paper, 0.35);
    s.seed = 901;
    Image img = museum_wall(SCREEN_W, SCREEN_H, s);
    Cr cr(img);
    // Spotlight on the centre of the wall.
    cairo_save(cr);
    cairo_translate(cr, SCREEN_W / 2.0, 820);
    // The scale stretches the round light into an ellipse 620 wide and 775 high, measured from its
    // centre.
    cairo_scale(cr, 1.0, 1.25);
    radial(cr, 0, 0, 0, 620, {{0, rgb(0xFFE3A8), 0.32}, {0.55, rgb(0xFFD08A), 0.12}, {1, rgb(0xFFD08A), 0.0}});
    cairo_paint(cr);
    cairo_restore(cr);
    // Brush strokes behind the title.
    brush_stroke(cr, {{120, 1040}, {400, 990}, {700, 1020}, {960, 975}}, 125, rgb(0x7E1A24), 11);
    brush_stroke(cr, {{170, 1175}, {460, 1150}, {760, 1185}, {940, 1155}}, 105, rgb(0x1F3F73), 12);
    brush_stroke(cr, {{240, 1250}, {520, 1238}, {840, 1262}}, 26, rgb(0xC88A2E), 13);
    // Drawn after the strokes and before the brushes, which rest on it. The negative angle tilts
    // it anticlockwise.
    palette(img, cr, SCREEN_W / 2.0 - 30, 690, 1.55, -0.12);
    brush(img, cr, 610, 640, 900, 470, 1.4, PAINTS[0]);
    brush(img, cr, 560, 720, 880, 600, 1.2, PAINTS[2]);
    const Font serif{"Noto Serif", true, false};
    gilt_text(img, cr, TITLE_TOP, serif, 190, SCREEN_W / 2.0, 1010);
    gilt_text(img, cr, TITLE_BOTTOM, serif, 150, SCREEN_W / 2.0, 1175);
    flourish(cr, SCREEN_W / 2.0, 1290, 260, GOLD.light);
    return img;
}

Image logo() {
    const int w = 900, h = 300;
    // No background is painted, so the logo stays transparent around the strokes, which serve as
    // the backing for the letters.
    Image img(w, h);
    Cr cr(img);
    // The text is centred 45 pixels right of the middle to leave room for the small palette at the
    // left.
    const double tx = w / 2.0 + 45;
    brush_stroke(cr, {{120, 130}, {360, 100}, {620, 125}, {870, 96}}, 118, rgb(0x7E1A24), 21);
    brush_stroke(cr, {{230, 236}, {470, 222}, {760, 242}}, 62, rgb(0x1F3F73), 22);
    palette(img, cr, 78, 92, 0.34, -0.3);
    brush(img, cr, 40, 190, 150, 120, 0.7, PAINTS[1]);
    const Font serif{"Noto Serif", true, false};
    gilt_text(img, cr, TITLE_TOP, serif, 132, tx, 118);
    auto sub = [&](cairo_t* c) { text_path_centred(c, "M E M O R Y", serif, 44, tx, 234); };
    drop_shadow(cr, w, h, sub, 3, 1, 3, SHADOW, 0.8);
    sub(cr);
    src(cr, GLYPH);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        // Each line starts 185 pixels from the text's centre, beside the spaced-out word, and runs
        // 90 outwards to its diamond.
        const double x = tx + side * 185;
        cairo_move_to(cr, x, 234);
        cairo_line_to(cr, x + side * 90, 234);
        src(cr, GOLD.light);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        diamond(cr, x + side * 96, 234, 7, 7);
        cairo_fill(cr);
    }
    return img;
}

// A tiny landscape painting: sky, sun, hills, a tree; `kind` varies the palette.
void mini_painting(cairo_t* cr, double x, double y, double w, double h, int kind) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    static const int SKY[3][2] = {{0x7FB3E0, 0xF6DDA8}, {0xE9A066, 0xF7D9A0}, {0x3A4F86, 0xC7A4C8}};
    // The remainder picks one of three schemes, so kind must not be negative.
    const int k = kind % 3;
    linear(cr, 0, y, 0, y + h, {{0, rgb(SKY[k][0])}, {0.7, rgb(SKY[k][1])}});
    cairo_paint(cr);
    // The sun moves with the scheme: 0.3, 0.5 or 0.7 of the width.
    circle(cr, x + w * (0.3 + 0.4 * k / 2.0), y + h * 0.35, w * 0.09);
    src(cr, rgb(0xFFF3C0));
    cairo_fill(cr);
    // Painted from back to front: far hill, near hill, then the tree over both. Scheme 2 swaps the
    // greens for dark blues to suit its evening sky.
    cairo_move_to(cr, x, y + h * 0.7);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.5, x + w * 0.6, y + h * 0.8, x + w, y + h * 0.62);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    src(cr, k == 2 ? rgb(0x2E3A5A) : rgb(0x5C8A44));
    cairo_fill(cr);
    cairo_move_to(cr, x, y + h * 0.85);
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.72, x + w * 0.7, y + h * 0.95, x + w, y + h * 0.82);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    src(cr, k == 2 ? rgb(0x1C2440) : rgb(0x35602E));
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.72, y + h * 0.55, w * 0.03, h * 0.2);
    src(cr, rgb(0x4A2C18));
    cairo_fill(cr);
    circle(cr, x + w * 0.735, y + h * 0.52, w * 0.08);
    src(cr, k == 2 ? rgb(0x22334F) : rgb(0x2F5A2A));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The two cards of the icon on a 256-unit design: a closed one behind, a found painting in front.
void icon_cards(cairo_t* cr) {
    // Both faces are used as 240 x 320 pictures drawn from (-120, -160), so each card turns about
    // its own middle.
    const Image back = closed_face(1);
    const Image front = found_frame();
    auto card = [&](const Image& face, double cx, double cy, double angle, bool painting) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
        // Half size makes each card 120 x 160 units of the 256-unit design.
        cairo_scale(cr, 0.5, 0.5);
        auto outline = [](cairo_t* c) { round_rect(c, -120, -160, 240, 320, 14); };
        cairo_save(cr);
        // The shadow is the card's outline moved in the card's own turned axes; the restore ends
        // the move but keeps the path for the fill.
        cairo_translate(cr, 10, 16);
        outline(cr);
        cairo_restore(cr);
        src(cr, {0, 0, 0}, 0.35);
        cairo_fill(cr);
        if (painting) {
            outline(cr);
            // The painting is held inside the rounded outline and lies under the frame, whose
            // window lets it show.
            cairo_clip(cr);
            mini_painting(cr, -120, -160, 240, 320, 0);
            // Lifts the clip so the frame is drawn whole; the restore at the end brings back the
            // clip the caller had set.
            cairo_reset_clip(cr);
        }
        cairo_set_source_surface(cr, face.surface(), -120, -160);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    // The closed card comes first, so the found one overlaps it.
    card(back, 100, 124, -0.22, false);
    card(front, 156, 136, 0.16, true);
}

// The icon's cloth: burgundy felt with a soft light from the upper left, over the whole design.
void icon_cloth(cairo_t* cr) {
    const int d = 256;
    const Image cloth = felt(d, d, BURGUNDY, 31);
    paint(cr, cloth, 0, 0);
    // The light's centre is shifted to the upper left, while its outer circle stays centred and
    // darkens the corners.
    radial2(cr, d * 0.4, d * 0.3, 10, d * 0.5, d * 0.5, d * 0.75,
            {{0, rgb(0xC0404E), 0.45}, {0.6, BURGUNDY, 0.0}, {1, {0, 0, 0}, 0.55}});
    cairo_paint(cr);
}

Image app_icon(int s) {
    // Drawn on a 256-unit design scaled to the size asked for (256 is the resource root's icon).
    const double k = s / 256.0;
    Image img(s, s);
    const double r = 52;
    {
        // The inner scope ends the context, with its clip and scale, before the moulding works on
        // the image in real pixels.
        Cr cr(img);
        // The corner is clipped before the scale is set, so its radius is in pixels: 52 at size
        // 256 and 208 at 1024. The moulding below uses the same radius.
        round_rect(cr, 0, 0, s, s, r * k);
        cairo_clip(cr);
        cairo_scale(cr, k, k);
        icon_cloth(cr);
        icon_cards(cr);
    }
    MouldingOpts o;
    o.inner_shadow = 0.45;
    o.inner_shadow_width = 10 * k;
    moulding(img, rounded_box(0, 0, s, s, r * k), 12 * k, GOLD, PROFILE_ORNATE, o);
    return img;
}

// The icon a phone crops into its own shape (a circle, a squircle, a rounded square): the cloth
// fills the whole square with no transparent corner and no frame to cut through, and the cards
// sit inside the middle circle of 80 % of the width that every such shape keeps.
Image app_icon_maskable(int s) {
    const double k = s / 256.0;
    Image img(s, s);
    {
        Cr cr(img);
        // Solid under the cloth: its scaled edge pixels would otherwise blend with transparency.
        src(cr, BURGUNDY);
        cairo_paint(cr);
        cairo_scale(cr, k, k);
        icon_cloth(cr);
        // The cards reach about 124 units from the middle at full size; 0.74 brings them within
        // the 102-unit safe circle with a little air.
        cairo_translate(cr, 128, 130);
        cairo_scale(cr, 0.74, 0.74);
        cairo_translate(cr, -128, -130);
        icon_cards(cr);
    }
    return img;
}

// ---- how-to-play illustrations

constexpr int HOW_W = 800, HOW_H = 600;

// Felt board with a wooden edge filling the illustration, transparent outside its corners.
Image how_board() { return board_surface(HOW_W, HOW_H, -1, 321); }

void place_card(cairo_t* cr, const Image& face, double cx, double cy, double scale, double squash = 1.0,
                int painting = -1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // squash narrows the card across its width alone, which looks like a card caught in mid-turn;
    // shadow and painting narrow with it.
    cairo_scale(cr, scale * squash, scale);
    cairo_save(cr);
    // Offset in card units, so at scale 0.82 the shadow lies about 5 pixels right and 8 down.
    cairo_translate(cr, 6, 10);
    round_rect(cr, -120, -160, 240, 320, 14);
    cairo_restore(cr);
    src(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    // The default of -1 means no painting, as for a closed card.
    if (painting >= 0) {
        round_rect(cr, -120, -160, 240, 320, 14);
        cairo_clip(cr);
        mini_painting(cr, -120, -160, 240, 320, painting);
        // The frame must not be cut by the painting's clip; the final restore gives the caller's
        // own clip back.
        cairo_reset_clip(cr);
    }
    cairo_set_source_surface(cr, face.surface(), -120, -160);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Round numbered badge (the order of taps).
void badge(cairo_t* cr, double cx, double cy, const std::string& text) {
    circle(cr, cx, cy, 26);
    radial(cr, cx - 6, cy - 8, 2, 28, {{0, rgb(0xFFF6D8)}, {1, CREAM_SHADE}});
    // The path is kept so that the same circle can be stroked as the rim.
    cairo_fill_preserve(cr);
    src(cr, GOLD.dark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    text_path_centred(cr, text, {"Noto Serif", true, false}, 30, cx, cy);
    src(cr, INK);
    cairo_fill(cr);
}

// Fingertip tapping: a pale pointer with ripples.
void tap(cairo_t* cr, double cx, double cy) {
    for (int i = 0; i < 3; ++i) {
        // Rings at radius 22, 36 and 50 fade from 0.55 to 0.25, like a ripple spreading out.
        circle(cr, cx, cy, 22 + i * 14);
        src(cr, {1, 1, 1}, 0.55 - i * 0.15);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    circle(cr, cx, cy, 14);
    src(cr, {1, 1, 1}, 0.85);
    cairo_fill(cr);
}

Image how_tap() {
    Image img = how_board();
    Cr cr(img);
    const Image back = closed_face(1);
    const Image frame = window_frame(1, 240, 320, 16.0, 14.0, false);
    const double k = 0.82, y = 300;
    // Centres lie 215 apart and a card is about 197 wide at this scale, which leaves gaps of 18
    // pixels.
    const double xs[3] = {185, 400, 615};
    // First card turned up, the second turning over (squashed), the third still closed.
    place_card(cr, frame, xs[0], y, k, 1.0, 1);
    // At 0.45 of its width the turning card is about 89 pixels wide.
    place_card(cr, frame, xs[1], y, k, 0.45, 0);
    place_card(cr, back, xs[2], y, k);
    badge(cr, xs[0] + 80, y - 118, "1");
    badge(cr, xs[1] + 60, y - 118, "2");
    tap(cr, xs[1] + 8, y + 60);
    return img;
}

Image how_pair() {
    Image img = how_board();
    Cr cr(img);
    const Image back = closed_face(1);
    const Image found = found_frame();
    const double k = 0.82, y = 285;
    const double xs[3] = {185, 400, 615};
    // The outer two cards share the same frame and the same painting number; that is what makes
    // them a pair.
    place_card(cr, found, xs[0], y, k, 1.0, 2);
    place_card(cr, back, xs[1], y, k);
    place_card(cr, found, xs[2], y, k, 1.0, 2);
    // A check mark below the matching pair.
    const double cx = 400, cy = 520;
    auto check = [&](cairo_t* c) {
        cairo_move_to(c, cx - 30, cy);
        cairo_line_to(c, cx - 8, cy + 24);
        cairo_line_to(c, cx + 32, cy - 24);
    };
    drop_shadow(cr, HOW_W, HOW_H, [&](cairo_t* c) { circle(c, cx, cy, 42); }, 6, 2, 4, SHADOW, 0.7);
    circle(cr, cx, cy, 42);
    radial(cr, cx - 10, cy - 12, 4, 44, {{0, rgb(0x5FB070)}, {1, rgb(0x22592F)}});
    cairo_fill_preserve(cr);
    src(cr, GOLD.light);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    check(cr);
    src(cr, GLYPH);
    cairo_set_line_width(cr, 11);
    // Round caps stay set for the arcs further down as well.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Joining arcs from each card of the pair to the check.
    for (double x : {xs[0], xs[2]}) {
        // Starts at y = 425, about 9 pixels below the card's lower edge.
        cairo_move_to(cr, x, y + 140);
        // Both control points sit at the corner below the card, so the arc leaves straight down
        // and arrives level, 48 from the centre and just outside the badge's rim.
        cairo_curve_to(cr, x, cy, x, cy, cx + (x < cx ? -48 : 48), cy);
    }
    src(cr, GOLD.light, 0.85);
    cairo_set_line_width(cr, 4);
    const double dash[2] = {10, 8};
    // Set after the check mark has been stroked, so that one stays solid. The round caps take 2
    // pixels at each end, so the gaps of 8 show as 4.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    return img;
}

Image how_clock() {
    Image img = how_board();
    Cr cr(img);
    // The gauge, two thirds full, with a "+5" badge.
    const Image frame = gauge_frame();
    const Image band = gauge_band(2);
    const double gx = 60, gy = 70, k = 0.75;
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    cairo_scale(cr, k, k);
    round_rect(cr, 12, 12, 876, 66, 26);
    src(cr, rgb(0x1E120A));
    cairo_fill(cr);
    cairo_save(cr);
    // The band is cut off at 62 % of its 868 units and not squeezed, so its pattern keeps its
    // proportions. Trough, band and frame are laid down in that order.
    round_rect(cr, 16, 16, 868 * 0.62, 58, 22);
    cairo_clip(cr);
    cairo_set_source_surface(cr, band.surface(), 16, 16);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_surface(cr, frame.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    const Image plus = plus_five();
    cairo_set_source_surface(cr, plus.surface(), 590, 150);
    cairo_paint(cr);
    // Clock face.
    const double cx = 165, cy = 375, r = 95;
    drop_shadow(cr, HOW_W, HOW_H, [&](cairo_t* c) { circle(c, cx, cy, r); }, 8, 3, 6, SHADOW, 0.7);
    circle(cr, cx, cy, r);
    radial(cr, cx - 20, cy - 25, 5, r, {{0, rgb(0xFFF8E6)}, {1, CREAM_SHADE}});
    cairo_fill(cr);
    // The context stays open while the moulding works on the same image, so what has been drawn so
    // far must be finished first.
    cairo_surface_flush(img.surface());
    MouldingOpts o;
    o.inner_shadow = 0.4;
    o.inner_shadow_width = 8;
    moulding(img, disc(cx, cy, r), 10, GOLD, PROFILE_RIM, o);
    for (int i = 0; i < 12; ++i) {
        const double a = i * PI / 6;
        cairo_move_to(cr, cx + (r - 16) * std::cos(a), cy + (r - 16) * std::sin(a));
        // Every third mark is longer: it runs inwards from 79 to 69, the others from 79 to 75.
        cairo_line_to(cr, cx + (r - (i % 3 ? 20 : 26)) * std::cos(a), cy + (r - (i % 3 ? 20 : 26)) * std::sin(a));
    }
    src(cr, INK);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 58);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 40, cy + 14);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, cx, cy, 6);
    cairo_fill(cr);
    // Three stars earned.
    const Image full = result_star(true);
    const Image empty = result_star(false);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The middle star is raised by 24 pixels to form an arch; the third one is left empty.
        cairo_translate(cr, 300 + i * 150, 290 - (i == 1 ? 24 : 0));
        cairo_scale(cr, 0.95, 0.95);
        cairo_set_source_surface(cr, i < 2 ? full.surface() : empty.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return img;
}

}  // namespace

// Entries hold functions, so nothing is drawn until a worker calls draw. Calls may run on two
// threads at once, so these functions must not share changeable state.
void add_screen_pictures(std::vector<Picture>& out) {
    out.push_back({"img/UI/duvar.png", "screens", [] { return museum_wall(SCREEN_W, SCREEN_H, menu_wall_style()); }});
    out.push_back({"img/UI/perde.png", "screens", [] { return curtain(); }});
    out.push_back({"img/UI/intro.png", "screens", [] { return intro(); }});
    out.push_back({"img/UI/logo.png", "logo", [] { return logo(); }});
    // This entry fixes the size at 256, while application_icon draws the same design at any size
    // it is asked for.
    out.push_back({"img/UI/ikon_uygulama.png", "logo", [] { return app_icon(256); }});
    out.push_back({"img/UI/Nasil/1.png", "howto", [] { return how_tap(); }});
    out.push_back({"img/UI/Nasil/2.png", "howto", [] { return how_pair(); }});
    out.push_back({"img/UI/Nasil/3.png", "howto", [] { return how_clock(); }});
}

Image application_icon(int size) { return app_icon(size); }
Image maskable_icon(int size) { return app_icon_maskable(size); }

}  // namespace ui
