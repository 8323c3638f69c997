// The headless backend: no window and no sound device; the world draws into an offscreen image
// (software renderer over a surface) that can be written out as a PNG.
#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/sdl/sdl_renderer.h"
#include "engine/world.h"

struct SDL_Surface;

class HeadlessBackend {
public:
    // An offscreen output of the world's canvas times a scale (0.5: 540x960 of the default
    // 1080x1920); sets itself as the world's text measurer.
    explicit HeadlessBackend(engine::World& world, float scale = 0.5f);
    // An offscreen output of a size in pixels (a window's or a phone's): the world's canvas takes
    // its shape (World::FollowOutputShape) and fills it; a size below 1 pixel falls back to the
    // design size.
    HeadlessBackend(engine::World& world, int width, int height);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // A new output size (a window resized, a phone turned): the image is made anew at that size
    // (the pictures' textures with it) and the world's canvas takes its shape. False (and a logged
    // line) for a size out of bounds; the old image stays then.
    bool Resize(int width, int height);
    // The offscreen renderer (a NullRenderer when it could not be made).
    engine::Renderer& GetRenderer();
    // One frame: the world steps by some seconds, then draws.
    void Frame(double seconds);
    // Draws the current state and writes it as a PNG (parent directories are made); false and a
    // logged line on failure.
    bool Screenshot(const std::filesystem::path& png);
    // The font drawn for characters a label's font lacks (see SdlRenderer::SetFallbackFont).
    void SetFallbackFont(const engine::Font* font);
    // Fonts that stand in for one whose file cannot be opened (see SdlRenderer::SetSubstituteFonts).
    void SetSubstituteFonts(std::vector<const engine::Font*> fonts);
    // A canvas point in output pixels of the offscreen image.
    engine::Vec2 CanvasToOutput(engine::Vec2 canvas) const;
    // The offscreen image (XRGB8888, SDL_PIXELFORMAT_RGB888), as last drawn; null when it could not be made.
    const SDL_Surface* Surface() const {
        FinishClearing();
        return surface_;
    }
    int OutputWidth() const { return width_; }
    int OutputHeight() const { return height_; }

private:
    void Start(int width, int height);
    void Stop();
    // Waits for the thread that clears the offscreen image (see Start); every use of its pixels does.
    void FinishClearing() const;

    engine::World& world_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    engine::NullRenderer fallback_;  // used when the offscreen renderer could not be made
    int width_ = 0;
    int height_ = 0;
    const engine::Font* fallbackFont_ = nullptr;
    bool videoReady_ = false;
    mutable std::thread clearing_;
};
