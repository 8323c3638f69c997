// The scripted runner's end: "quit" and a game that ends itself both stop the run, and no later
// line runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/script.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

using namespace engine;

class ScriptEndTest : public ::testing::Test {
protected:
    ScriptEndTest() {
        // A quit button, as the game's quit dialog has one: it ends the application.
        world.RegisterScene(0, "A", [](World& w) {
            Object* canvas = w.CreateObject("Canvas");
            canvas->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1};
            Object* b = canvas->CreateChild("btnOnay");
            b->size = {300, 100};
            b->AddComponent<Image>();
            b->AddComponent<Button>()->AddListener([&w] { w.Quit(); });
        });
        world.LoadSceneNow(0);
    }
    int Run(const std::string& script) {
        ScriptRunner runner(world, [this](double s) { world.Step(s); }, nullptr, out);
        std::istringstream in(script);
        return runner.Run(in);
    }

    Resources resources{std::filesystem::temp_directory_path()};
    SilentAudioDevice audio;
    World world{resources, audio};
    std::ostringstream out;
};

TEST_F(ScriptEndTest, QuitEndsTheRunAndTheGame) {
    EXPECT_EQ(Run("echo before\nquit\necho after\nbogus command\nwait 5\n"), 0);
    EXPECT_EQ(out.str(), "before\n");
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_DOUBLE_EQ(world.Time(), 0.0);
}

TEST_F(ScriptEndTest, AGameThatEndsItselfEndsTheRun) {
    EXPECT_EQ(Run("tap btnOnay\necho after\nbogus command\n"), 0);
    EXPECT_EQ(out.str().find("after"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("FAIL"), std::string::npos) << out.str();
}

// Numbers a script gives are checked against what they feed: a step that rounding would lose, a
// wait or a frame count that would never end, an integer or float the store cannot hold, a seed
// that is no seed. A refused line fails alone and moves neither the clock nor the store.
TEST_F(ScriptEndTest, OutOfRangeNumbersAreRefusedAndMoveNothing) {
    struct Case {
        const char* script;
        int failures;
        double time;  // game seconds after the script
    };
    const Case cases[] = {
        {"dt 1e-300\nwait 1\n", 1, 1.0},  // the step is refused; the wait runs at 1/60 s
        {"dt 0\n", 1, 0.0},
        {"dt -0.01\n", 1, 0.0},
        {"dt 5\n", 1, 0.0},
        {"dt nan\n", 1, 0.0},
        {"wait 1e9\n", 1, 0.0},
        {"wait -1\n", 1, 0.0},
        {"wait inf\n", 1, 0.0},
        {"frames 2000000000\n", 1, 0.0},
        {"frames 1e12\n", 1, 0.0},
        {"frames -1\n", 1, 0.0},
        {"frames 2.5\n", 1, 0.0},
        {"seed -1\n", 1, 0.0},
        {"seed 1e12\n", 1, 0.0},
        {"seed 18446744073709551616\n", 1, 0.0},
        {"tapat 1e300 5\n", 1, 0.0},
        {"drag 0 0 10 10 1e9\n", 1, 0.0},
        {"pinch 500 500 100 1e39\n", 1, 0.0},
        {"scene 99999999999\n", 1, 0.0},
        // The whole run is bounded too: an hour in the smallest steps is more frames than a run has.
        {"dt 0.0001\nwait 3600\n", 1, 0.0},
        // The edges that are allowed.
        {"dt 0.0001\nframes 10\n", 0, 0.001},
        {"dt 0.1\nwait 0.5\nwait 0\nframes 0\n", 0, 0.5},
        {"seed 0\nseed 18446744073709551615\n", 0, 0.0},
    };
    for (const Case& c : cases) {
        Resources resources{std::filesystem::temp_directory_path()};
        SilentAudioDevice audio;
        World fresh{resources, audio};
        fresh.RegisterScene(0, "A", [](World& w) { w.CreateObject("Canvas"); });
        fresh.LoadSceneNow(0);
        std::ostringstream log;
        ScriptRunner runner(fresh, [&fresh](double s) { fresh.Step(s); }, nullptr, log);
        std::istringstream in(c.script);
        EXPECT_EQ(runner.Run(in), c.failures) << c.script << log.str();
        EXPECT_NEAR(fresh.Time(), c.time, 1e-6) << c.script;
    }
}

TEST_F(ScriptEndTest, StoreValuesOutsideTheirKindAreRefusedAndTheEdgesKept) {
    struct Case {
        const char* line;
        bool stored;
    };
    const Case cases[] = {
        {"store set k int 99999999999999999999", false},
        {"store set k int 2147483648", false},
        {"store set k int -2147483649", false},
        {"store set k int 12abc", false},
        {"store set k float 1e300", false},
        {"store set k float -1e39", false},
        {"store set k float inf", false},
        {"store set k int 2147483647", true},
        {"store set k int -2147483648", true},
        {"store set k float 3.4e38", true},
        {"store set k float 1e-50", true},  // rounds to 0 in a float: a value, not an overflow
    };
    for (const Case& c : cases) {
        std::unique_ptr<Store> store = Store::OpenInMemory();
        SetGameStore(store.get());
        std::ostringstream log;
        ScriptRunner runner(world, [this](double s) { world.Step(s); }, nullptr, log);
        std::istringstream in(std::string(c.line) + "\nstore get k\n");
        EXPECT_EQ(runner.Run(in), c.stored ? 0 : 1) << c.line << "\n" << log.str();
        EXPECT_EQ(store->HasKey("k"), c.stored) << c.line;
        if (c.stored) {
            const std::string value = std::string(c.line).substr(std::string(c.line).rfind(' ') + 1);
            if (std::string(c.line).find(" int ") != std::string::npos) {
                EXPECT_EQ(std::to_string(store->GetInt("k")), value) << c.line;
            } else {
                EXPECT_FLOAT_EQ(store->GetFloat("k"), std::strtof(value.c_str(), nullptr)) << c.line;
            }
        }
        SetGameStore(nullptr);
    }
}

}  // namespace

