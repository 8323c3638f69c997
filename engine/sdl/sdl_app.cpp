// The window backend: window and renderer set-up, the event-to-input mapping (mouse as touch 0,
// fingers as touches 1..n, keys, wheel, gamepads, window focus) and the frame loop.
#include "engine/sdl/sdl_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(MARVESSA_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/log.h"
#include "engine/pacing.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/system.h"

namespace {

// The shortest frame when the renderer does not wait for the display, and the guard against a
// vertical sync that is promised but does not block (some virtual displays).
constexpr double FRAME_SECONDS_WITHOUT_VSYNC = 1.0 / 60.0;
constexpr double FRAME_SECONDS_WITH_VSYNC = 1.0 / 250.0;
// How long a minimised window sleeps waiting for events.
constexpr int MINIMISED_WAIT_MS = 250;

// True when the renderer draws through OpenGL rasterised on the CPU (Mesa's llvmpipe or softpipe:
// a machine without a graphics driver, a virtual X server). SDL's own software renderer costs far
// less there: no rasteriser threads to wake for each small frame, and no whole-window swap.
bool DrawsWithSoftwareGl(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return false;  // a browser names no rasteriser (and draws little on the CPU of the page)
#else
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    const unsigned char* name = getString(GL_RENDERER_NAME);
    if (name == nullptr) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (gl.find(soft) != std::string::npos) return true;
    }
    return false;
#endif
}

// CPU seconds the calling thread has used.
double ThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0.0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// True on an X server that no window manager runs on (none announces itself on the root window).
bool WithoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(MARVESSA_HAVE_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                      &count, &after, &data);
    const bool announced = rc == Success && data != nullptr && count == 1;
    if (data != nullptr) XFree(data);
    return !announced;
#else
    (void)window;
    return false;
#endif
}

}  // namespace

// Turns SDL events into the world's input, in canvas pixels.
class WindowInput {
public:
    WindowInput(engine::World& world, SdlRenderer& renderer, SDL_Window* window)
        : world_(world), renderer_(renderer), window_(window) {
        FollowOutput();
    }

    // The output may have a new size (window resized, full screen, the phone turned): the canvas
    // takes its shape, and input maps onto the new canvas from the next event on.
    void FollowOutput() {
        renderer_.RefreshOutputSize();
        world_.FollowOutputShape(static_cast<float>(renderer_.OutputWidth()), static_cast<float>(renderer_.OutputHeight()));
        renderer_.SetCanvasSize(world_.CanvasSize());
        renderer_.RefreshOutputSize();
    }

