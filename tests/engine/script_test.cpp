// The scripted runner's end: "quit" and a game that ends itself both stop the run, and no later
// line runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/script.h"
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

}  // namespace
