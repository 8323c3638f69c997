// Partial redraws: with a renderer that keeps its last frame, a frame draws again only the area of
// what changed (old and new places), and the whole frame whenever a part-redraw could leave
// something stale (objects come or go, the focus ring moves, a backend asks, most of the screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/audio.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Keeps (pretends to keep) its frames and records how each one began.
class KeepingRenderer : public NullRenderer {
public:
    // No frame has been begun before the first draw, so there is nothing to draw a part over and
    // that draw must be whole even with keeps set.
    bool KeepsLastFrame() const override { return keeps && frames > 0; }
    void BeginFrame(Color clear) override {
        NullRenderer::BeginFrame(clear);
        areas.push_back(std::nullopt);
    }
    void BeginPartialFrame(Color clear, const Rect& area) override {
        // The qualified call goes straight to the base's BeginFrame and not to the override above,
        // so a partial frame adds one entry, its area, and no null entry with it.
        NullRenderer::BeginFrame(clear);
        areas.push_back(area);
    }
    bool keeps = true;
    std::vector<std::optional<Rect>> areas;  // null: a whole frame
};

// Shared edges count as covered, so a rect covers itself. An area as large as the canvas would
// pass too, which is why tests that care about a small area also bound its width, height or
// surface.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

class RedrawAreaTest : public ::testing::Test {
protected:
    // The scene is loaded in the body, not in the initialiser list: the builder writes box, label,
    // window and inside, whose nullptr initialisers run after world is constructed and would wipe
    // pointers set earlier.
    RedrawAreaTest() : resources(std::filesystem::temp_directory_path()), world(resources, audio) {
        world.RegisterScene(0, "A", [this](World& w) {
            Object* root = w.CreateObject("root");
            root->localScale = {1.0f / PIXELS_PER_UNIT, 1.0f / PIXELS_PER_UNIT, 1.0f};  // local units are canvas pixels
            Object* back = root->CreateChild("back");
            back->size = {DEFAULT_CANVAS_SIZE.x, DEFAULT_CANVAS_SIZE.y};
            back->AddComponent<Image>()->color = Color::Hex(0x203040);
            box = root->CreateChild("box");
            box->size = {100.0f, 100.0f};
            // Local positions count from the canvas centre (540, 960) with y running the other
            // way. Here the centre lands at x 540 - 300 = 240 and y 960 - 500 = 460, and half of
            // 100 on each side gives the rect.
            box->localPosition = {-300.0f, 500.0f, 0.0f};  // canvas (190..290, 410..510)
            box->AddComponent<Image>()->color = Color::Hex(0xFF0000);
            Object* clock = root->CreateChild("clock");
            clock->size = {300.0f, 80.0f};
            clock->localPosition = {200.0f, -700.0f, 0.0f};  // canvas (590..890, 1620..1700)
            label = clock->AddComponent<Label>();
            label->text = "00:10";
            label->fontSize = 40;
            label->font = &font;
            window = root->CreateChild("window");
            window->size = {200.0f, 200.0f};
            window->localPosition = {300.0f, 500.0f, 0.0f};  // canvas (740..940, 360..560)
            window->AddComponent<Mask>();
            inside = window->CreateChild("inside");
            // Three times as wide and high as its parent, so unclipped it would span 540..1140 by
            // 160..760; only the mask narrows it to the window's rect.
            inside->size = {600.0f, 600.0f};
            inside->AddComponent<Image>()->color = Color::Hex(0x00FF00);
        });
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(world.LoadSceneNow(0));
        world.SetTextMeasurer(&renderer);
        // Uses up the whole first frame, so each test starts with one entry in areas and a frame
        // to draw over.
        Frame();
    }
    // A step that leaves nothing to redraw adds no entry, and Last() then still returns the area
    // of an earlier frame.
    void Frame() {
        world.Step(1.0 / 60.0);
        if (world.NeedsRedraw()) world.Draw(renderer);
    }
    const std::optional<Rect>& Last() const { return renderer.areas.back(); }

    // Labels point at this font, so it is declared before world and outlives it.
    Font font{"_Fonts/eng", "x.ttf"};
    Resources resources;
    SilentAudioDevice audio;
    World world;
    KeepingRenderer renderer;
    Object* box = nullptr;
    Label* label = nullptr;
    Object* window = nullptr;
    Object* inside = nullptr;
};

