// Drawing kit of the UI art generator: the pieces every picture is built from.
#include "tools/uiart/draw.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace ui {

namespace {

// Holds the steps that pictures are built from: an owned ARGB32 cairo surface, path and gradient
// helpers, blurred shadows, noise textures, metal mouldings, text and PNG output. Cairo draws
// through a context, while blur, grain, the textures and moulding work on pixel rows directly, so
// they flush the surface first and mark it dirty afterwards. Pixels are premultiplied 32-bit words
// with alpha in the top byte, so a colour byte must not exceed alpha; write_png divides alpha out
// again. The textures take their randomness from seeded tables and hashes, so equal arguments give
// equal pictures.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Advances the caller's state by a fixed odd step and returns a scrambled copy of it; hash3 passes
// a local, so nothing carries over between calls.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Each argument has its own multiplier, and two are rotated, so swapping x and y gives another
// result. The value depends on the arguments alone, so pixels can be visited in any order.
uint64_t hash3(uint64_t a, uint64_t b, uint64_t c) {
    uint64_t x = a * 0x9E3779B97F4A7C15ull ^ rotl(b * 0xC2B2AE3D27D4EB4Full, 23) ^ rotl(c * 0x165667B19E3779F9ull, 41);
    return splitmix(x);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result lies
// in [0, 1) and cannot round up to 1.
double to_unit(uint64_t h) { return double(h >> 11) * (1.0 / 9007199254740992.0); }

// std::floor for the coordinates of the textures (far inside the int64 range), without the
// general-case handling it needs on plain SSE2. Only -0 comes out as +0, which nothing here tells apart.
double floor_fast(double v) {
    // The cast rounds towards zero, so negative fractions need the step down: -2.5 gives -2, then
    // -3.
    const double t = double(int64_t(v));
    return t > v ? t - 1.0 : t;
}

// The slope is 0 at both ends, so neighbouring noise cells join without a crease.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

uint8_t byte_of(double v) { return uint8_t(int(clamp01(v) * 255.0 + 0.5)); }

// One box-blur pass of half-width k along rows (horizontal) or columns, all four channels.
// Every sum is carried in the same order either way; the column pass walks whole rows at a time
// so that memory is read in order.
void box_pass(std::vector<float>& px, int w, int h, int k, bool horizontal) {
    // The divisor is the full window even at the edges, so pixels outside count as transparent.
    // With k = 1 and a row of 9s the first result is (9 + 9) / 3 = 6.
    const float inv = 1.0f / float(2 * k + 1);
    if (horizontal) {
        std::vector<float> line(size_t(w) * 4, 0.0f);
        for (int y = 0; y < h; ++y) {
            float* row = &px[size_t(y) * size_t(w) * 4];
            // The row is overwritten from the left while the window still has to subtract old
            // values from there, so the sums read a copy.
            std::copy(row, row + size_t(w) * 4, line.begin());
            float acc[4] = {0, 0, 0, 0};
            // The window of pixel 0 has only its right half inside the picture: pixels 0 to k.
            for (int j = 0; j <= k && j < w; ++j)
                for (int c = 0; c < 4; ++c) acc[c] += line[size_t(j) * 4 + c];
            for (int i = 0; i < w; ++i) {
                float* o = row + size_t(i) * 4;
                for (int c = 0; c < 4; ++c) o[c] = acc[c] * inv;
                // Moves the window from i to i + 1: one pixel enters on the right and the one at i
                // - k leaves, so the cost does not grow with k.
                const int add = i + k + 1, sub = i - k;
                for (int c = 0; c < 4; ++c) {
                    if (add < w) acc[c] += line[size_t(add) * 4 + c];
                    if (sub >= 0) acc[c] -= line[size_t(sub) * 4 + c];
                }
            }
        }
        return;
    }
    const size_t n = size_t(w) * 4;
    // The column pass overwrites rows that later rows still subtract, so it needs a copy of the
    // whole picture.
    const std::vector<float> src(px);
    auto row = [&](int y) { return &src[size_t(y) * n]; };
    std::vector<float> acc(n, 0.0f);
    for (int j = 0; j <= k && j < h; ++j) {
        const float* r = row(j);
        for (size_t q = 0; q < n; ++q) acc[q] += r[q];
    }
    for (int i = 0; i < h; ++i) {
        float* o = &px[size_t(i) * n];
        for (size_t q = 0; q < n; ++q) o[q] = acc[q] * inv;
        const int add = i + k + 1, sub = i - k;
        if (add < h) {
            const float* r = row(add);
            for (size_t q = 0; q < n; ++q) acc[q] += r[q];
        }
        if (sub >= 0) {
            const float* r = row(sub);
            for (size_t q = 0; q < n; ++q) acc[q] -= r[q];
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Random numbers and colours


Col rgb(int hex) { return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0}; }

// t is not clamped: 0 gives a and 1 gives b.
Col mix(Col a, Col b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Col grey_of(Col a, double t) {
    const double l = lum(a);
    return mix(a, {l, l, l}, t);
}

// ---------------------------------------------------------------------------------------------
// Images

Image::Image(int w, int h) : w_(w), h_(h) {
    // Cairo clears a new surface, so a picture starts fully transparent.
    s_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

Image::Image(Image&& o) noexcept : s_(o.s_), w_(o.w_), h_(o.h_) {
    // The source gives up its surface; otherwise both destructors would release it.
    o.s_ = nullptr;
    o.w_ = o.h_ = 0;
}

Image& Image::operator=(Image&& o) noexcept {
    if (this != &o) {
        // The old surface is released before the new one is taken over; the self check above keeps
        // this from destroying the surface being moved.
        if (s_) cairo_surface_destroy(s_);
        s_ = o.s_;
        w_ = o.w_;
        h_ = o.h_;
        o.s_ = nullptr;
        o.w_ = o.h_ = 0;
    }
    return *this;
}

Image::~Image() {
    if (s_) cairo_surface_destroy(s_);
}

// Steps by the stride, which cairo gives in bytes and may make longer than the row. The pointer
// reads current pixels only after flush(), and writes through it need dirty() before cairo draws
// again.
uint32_t* Image::row(int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s_) + size_t(y) * size_t(cairo_image_surface_get_stride(s_)));
}

const uint32_t* Image::row(int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s_) +
                                             size_t(y) * size_t(cairo_image_surface_get_stride(s_)));
}

void Image::flush() const { cairo_surface_flush(s_); }

void Image::dirty() const { cairo_surface_mark_dirty(s_); }

// Source-over for one pixel: the straight colour c is multiplied by a, and the old premultiplied
// pixel keeps the share 1 - a. White at 0.25 over opaque black gives 64 in each colour and alpha
// 255. The caller must keep x and y inside the picture and do the flush and dirty calls around its
// loop.
void Image::blend(int x, int y, Col c, double a) {
    if (a <= 0.0) return;
    a = std::min(a, 1.0);
    uint32_t& p = row(y)[x];
    const double da = ((p >> 24) & 255) / 255.0, dr = ((p >> 16) & 255) / 255.0, dg = ((p >> 8) & 255) / 255.0,
                 db = (p & 255) / 255.0;
    const double k = 1.0 - a;
    const double oa = a + da * k, orr = clamp01(c.r) * a + dr * k, og = clamp01(c.g) * a + dg * k,
                 ob = clamp01(c.b) * a + db * k;
    // Capping the colours at the new alpha keeps the pixel a valid premultiplied one.
    p = uint32_t(byte_of(oa)) << 24 | uint32_t(byte_of(std::min(orr, oa))) << 16 |
        uint32_t(byte_of(std::min(og, oa))) << 8 | uint32_t(byte_of(std::min(ob, oa)));
}

// The context lives as long as this object, so a block around it shows where cairo drawing ends
// and direct pixel work may begin.
Cr::Cr(const Image& img) : cr_(cairo_create(img.surface())) {}

Cr::~Cr() { cairo_destroy(cr_); }

// ---------------------------------------------------------------------------------------------
// Paths and sources

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held between 0 and half the shorter side, or the corner arcs would cross: a 40
    // by 20 box with radius 14 gets 10.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path, cairo would join the previous point to the first arc with a line.
    // The straight sides come from the lines cairo adds between arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot, double round) {
    cairo_new_sub_path(cr);
    std::vector<std::pair<double, double>> p;
    // Even vertices are tips on radius ro, odd ones notches on ri, half a point apart. `rot` is
    // the direction of the first tip; -PI / 2 points up because y grows downwards.
    for (int i = 0; i < 2 * n; ++i) {
        const double a = rot + i * PI / n, r = (i % 2) ? ri : ro;
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    if (round <= 0.0) {
        cairo_move_to(cr, p[0].first, p[0].second);
        for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].first, p[i].second);
        cairo_close_path(cr);
        return;
    }
    // Rounded tips: each outer vertex is replaced by a curve between points on its two edges.
    const size_t m = p.size();
    auto lerp = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
        return std::pair<double, double>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    // At the largest rounding of 0.5 the curve begins 30% of the way along each edge.
    const double t = std::clamp(round, 0.0, 0.5) * 0.6;
    // Starts where the curve of the first tip begins, on the edge from the last notch, so that
    // closing the path adds no spike.
    auto start = lerp(p[0], p[m - 1], t);
    cairo_move_to(cr, start.first, start.second);
    for (size_t i = 0; i < m; ++i) {
        const auto& v = p[i];
        if (i % 2 == 0) {
            const auto a = lerp(v, p[(i + m - 1) % m], t), b = lerp(v, p[(i + 1) % m], t);
            cairo_line_to(cr, a.first, a.second);
            // With both control points on the vertex, the curve bends towards the tip but turns
            // before reaching it.
            cairo_curve_to(cr, v.first, v.second, v.first, v.second, b.first, b.second);
        } else {
            cairo_line_to(cr, v.first, v.second);
        }
    }
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
    cairo_close_path(cr);
}

