// The window backend: an SDL window that runs the world's frame loop, feeding mouse, touch and
// keys to its input and presenting what it draws.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/resources.h"
#include "engine/world.h"

// How the window opens.
struct WindowOptions {
    std::string title = "Marvessa Memory";
    int width = 540;   // window size in screen points (shrunk to fit the desktop, keeping the shape)
    int height = 960;
    // The size was asked for (--window): it is taken as it is, not grown for the display's density.
    bool sizeGiven = false;
    bool fullscreen = false;
    std::string iconPng;  // window icon file; none when empty
    const engine::Font* fallbackFont = nullptr;  // drawn for characters a label's font lacks
    std::vector<const engine::Font*> substituteFonts;  // stand in for a font whose file cannot be opened
    std::function<void()> onFirstFrame;          // called once, right after the first frame is presented
};

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;
class SdlRenderer;
class WindowInput;

// One open window showing the world: the window, its renderer and the event-to-input mapping.
// Frame() is one pass of the loop (pending events, a world step, a draw when something changed);
// the desktop loop calls it between Wait()s, the browser backend once per animation frame.
class WindowSession {
public:
    // Opens the window and its renderer (logged, and Ok() false, when it cannot).
    WindowSession(engine::World& world, engine::Resources& resources, const WindowOptions& options);
    // Frees the resources' textures, the renderer and the window.
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    // Handles the pending events, steps the world by the real time since the last pass and draws
    // when something changed. False once the window was closed or the world asked to quit.
    bool Frame();
    // Seconds from now until the next pass is due (0: at once): the display's pace while something
    // moves, else the time until the world has something due (engine/pacing.h).
    double SecondsUntilDue() const;
    // True when the last pass drew nothing and nothing waits to be drawn.
    bool Idle() const;
    // Sleeps until the next pass is due or an event arrives (desktop loop only).
    void Wait();

    SDL_Window* Window() const { return window_; }
    SdlRenderer* Renderer() const { return renderer_.get(); }

private:
    void Close();
    void StartGamepads();
    // A window opened on a dense display whose system does not scale windows (X11 with a high
    // Xft.dpi) grows by the display's density, within its usable area.
    void GrowForDensity(const SDL_Rect& usable);
    engine::World& world_;
    engine::Resources& resources_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<WindowInput> input_;
    bool videoStarted_ = false;
    bool controllersStarted_ = false;
    bool open_ = true;
    bool firstFrameReported_ = false;
    bool drew_ = true;
    bool frameLog_ = false;  // MARVESSA_FRAME_LOG set: each pass's costs go to stderr
    double shortestFrame_ = 0.0;
    double plannedSleep_ = 0.0;  // seconds the last Wait meant to sleep with nothing due (0: none)
    double frequency_ = 1.0;
    uint64_t last_ = 0;        // performance counter at the last step
    uint64_t frameStart_ = 0;  // performance counter when the last pass began
};

// Runs the world in a window until it asks to quit or the window closes; 0 then, 1 when no window
// could be opened (logged). Frees the textures of the resources before returning.
int RunWindow(engine::World& world, engine::Resources& resources, const WindowOptions& options);

// Makes SDL's preferred locales the device language (engine::DeviceLanguage).
void InstallSdlDeviceLanguage();

// The language code of a locale name as SDL reports it ("pt", "en_GB" -> "en"); "" for "C"/"POSIX".
std::string LanguageOfLocale(const char* locale);

// The size a window opens at: w x h points (at 96 dpi) times the display's density (its dpi over
// 96; at most 4), shrunk keeping its shape to fit 92 % of the usable area (room for the title bar
// and panels; a usable area that is not known leaves the size as it is); 540x960 for an empty size.
void WindowSizeFor(int w, int h, float density, int usableW, int usableH, int* outW, int* outH);
