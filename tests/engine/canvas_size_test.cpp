// The canvas size: the shape an output gives it, the world that keeps it, and what changes with it
// (components told once, touches and canvas rectangles on the new canvas).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Checks how an output's pixel size becomes a canvas size and how the world passes a changed size
// on. The first test runs a table through CanvasSizeFor alone. The others use a fixture scene
// whose listeners append to one shared list, so the number of calls and their order can both be
// read from it. A new size reaches the components inside the call that sets it, while pushed
// touches need a frame before their effect is checked.
TEST(CanvasSizeFor, KeepsTheShortSideAndGrowsTheLongOne) {
    struct Case {
        const char* name;
        float w, h;
        Vec2 canvas;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The short side becomes 1080 and the long side grows by the same factor: 390x844 gives 1080 *
    // 844 / 390, about 2337. The long side stops at 3 * 1080 = 3240, so 100x1000 does not reach
    // 10800. Input that is empty, negative or not finite gives the default size.
    const Case cases[] = {
        {"9:16 phone", 1080, 1920, {1080, 1920}},
        {"half-size window", 540, 960, {1080, 1920}},
        {"20:9 phone", 1080, 2400, {1080, 2400}},
        {"19.5:9 browser", 390, 844, {1080, 1080.0f * 844 / 390}},
        {"4:3 tablet upright", 1536, 2048, {1080, 1440}},
        {"4:3 landscape", 1440, 1080, {1440, 1080}},
        {"16:9 desktop", 1920, 1080, {1920, 1080}},
        {"turned phone", 844, 390, {1080.0f * 844 / 390, 1080}},
        {"square counts as portrait", 700, 700, {1080, 1080}},
        {"sliver stops at 1:3", 100, 1000, {1080, 3240}},
        {"wide sliver stops at 3:1", 4000, 100, {3240, 1080}},
        {"empty", 0, 0, DEFAULT_CANVAS_SIZE},
        {"negative", -10, 100, DEFAULT_CANVAS_SIZE},
        {"not a number", nan, 100, DEFAULT_CANVAS_SIZE},
        {"infinite", inf, 100, DEFAULT_CANVAS_SIZE},
    };
    for (const Case& c : cases) {
        const Vec2 s = CanvasSizeFor(c.w, c.h);
        EXPECT_FLOAT_EQ(s.x, c.canvas.x) << c.name;
        EXPECT_FLOAT_EQ(s.y, c.canvas.y) << c.name;
    }
}

// Records every size it hears, with the object's name, into a shared list.
class Listener : public Component {
public:
    // The list is borrowed, not owned, and all listeners of a scene share it.
    explicit Listener(std::vector<std::string>* heard) : heard_(heard) {}
    // The text cuts the size to whole pixels, so a height of about 2337.2 is written as 2337. The
    // exact value is kept in seen.
    void CanvasResized(Vec2 size) override {
        heard_->push_back(GetObject().Name() + " " + std::to_string(static_cast<int>(size.x)) + "x" +
                          std::to_string(static_cast<int>(size.y)));
        seen = size;
    }
    Vec2 seen;

private:
    std::vector<std::string>* heard_;
};

class CanvasSizeTest : public ::testing::Test {
protected:
    CanvasSizeTest() : resources(std::filesystem::temp_directory_path()), world(resources, audio) {
        world.RegisterScene(0, "A", [this](World& w) {
            Object* root = w.CreateObject("root");
            root->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1.0f};
            root->AddComponent<Listener>(&heard);
            Object* shown = root->CreateChild("shown");
            shown->AddComponent<Listener>(&heard);
            hidden = root->CreateChild("hidden");
            hidden->AddComponent<Listener>(&heard);
            Object* inner = hidden->CreateChild("inner");
            inner->AddComponent<Listener>(&heard);
            button = root->CreateChild("button");
            button->size = {200.0f, 100.0f};
            button->localPosition = {0.0f, 0.0f, 0.0f};  // the centre of the canvas, whatever its size
            button->AddComponent<Image>();
            pressable = button->AddComponent<Button>();
            pressable->AddListener([this] { ++presses; });
        });
        world.LoadSceneNow(0);
        // This frame runs while hidden is still active, so that object and its child have lived
        // through one before they are switched off.
        world.Step(1.0 / 60.0);
        hidden->SetActive(false);  // shown once, then hidden (a dialog closed)
    }
    Resources resources;
    SilentAudioDevice audio;
    World world;
    std::vector<std::string> heard;
    Object* hidden = nullptr;
    Object* button = nullptr;
    Button* pressable = nullptr;
    int presses = 0;
};