// Adds one Catmull-Rom segment from point i1 to i2 as a Bezier curve; the current point must
// already be i1. The handles are a sixth of the chord between each end's neighbours, so adjoining
// segments share a tangent. For the evenly spaced values 0, 3, 6, 9 the control values are 4 and
// 5.
static void catmull(cairo_t* cr, const std::vector<std::pair<double, double>>& p, size_t i0, size_t i1, size_t i2,
                    size_t i3) {
    const double c1x = p[i1].first + (p[i2].first - p[i0].first) / 6, c1y = p[i1].second + (p[i2].second - p[i0].second) / 6;
    const double c2x = p[i2].first - (p[i3].first - p[i1].first) / 6, c2y = p[i2].second - (p[i3].second - p[i1].second) / 6;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, p[i2].first, p[i2].second);
}

void smooth_closed(cairo_t* cr, const std::vector<std::pair<double, double>>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].first, p[0].second);
    // Indices wrap around, so the seam at point 0 is as smooth as the rest. Adding n before the
    // subtraction keeps the unsigned index from wrapping below 0.
    for (size_t i = 0; i < n; ++i) catmull(cr, p, (i + n - 1) % n, i, (i + 1) % n, (i + 2) % n);
    cairo_close_path(cr);
}

void smooth_open(cairo_t* cr, const std::vector<std::pair<double, double>>& p) {
    const size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr, p[0].first, p[0].second);
    // The end points have no outer neighbour, so they stand in for it themselves. Two points give
    // a straight line.
    for (size_t i = 0; i + 1 < n; ++i) catmull(cr, p, i == 0 ? 0 : i - 1, i, i + 1, std::min(i + 2, n - 1));
}