TEST_F(RedrawAreaTest, AChangeRedrawsItsOldAndNewPlacesOnly) {
    ASSERT_EQ(renderer.areas.size(), 1u);
    EXPECT_FALSE(renderer.areas[0]) << "the first frame is whole";

    box->localPosition.x += 50.0f;  // canvas (240..340, 410..510)
    Frame();
    ASSERT_EQ(renderer.areas.size(), 2u);
    ASSERT_TRUE(Last());
    EXPECT_TRUE(Covers(*Last(), {190.0f, 410.0f, 150.0f, 100.0f})) << "the old and the new place";
    // The union of 190..290 and 240..340 is 150 wide and 100 high; the limits leave 20 pixels of
    // slack for a margin.
    EXPECT_LT(Last()->w, 170.0f);
    EXPECT_LT(Last()->h, 120.0f);

    label->text = "00:09";
    Frame();
    ASSERT_TRUE(Last());
    EXPECT_TRUE(Covers(*Last(), {590.0f, 1620.0f, 300.0f, 80.0f})) << "the label's box";
    // 5% of the canvas is 103,680 square pixels, against 24,000 for the label's 300 x 80 box.
    EXPECT_LT(Last()->w * Last()->h, 0.05f * DEFAULT_CANVAS_SIZE.x * DEFAULT_CANVAS_SIZE.y);

    box->GetComponent<Image>()->color = Color::Hex(0x0000FF);
    label->color = Color::Hex(0xFFFF00);
    Frame();
    ASSERT_TRUE(Last());
    EXPECT_TRUE(Covers(*Last(), {240.0f, 410.0f, 100.0f, 100.0f}));
    // Box and label together span 240..890 by 410..1700, about 40% of the canvas, and that is
    // still drawn as a part.
    EXPECT_TRUE(Covers(*Last(), {590.0f, 1620.0f, 300.0f, 80.0f})) << "two changes, one area over both";

    // Nothing changed: nothing drawn.
    const size_t drawn = renderer.areas.size();
    Frame();
    EXPECT_EQ(renderer.areas.size(), drawn);
}

TEST_F(RedrawAreaTest, WhatAMaskHidesIsNotRedrawnAndMovingTheMaskMovesTheClip) {
    inside->GetComponent<Image>()->color = Color::Hex(0x00FFFF);
    Frame();
    ASSERT_TRUE(Last());
    EXPECT_TRUE(Covers(*Last(), {740.0f, 360.0f, 200.0f, 200.0f}));
    EXPECT_LT(Last()->w, 220.0f) << "the 600 px picture shows only through its 200 px window";

    // The window's rect goes from 360..560 to 460..660, so an area 200 high, taken from the old
    // clip alone, would fail the check below.
    window->localPosition.y -= 100.0f;  // the window moves, its picture stays: the clip changed
    Frame();
    ASSERT_TRUE(Last());
    EXPECT_TRUE(Covers(*Last(), {740.0f, 360.0f, 200.0f, 250.0f}));
}

TEST_F(RedrawAreaTest, ALabelWhoseBlockSizeChangesIsRedrawnToo) {
    Object* other = label->GetObject().Parent()->CreateChild("other");
    other->size = {300.0f, 80.0f};
    other->localPosition = {-200.0f, -700.0f, 0.0f};  // canvas (190..490, 1620..1700)
    Label* second = other->AddComponent<Label>();
    second->text = "ok";
    second->fontSize = 40;
    second->font = &font;
    ShareOneSize({label, second});
    Frame();
    EXPECT_FALSE(Last()) << "an object came";
    const int before = world.LabelLayout(*second).fontSize;
    label->text = "a far longer text that needs a smaller size";
    Frame();
    // Without this shrink the second label would look the same and the area check below would
    // prove nothing. Its own text never changes, and the changed label's box starts only at x 590.
    ASSERT_LT(world.LabelLayout(*second).fontSize, before);
    ASSERT_TRUE(Last());
    EXPECT_TRUE(Covers(*Last(), {190.0f, 1620.0f, 300.0f, 80.0f})) << "the other member shrank with it";
}

