// Shared helpers of the asset generator: colour conversions and Cairo path shortcuts.
#include "common.h"

namespace gen {

// Converts colours between RGB and HSV, and adds shapes, gradients and soft spots to a Cairo
// context. The shape helpers leave a path for the caller to fill, while fill_shaded and glow paint
// at once and linear_v leaves a gradient as the current source. jitter goes through to_hsv and
// back through hsv, so both must keep counting hue in whole turns.
Col hsv(double h, double s, double v) {
    h = h - std::floor(h);
    double i = std::floor(h * 6), f = h * 6 - i;
    double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    // A tiny negative hue can round up to exactly 1 after the wrap, which makes i 6; the modulo
    // sends it back to red.
    switch (int(i) % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void to_hsv(Col c, double& h, double& s, double& v) {
    double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    v = mx;
    double d = mx - mn;
    s = mx > 0 ? d / mx : 0;
    // Grey has no hue, so it is set to 0 here, before the divisions by d.
    if (d <= 1e-9) { h = 0; return; }
    if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (mx == c.g) h = (c.b - c.r) / d + 2;
    else h = (c.r - c.g) / d + 4;
    h /= 6;
}

Col jitter(Col c, Rng& rng, double dh, double ds, double dv) {
    double h, s, v;
    to_hsv(c, h, s, v);
    // The shifted hue may leave the 0 to 1 range because hsv wraps it; saturation and value have
    // to be clamped instead.
    h += rng.sym(dh);
    s = std::clamp(s + rng.sym(ds), 0.0, 1.0);
    v = std::clamp(v + rng.sym(dv), 0.0, 1.0);
    return hsv(h, s, v);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // A zero radius would make the matrix singular and put the context in an error state, hence
    // the floor. The path keeps its transformed points after the restore.
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
    cairo_close_path(cr);
}

void fill_shaded(cairo_t* cr, Col base, double lx, double ly, double r, double light, double shade, bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, r * 0.05, lx, ly, r);
    Col a = lighter(base, light), b = darker(base, shade);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    if (preserve) cairo_fill_preserve(cr); else cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void linear_v(cairo_t* cr, double y0, double y1, Col a, Col b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    // The context took its own reference in cairo_set_source, so the gradient outlives this call.
    cairo_pattern_destroy(p);
}

static void catmull(cairo_t* cr, const Pts& p, size_t i0, size_t i1, size_t i2,
                    size_t i3) {
    // Each handle is a sixth of the distance between the point's two neighbours: with neighbours
    // at x 0 and 12 and the point at 6, the first handle lands at 8.
    double c1x = p[i1].first + (p[i2].first - p[i0].first) / 6, c1y = p[i1].second + (p[i2].second - p[i0].second) / 6;
    double c2x = p[i2].first - (p[i3].first - p[i1].first) / 6, c2y = p[i2].second - (p[i3].second - p[i1].second) / 6;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, p[i2].first, p[i2].second);
}

void smooth_closed(cairo_t* cr, const Pts& p) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    // Adding n before the modulo keeps the unsigned index from wrapping at i = 0; with four points
    // the first segment uses 3, 0, 1, 2.
    for (size_t i = 0; i < n; ++i) catmull(cr, p, (i + n - 1) % n, i, (i + 1) % n, (i + 2) % n);
    cairo_close_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Col c, double a) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace gen
