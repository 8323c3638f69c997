// Tests of the window backend on SDL's dummy video driver: events queued before the loop reach
// the world's input in canvas pixels; the loop steps the world until the window closes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_app.h"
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

TEST_F(WindowTest, LoopStepsAndDrawsUntilTheWindowCloses) {
    const SDL_TimerID timer = SDL_AddTimer(300, PushQuit, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    EXPECT_EQ(RunWindow(world, resources, options), 0);
    EXPECT_GE(world.FrameCount(), 3u);
    EXPECT_GT(world.Time(), 0.2);
    EXPECT_LT(world.Time(), 2.0);
    EXPECT_FALSE(world.NeedsRedraw());  // the last frame was drawn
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