TEST_F(CanvasSizeTest, ANewSizeIsToldOnceToEveryLiveComponentParentsFirst) {
    EXPECT_EQ(world.CanvasSize(), DEFAULT_CANVAS_SIZE);
    world.SetCanvasSize({1920.0f, 1080.0f});
    EXPECT_EQ(world.CanvasSize(), (Vec2{1920.0f, 1080.0f}));
    // A parent comes before its children and siblings come in the order they were created. The
    // button carries no listener, so there are four entries for five objects.
    const std::vector<std::string> expected = {"root 1920x1080", "shown 1920x1080", "hidden 1920x1080",
                                               "inner 1920x1080"};
    EXPECT_EQ(heard, expected) << "inactive objects hear it too: they lay themselves out before they show";
    heard.clear();
    world.SetCanvasSize({1920.0f, 1080.0f});
    // The short side 2160 is halved to 1080 and 3840 becomes 1920. That is the size already set,
    // so no component may be told.
    world.FollowOutputShape(3840.0f, 2160.0f);  // the same shape at another density
    EXPECT_TRUE(heard.empty()) << "the same size again is no change";
    world.FollowOutputShape(390.0f, 844.0f);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_FLOAT_EQ(world.CanvasSize().y, 1080.0f * 844.0f / 390.0f);
}

TEST_F(CanvasSizeTest, ASizeThatIsNoSizeIsRefusedWithALine) {
    // Starts from a size other than the default, so that keeping the current size can be told from
    // falling back to the default, as CanvasSizeFor does with such input.
    world.SetCanvasSize({1080.0f, 2400.0f});
    heard.clear();
    for (const Vec2 bad : {Vec2{0.0f, 100.0f}, Vec2{-5.0f, 100.0f}, Vec2{std::nanf(""), 100.0f},
                           Vec2{100.0f, std::numeric_limits<float>::infinity()}}) {
        // A new capture for each bad value ties the single expected line to that value; one
        // capture around the loop could hide a silent refusal behind a double one.
        LogCapture log;
        world.SetCanvasSize(bad);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(world.CanvasSize(), (Vec2{1080.0f, 2400.0f}));
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(CanvasSizeTest, TouchesAndCanvasRectanglesFollowTheNewCanvas) {
    // The default size comes last, so it is reached by a change from another canvas, and it is the
    // one size where the old centre has to hit.
    for (const Vec2 size : {Vec2{1080.0f, 2400.0f}, Vec2{1920.0f, 1080.0f}, DEFAULT_CANVAS_SIZE}) {
        world.SetCanvasSize(size);
        world.Step(1.0 / 60.0);
        const Rect r = world.CanvasRect(*button);
        EXPECT_FLOAT_EQ(r.x + r.w * 0.5f, size.x * 0.5f);
        EXPECT_FLOAT_EQ(r.y + r.h * 0.5f, size.y * 0.5f);
        // A tap at the new centre lands on the button; one where the old centre was, on a tall
        // canvas, does not.
        const int before = presses;
        // Press and release are pushed in separate frames, so the touch can be inspected while it
        // is still down.
        world.GetInput().PushDown(1, {size.x * 0.5f, size.y * 0.5f});
        world.Step(1.0 / 60.0);
        // An assertion, because the next line reads touch 0 and needs it to exist.
        ASSERT_EQ(world.GetInput().TouchCount(), 1);
        const Vec3 wp = world.GetInput().GetTouch(0).worldPosition;
        // The world origin stays at the centre of the canvas for each size, so a tap there maps to
        // (0, 0).
        EXPECT_NEAR(wp.x, 0.0f, 1e-4f);
        EXPECT_NEAR(wp.y, 0.0f, 1e-4f);
        world.GetInput().PushUp(1, {size.x * 0.5f, size.y * 0.5f});
        world.Step(1.0 / 60.0);
        // Checked after the release, and the tap must count exactly once.
        EXPECT_EQ(presses, before + 1) << size.x << "x" << size.y;
        // The button is 200x100 around the centre. On 1080x2400 it covers y 1150 to 1250, so 960
        // misses; on 1920x1080 it covers x 860 to 1060, so 540 misses. Only 1080x1920 still has
        // its centre at that point.
        EXPECT_EQ(world.HitTest({540.0f, 960.0f}) == button, size.x == 1080.0f && size.y == 1920.0f)
            << size.x << "x" << size.y;
    }
}

// A renderer that records the canvas it was asked to draw on.
class CanvasRecorder : public NullRenderer {
public:
    // The size is read as the frame begins, so the world must have handed its canvas to the
    // renderer by then.
    void BeginFrame(Color clear) override {
        NullRenderer::BeginFrame(clear);
        drawnOn.push_back(CanvasSize());
    }
    std::vector<Vec2> drawnOn;
};

TEST_F(CanvasSizeTest, TheWorldDrawsOnItsCanvasAndANewSizeRedrawsTheWholeFrame) {
    CanvasRecorder renderer;
    world.Draw(renderer);
    // Drawing settles the pending redraw. This has to hold first, or the check after the resize
    // would prove nothing about the resize.
    EXPECT_FALSE(world.NeedsRedraw());
    world.SetCanvasSize({1440.0f, 1080.0f});
    EXPECT_TRUE(world.NeedsRedraw());
    world.Draw(renderer);
    // One entry per Draw call. The assertion also guards the two indexed reads below.
    ASSERT_EQ(renderer.drawnOn.size(), 2u);
    EXPECT_EQ(renderer.drawnOn[0], DEFAULT_CANVAS_SIZE);
    EXPECT_EQ(renderer.drawnOn[1], (Vec2{1440.0f, 1080.0f}));
}

}  // namespace
