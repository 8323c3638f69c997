// The demo scene end to end through the headless backend: a tap changes a label, the routine
// ticks, and the screenshot shows text that stands out from the background.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/demo_scene.h"
#include "engine/sdl/headless.h"
#include "engine/ui.h"

namespace {

// Drives the demo scene without a window and judges it by label texts after simulated input and by
// the pixels of the rendered surface. The fixture builds a world with silent audio and registers
// the demo as scene 0. Each test then wraps that world in its own backend, loads the scene and
// runs frames of 1/60 s, since objects can be looked up by name once the scene is loaded.
class DemoTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so resources and audio exist before world takes
    // them.
    DemoTest() : resources(MARVESSA_RESOURCE_ROOT), world(resources, audio) {
        world.RegisterScene(0, DEMO_SCENE, BuildDemoScene);
    }
    engine::Label* LabelOf(const char* name) { return world.FindObject(name)->GetComponent<engine::Label>(); }
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    engine::World world;
};

TEST_F(DemoTest, ATapChangesTheLabelAndTheRoutineTicks) {
    HeadlessBackend backend(world);
    ASSERT_TRUE(world.LoadSceneNow(0));
    for (int i = 0; i < 5; ++i) backend.Frame(1.0 / 60.0);
    const engine::Rect button = world.CanvasRect(*world.FindObject("btnDemo"));
    // Press and release each get a frame, so the scene sees a full tap.
    world.GetInput().PushDown(0, button.Center());
    backend.Frame(1.0 / 60.0);
    world.GetInput().PushUp(0, button.Center());
    backend.Frame(1.0 / 60.0);
    EXPECT_EQ(LabelOf("txtSayac")->text, "Taps: 1");
    // 120 steps of 1/60 s make 2 s; the seven earlier frames, about 0.12 s, still leave 2 whole
    // seconds.
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(LabelOf("txtSaat")->text, "Time: 2 s");
}

TEST_F(DemoTest, TheScreenshotShowsTextOnTheBackground) {
    HeadlessBackend backend(world, 0.5f);
    ASSERT_TRUE(world.LoadSceneNow(0));
    backend.Frame(1.0 / 60.0);
    const auto file = std::filesystem::temp_directory_path() / ("marvessa-demo-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(backend.Screenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);

    const SDL_Surface* s = backend.Surface();
    ASSERT_NE(s, nullptr);
    auto pixel = [s](int x, int y) {
        // The pitch is in bytes and may include row padding, so a quarter of it is the row stride
        // in 32-bit pixels.
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return static_cast<int>((p >> 16) & 0xFF) + static_cast<int>((p >> 8) & 0xFF) + static_cast<int>(p & 0xFF);
    };
    // Each text row holds bright cream pixels of its glyphs over the dark wall: Latin, Arabic, Japanese.
    for (const char* name : {"txtLatin", "txtArapca", "txtJaponca"}) {
        const engine::Rect r = world.CanvasRect(*world.FindObject(name));
        int bright = 0, dark = 0;
        for (int y = static_cast<int>(r.y * 0.5f); y < static_cast<int>((r.y + r.h) * 0.5f); ++y) {
            for (int x = static_cast<int>(r.x * 0.5f); x < static_cast<int>((r.x + r.w) * 0.5f); ++x) {
                const int v = pixel(x, y);
                // Channel sums run from 0 to 765; blended glyph edges between 400 and 600 count as
                // neither.
                if (v > 600) ++bright;
                if (v < 400) ++dark;
            }
        }
        EXPECT_GT(bright, 150) << name << ": no glyphs drawn";
        EXPECT_GT(dark, bright) << name << ": no background around the glyphs";
    }
}

}  // namespace