    // Handles one event; false when the window was closed.
    bool Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                minimised = true;
                LoseFocus();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised = false;
                world_.SetFocus(true);
                break;
            case SDL_KEYDOWN:
                HandleKey(e.key);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The kept frame is lost with the textures' contents.
                renderer_.LoseKeptFrame();
                world_.SetNeedsRedraw();
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenController(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                CloseController(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                HandleControllerButton(e.cbutton);
                break;
            case SDL_CONTROLLERAXISMOTION:
                HandleControllerAxis(e.caxis);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                world_.GetInput().PushDown(MOUSE_TOUCH_ID, FromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                if (e.motion.state & SDL_BUTTON_LMASK) {
                    world_.GetInput().PushMove(MOUSE_TOUCH_ID, FromWindow(e.motion.x, e.motion.y));
                } else {  // the release happened where we did not see it
                    mouseDown_ = false;
                    world_.GetInput().PushUp(MOUSE_TOUCH_ID, FromWindow(e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                world_.GetInput().PushUp(MOUSE_TOUCH_ID, FromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float notches = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                if (notches != 0.0f) world_.GetInput().PushWheel(notches);
                break;
            }
            case SDL_FINGERDOWN: {
                const int id = AssignFinger(e.tfinger.fingerId);
                world_.GetInput().PushDown(id, FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION: {
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it != fingers_.end()) world_.GetInput().PushMove(it->second, FromNormalised(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it == fingers_.end()) break;
                world_.GetInput().PushUp(it->second, FromNormalised(e.tfinger.x, e.tfinger.y));
                fingers_.erase(it);
                break;
            }
            default:
                break;
        }
        return true;
    }

    bool minimised = false;

    ~WindowInput() {
        for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad.controller);
    }

private:
    static constexpr int MOUSE_TOUCH_ID = 0;

    // Full screen goes through the window manager; with none (a bare X server) nothing would act
    // on the request while SDL took the window for full screen, and the drawing no longer fitted
    // the window. There the window itself covers its display, without borders, and comes back.
    void ToggleFullscreen() {
        if (coveringDisplay_) {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
            coveringDisplay_ = false;
        } else {
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_Rect display{};
            if (!full && WithoutWindowManager(window_) &&
                SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
                SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
                SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
                SDL_SetWindowBordered(window_, SDL_FALSE);
                SDL_SetWindowPosition(window_, display.x, display.y);
                SDL_SetWindowSize(window_, display.w, display.h);
                coveringDisplay_ = true;
            } else if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
                engine::Log(std::string("Window: cannot switch full screen (") + SDL_GetError() + ")");
            }
        }
        FollowOutput();
        world_.SetNeedsRedraw();
    }

    bool coveringDisplay_ = false;
    SDL_Rect windowed_{};
    // The left stick counts as pushed past half way and as let go below a quarter, so a stick
    // resting near a threshold does not chatter.
    static constexpr int STICK_PUSHED = 16384;
    static constexpr int STICK_RELEASED = 8192;

    struct Controller {
        SDL_GameController* controller = nullptr;
        int stickX = 0;  // -1, 0, +1: which way the stick is pushed
        int stickY = 0;
    };

    // Gamepads come and go while the game runs (SDL reports the ones present at start the same way).
    void OpenController(int deviceIndex) {
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (c == nullptr) {
            engine::Log(std::string("Gamepad: cannot open it (") + SDL_GetError() + ")");
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (controllers_.count(id) > 0) {
            SDL_GameControllerClose(c);  // already open: SDL counts references
            return;
        }
        controllers_[id] = Controller{c};
        const char* name = SDL_GameControllerName(c);
        engine::Log(std::string("Gamepad connected: ") + (name != nullptr ? name : "unnamed"));
    }

    void CloseController(SDL_JoystickID id) {
        auto it = controllers_.find(id);
        if (it == controllers_.end()) return;
        SDL_GameControllerClose(it->second.controller);
        controllers_.erase(it);
        engine::Log("Gamepad disconnected");
    }

    void HandleControllerButton(const SDL_ControllerButtonEvent& b) {
        using engine::PadButton;
        PadButton button;
        switch (b.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP: button = PadButton::Up; break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = PadButton::Down; break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = PadButton::Left; break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = PadButton::Right; break;
            case SDL_CONTROLLER_BUTTON_A: button = PadButton::A; break;
            case SDL_CONTROLLER_BUTTON_B: button = PadButton::B; break;
            case SDL_CONTROLLER_BUTTON_X: button = PadButton::X; break;
            case SDL_CONTROLLER_BUTTON_Y: button = PadButton::Y; break;
            case SDL_CONTROLLER_BUTTON_START: button = PadButton::Start; break;
            case SDL_CONTROLLER_BUTTON_BACK: button = PadButton::Back; break;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button = PadButton::LeftShoulder; break;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button = PadButton::RightShoulder; break;
            default: return;
        }
        world_.GetInput().PushPad(button);
    }

    void HandleControllerAxis(const SDL_ControllerAxisEvent& a) {
        auto it = controllers_.find(a.which);
        if (it == controllers_.end()) return;
        const bool horizontal = a.axis == SDL_CONTROLLER_AXIS_LEFTX;
        if (!horizontal && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
        int& state = horizontal ? it->second.stickX : it->second.stickY;
        const int v = a.value;
        int now = state;
        if (v >= STICK_PUSHED) now = 1;
        else if (v <= -STICK_PUSHED) now = -1;
        else if (v > -STICK_RELEASED && v < STICK_RELEASED) now = 0;
        if (now == state) return;
        state = now;
        if (now == 0) return;
        using engine::PadButton;
        if (horizontal) world_.GetInput().PushPad(now > 0 ? PadButton::StickRight : PadButton::StickLeft);
        else world_.GetInput().PushPad(now > 0 ? PadButton::StickDown : PadButton::StickUp);  // y grows downwards
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_HIDDEN:
                LoseFocus();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                LoseFocus();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                world_.SetFocus(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised = false;
                world_.SetFocus(true);
                world_.SetNeedsRedraw();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
                FollowOutput();
                world_.SetNeedsRedraw();
                break;
            default:
                break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& key) {
        const SDL_Scancode code = key.keysym.scancode;
        const SDL_Keycode sym = key.keysym.sym;
        engine::Input& input = world_.GetInput();
        // Held arrows and Tab repeat (the focus walks on); everything else acts once per press.
        switch (code) {
            case SDL_SCANCODE_UP: input.PushKey(engine::Key::Up); return;
            case SDL_SCANCODE_DOWN: input.PushKey(engine::Key::Down); return;
            case SDL_SCANCODE_LEFT: input.PushKey(engine::Key::Left); return;
            case SDL_SCANCODE_RIGHT: input.PushKey(engine::Key::Right); return;
            case SDL_SCANCODE_TAB:
                input.PushKey((key.keysym.mod & KMOD_SHIFT) ? engine::Key::ShiftTab : engine::Key::Tab);
                return;
            default: break;
        }
        if (key.repeat) return;
        if (code == SDL_SCANCODE_ESCAPE) {
            input.PushKey(engine::Key::Escape);
        } else if (code == SDL_SCANCODE_AC_BACK) {
            input.PushBack();
        } else if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) {
            input.PushKey(engine::Key::Enter);
        } else if (code == SDL_SCANCODE_SPACE) {
            input.PushKey(engine::Key::Space);
        } else if (code == SDL_SCANCODE_PAGEUP) {
            input.PushKey(engine::Key::PageUp);
        } else if (code == SDL_SCANCODE_PAGEDOWN) {
            input.PushKey(engine::Key::PageDown);
        } else if (sym == SDLK_PLUS || sym == SDLK_EQUALS || sym == SDLK_KP_PLUS) {
            input.PushKey(engine::Key::Plus);  // "=" is where "+" is without Shift on many layouts
        } else if (sym == SDLK_MINUS || sym == SDLK_KP_MINUS) {
            input.PushKey(engine::Key::Minus);
        } else if (code == SDL_SCANCODE_S) {
            input.PushKey(engine::Key::State);
        } else if (code == SDL_SCANCODE_F11) {
            ToggleFullscreen();
        }
    }

    void LoseFocus() {
        mouseDown_ = false;
        fingers_.clear();
        world_.GetInput().CancelAll();
        world_.SetFocus(false);
    }

    // The smallest free touch id above the mouse's.
    int AssignFinger(SDL_FingerID finger) {
        auto it = fingers_.find(finger);
        if (it != fingers_.end()) return it->second;
        int id = MOUSE_TOUCH_ID + 1;
        for (bool taken = true; taken; ) {
            taken = false;
            for (const auto& [f, used] : fingers_) {
                if (used == id) {
                    taken = true;
                    ++id;
                    break;
                }
            }
        }
        fingers_.emplace(finger, id);
        return id;
    }

    // Window points (mouse) to canvas pixels: on high-DPI screens the output has more pixels than points.
    engine::Vec2 FromWindow(int x, int y) const {
        int winW = 0;
        int winH = 0;
        SDL_GetWindowSize(window_, &winW, &winH);
        const float kx = winW > 0 ? static_cast<float>(renderer_.OutputWidth()) / winW : 1.0f;
        const float ky = winH > 0 ? static_cast<float>(renderer_.OutputHeight()) / winH : 1.0f;
        return renderer_.OutputToCanvas(x * kx, y * ky);
    }

    // Finger positions come as 0..1 of the window.
    engine::Vec2 FromNormalised(float x, float y) const {
        return renderer_.OutputToCanvas(x * renderer_.OutputWidth(), y * renderer_.OutputHeight());
    }

    engine::World& world_;
    SdlRenderer& renderer_;
    SDL_Window* window_ = nullptr;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_JoystickID, Controller> controllers_;
};

namespace {

// The density of a display: its dpi over 96 (1 when SDL does not know it).
float DisplayDensity(int display) {
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0.0f)) return 1.0f;
    return ddpi / 96.0f;
}

void SetIcon(SDL_Window* window, const std::string& iconPng) {
    if (iconPng.empty()) return;
    SDL_Surface* icon = IMG_Load(iconPng.c_str());
    if (icon == nullptr) {
        engine::Log("Window: no icon, cannot load '" + iconPng + "' (" + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::string SdlDeviceLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return "";
    std::string language;
    for (const SDL_Locale* l = locales; l->language != nullptr && language.empty(); ++l) {
        language = LanguageOfLocale(l->language);
    }
    SDL_free(locales);
    return language;
}

}  // namespace

void WindowSizeFor(int w, int h, float density, int usableW, int usableH, int* outW, int* outH) {
    if (w <= 0 || h <= 0) {
        w = 540;
        h = 960;
    }
    const float k = std::isfinite(density) ? std::clamp(density, 1.0f, 4.0f) : 1.0f;
    float fw = w * k;
    float fh = h * k;
    if (usableW > 0 && usableH > 0) {
        const float room = 0.92f;
        const float f = std::min({1.0f, usableW * room / fw, usableH * room / fh});
        fw *= f;
        fh *= f;
    }
    *outW = std::max(1, static_cast<int>(fw));
    *outH = std::max(1, static_cast<int>(fh));
}

std::string LanguageOfLocale(const char* locale) {
    if (locale == nullptr) return "";
    std::string language;
    for (const char* p = locale; *p != '\0' && *p != '_' && *p != '-' && *p != '.' && *p != '@'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (!std::isalpha(c)) return "";
        language += static_cast<char>(std::tolower(c));
    }
    if (language.size() < 2 || language.size() > 3) return "";  // "C", "POSIX" and other non-languages
    return language;
}

void InstallSdlDeviceLanguage() {
    engine::SetDeviceLanguageProvider(&SdlDeviceLanguage);
}

WindowSession::WindowSession(engine::World& world, engine::Resources& resources, const WindowOptions& options)
    : world_(world), resources_(resources), options_(options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log(std::string("Window: SDL video cannot start (") + SDL_GetError() + ")");
        return;
    }
    videoStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is touch 0 itself; no finger copies
    // A window of the asked size, grown for a dense display and fitted into its usable area. Where
    // the system scales windows itself (a window's points then have more than one pixel: see the
    // check after the renderer is made) the size stays in points.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    int width = 0;
    int height = 0;
    WindowSizeFor(options.width, options.height, 1.0f, usable.w, usable.h, &width, &height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ == nullptr) {
        engine::Log(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        Close();
        return;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_ == nullptr) {
        engine::Log(std::string("Window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Unless the player chose a renderer (SDL_RENDER_DRIVER), OpenGL on the CPU gives way to SDL's
    // software renderer.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (sdl_ != nullptr && (chosen == nullptr || *chosen == '\0') && DrawsWithSoftwareGl(sdl_)) {
        engine::Log("Window: OpenGL draws on the CPU here; drawing with SDL's software renderer instead "
                    "(SDL_RENDER_DRIVER=opengl keeps OpenGL)");
        SDL_DestroyRenderer(sdl_);
        // The window's own pixels go to the display directly (SDL would otherwise show them
        // through OpenGL again).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (sdl_ == nullptr) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (sdl_ == nullptr) {
        engine::Log(std::string("Window: no renderer at all (") + SDL_GetError() + ")");
        Close();
        return;
    }
    // After the renderer: an OpenGL renderer may make the window anew, and the new one would not
    // tell the window manager its smallest size.
    SDL_SetWindowMinimumSize(window_, 108, 192);
    SDL_RendererInfo info{};
    // SDL's software renderer names vertical sync among its flags whether or not its present
    // waits for the display: it is paced here.
    const bool vsync = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                       (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    shortestFrame_ = vsync ? FRAME_SECONDS_WITH_VSYNC : FRAME_SECONDS_WITHOUT_VSYNC;
    GrowForDensity(usable);
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
    // A frame then redraws only what changed (the menu's breathing halo, a ticking clock).
    renderer_->SetKeepFrame(true);
    renderer_->SetFallbackFont(options.fallbackFont);
    renderer_->SetSubstituteFonts(options.substituteFonts);
    renderer_->SetPrepareAhead(true);
    world_.SetTextMeasurer(renderer_.get());
    input_ = std::make_unique<WindowInput>(world_, *renderer_, window_);
    input_->minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    const char* frameLog = std::getenv("MARVESSA_FRAME_LOG");
    frameLog_ = frameLog != nullptr && *frameLog != '\0' && std::string(frameLog) != "0";
    last_ = SDL_GetPerformanceCounter();
    frameStart_ = last_;
}

WindowSession::~WindowSession() { Close(); }

void WindowSession::GrowForDensity(const SDL_Rect& usable) {
    if (options_.sizeGiven || options_.fullscreen || window_ == nullptr || sdl_ == nullptr) return;
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    if (SDL_GetRendererOutputSize(sdl_, &pixelsW, &pixelsH) != 0) return;
    if (pointsW <= 0 || pixelsW > pointsW) return;  // the system scales the window for its density already
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const float density = DisplayDensity(display);
    if (density < 1.1f) return;
    SDL_Rect bounds = usable;
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) bounds = usable;
    int width = 0;
    int height = 0;
    WindowSizeFor(options_.width, options_.height, density, bounds.w, bounds.h, &width, &height);
    if (width == pointsW && height == pointsH) return;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// After the first frame (a few milliseconds of device scanning): the gamepads already plugged in
// arrive as added devices then, as those plugged in later do.
void WindowSession::StartGamepads() {
    if (controllersStarted_ || !videoStarted_) return;
    // Gamepads are optional: without them the game plays on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        controllersStarted_ = true;
    } else {
        engine::Log(std::string("Gamepads: SDL cannot watch for them (") + SDL_GetError() + ")");
    }
}

void WindowSession::Close() {
    if (renderer_) {
        world_.SetTextMeasurer(nullptr);
        renderer_->ReleaseAll(resources_);
    }
    input_.reset();
    renderer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersStarted_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

bool WindowSession::Frame() {
    if (!renderer_ || !open_ || world_.QuitRequested()) return false;
    SDL_Event event{};
    while (open_ && SDL_PollEvent(&event)) open_ = input_->Handle(event);
    if (!open_) return false;
    frameStart_ = SDL_GetPerformanceCounter();
    if (input_->minimised) {
        last_ = frameStart_;  // no game time passes while nobody can see it
        return true;
    }
    const double cpuStart = frameLog_ ? ThreadCpuSeconds() : 0.0;
    // After a sleep with nothing due the game catches up with all of it.
    world_.Step(static_cast<double>(frameStart_ - last_) / frequency_, engine::LongestStepAfter(plannedSleep_));
    plannedSleep_ = 0.0;
    last_ = frameStart_;
    if (world_.QuitRequested()) return false;
    const uint64_t stepped = SDL_GetPerformanceCounter();
    // Under a closed curtain the new scene's pictures are decoded off the main thread; the passes
    // go on drawing meanwhile, so that finished ones get uploaded and the world hears when all are.
    // So are those of a scene that came without the curtain, while the window still shows the
    // scene before (it can when it keeps its frames).
    const bool holding = world_.HoldsLastScene() && renderer_->KeepsLastFrame();
    renderer_->SetDecodeAhead(world_.ScreenCovered() || holding);
    if (renderer_->DecodesInFlight()) world_.SetNeedsRedraw();
    drew_ = world_.NeedsRedraw();
    uint64_t drawn = stepped;
    double cpuDrawn = frameLog_ ? ThreadCpuSeconds() : 0.0;
    if (drew_) {
        // A new scene that came without the curtain is shown once its pictures are there: until
        // then the window goes on showing the scene before.
        renderer_->SetHoldIncompleteFrames(holding);
        world_.Draw(*renderer_);
        world_.ReportPicturesWaiting(renderer_->PicturesWaiting());
        drawn = SDL_GetPerformanceCounter();
        cpuDrawn = frameLog_ ? ThreadCpuSeconds() : 0.0;
        if (!renderer_->OutputHeld()) SDL_RenderPresent(sdl_);
        if (!firstFrameReported_) {
            firstFrameReported_ = true;
            if (options_.onFirstFrame) options_.onFirstFrame();
            SetIcon(window_, options_.iconPng);  // decoding it is no part of the first frame
            StartGamepads();
        }
    }
    if (frameLog_) {
        // One line a pass, in milliseconds: step, draw (upload, decode and text included, also
        // given apart), present, and the main thread's CPU time for step and draw.
        const auto ms = [this](uint64_t a, uint64_t b) { return 1000.0 * static_cast<double>(b - a) / frequency_; };
        const SdlRenderer::FrameCosts& c = renderer_->Costs();
        std::fprintf(stderr,
                     "frame at=%.3f t=%.3f scene=%s covered=%d waiting=%d drew=%d held=%d step=%.2f draw=%.2f "
                     "upload=%.2f decode=%.2f text=%.2f present=%.2f cpu=%.2f\n",
                     static_cast<double>(frameStart_) / frequency_, world_.Time(), world_.ActiveSceneName().c_str(), world_.ScreenCovered() ? 1 : 0,
                     drew_ ? renderer_->PicturesWaiting() : 0, drew_ ? 1 : 0, drew_ && renderer_->OutputHeld() ? 1 : 0, ms(frameStart_, stepped),
                     ms(stepped, drawn), drew_ ? 1000.0 * c.upload : 0.0, drew_ ? 1000.0 * c.decode : 0.0,
                     drew_ ? 1000.0 * c.text : 0.0, drew_ ? ms(drawn, SDL_GetPerformanceCounter()) : 0.0,
                     1000.0 * (cpuDrawn - cpuStart));
    }
    return true;
}

double WindowSession::SecondsUntilDue() const {
    if (!renderer_) return 0.0;
    if (input_->minimised) return MINIMISED_WAIT_MS / 1000.0;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency_;
    // Something moved: the next frame follows at the display's pace. Nothing to draw: sleep until
    // the next routine, delayed removal or wake-up is due.
    const bool busy = drew_ || world_.NeedsRedraw() || renderer_->DecodesInFlight();
    return engine::SecondsUntilNextPass(world_, busy, shortestFrame_, spent);
}

bool WindowSession::Idle() const {
    return renderer_ && !drew_ && !world_.NeedsRedraw() && !renderer_->DecodesInFlight();
}

void WindowSession::Wait() {
    if (!renderer_) return;
    if (input_->minimised) {
        SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);  // the event stays queued for the next pass
        return;
    }
    const double due = SecondsUntilDue();
    if (due <= 0.0) return;
    if (Idle()) {
        // Any event (a touch, a key, the window shown again) ends the sleep early.
        plannedSleep_ = due;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(due * 1000.0)));
    } else {
        SDL_Delay(static_cast<Uint32>(due * 1000.0));
    }
}

#ifndef __EMSCRIPTEN__
// The desktop loop; the browser's is in web_app.cpp (one pass per animation frame).
int RunWindow(engine::World& world, engine::Resources& resources, const WindowOptions& options) {
    WindowSession session(world, resources, options);
    if (!session.Ok()) return 1;
    while (session.Frame()) session.Wait();
    return 0;
}
#endif
