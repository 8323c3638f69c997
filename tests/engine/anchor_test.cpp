// Screens laid out for the design canvas on canvases of other shapes: the root over the whole
// canvas (scaled down where the design column is taller than the canvas), edges kept by anchored
// controls, walls covering, and a round trip back to the design size that puts everything back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/anchor.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Resizes the canvas under one laid-out screen and measures where its objects end up. The
// fixture's root carries a CanvasFit, and its children are placed in design pixels from the centre
// with y up, while the measured canvas rectangles run from the top left with y down. Each measured
// rectangle is read after a frame has run on the new size or insets, because that is when the
// layout must be in place. Expected distances are the design distances times the scale read back
// from the fit.
class AnchorTest : public ::testing::Test {
protected:
    AnchorTest() : resources(std::filesystem::temp_directory_path()), world(resources, audio) {
        world.RegisterScene(0, "A", [this](World& w) {
            root = w.CreateObject("root");
            root->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1.0f};
            root->size = DEFAULT_CANVAS_SIZE;
            fit = root->AddComponent<CanvasFit>();
            backdrop = Child("backdrop", {0, 0}, DEFAULT_CANVAS_SIZE);  // a plain colour: fills
            // The top edge lies at 860 + 60 = 920 above the centre. The design canvas reaches 960,
            // so the bar starts 40 pixels from the top.
            topBar = Child("topBar", {-400.0f, 860.0f}, {200.0f, 120.0f});
            // The lower edge lies at -880 - 50 = -930, which is 30 pixels from the bottom.
            bottomBar = Child("bottomBar", {300.0f, -880.0f}, {300.0f, 100.0f});
            middle = Child("middle", {0.0f, 100.0f}, {600.0f, 600.0f});
            pinned = Child("pinned", {200.0f, 900.0f}, {100.0f, 100.0f});
            // The bars above have no such call, so their edge has to follow from where they are
            // placed. This one is pinned explicitly, 290 pixels from the right and 10 from the
            // top.
            AnchorTo(pinned, ANCHOR_TOP_RIGHT);
        });
        world.LoadSceneNow(0);
        world.Step(1.0 / 60.0);
    }
    Object* Child(const char* name, Vec2 at, Vec2 size) {
        Object* o = root->CreateChild(name);
        o->localPosition = {at.x, at.y, 0.0f};
        o->size = size;
        o->AddComponent<Image>();
        return o;
    }
    // Distances in canvas pixels of an object's rectangle to the canvas's top and bottom edges.
    float ToTop(Object* o) const { return world.CanvasRect(*o).y; }
    // Canvas y grows downwards, so the lower edge is y + h and the gap is what remains of the
    // canvas height.
    float ToBottom(Object* o) const {
        const Rect r = world.CanvasRect(*o);
        return world.CanvasSize().y - (r.y + r.h);
    }
    Resources resources;
    SilentAudioDevice audio;
    World world;
    Object* root = nullptr;
    CanvasFit* fit = nullptr;
    Object *backdrop = nullptr, *topBar = nullptr, *bottomBar = nullptr, *middle = nullptr, *pinned = nullptr;
};

TEST_F(AnchorTest, TheRootCoversEveryCanvasAndScalesOnlyWhereTheColumnIsTaller) {
    struct Case {
        Vec2 canvas;
        float scale;
    };
    // The scale is the canvas height over 1920, but at most 1: 1440 / 1920 = 0.75 and 1080 / 1920
    // = 0.5625. Width plays no part, so both canvases 1080 high share a scale, and a height of
    // 2400 stays at 1.
    const Case cases[] = {{{1080, 1920}, 1.0f}, {{1080, 2400}, 1.0f}, {{1080, 1440}, 0.75f},
                          {{1920, 1080}, 0.5625f}, {{1440, 1080}, 0.5625f}};
    for (const Case& c : cases) {
        world.SetCanvasSize(c.canvas);
        world.Step(1.0 / 60.0);
        EXPECT_FLOAT_EQ(fit->Scale(), c.scale) << c.canvas.x << "x" << c.canvas.y;
        // Even at a scale of 0.5625 the root has to reach all four edges; shrinking the column
        // must not leave borders.
        const Rect r = world.CanvasRect(*root);
        EXPECT_NEAR(r.x, 0.0f, 0.01f);
        EXPECT_NEAR(r.y, 0.0f, 0.01f);
        EXPECT_NEAR(r.w, c.canvas.x, 0.05f);
        EXPECT_NEAR(r.h, c.canvas.y, 0.05f);
        const Rect b = world.CanvasRect(*backdrop);
        EXPECT_NEAR(b.w, c.canvas.x, 0.05f) << "the backdrop fills the canvas";
        EXPECT_NEAR(b.h, c.canvas.y, 0.05f);
    }
}

