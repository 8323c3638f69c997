// Drawing kit of the UI art generator: seeded noise, colours, owned Cairo images, paths, soft
// shadows and glows, per-pixel textures, bevelled mouldings, toy-API text and the PNG writer.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/common/rng.h"

namespace ui {

constexpr double PI = 3.14159265358979323846;

// xoshiro256** seeded by splitmix64; numbers are made from raw bits by hand so the pictures are
// the same on every platform and library.
using Rng = gen::Rng;

struct Col {
    double r = 0.0, g = 0.0, b = 0.0;
};

Col rgb(int hex);
Col mix(Col a, Col b, double t);
inline Col lighter(Col a, double t) { return mix(a, {1.0, 1.0, 1.0}, t); }
inline Col darker(Col a, double t) { return mix(a, {0.0, 0.0, 0.0}, t); }
inline double lum(Col a) { return 0.299 * a.r + 0.587 * a.g + 0.114 * a.b; }
Col grey_of(Col a, double t);                       // desaturates by t

// An owned ARGB32 image (premultiplied alpha), transparent when made.
class Image {
public:
    Image() = default;
    Image(int w, int h);
    Image(Image&& o) noexcept;
    Image& operator=(Image&& o) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    int width() const { return w_; }
    int height() const { return h_; }
    cairo_surface_t* surface() const { return s_; }
    uint32_t* row(int y);
    const uint32_t* row(int y) const;
    void flush() const;                             // before touching pixels
    void dirty() const;                             // after touching pixels
    // Composites colour c with coverage a over pixel (x, y); no bounds check.
    void blend(int x, int y, Col c, double a);

private:
    cairo_surface_t* s_ = nullptr;
    int w_ = 0, h_ = 0;
};

// A Cairo context on an image, destroyed with the object.
class Cr {
public:
    explicit Cr(const Image& img);
    ~Cr();
    Cr(const Cr&) = delete;
    Cr& operator=(const Cr&) = delete;
    operator cairo_t*() const { return cr_; }

private:
    cairo_t* cr_ = nullptr;
};

using PathFn = std::function<void(cairo_t*)>;

// ---- paths
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void diamond(cairo_t* cr, double cx, double cy, double rx, double ry);
// Star with n points; `round` (0..1) softens the tips.
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int n, double rot = -PI / 2,
          double round = 0.0);
void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);
// Closed and open smooth curves through points (Catmull-Rom).
void smooth_closed(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);
void smooth_open(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);

// ---- sources
struct Stop {
    double t = 0.0;
    Col c;
    double a = 1.0;
};
void src(cairo_t* cr, Col c, double a = 1.0);
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, const std::vector<Stop>& stops);
void radial(cairo_t* cr, double cx, double cy, double r0, double r1, const std::vector<Stop>& stops);
void radial2(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
             const std::vector<Stop>& stops);

// ---- soft effects (drawn in device space, whatever the context's transform)
// Box-blurs the image three times (close to a Gaussian of about `radius` pixels).
void blur(Image& img, double radius);
// Soft shadow of `shape`, offset by (dx, dy), painted under whatever is drawn next.
void drop_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double radius, double dx, double dy, Col c,
                 double alpha);
// Shadow thrown inwards from the edge of `shape`, clipped to it.
void inner_shadow(cairo_t* cr, int w, int h, const PathFn& shape, double radius, double dx, double dy, Col c,
                  double alpha);
// Glow around the stroke or fill of `shape`.
void glow(cairo_t* cr, int w, int h, const PathFn& shape, double radius, Col c, double alpha, double stroke = 0.0);
// Soft radial light.
void light_spot(cairo_t* cr, double cx, double cy, double r, Col c, double alpha);

// ---- noise and textures
// Value noise on a seeded 256 x 256 lattice (it repeats every 256 lattice cells).
class Noise {
public:
    explicit Noise(uint64_t seed);
    double value(double x, double y) const;         // smooth value noise in [0, 1]
    double fbm(double x, double y, int octaves) const;

private:
    std::vector<float> table_;
};

// Multiplies the luminance of every pixel of the image by 1 + amount * noise (fine grain).
void grain(Image& img, double amount, uint64_t seed, double scale = 1.0);
// Opaque wood planks with grain along x (or y when `vertical`).
Image wood(int w, int h, Col light, Col dark, uint64_t seed, bool vertical, double plank = 0.0);
// Opaque felt (short fibres, soft mottling) in base colour.
Image felt(int w, int h, Col base, uint64_t seed);
// Opaque paper with fibres and a slight mottle.
Image paper(int w, int h, Col base, uint64_t seed, double strength = 1.0);
// Paints `img` at (x, y) into the current path (filled) or everywhere when `fill` is false.
void paint(cairo_t* cr, const Image& img, double x, double y, double alpha = 1.0, bool fill = false);

// ---- mouldings
// Metal or wood finish as five tones from deep shadow to highlight.
struct Finish {
    Col deep, dark, mid, light, shine;
    double grain = 0.04;    // surface noise
};
Col finish_at(const Finish& f, double shade);       // shade in [-1, 1]

// Fills `shape` like cast metal: vertical gradient of the finish between y0 and y1, a dark rim
// and a thin highlight offset towards the light.
void metal_fill(cairo_t* cr, const PathFn& shape, const Finish& f, double y0, double y1, double rim = 1.5);

// Signed distance to a shape (negative inside) with its outward normal.
struct Shape {
    std::function<double(double, double)> sdf;
    double x0 = -1e9, y0 = -1e9, x1 = 1e9, y1 = 1e9;   // bounds of the shape
};
Shape rounded_box(double x, double y, double w, double h, double r);
Shape disc(double cx, double cy, double r);

// Height profile of a moulding across its width: (u, height) from the outer edge (u = 0) to the
// inner edge (u = 1), linearly interpolated.
using Profile = std::vector<std::pair<double, double>>;

struct MouldingOpts {
    double light = 1.0;          // strength of the directional light
    double beads = 0.0;          // bead period in pixels (0: none)
    double bead_from = 0.45, bead_to = 0.65;   // where across the width the beads sit
    double inner_shadow = 0.35;  // shadow the frame throws onto what lies inside
    double inner_shadow_width = 10.0;
    uint64_t seed = 1;
};

// Draws a bevelled ring of `width` pixels just inside `outer`, lit from the top left, over the
// image. Inside the ring nothing is painted except the frame's soft inner shadow.
void moulding(Image& img, const Shape& outer, double width, const Finish& f, const Profile& p,
              const MouldingOpts& opts = {});

// ---- text (Cairo toy API)
struct Font {
    std::string family = "Noto Serif";
    bool bold = true;
    bool italic = false;
};
void set_font(cairo_t* cr, const Font& f, double size);
// Adds the text's outline to the path, centred at (cx, cy) on its ink box.
void text_path_centred(cairo_t* cr, const std::string& text, const Font& f, double size, double cx, double cy);

// ---- output
// Writes the image as PNG (creating folders); logs and returns false on failure.
bool write_png(const Image& img, const std::filesystem::path& file);
// Writes the nine-slice sidecar "<png>.slice": "left top right bottom".
bool write_slice(const std::filesystem::path& png, int left, int top, int right, int bottom);
// Area-average downscale (or nearest upscale) to w x h.
Image resample(const Image& src, int w, int h);

}  // namespace ui
