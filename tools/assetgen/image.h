// Pictures of the generator: an owned Cairo ARGB32 surface, area-average resampling and the
// PNG (libpng) writer of the contact sheets.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace gen {

// Owns one ARGB32 image surface (premultiplied alpha, native-endian 32-bit pixels).
class Image {
public:
    Image() = default;
    Image(int w, int h);
    explicit Image(cairo_surface_t* adopt);
    Image(Image&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
    Image& operator=(Image&& o) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    int width() const;
    int height() const;
    int stride() const;
    uint32_t* row(int y);
    const uint32_t* row(int y) const;
    cairo_surface_t* surface() const { return s_; }
    cairo_t* context() const;    // a new context on the surface: caller destroys it
    void flush() const;
    void mark_dirty() const;

private:
    cairo_surface_t* s_ = nullptr;
};

// Area-average resampling (box filter with fractional coverage) to w x h.
Image resample(const Image& src, int w, int h);

// Writer; creates parent folders. `alpha` false writes RGB (the image must be opaque).
void write_png(const Image& img, const std::filesystem::path& file, bool alpha, int level = 3);

}  // namespace gen