TEST_F(AnchorTest, ControlsKeepTheirEdgeAndComeBackToTheirDesignPlace) {
    // Taken at the design size, before any resize: 40 and 30 pixels. The loop multiplies them by
    // the scale.
    const float top = ToTop(topBar), bottom = ToBottom(bottomBar);
    const Rect middleAt = world.CanvasRect(*middle);
    const Rect pinnedAt = world.CanvasRect(*pinned);
    for (const Vec2 canvas : {Vec2{1080, 2400}, Vec2{1080, 2640}, Vec2{1080, 1440}, Vec2{1920, 1080}}) {
        world.SetCanvasSize(canvas);
        world.Step(1.0 / 60.0);
        const float s = fit->Scale();
        // At 1080x2400 the scale is 1 and the gap stays 40 although the canvas grew by 480. At
        // 1080x1440 it becomes 40 * 0.75 = 30.
        EXPECT_NEAR(ToTop(topBar), top * s, 0.05f) << canvas.x << "x" << canvas.y;
        EXPECT_NEAR(ToBottom(bottomBar), bottom * s, 0.05f) << canvas.x << "x" << canvas.y;
        // The centre keeps to the centre; the top-right pin to that corner.
        const Rect m = world.CanvasRect(*middle);
        EXPECT_NEAR(m.x + m.w * 0.5f, canvas.x * 0.5f, 0.05f);
        // The object sits 100 above the centre, which is a subtraction with y down: on a height of
        // 1440 its centre is at 720 - 75 = 645.
        EXPECT_NEAR(m.y + m.h * 0.5f, canvas.y * 0.5f - 100.0f * s, 0.05f);
        const Rect p = world.CanvasRect(*pinned);
        EXPECT_NEAR(canvas.x - (p.x + p.w), (DEFAULT_CANVAS_SIZE.x - (pinnedAt.x + pinnedAt.w)) * s, 0.05f);
        EXPECT_NEAR(p.y, pinnedAt.y * s, 0.05f);
    }
    // Going back after four other shapes shows that repeated layouts do not add up to a drift.
    world.SetCanvasSize(DEFAULT_CANVAS_SIZE);
    world.Step(1.0 / 60.0);
    EXPECT_NEAR(ToTop(topBar), top, 0.01f);
    EXPECT_NEAR(ToBottom(bottomBar), bottom, 0.01f);
    const Rect m = world.CanvasRect(*middle);
    EXPECT_NEAR(m.x, middleAt.x, 0.01f);
    EXPECT_NEAR(m.y, middleAt.y, 0.01f);
    EXPECT_NEAR(m.w, middleAt.w, 0.01f) << "only stretched objects change size";
}