namespace {

// "window WxH" gives the canvas the shape of an output of that size (through the backend's resize
// when there is one) and refuses anything that is not a size, leaving the canvas as it was.
TEST(ScriptWindow, ChoosesTheScreenShapeAndRefusesWhatIsNoSize) {
    struct Case {
        const char* line;
        bool ok;
        engine::Vec2 canvas;
    };
    const Case cases[] = {
        {"window 844x390", true, {1080.0f * 844 / 390, 1080.0f}},
        {"window 1080X2400", true, {1080.0f, 2400.0f}},
        {"window 1536x2048", true, {1080.0f, 1440.0f}},
        {"window big", false, engine::DEFAULT_CANVAS_SIZE},
        {"window 0x100", false, engine::DEFAULT_CANVAS_SIZE},
        {"window 100x", false, engine::DEFAULT_CANVAS_SIZE},
        {"window 100x100x3", false, engine::DEFAULT_CANVAS_SIZE},
        {"window 9000x100", false, engine::DEFAULT_CANVAS_SIZE},
        {"window", false, engine::DEFAULT_CANVAS_SIZE},
    };
    for (const bool withBackend : {false, true}) {
        for (const Case& c : cases) {
            engine::Resources resources{std::filesystem::temp_directory_path()};
            engine::SilentAudioDevice audio;
            engine::World world{resources, audio};
            world.RegisterScene(0, "A", [](engine::World& w) { w.CreateObject("Canvas"); });
            world.LoadSceneNow(0);
            std::ostringstream log;
            engine::ScriptRunner runner(world, [&world](double s) { world.Step(s); }, nullptr, log);
            std::vector<std::pair<int, int>> resized;
            if (withBackend) {
                runner.SetResize([&](int w, int h) {
                    resized.push_back({w, h});
                    world.FollowOutputShape(static_cast<float>(w), static_cast<float>(h));
                    return true;
                });
            }
            EXPECT_EQ(runner.RunLine(c.line), c.ok) << c.line;
            EXPECT_NEAR(world.CanvasSize().x, c.canvas.x, 0.01f) << c.line;
            EXPECT_NEAR(world.CanvasSize().y, c.canvas.y, 0.01f) << c.line;
            EXPECT_EQ(resized.size(), withBackend && c.ok ? 1u : 0u) << c.line;
        }
    }
}

}  // namespace