TEST_F(RedrawAreaTest, TheWholeFrameIsDrawnWhenAPartCouldLeaveSomethingStale) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases share one world and run in order, each undo relying on the change before it.
    // Shrinking the box back is a whole frame as well, since its old, screen-filling place has to
    // be redrawn.
    const Case cases[] = {
        {"an object hidden", [&] { box->SetActive(false); }},
        {"an object shown again", [&] { box->SetActive(true); }},
        {"an object faded out", [&] { box->opacity = 0.0f; }},
        {"an object faded in", [&] { box->opacity = 1.0f; }},
        {"an object added", [&] { box->CreateChild("new")->AddComponent<Image>(); }},
        {"the order changed", [&] { box->SetParent(box->Parent(), 0); }},
        {"the background", [&] { world.background = Color::Hex(0x112233); }},
        {"most of the screen", [&] { box->size = {3000.0f, 4000.0f}; }},
        {"back to its size", [&] { box->size = {100.0f, 100.0f}; }},
        {"a backend asked", [&] { world.SetNeedsRedraw(); }},
    };
    for (const Case& c : cases) {
        c.change();
        Frame();
        ASSERT_FALSE(renderer.areas.empty());
        EXPECT_FALSE(Last()) << c.what;
        // Shows that a whole frame is not followed by more of them. It also leaves a partial entry
        // last, so a later case whose change drew nothing would fail its check.
        label->text = label->text == "00:10" ? "00:09" : "00:10";  // a small change in between: that one is partial
        Frame();
        EXPECT_TRUE(Last()) << "after " << c.what;
    }
}

TEST_F(RedrawAreaTest, ARendererThatKeepsNoFrameAlwaysDrawsWhole) {
    // Moves of 10 pixels would be partial with keeps on, so the renderer's answer alone makes
    // these frames whole.
    renderer.keeps = false;
    for (int i = 0; i < 3; ++i) {
        box->localPosition.x += 10.0f;
        Frame();
        EXPECT_FALSE(Last());
    }
}

// A scene that comes without the curtain: the scene before stays on screen until a draw has all
// of the new scene's pictures, or for HOLD_LAST_SCENE_SECONDS at the most; never for the first
// scene, nor when no backend reports pictures.
TEST_F(RedrawAreaTest, ANewSceneHoldsTheLastOneUntilItsPicturesAreThereAndNoLonger) {
    world.RegisterScene(1, "B", [](World& w) { w.CreateObject("b"); });
    EXPECT_FALSE(world.HoldsLastScene()) << "the first scene: nothing was shown before";
    ASSERT_TRUE(world.LoadScene(1));
    Frame();
    EXPECT_FALSE(world.HoldsLastScene()) << "no backend reports pictures (headless runs, tests)";

    // Even a count of 0 tells the world that a backend reports pictures; from here on a scene
    // change holds the last scene.
    world.ReportPicturesWaiting(0);
    ASSERT_TRUE(world.LoadScene(0));
    Frame();
    ASSERT_TRUE(world.HoldsLastScene());
    world.ReportPicturesWaiting(2);
    Frame();
    EXPECT_TRUE(world.HoldsLastScene()) << "two pictures still on their way";
    // The hold ends with the report itself, with no further step or draw.
    world.ReportPicturesWaiting(0);
    EXPECT_FALSE(world.HoldsLastScene()) << "all there: shown";

    ASSERT_TRUE(world.LoadScene(1));
    Frame();
    ASSERT_TRUE(world.HoldsLastScene());
    int frames = 0;
    // The cap of 120 frames, two seconds, turns a hold that never ends into a failed check instead
    // of an endless loop.
    while (world.HoldsLastScene() && frames < 120) {
        // One picture stays outstanding in each frame, so only the time bound can end the hold.
        world.ReportPicturesWaiting(1);
        Frame();
        ++frames;
    }
    EXPECT_FALSE(world.HoldsLastScene()) << "a picture that never lands holds no longer than the bound";
    // The Frame after LoadScene has already stepped once before counting starts, and the hold can
    // end only on a step, hence two frames of tolerance.
    EXPECT_NEAR(frames / 60.0, World::HOLD_LAST_SCENE_SECONDS, 2.0 / 60.0);
}

}  // namespace