TEST_F(AnchorTest, AWallCoversAtItsOwnShapeAndALateDialogLandsInPlace) {
    Object* wall = root->CreateChild("wall");
    wall->size = DEFAULT_CANVAS_SIZE;
    // The backdrop may take the shape of the canvas, but a covering wall keeps its own and runs
    // over the edges instead. On 1920x1080 it has to be 1920 wide and so about 3413 high, which is
    // why the checks below are bounds and not equalities.
    CoverParent(wall);
    for (const Vec2 canvas : {Vec2{1080, 2400}, Vec2{1920, 1080}, Vec2{1080, 1440}}) {
        world.SetCanvasSize(canvas);
        world.Step(1.0 / 60.0);
        const Rect w = world.CanvasRect(*wall);
        EXPECT_LE(w.x, 0.01f);
        EXPECT_LE(w.y, 0.01f);
        EXPECT_GE(w.x + w.w, canvas.x - 0.01f);
        EXPECT_GE(w.y + w.h, canvas.y - 0.01f);
        EXPECT_NEAR(w.w / w.h, DEFAULT_CANVAS_SIZE.x / DEFAULT_CANVAS_SIZE.y, 1e-3f) << "a wall is never squeezed";
    }
    // A dialog's button written for the design canvas into a screen that is already tall.
    world.SetCanvasSize({1080, 2400});
    world.Step(1.0 / 60.0);
    // Given the same design y as bottomBar. Left where it was written, its lower edge would be
    // 1200 - 930 = 270 pixels from the bottom of this canvas instead of 30.
    Object* late = Child("late", {0.0f, -880.0f}, {300.0f, 100.0f});
    world.Step(1.0 / 60.0);
    EXPECT_NEAR(ToBottom(late), ToBottom(bottomBar), 0.05f) << "at the bottom edge, as drawn";
}

// A notch and a home bar: the controls keep clear of them, the backdrop and the wall still reach
// under them, and insets that are no insets are cleaned.
TEST_F(AnchorTest, ControlsKeepClearOfTheSafeInsetsWhileBackgroundsReachUnderThem) {
    Object* wall = root->CreateChild("wall");
    wall->size = DEFAULT_CANVAS_SIZE;
    CoverParent(wall);
    const float top = ToTop(topBar), bottom = ToBottom(bottomBar);
    for (const Vec2 canvas : {Vec2{1080, 2400}, Vec2{2400, 1080}}) {
        world.SetCanvasSize(canvas);
        // The order is left, top, right, bottom, as the checks below show: 110 is added at the top
        // and 70 at the bottom, both unscaled.
        world.SetSafeInsets({40.0f, 110.0f, 30.0f, 70.0f});
        world.Step(1.0 / 60.0);
        const float s = fit->Scale();
        EXPECT_NEAR(ToTop(topBar), 110.0f + top * s, 0.05f) << canvas.x;
        EXPECT_NEAR(ToBottom(bottomBar), 70.0f + bottom * s, 0.05f) << canvas.x;
        const Rect m = world.CanvasRect(*middle);
        // The safe width is 1080 - 40 - 30 = 1010, so the middle lies at 40 + 505 = 545, five
        // pixels right of the canvas centre.
        EXPECT_NEAR(m.x + m.w * 0.5f, 40.0f + (canvas.x - 70.0f) * 0.5f, 0.05f) << "centred in the safe area";
        for (Object* under : {backdrop, wall}) {
            const Rect r = world.CanvasRect(*under);
            EXPECT_LE(r.x, 0.05f) << under->Name();
            EXPECT_LE(r.y, 0.05f) << under->Name();
            EXPECT_GE(r.x + r.w, canvas.x - 0.05f) << under->Name();
            EXPECT_GE(r.y + r.h, canvas.y - 0.05f) << under->Name();
        }
        // Cleared before the next resize, so each pass starts without insets.
        world.SetSafeInsets({});
    }
    // The canvas is still 2400 wide here, so the huge right inset is cut to 800, while the NaN and
    // the negative value become 0. The result is read without a frame.
    world.SetSafeInsets({std::nanf(""), -5.0f, 1e9f, 0.0f});
    const Insets clean = world.SafeInsets();
    EXPECT_EQ(clean.left, 0.0f);
    EXPECT_EQ(clean.top, 0.0f);
    EXPECT_FLOAT_EQ(clean.right, world.CanvasSize().x / 3.0f) << "at most a third of the side";
}

}  // namespace
