// Tests of the window backend on SDL's dummy video driver: events queued before the loop reach
// the world's input in canvas pixels; the loop steps the world until the window closes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/sdl/sdl_app.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "sdl/support/sdl_test_files.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        options.width = 270;  // small enough for any desktop: output 270x480, a quarter of the canvas
        options.height = 480;
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER); }

    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Of(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }

    sdltest::TempFolder folder;
    engine::Resources resources{folder.Path()};
    engine::SilentAudioDevice audio;
    engine::World world{resources, audio};
    WindowOptions options;
};

TEST_F(WindowTest, EventsReachTheInputInCanvasPixels) {
    Push(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 100));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 60, 60, SDL_TOUCH_MOUSEID));  // a copy of a touch: not counted twice
    Push(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
    SDL_Event key = Of(SDL_KEYDOWN);
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(key);
    SDL_Event wheel = Of(SDL_MOUSEWHEEL);
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    Push(wheel);
    Push(Of(SDL_QUIT));

    EXPECT_EQ(RunWindow(world, resources, options), 0);

    const std::vector<engine::Input::Event> events = world.GetInput().BeginFrame();
    ASSERT_EQ(events.size(), 4u);
    struct Expected {
        engine::Input::Event::Kind kind;
        int id;
        float x, y;
    };
    const Expected expected[] = {
        {engine::Input::Event::Down, 1, 270, 1440},  // first finger: touch 1
        {engine::Input::Event::Down, 0, 200, 400},   // the mouse: touch 0
        {engine::Input::Event::Down, 2, 540, 960},   // second finger while the first is down: touch 2
        {engine::Input::Event::Up, 1, 270, 1440},
    };
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].id, expected[i].id) << i;
        EXPECT_NEAR(events[i].position.x, expected[i].x, 2.0f) << i;
        EXPECT_NEAR(events[i].position.y, expected[i].y, 2.0f) << i;
    }
    EXPECT_TRUE(world.GetInput().BackPressed());
    EXPECT_FLOAT_EQ(world.GetInput().WheelDelta(), 2.0f);
}

TEST_F(WindowTest, LosingFocusDropsHeldTouches) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 100));
    SDL_Event focus = Of(SDL_WINDOWEVENT);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Push(Mouse(SDL_MOUSEBUTTONUP, 50, 100));  // the release of a cancelled press is not an event
    Push(Of(SDL_QUIT));
    EXPECT_EQ(RunWindow(world, resources, options), 0);
    EXPECT_FALSE(world.HasFocus());
    EXPECT_TRUE(world.GetInput().BeginFrame().empty());
}

Uint32 PushQuit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

// A component whose routine waits 0.2 s and notes the game time it resumed at.
class WaitsAWhile : public engine::Component {
public:
    double resumedAt = -1.0;
    void Started() override { StartRoutine(Run()); }
    engine::Routine Run() {
        co_await engine::Wait(0.2);
        resumedAt = GetWorld().Time();
    }
};