void src(cairo_t* cr, Col c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

static void set_stops(cairo_pattern_t* p, const std::vector<Stop>& stops) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.t, s.c.r, s.c.g, s.c.b, s.a);
}

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, const std::vector<Stop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    set_stops(p, stops);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so it stays valid after this release.
    cairo_pattern_destroy(p);
}

void radial(cairo_t* cr, double cx, double cy, double r0, double r1, const std::vector<Stop>& stops) {
    radial2(cr, cx, cy, r0, cx, cy, r1, stops);
}

// Colours run from the circle round (fx, fy) to the one round (cx, cy); moving the first towards
// the light makes a flat disc look domed. Like linear, it sets the source and leaves the current
// path alone, so callers may build the path before or after.
void radial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
             const std::vector<Stop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
    set_stops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// ---------------------------------------------------------------------------------------------
// Soft effects

void blur(Image& img, double radius) {
    const int w = img.width(), h = img.height();
    // Three box passes in each direction come close to a Gaussian blur. A radius of 6 gives k = 3,
    // a window of 7 pixels, and a total reach of 9 pixels; the callers' padding of radius * 2 + 2
    // leaves room for that.
    const int k = std::max(1, int(std::lround(radius * 0.58)));
    img.flush();
    // Blurs the premultiplied values, so transparent pixels bring no false colour into the edges.
    std::vector<float> px(size_t(w) * size_t(h) * 4, 0.0f);
    for (int y = 0; y < h; ++y) {
        const uint32_t* r = img.row(y);
        for (int x = 0; x < w; ++x) {
            float* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = float((r[x] >> 24) & 255);
            p[1] = float((r[x] >> 16) & 255);
            p[2] = float((r[x] >> 8) & 255);
            p[3] = float(r[x] & 255);
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        box_pass(px, w, h, k, true);
        box_pass(px, w, h, k, false);
    }
    for (int y = 0; y < h; ++y) {
        uint32_t* r = img.row(y);
        for (int x = 0; x < w; ++x) {
            const float* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // The running float sums can drift a little, so values are clamped to a byte and the
            // colours then capped at alpha.
            auto b = [](float v) { return uint32_t(std::clamp(int(v + 0.5f), 0, 255)); };
            const uint32_t a = b(p[0]);
            r[x] = a << 24 | std::min(a, b(p[1])) << 16 | std::min(a, b(p[2])) << 8 | std::min(a, b(p[3]));
        }
    }
    img.dirty();
}

namespace {

// Device-space rectangle that holds the blurred shape, clipped to the target picture.
struct Box {
    // x and y may be negative: a shape at the edge of the picture needs the pixels just outside it
    // for a correct blur.
    int x = 0, y = 0, w = 0, h = 0;
};

Box shape_box(const PathFn& shape, int w, int h, double pad, double stroke) {
    // The path is only measured, never drawn, so a 1 by 1 surface is enough. Its context has no
    // transform, so the shape is taken in picture pixels.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* c = cairo_create(s);
    shape(c);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(c, &x0, &y0, &x1, &y1);
    cairo_destroy(c);
    cairo_surface_destroy(s);
    // Path extents leave out the line width, so the stroke is added to the margin.
    pad += stroke;
    Box b;
    // Limits the box to the picture plus its margin, so a large shape does not need a large mask.
    // For a width of 240 and a margin of 14, x runs from -16 to 256.
    b.x = std::max(-int(pad) - 2, int(std::floor(x0 - pad)));
    b.y = std::max(-int(pad) - 2, int(std::floor(y0 - pad)));
    const int xe = std::min(w + int(pad) + 2, int(std::ceil(x1 + pad)));
    const int ye = std::min(h + int(pad) + 2, int(std::ceil(y1 + pad)));
    // A shape wholly outside the picture still gets a surface of at least one pixel.
    b.w = std::max(1, xe - b.x);
    b.h = std::max(1, ye - b.y);
    return b;
}

}  // namespace

void drop_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double radius, double dx, double dy, Col c,
                 double alpha) {
    // The shape is filled into a small mask, blurred, and its alpha then used as a stencil for the
    // shadow colour, so the black drawn into the mask does not show.
    const Box b = shape_box(shape, w, h, radius * 2 + 2, 0);
    Image m(b.w, b.h);
    {
        Cr mc(m);
        // Puts the corner of the box at pixel 0 of the mask; the offset b.x, b.y is added back
        // when the mask is placed.
        cairo_translate(mc, -b.x, -b.y);
        shape(mc);
        cairo_set_source_rgb(mc, 0, 0, 0);
        cairo_fill(mc);
    }
    blur(m, radius);
    cairo_save(cr);
    // The mask is in picture pixels, so the caller's transform is set aside for this step. The
    // caller's clip still applies.
    cairo_identity_matrix(cr);
    src(cr, c, alpha);
    cairo_mask_surface(cr, m.surface(), b.x + dx, b.y + dy);
    cairo_restore(cr);
}

