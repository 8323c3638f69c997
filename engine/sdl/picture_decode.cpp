// Picture decoding: SDL_image to a surface, the opaque test, and the decode at the drawn size.
#include "engine/sdl/picture_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/shrink.h"

namespace {

// Pictures this much larger than they are drawn are decoded smaller.
constexpr float SHRINK_ABOVE = 1.25f;

// True when every pixel is fully opaque (formats without alpha, or an alpha channel all 255).
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (surface->format->palette != nullptr) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) || f->Amask == 0) return true;
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) return false;
        }
    }
    return true;
}

}  // namespace

void InitPictureDecoding() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
        return true;
    }();
    (void)done;
}

DecodedPicture DecodePicture(const std::string& file, int needW, int needH, bool fullSize) {
    DecodedPicture out;
    if (file.empty()) {
        out.error = "no file";
        return out;
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        out.error = IMG_GetError();
        return out;
    }
    out.fileWidth = surface->w;
    out.fileHeight = surface->h;
    out.opaque = IsOpaque(surface);
    if (!fullSize && needW > 0 && needH > 0 && surface->w > needW * SHRINK_ABOVE && surface->h > needH * SHRINK_ABOVE) {
        const float k = std::max(static_cast<float>(needW) / surface->w, static_cast<float>(needH) / surface->h);
        const int w = std::max(1, static_cast<int>(std::ceil(surface->w * k)));
        const int h = std::max(1, static_cast<int>(std::ceil(surface->h * k)));
        if (SDL_Surface* small = ShrinkArea(surface, w, h)) {
            SDL_FreeSurface(surface);
            surface = small;
        }
    }
    out.surface = surface;
    return out;
}
