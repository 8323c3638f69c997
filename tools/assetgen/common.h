// Shared helpers of the asset generator: deterministic random numbers, colours, Cairo shortcuts.
// Everything here is pure and thread-safe; each job owns its own Rng.
#pragma once

#include <cairo.h>

#include "tools/common/rng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gen {

constexpr double PI = 3.14159265358979323846;

using Pts = std::vector<std::pair<double, double>>;   // a polyline or control polygon



inline uint64_t hash_str(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Col {
    double r = 0, g = 0, b = 0;
};

inline Col rgb(int hex) { return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0}; }
inline Col mix(Col a, Col b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Col scale(Col a, double k) { return {a.r * k, a.g * k, a.b * k}; }
inline Col clamp01(Col a) {
    return {std::clamp(a.r, 0.0, 1.0), std::clamp(a.g, 0.0, 1.0), std::clamp(a.b, 0.0, 1.0)};
}
inline Col lighter(Col a, double t) { return mix(a, {1, 1, 1}, t); }
inline Col darker(Col a, double t) { return mix(a, {0, 0, 0}, t); }
inline double lum(Col a) { return 0.299 * a.r + 0.587 * a.g + 0.114 * a.b; }

Col hsv(double h, double s, double v);           // h in turns [0,1)
void to_hsv(Col c, double& h, double& s, double& v);
Col jitter(Col c, Rng& rng, double dh, double ds, double dv);

// Cairo shortcuts.
inline void src(cairo_t* cr, Col c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// A soft ball: radial gradient from a lit colour to a shadow colour, filled into the current path.
void fill_shaded(cairo_t* cr, Col base, double lx, double ly, double r, double light = 0.35, double shade = 0.45,
                 bool preserve = false);
void linear_v(cairo_t* cr, double y0, double y1, Col a, Col b);   // sets a vertical gradient source
// Closed smooth curve through points (Catmull-Rom).
void smooth_closed(cairo_t* cr, const Pts& pts);
// A soft glow/blob: radial gradient from colour with alpha a to transparent.
void glow(cairo_t* cr, double cx, double cy, double r, Col c, double a);

}  // namespace gen