void inner_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double radius, double dx, double dy, Col c,
                  double alpha) {
    // The shift is part of the margin: the moved mask must still cover the shape, and its outer
    // edge, which the blur fades, must stay away from it.
    const double pad = radius * 2 + std::fabs(dx) + std::fabs(dy) + 2;
    const Box b = shape_box(shape, w, h, pad, 0);
    Image m(b.w, b.h);
    {
        Cr mc(m);
        cairo_set_source_rgb(mc, 0, 0, 0);
        // The mask is the reverse of a drop shadow: all black with the shape cut out, so the blur
        // carries darkness inwards across the outline.
        cairo_paint(mc);
        cairo_translate(mc, -b.x, -b.y);
        shape(mc);
        cairo_set_operator(mc, CAIRO_OPERATOR_CLEAR);
        cairo_fill(mc);
    }
    blur(m, radius);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    shape(cr);
    // Cuts off the dark surroundings of the mask, leaving the part that falls inside the shape.
    cairo_clip(cr);
    src(cr, c, alpha);
    cairo_mask_surface(cr, m.surface(), b.x + dx, b.y + dy);
    cairo_restore(cr);
}

void glow(cairo_t* cr, int w, int h, const PathFn& shape, double radius, Col c, double alpha, double stroke) {
    const Box b = shape_box(shape, w, h, radius * 2 + 2, stroke);
    Image m(b.w, b.h);
    {
        Cr mc(m);
        cairo_translate(mc, -b.x, -b.y);
        shape(mc);
        cairo_set_source_rgb(mc, 0, 0, 0);
        // A stroke above 0 lights the outline to both sides; otherwise the whole filled shape
        // glows.
        if (stroke > 0.0) {
            cairo_set_line_width(mc, stroke);
            cairo_stroke(mc);
        } else {
            cairo_fill(mc);
        }
    }
    blur(m, radius);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    src(cr, c, alpha);
    cairo_mask_surface(cr, m.surface(), b.x, b.y);
    cairo_restore(cr);
}

