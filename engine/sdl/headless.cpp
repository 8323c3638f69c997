// The headless backend: a software renderer over an offscreen surface, stepped and drawn by the
// caller, with PNG screenshots.
#include "engine/sdl/headless.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/log.h"
#include "engine/sdl/threads_here.h"
#include "engine/system.h"

namespace {

// The largest offscreen side (a 8192x8192 image is 256 MB already).
constexpr int MAX_KENAR = 8192;

int Olcekli(float canvas, float scale) { return std::max(1, static_cast<int>(std::lround(canvas * scale))); }

}  // namespace

HeadlessBackend::HeadlessBackend(engine::World& world, float scale) : world_(world) {
    if (!std::isfinite(scale) || scale <= 0.0f) {
        engine::Log("Headless: output scale " + std::to_string(scale) + " is not positive; using 0.5");
        scale = 0.5f;
    }
    scale = std::clamp(scale, 0.05f, 4.0f);
    const engine::Vec2 canvas = world.CanvasSize();
    Start(Olcekli(canvas.x, scale), Olcekli(canvas.y, scale));
}

HeadlessBackend::HeadlessBackend(engine::World& world, int width, int height) : world_(world) {
    if (width < 1 || height < 1) {
        engine::Log("Headless: output size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is empty; using the design size");
        width = static_cast<int>(engine::DEFAULT_CANVAS_SIZE.x);
        height = static_cast<int>(engine::DEFAULT_CANVAS_SIZE.y);
    }
    if (width > MAX_KENAR || height > MAX_KENAR) {
        engine::Log("Headless: output size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is larger than " + std::to_string(MAX_KENAR) + " pixels a side; cut down to it");
        width = std::min(width, MAX_KENAR);
        height = std::min(height, MAX_KENAR);
    }
    // The canvas takes the image's shape, as a window's does.
    world_.FollowOutputShape(static_cast<float>(width), static_cast<float>(height));
    Start(width, height);
}

void HeadlessBackend::Start(int width, int height) {
    // The software renderer needs no video driver; SDL is started on the dummy one so that nothing
    // reaches for a display. The hint is reset afterwards so a later window gets the normal driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    width_ = width;
    height_ = height;
    // Opaque like a screen (XRGB8888): opaque pictures, which decode to the same format, are copied
    // onto it as they are, with no alpha to fill in.
    const size_t bytes = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u;
    void* pixels = SDL_malloc(bytes);
    surface_ = pixels != nullptr ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, width_ * 4,
                                                                        SDL_PIXELFORMAT_RGB888)
                                 : nullptr;
    if (surface_ != nullptr) {
        surface_->flags &= ~static_cast<Uint32>(SDL_PREALLOC);  // the surface owns its pixels (SDL_free)
        // The image is cleared on a thread of its own while the first scene loads and its pictures
        // decode: writing 8 MB of fresh memory means mapping it page by page, several milliseconds
        // of the first frame on some machines. Nothing touches the pixels before FinishClearing.
        auto clear = [pixels, bytes] { std::memset(pixels, 0, bytes); };
        if (BackendCanStartThreads()) {
            try {
                clearing_ = std::thread(clear);
            } catch (const std::system_error&) {
                clear();
            }
        } else {
            clear();
        }
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        SDL_free(pixels);
    }
    if (sdlRenderer_ != nullptr) {
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
        renderer_->SetCanvasSize(world_.CanvasSize());
        renderer_->RefreshOutputSize();
    } else {
        engine::Log(std::string("Headless: no offscreen renderer (") + SDL_GetError() + "); nothing is drawn");
    }
    if (renderer_) {
        world_.SetTextMeasurer(renderer_.get());
    } else {
        world_.SetTextMeasurer(&fallback_);
    }
}

void HeadlessBackend::FinishClearing() const {
    if (clearing_.joinable()) clearing_.join();
}

HeadlessBackend::~HeadlessBackend() {
    Stop();
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void HeadlessBackend::Stop() {
    FinishClearing();
    world_.SetTextMeasurer(nullptr);
    if (renderer_) renderer_->ReleaseAll(world_.GetResources());
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool HeadlessBackend::Resize(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_KENAR || height > MAX_KENAR) {
        engine::Log("Headless: cannot resize the output to " + std::to_string(width) + "x" + std::to_string(height) +
                    " (1 to " + std::to_string(MAX_KENAR) + " pixels a side)");
        return false;
    }
    if (width == width_ && height == height_) return true;
    const engine::Font* fallback = fallbackFont_;
    Stop();
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);  // Start opens it again
    world_.FollowOutputShape(static_cast<float>(width), static_cast<float>(height));
    Start(width, height);
    SetFallbackFont(fallback);
    world_.SetNeedsRedraw();
    return renderer_ != nullptr;
}

engine::Renderer& HeadlessBackend::GetRenderer() {
    FinishClearing();
    if (renderer_) return *renderer_;
    return fallback_;
}

void HeadlessBackend::Frame(double seconds) {
    world_.Step(seconds);
    world_.Draw(GetRenderer());
}

engine::Vec2 HeadlessBackend::CanvasToOutput(engine::Vec2 canvas) const {
    if (renderer_) return renderer_->CanvasToOutput(canvas);
    return canvas;
}

bool HeadlessBackend::Screenshot(const std::filesystem::path& png) {
    if (!renderer_) {
        engine::Log("Screenshot " + png.string() + ": there is no offscreen image");
        return false;
    }
    FinishClearing();
    world_.Draw(*renderer_);
    SDL_RenderFlush(sdlRenderer_);
    std::error_code ec;
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    if (ec) {
        engine::Log("Screenshot " + png.string() + ": cannot make its folder (" + ec.message() + ")");
        return false;
    }
    // Written without alpha: the canvas is opaque, and RGB files are smaller.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (rgb == nullptr) {
        engine::Log("Screenshot " + png.string() + ": cannot convert the image (" + SDL_GetError() + ")");
        return false;
    }
    // Through a stream of our own: a full disk shows in the flush and the close, which the
    // library's own file writer does not report.
    std::FILE* file = std::fopen(png.c_str(), "wb");
    if (file == nullptr) {
        const std::string why = std::strerror(errno);
        SDL_FreeSurface(rgb);
        engine::Log("Screenshot " + png.string() + ": cannot write it (" + why + ")");
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE);
    int rc = stream != nullptr ? IMG_SavePNG_RW(rgb, stream, 0) : -1;
    std::string why = rc != 0 ? std::string(IMG_GetError()) : std::string();
    if (stream != nullptr) SDL_RWclose(stream);
    SDL_FreeSurface(rgb);
    if (std::fflush(file) != 0 || std::ferror(file) != 0) {
        rc = -1;
        why = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && rc == 0) {
        rc = -1;
        why = std::strerror(errno);
    }
    if (rc != 0) {
        // A regular file left half-written would pass for a picture: it goes.
        if (std::filesystem::is_regular_file(png, ec)) std::filesystem::remove(png, ec);
        engine::Log("Screenshot " + png.string() + ": cannot write it (" + why + ")");
        return false;
    }
    return true;
}

void HeadlessBackend::SetSubstituteFonts(std::vector<const engine::Font*> fonts) {
    if (renderer_) renderer_->SetSubstituteFonts(std::move(fonts));
}

void HeadlessBackend::SetFallbackFont(const engine::Font* font) {
    fallbackFont_ = font;
    if (renderer_) renderer_->SetFallbackFont(font);
}
