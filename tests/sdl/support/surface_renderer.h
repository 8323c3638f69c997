// An SdlRenderer drawing into a surface of some output size through SDL's software renderer, for
// the SDL backend tests.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/sdl/sdl_renderer.h"
#include "sdl/support/sdl_test_files.h"

namespace sdltest {

class SurfaceRenderer {
public:
    SurfaceRenderer(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
        if (sdl) renderer = std::make_unique<SdlRenderer>(sdl);
    }
    ~SurfaceRenderer() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;
    bool Ok() const { return renderer != nullptr; }
    Rgba At(int x, int y) const { return PixelAt(surface, x, y); }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace sdltest