void light_spot(cairo_t* cr, double cx, double cy, double r, Col c, double alpha) {
    radial(cr, cx, cy, 0, r, {{0, c, alpha}, {0.5, c, alpha * 0.45}, {1, c, 0}});
    // Drops any path the caller left behind, which the fill would otherwise paint as well.
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------------
// Noise and textures

Noise::Noise(uint64_t seed) : table_(256 * 256, 0.0f) {
    Rng rng(seed);
    for (float& v : table_) v = float(rng.uni());
}

// Blends the four table values round the point, with weights that flatten out at the grid lines.
// The result stays within the range of the table. The mask with 255 repeats the pattern every 256
// units and works for negative cells too: -1 becomes 255.
double Noise::value(double x, double y) const {
    const double fx = floor_fast(x), fy = floor_fast(y);
    const int ix = int(int64_t(fx) & 255), iy = int(int64_t(fy) & 255);
    const int jx = (ix + 1) & 255, jy = (iy + 1) & 255;
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double a = table_[size_t(iy * 256 + ix)], b = table_[size_t(iy * 256 + jx)];
    const double c = table_[size_t(jy * 256 + ix)], d = table_[size_t(jy * 256 + jx)];
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds octaves of halved strength and roughly doubled frequency. The factor 2.03 and the shift per
// octave keep their grids from lining up. Dividing by the summed strengths (1.75 for three
// octaves) keeps the range of value(); at least one octave is needed, or this divides 0 by 0.
double Noise::fbm(double x, double y, int octaves) const {
    double sum = 0.0, amp = 1.0, norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * value(x + i * 17.31, y - i * 9.77);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

void grain(Image& img, double amount, uint64_t seed, double scale) {
    img.flush();
    const Noise n(seed);
    for (int y = 0; y < img.height(); ++y) {
        uint32_t* r = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            const uint32_t p = r[x];
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            // Up to a scale of 1 each pixel gets its own hash value; above that the table noise
            // gives soft blotches about `scale` pixels wide.
            const double v = scale <= 1.0 ? to_unit(hash3(seed, uint64_t(x), uint64_t(y))) : n.value(x / scale, y / scale);
            // One factor for the three colours keeps the hue. An amount of 0.1 gives factors from
            // 0.9 to 1.1.
            const double k = 1.0 + amount * (v - 0.5) * 2.0;
            auto ch = [&](int shift) {
                // Brightening may not lift a colour above alpha, which would break the
                // premultiplied form.
                return uint32_t(std::clamp(int(std::lround(((p >> shift) & 255) * k)), 0, int(a)));
            };
            r[x] = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
        }
    }
    img.dirty();
}

Image wood(int w, int h, Col light, Col dark, uint64_t seed, bool vertical, double plank) {
    Image img(w, h);
    img.flush();
    const Noise n(seed), fine(seed + 1), tone(seed + 2);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = img.row(y);
        for (int x = 0; x < w; ++x) {
            double u = vertical ? y : x;   // along the grain
            double v = vertical ? x : y;   // across the grain
            double board_tone = 0.0, seam = 1.0;
            if (plank > 0.0) {
                // Plank number across the grain; the next line gives the distance from that
                // plank's near edge.
                const double b = std::floor(v / plank);
                const double in = v - b * plank;
                // The plank number feeds the hash, so a whole plank shares one tone, up to 0.125
                // lighter or darker. The keys 7 and 9 make tone and shift independent of each
                // other.
                board_tone = (to_unit(hash3(seed, uint64_t(int64_t(b)), 7)) - 0.5) * 0.25;
                // Moves each plank to another stretch of the noise, so the figure does not run on
                // across a seam.
                u += to_unit(hash3(seed, uint64_t(int64_t(b)), 9)) * 5000.0;
                v += b * 37.0;
                // Darkens both edges of a plank: the factor is about 0.45 at the near edge, 0.65
                // at the far one and close to 1 a few pixels in.
                seam = 1.0 - 0.55 * std::exp(-in * in / 2.0) - 0.35 * std::exp(-(plank - in) * (plank - in) / 1.5);
            }
            const double warp = n.fbm(u * 0.0016, v * 0.007, 4) * 4.5;
            // Evenly spaced rings across the grain, bent by slow noise; the fraction taken next is
            // the position inside one ring.
            const double ring = v * 0.06 + warp;
            const double t = ring - std::floor(ring);
            const double sn = std::sin(t * PI), s2 = sn * sn;
            // The eighth power of the sine leaves a thin line in the middle of the ring: 1 at t =
            // 0.5 but 0.06 at t = 0.25. It is 0 at both ends, so the jump of t between rings does
            // not show.
            const double lines = s2 * s2 * s2 * s2;
            // The coordinate along the grain runs 50 times slower than the one across it, which
            // stretches the noise into streaks.
            const double streak = fine.fbm(u * 0.006, v * 0.3, 2);
            const double pores = fine.value(u * 0.09, v * 1.3);
            const double mottle = tone.fbm(u * 0.003, v * 0.004, 3);
            double k = 0.58 + 0.3 * (mottle - 0.5) - 0.22 * lines + 0.2 * (streak - 0.5) + 0.1 * (pores - 0.5) +
                       board_tone;
            k = clamp01(k);
            Col c = mix(dark, light, k);
            c = {c.r * seam, c.g * seam, c.b * seam};
            // The picture is opaque, so the straight colours are already valid premultiplied ones.
            row[x] = 0xFF000000u | uint32_t(byte_of(c.r)) << 16 | uint32_t(byte_of(c.g)) << 8 | byte_of(c.b);
        }
    }
    img.dirty();
    return img;
}

Image felt(int w, int h, Col base, uint64_t seed) {
    Image img(w, h);
    img.flush();
    const Noise mottle(seed), fib(seed + 3);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = img.row(y);
        for (int x = 0; x < w; ++x) {
            const double m = mottle.fbm(x * 0.012, y * 0.012, 4) - 0.5;
            // Two sets of threads: this one stretched down the cloth, the next one across it. The
            // offset of 300 reads the second from another part of the same table.
            const double f1 = fib.value(x * 0.9, y * 0.25) - 0.5;
            const double f2 = fib.value(y * 0.8 + 300.0, x * 0.22) - 0.5;
            const double white = to_unit(hash3(seed, uint64_t(x), uint64_t(y))) - 0.5;
            // The parts add up to at most 0.12, so the cloth stays within 12% of its base colour.
            const double k = 1.0 + 0.09 * m + 0.05 * (f1 + f2) + 0.05 * white;
            const Col c{base.r * k, base.g * k, base.b * k};
            row[x] = 0xFF000000u | uint32_t(byte_of(c.r)) << 16 | uint32_t(byte_of(c.g)) << 8 | byte_of(c.b);
        }
    }
    img.dirty();
    return img;
}

