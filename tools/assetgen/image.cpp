// Pictures of the generator: surface ownership, resampling and the PNG writer (JPEG and WebP in
// tools/common/encode.h).
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace gen {

// Cairo clears a new image surface, so the picture starts fully transparent.
Image::Image(int w, int h) : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
// Takes over the caller's reference: the destructor releases it, so the caller must not.
Image::Image(cairo_surface_t* adopt) : s_(adopt) {}
Image& Image::operator=(Image&& o) noexcept {
    // Without this test, moving an Image onto itself would destroy the surface it is meant to
    // keep.
    if (this != &o) {
        if (s_) cairo_surface_destroy(s_);
        s_ = o.s_;
        // Leaves the source empty so that its destructor does not release the surface a second
        // time.
        o.s_ = nullptr;
    }
    return *this;
}
Image::~Image() {
    if (s_) cairo_surface_destroy(s_);
}
int Image::width() const { return cairo_image_surface_get_width(s_); }
int Image::height() const { return cairo_image_surface_get_height(s_); }
int Image::stride() const { return cairo_image_surface_get_stride(s_); }
// The stride is in bytes, so the offset is added to the byte pointer before the cast to pixels.
uint32_t* Image::row(int y) { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s_) + size_t(y) * stride()); }
const uint32_t* Image::row(int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s_) + size_t(y) * stride());
}
cairo_t* Image::context() const { return cairo_create(s_); }
// Needed before pixels are read through row(), so that pending Cairo drawing has reached memory.
void Image::flush() const { cairo_surface_flush(s_); }
// Needed after pixels are written through row(), so that Cairo drops anything it cached about the
// surface.
void Image::mark_dirty() const { cairo_surface_mark_dirty(s_); }
namespace {
// Weights of a 1-D box resampling from n to m samples.
struct Tap {
    int first = 0;
    std::vector<float> w;
};
// Output sample j covers the source interval [j*k, (j+1)*k), and each source sample weighs in by
// its overlap, divided by k so the weights sum to 1. For n = 5, m = 2, k is 2.5 and the weights
// are 0.4, 0.4, 0.2 from sample 0, then 0.2, 0.4, 0.4 from sample 2.
std::vector<Tap> taps(int n, int m) {
    std::vector<Tap> t(static_cast<size_t>(m));
    double k = double(n) / m;
    for (int j = 0; j < m; ++j) {
        double a = j * k, b = (j + 1) * k;
        // ceil(b) - 1 leaves out a sample the interval only touches when b is whole; the min keeps
        // rounding from stepping past the last sample.
        int i0 = int(std::floor(a)), i1 = std::min(n - 1, int(std::ceil(b)) - 1);
        t[size_t(j)].first = i0;
        for (int i = i0; i <= i1; ++i) {
            double lo = std::max(a, double(i)), hi = std::min(b, double(i + 1));
            t[size_t(j)].w.push_back(float((hi - lo) / k));
        }
    }
    return t;
}
}  // namespace

Image resample(const Image& src, int w, int h) {
    src.flush();
    int sw = src.width(), sh = src.height();
    auto tx = taps(sw, w), ty = taps(sh, h);
    // Horizontal pass into float rows, then vertical.
    std::vector<float> tmp(size_t(w) * sh * 4);
    for (int y = 0; y < sh; ++y) {
        const uint32_t* r = src.row(y);
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            const Tap& t = tx[size_t(x)];
            for (size_t i = 0; i < t.w.size(); ++i) {
                uint32_t p = r[t.first + int(i)];
                float wt = t.w[i];
                // Channels are averaged in premultiplied form, so clear pixels add no colour to
                // the edges. The order is alpha, red, green, blue.
                acc[0] += wt * float((p >> 24) & 255);
                acc[1] += wt * float((p >> 16) & 255);
                acc[2] += wt * float((p >> 8) & 255);
                acc[3] += wt * float(p & 255);
            }
            float* o = &tmp[(size_t(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c) o[c] = acc[c];
        }
    }
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        uint32_t* o = out.row(y);
        const Tap& t = ty[size_t(y)];
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t i = 0; i < t.w.size(); ++i) {
                const float* p = &tmp[(size_t(t.first + int(i)) * w + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += t.w[i] * p[c];
            }
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) {
                // Rounding instead of truncating keeps an opaque picture opaque: a weighted sum of
                // 254.9999 must become 255.
                int q = int(std::lround(acc[c]));
                q = std::clamp(q, 0, 255);
                // c = 0 puts alpha in the top byte and c = 3 blue in the lowest, matching the
                // unpacking above.
                v |= uint32_t(q) << (24 - 8 * c);
            }
            o[x] = v;
        }
    }
    out.mark_dirty();
    return out;
}

static FILE* open_out(const std::filesystem::path& file) {
    // A bare file name has an empty parent, and there is no folder to create for it.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path());
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file.string());
    return f;
}

void write_png(const Image& img, const std::filesystem::path& file, bool alpha, int level) {
    img.flush();
    const int w = img.width(), h = img.height(), ch = alpha ? 4 : 3;
    std::vector<unsigned char> line(size_t(w) * size_t(ch));   // before setjmp: nothing is skipped
    FILE* f = open_out(file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 on the first pass. A libpng error in a later call jumps back here with a
    // nonzero value, and the failure becomes an exception after the writer and the file are
    // released.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("png error " + file.string());
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, uint32_t(w), uint32_t(h), 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_PAETH);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        const uint32_t* r = img.row(y);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = r[x];
            unsigned a = p >> 24, R = (p >> 16) & 255, G = (p >> 8) & 255, B = p & 255;
            // Fully opaque pixels already hold plain colour and fully clear ones hold none, which
            // also avoids dividing by zero. With a = 128, a stored 64 becomes (64 * 255 + 64) /
            // 128 = 128.
            if (alpha && a > 0 && a < 255) {   // un-premultiply
                R = std::min(255u, (R * 255 + a / 2) / a);
                G = std::min(255u, (G * 255 + a / 2) / a);
                B = std::min(255u, (B * 255 + a / 2) / a);
            }
            unsigned char* o = &line[size_t(x) * size_t(ch)];
            // Bytes are stored one by one in PNG's R, G, B order, so the result does not depend on
            // the machine's byte order.
            o[0] = (unsigned char)R;
            o[1] = (unsigned char)G;
            o[2] = (unsigned char)B;
            if (alpha) o[3] = (unsigned char)a;
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

}  // namespace gen