// The loop draws the first frame, then sleeps until something is due (a wake-up asked for, a
// routine) or an event comes, and steps the game by the time it slept: a still world makes a
// handful of passes, not one per display frame, and loses no game time.
TEST_F(WindowTest, LoopStepsAndDrawsUntilTheWindowCloses) {
    WaitsAWhile* waiter = nullptr;
    world.RegisterScene(0, "still", [&](engine::World& w) {
        waiter = w.CreateObject("Waiter")->AddComponent<WaitsAWhile>();
    });
    ASSERT_TRUE(world.LoadSceneNow(0));
    world.WakeAt(0.1);
    const SDL_TimerID timer = SDL_AddTimer(400, PushQuit, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    EXPECT_EQ(RunWindow(world, resources, options), 0);
    ASSERT_NE(waiter, nullptr);
    EXPECT_GE(waiter->resumedAt, 0.2) << "the routine ran when due";
    // The first pass, the wake-up, the routine and the quit: a few more on a loaded machine (a
    // pass that comes early sleeps again), far from 24 display frames.
    EXPECT_GE(world.FrameCount(), 3u);
    EXPECT_LE(world.FrameCount(), 12u);
    // A loaded machine may resume the routine late, never early, and game time never runs past
    // the wall time by far.
    EXPECT_LT(world.Time(), 2.0);
    EXPECT_FALSE(world.NeedsRedraw());  // the last frame was drawn
}

// Keys as SDL reports them: held arrows repeat the move, a held Enter presses once, "=" is the
// unshifted "+", Escape is back.
TEST_F(WindowTest, KeysMoveAndPressTheFocus) {
    std::vector<std::string> presses;
    world.RegisterScene(0, "keys", [&](engine::World& w) {
        engine::Object* canvas = w.CreateObject("Canvas");
        canvas->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1};
        for (int i = 0; i < 3; ++i) {
            const std::string name = "b" + std::to_string(i);
            engine::Object* b = canvas->CreateChild(name);
            b->localPosition = {-300.0f + 300.0f * i, 0, 0};
            b->size = {200, 200};
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>()->AddListener([&presses, name] { presses.push_back(name); });
        }
    });
    world.LoadSceneNow(0);
    WindowSession session(world, resources, options);
    ASSERT_TRUE(session.Ok());
    auto key = [&](SDL_Scancode code, SDL_Keycode sym = SDLK_UNKNOWN, bool repeat = false) {
        SDL_Event e = Of(SDL_KEYDOWN);
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
        ASSERT_TRUE(session.Frame());
    };
    auto focus = [&] {
        const engine::Object* o = world.GetFocus().Focused();
        return o ? o->Name() : std::string("none");
    };
    key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(focus(), "b0");
    key(SDL_SCANCODE_RIGHT);
    key(SDL_SCANCODE_RIGHT, SDLK_UNKNOWN, true);
    EXPECT_EQ(focus(), "b2");
    key(SDL_SCANCODE_RETURN);
    key(SDL_SCANCODE_RETURN, SDLK_UNKNOWN, true);
    key(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(presses, (std::vector<std::string>{"b2", "b2"}));
    SDL_Event plus = Of(SDL_KEYDOWN);
    plus.key.keysym.scancode = SDL_SCANCODE_EQUALS;
    plus.key.keysym.sym = SDLK_EQUALS;
    Push(plus);
    SDL_Event escape = Of(SDL_KEYDOWN);
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(escape);
    ASSERT_TRUE(session.Frame());
    EXPECT_FLOAT_EQ(world.GetInput().WheelDelta(), 1.0f);
    EXPECT_TRUE(world.GetInput().BackPressed());
}

// A gamepad plugged in while the game runs (a virtual one SDL treats as a real game controller):
// the stick and the buttons reach the focus; unplugged and plugged in again, it still works.
TEST_F(WindowTest, AGamepadPluggedInWhileRunningMovesAndPressesTheFocus) {
    std::vector<std::string> presses;
    world.RegisterScene(0, "pads", [&](engine::World& w) {
        engine::Object* canvas = w.CreateObject("Canvas");
        canvas->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1};
        for (const char* name : {"left", "right"}) {
            engine::Object* b = canvas->CreateChild(name);
            b->localPosition = {name[0] == 'l' ? -200.0f : 200.0f, 0, 0};
            b->size = {200, 200};
            b->AddComponent<engine::Image>();
            b->AddComponent<engine::Button>()->AddListener([&presses, name] { presses.push_back(name); });
        }
    });
    world.LoadSceneNow(0);
    // The dummy video driver's window never has the keyboard focus, without which SDL holds pads back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    WindowSession session(world, resources, options);
    ASSERT_TRUE(session.Ok());
    ASSERT_TRUE(session.Frame());  // gamepads are watched from the first frame on
    auto focus = [&] {
        const engine::Object* o = world.GetFocus().Focused();
        return o ? o->Name() : std::string("none");
    };

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = "test pad";
    for (int plug = 0; plug < 2; ++plug) {
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        ASSERT_TRUE(session.Frame());  // the pad is reported and opened
        auto button = [&](SDL_GameControllerButton b) {
            SDL_JoystickSetVirtualButton(joystick, b, 1);
            ASSERT_TRUE(session.Frame());
            SDL_JoystickSetVirtualButton(joystick, b, 0);
            ASSERT_TRUE(session.Frame());
        };
        auto stick = [&](Sint16 x) {
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
            ASSERT_TRUE(session.Frame());
        };
        presses.clear();
        // The first press shows the ring; plugged in again, the ring is still up and A presses.
        button(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(focus(), "left");
        EXPECT_EQ(presses, plug == 0 ? std::vector<std::string>{} : std::vector<std::string>{"left"});
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        EXPECT_EQ(focus(), "right");
        stick(30000);   // pushed: one step, wrapping around the row
        stick(20000);   // still pushed: no more
        EXPECT_EQ(focus(), "left");
        stick(12000);   // between the thresholds: still counts as pushed
        stick(30000);
        EXPECT_EQ(focus(), "left");
        stick(0);       // let go, pushed again: another step
        stick(30000);
        stick(0);
        EXPECT_EQ(focus(), "right");
        button(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(presses.back(), "right");
        button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        EXPECT_EQ(focus(), "left");
        SDL_JoystickClose(joystick);
        ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
        ASSERT_TRUE(session.Frame());  // removed: closed without a crash
    }
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

// The canvas takes the window's shape: a wide window gives a wide canvas, no bars.
TEST_F(WindowTest, TheCanvasTakesTheWindowsShape) {
    options.width = 480;
    options.height = 270;
    Push(Of(SDL_QUIT));
    EXPECT_EQ(RunWindow(world, resources, options), 0);
    EXPECT_FLOAT_EQ(world.CanvasSize().x, 1920.0f);
    EXPECT_FLOAT_EQ(world.CanvasSize().y, 1080.0f);
}

TEST(SdlWindowSize, GrowsForTheDensityAndFitsTheUsableArea) {
    struct Case {
        const char* name;
        int w, h;
        float density;
        int usableW, usableH;
        int outW, outH;
    };
    const Case cases[] = {
        {"96 dpi, room to spare", 540, 960, 1.0f, 1920, 1200, 540, 960},
        {"96 dpi, a low desktop", 540, 960, 1.0f, 1366, 728, 376, 669},
        {"192 dpi on 3840x2160", 540, 960, 2.0f, 3840, 2100, 1080, 1920},
        {"288 dpi on a 1080-high desktop", 540, 960, 3.0f, 1920, 1040, 538, 956},
        {"below 96 dpi stays", 540, 960, 0.5f, 1920, 1200, 540, 960},
        {"density not known", 540, 960, std::nanf(""), 1920, 1200, 540, 960},
        {"absurd density stops at 4", 100, 100, 50.0f, 4000, 4000, 400, 400},
        {"usable area not known", 540, 960, 2.0f, 0, 0, 1080, 1920},
        {"no size asked", 0, 0, 1.0f, 1920, 1200, 540, 960},
        {"a wide window", 960, 540, 2.0f, 2560, 1400, 1920, 1080},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        WindowSizeFor(c.w, c.h, c.density, c.usableW, c.usableH, &w, &h);
        EXPECT_NEAR(w, c.outW, 1) << c.name;
        EXPECT_NEAR(h, c.outH, 1) << c.name;
    }
}

TEST(SdlLocale, LanguageCodeOfALocaleName) {
    struct Case {
        const char* locale;
        const char* language;
    };
    const Case cases[] = {
        {"tr", "tr"}, {"en_GB", "en"}, {"pt-BR", "pt"}, {"JA", "ja"}, {"de.UTF-8", "de"},
        {"sr@latin", "sr"}, {"fil", "fil"}, {"C", ""}, {"POSIX", ""}, {"", ""}, {nullptr, ""},
        {"e1_X", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << (c.locale ? c.locale : "(null)");
    }
}

}  // namespace