Image paper(int w, int h, Col base, uint64_t seed, double strength) {
    Image img(w, h);
    img.flush();
    const Noise mottle(seed), fib(seed + 5);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = img.row(y);
        for (int x = 0; x < w; ++x) {
            const double m = mottle.fbm(x * 0.008, y * 0.008, 4) - 0.5;
            const double f = fib.value(x * 0.35, y * 0.06) - 0.5;
            const double white = to_unit(hash3(seed, uint64_t(x), uint64_t(y))) - 0.5;
            // At strength 1 the brightness changes by less than 5%; strength 0 gives the flat base
            // colour.
            const double k = 1.0 + strength * (0.05 * m + 0.025 * f + 0.02 * white);
            const Col c{base.r * k, base.g * k, base.b * k};
            row[x] = 0xFF000000u | uint32_t(byte_of(c.r)) << 16 | uint32_t(byte_of(c.g)) << 8 | byte_of(c.b);
        }
    }
    img.dirty();
    return img;
}

void paint(cairo_t* cr, const Image& img, double x, double y, double alpha, bool fill) {
    cairo_save(cr);
    // Limits the picture to the current path, which the clip uses up; the restore below lifts the
    // clip again. Without `fill` the picture goes wherever the caller's own clip allows.
    if (fill) cairo_clip(cr);
    cairo_set_source_surface(cr, img.surface(), x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Mouldings

Col finish_at(const Finish& f, double s) {
    // Five colours sit at -1, -0.5, 0, 0.5 and 1, blended in between: 0.25 gives the colour
    // halfway from mid to light. Shades beyond the range take the end colours.
    s = std::clamp(s, -1.0, 1.0);
    if (s < -0.5) return mix(f.deep, f.dark, (s + 1.0) * 2.0);
    if (s < 0.0) return mix(f.dark, f.mid, (s + 0.5) * 2.0);
    if (s < 0.5) return mix(f.mid, f.light, s * 2.0);
    return mix(f.light, f.shine, (s - 0.5) * 2.0);
}

void metal_fill(cairo_t* cr, const PathFn& shape, const Finish& f, double y0, double y1, double rim) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    linear(cr, 0, y0, 0, y1, {{0.0, f.shine}, {0.3, f.light}, {0.62, f.mid}, {1.0, f.dark}});
    // Keeps the path, so the rim below can stroke the same outline.
    cairo_fill_preserve(cr);
    if (rim > 0.0) {
        src(cr, f.deep, 0.85);
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Highlight: the same outline, offset towards the light and clipped inside the shape.
        shape(cr);
        cairo_clip(cr);
        // The clip was set before this shift and stays in place while the outline moves down and
        // right. The highlight therefore shows along the inner top left edges and is cut off at
        // the bottom right.
        cairo_translate(cr, rim * 0.7, rim * 0.9);
        shape(cr);
        src(cr, f.shine, 0.55);
        cairo_set_line_width(cr, rim);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

Shape rounded_box(double x, double y, double w, double h, double r) {
    const double cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
    r = std::min({r, hx, hy});
    return {[=](double px, double py) {
        // Distances are measured from the box shrunk by r on every side; subtracting r at the end
        // rounds the corners. The result is negative inside and 0 on the edge: the centre of a 240
        // by 320 box with radius 14 gives max(-106, -146) - 14 = -120, the distance to the nearest
        // side.
        const double qx = std::fabs(px - cx) - (hx - r), qy = std::fabs(py - cy) - (hy - r);
        const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
    }, x, y, x + w, y + h};
}

Shape disc(double cx, double cy, double r) {
    return {[=](double px, double py) { return std::hypot(px - cx, py - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

// Height of the frame's cross-section at u, from 0 at the outer edge to 1 at the inner one. The
// points must be sorted by position. Values before the first or after the last point take that
// point's height, and an empty profile is flat at 0.5.
static double profile_at(const Profile& p, double u) {
    if (p.empty()) return 0.5;
    if (u <= p.front().first) return p.front().second;
    for (size_t i = 1; i < p.size(); ++i) {
        if (u <= p[i].first) {
            const double t = (u - p[i - 1].first) / std::max(1e-9, p[i].first - p[i - 1].first);
            return p[i - 1].second + (p[i].second - p[i - 1].second) * smooth(t);
        }
    }
    return p.back().second;
}

void moulding(Image& img, const Shape& outer, double width, const Finish& f, const Profile& prof,
              const MouldingOpts& o) {
    img.flush();
    const double lx = -0.55, ly = -0.835;   // towards the light: up and to the left
    const Noise n(o.seed);
    // Depth at which work ends: the frame itself plus the shadow it casts on the picture inside.
    const double reach = width + o.inner_shadow_width;
    const int xa = std::max(0, int(std::floor(outer.x0)) - 2), xb = std::min(img.width(), int(std::ceil(outer.x1)) + 2);
    const int ya = std::max(0, int(std::floor(outer.y0)) - 2), yb = std::min(img.height(), int(std::ceil(outer.y1)) + 2);
    for (int y = ya; y < yb; ++y) {
        for (int x = xa; x < xb; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double s = outer.sdf(px, py);
            // Depth inside the outer edge: 0 on the edge, growing inwards. It alone decides
            // whether a pixel belongs to the frame or to the shadow.
            const double d = -s;
            if (d < -1.0 || d > reach + 1.0) continue;
            // Differences across one pixel give the direction in which the distance grows, which
            // points outwards. In the middle of a shape it can vanish, so it is normalised only
            // when it has a length.
            double gx = outer.sdf(px + 0.5, py) - outer.sdf(px - 0.5, py);
            double gy = outer.sdf(px, py + 0.5) - outer.sdf(px, py - 0.5);
            const double gl = std::hypot(gx, gy);
            if (gl > 1e-9) {
                gx /= gl;
                gy /= gl;
            }
            const double facing = gx * lx + gy * ly;   // outward normal towards the light
            if (d > width) {
                if (o.inner_shadow <= 0.0) continue;
                const double t = clamp01((d - width) / o.inner_shadow_width);
                // The shadow fades with the square of the distance and is strongest below the
                // sides nearest the light: the last factor is 1 when facing is 1 and 0.1 when it
                // is -1.
                const double a = o.inner_shadow * (1.0 - t) * (1.0 - t) * (0.55 + 0.45 * facing);
                img.blend(x, y, {0.05, 0.03, 0.02}, a);
                continue;
            }
            const double u = clamp01(d / width);
            const double du = 1.0 / width;
            const double hgt = profile_at(prof, u);
            // Slope over about one pixel to either side. At the two edges one side is cut off, and
            // the divisor shrinks with it.
            const double slope = (profile_at(prof, std::min(1.0, u + du)) - profile_at(prof, std::max(0.0, u - du))) /
                                 (std::min(1.0, u + du) - std::max(0.0, u - du));
            // A surface that rises inwards is tilted outwards, so it is lit where the outward
            // normal points to the light and dark on the opposite side. The first term makes high
            // parts lighter everywhere.
            double shade = 0.45 * (hgt - 0.5) + o.light * 0.32 * slope * facing;
            if (o.beads > 0.0 && u >= o.bead_from && u <= o.bead_to) {
                const double v = (u - o.bead_from) / (o.bead_to - o.bead_from);
                const double tx = -gy, ty = gx;
                // Position along the edge, counted in beads of o.beads pixels; the fraction below
                // is the place within one bead.
                const double t = (tx * px + ty * py) / o.beads;
                const double ph = t - std::floor(t);
                const double bt = (ph - 0.5) * 2.0, bv = (v - 0.5) * 2.0;
                const double r2 = bt * bt + bv * bv;
                const double tl = tx * lx + ty * ly;
                // Inside the bead's circle the side towards the light is bright and the other
                // dark. The term with bv is negative because bv grows inwards while the normal
                // points outwards. The gaps between beads get a fixed dark shade.
                if (r2 < 1.0) shade = 0.15 + 0.95 * (bt * tl - bv * facing) * o.light;
                else shade = -0.55;
            }
            shade += f.grain * (n.value(px * 0.7, py * 0.7) - 0.5) * 2.0;
            const Col c = finish_at(f, shade);
            // Ramps of half a pixel soften both edges: at a depth of 0, half of the frame colour
            // is blended in.
            const double cover = clamp01(d + 0.5) * clamp01(width - d + 0.5);
            img.blend(x, y, c, cover);
        }
    }
    img.dirty();
}

// ---------------------------------------------------------------------------------------------
// Text

void set_font(cairo_t* cr, const Font& f, double size) {
    cairo_select_font_face(cr, f.family.c_str(), f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void text_path_centred(cairo_t* cr, const std::string& text, const Font& f, double size, double cx, double cy) {
    // The font must be set before measuring, because the extents depend on it.
    set_font(cr, f, size);
    cairo_text_extents_t e{};
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the inked area, not the advance width or the baseline. With a bearing of 2, a width
    // of 40 and cx = 100 the text starts at 78, so the ink runs from 80 to 120. The path is left
    // for the caller to fill or stroke.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr, text.c_str());
}

// ---------------------------------------------------------------------------------------------
// Output

bool write_png(const Image& img, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    img.flush();
    const int w = img.width(), h = img.height();
    // Straight (not premultiplied) RGBA rows; RGB when the picture is fully opaque.
    bool opaque = true;
    // Stops at the first pixel that is not fully opaque, which decides the format for the whole
    // picture.
    for (int y = 0; y < h && opaque; ++y)
        for (int x = 0; x < w; ++x)
            if ((img.row(y)[x] >> 24) != 255) {
                opaque = false;
                break;
            }
    const int ch = opaque ? 3 : 4;
    std::vector<uint8_t> data(size_t(w) * size_t(h) * size_t(ch), 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* r = img.row(y);
        uint8_t* o = &data[size_t(y) * size_t(w) * size_t(ch)];
        for (int x = 0; x < w; ++x) {
            const uint32_t p = r[x];
            const uint32_t a = p >> 24;
            // Divides alpha out with rounding: a stored 64 at alpha 128 gives 128. Fully
            // transparent pixels become 0, which also avoids dividing by zero.
            auto un = [a](uint32_t v) { return a == 0 ? uint8_t(0) : uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
            o[0] = un((p >> 16) & 255);
            o[1] = un((p >> 8) & 255);
            o[2] = un(p & 255);
            if (ch == 4) o[3] = uint8_t(a);
            o += ch;
        }
    }
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "uiart: cannot write %s\n", file.string().c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in any later png call
    // ends in this branch. The pixel buffer is created before this point, so the jump skips no
    // destructor, and the branch frees the encoder and closes the file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "uiart: PNG encoder failed on %s\n", file.string().c_str());
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 1);   // the fastest level: about a fifth less encoding time than 4, for files some 15% larger
    png_set_IHDR(png, info, uint32_t(w), uint32_t(h), 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &data[size_t(y) * size_t(w) * size_t(ch)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing writes the last buffered bytes, so a failure here means an incomplete file and
    // counts as one.
    const bool closed = std::fclose(f) == 0;
    if (!closed) std::fprintf(stderr, "uiart: write failed for %s\n", file.string().c_str());
    return closed;
}

bool write_slice(const std::filesystem::path& png, int left, int top, int right, int bottom) {
    // Appends to the full name, so a.png gets a.png.slice beside it.
    const std::filesystem::path file = png.string() + ".slice";
    std::ofstream f(file, std::ios::trunc);
    if (!f) {
        std::fprintf(stderr, "uiart: cannot write %s\n", file.string().c_str());
        return false;
    }
    f << left << ' ' << top << ' ' << right << ' ' << bottom << '\n';
    return bool(f);
}

Image resample(const Image& src, int w, int h) {
    Image out(w, h);
    Cr cr(out);
    // The scale must come before the source is set, because cairo fixes the source to the
    // transform in force at that moment. A picture 200 wide drawn into 100 is scaled by 0.5.
    cairo_scale(cr, double(w) / src.width(), double(h) / src.height());
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    // The filter belongs to the source pattern, so it can be chosen only after that source is set.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return out;
}

}  // namespace ui
