// Tests of the SDL renderer on a software renderer over a surface: letterbox, pictures, tints,
// nine-slice, clips, text and bad files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/sdl/sdl_renderer.h"
#include "sdl/support/sdl_test_files.h"
#include "sdl/support/surface_renderer.h"

namespace {

using engine::Color;
using engine::Rect;
using sdltest::PixelAt;
using sdltest::Rgba;
using sdltest::SurfaceRenderer;

// The tests that need this font check that the file exists and skip themselves when it does not,
// so a machine without the font package reports skips instead of failures.
const char* LATO = "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
// Frames are cleared to black in most tests here, so a pixel equal to this one counts as
// untouched. Alpha is part of the value: a cleared pixel is opaque.
const Rgba BLACK{0, 0, 0, 255};


// Alpha is not compared, so callers may leave it out of the expected colour. The tolerance is per
// channel: with 2, an expected 128 accepts 126 to 130. The label tells apart the cases that share
// one loop.
void ExpectNear(Rgba actual, Rgba expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// ---------------------------------------------------------------- letterbox

struct LetterboxCase {
    const char* name;
    int outW, outH;
    float scale;
    // The expected viewport in whole output pixels. The offsets of the transform are checked
    // against vx and vy too, so the rounded and the float form may not drift apart.
    int vx, vy, vw, vh;
};

// The scale is the smaller of outW / 1080 and outH / 1920. For 1920x1080 that is min(1.78, 0.5625)
// = 0.5625, the width is 607.5 rounded to 608, and the left bar is (1920 - 608) / 2 = 656. For
// 1000x1920 the height is 1777.8 rounded to 1778, leaving 71 above. A 1x1 output still gets a
// viewport of one pixel, while a zero or negative side gives zeros throughout.
TEST(SdlLetterbox, ScalesAndCentresTheCanvas) {
    const LetterboxCase cases[] = {
        {"exact fit", 1080, 1920, 1.0f, 0, 0, 1080, 1920},
        {"half size", 540, 960, 0.5f, 0, 0, 540, 960},
        {"taller phone", 1080, 2400, 1.0f, 0, 240, 1080, 1920},
        {"landscape desktop", 1920, 1080, 0.5625f, 656, 0, 608, 1080},
        {"wide portrait", 1000, 1920, 1000.0f / 1080.0f, 0, 71, 1000, 1778},
        {"tiny", 1, 1, 1.0f / 1920.0f, 0, 0, 1, 1},
        {"empty", 0, 0, 0.0f, 0, 0, 0, 0},
        {"negative", -5, 100, 0.0f, 0, 0, 0, 0},
    };
    for (const LetterboxCase& c : cases) {
        // A static call: the geometry is worked out from the two sizes alone, so the empty and
        // negative cases need no surface of that size.
        const LetterboxTransform t = SdlRenderer::ComputeLetterbox(c.outW, c.outH);
        EXPECT_FLOAT_EQ(t.scale, c.scale) << c.name;
        EXPECT_EQ(t.viewportX, c.vx) << c.name;
        EXPECT_EQ(t.viewportY, c.vy) << c.name;
        EXPECT_EQ(t.viewportW, c.vw) << c.name;
        EXPECT_EQ(t.viewportH, c.vh) << c.name;
        EXPECT_FLOAT_EQ(t.offsetX, static_cast<float>(c.vx)) << c.name;
        EXPECT_FLOAT_EQ(t.offsetY, static_cast<float>(c.vy)) << c.name;
    }
}

// A canvas of the output's shape (what the backends give it) fills the output: no bars.
TEST(SdlLetterbox, ACanvasOfTheOutputsShapeFillsIt) {
    const struct {
        int outW, outH;
    } cases[] = {{1080, 2400}, {1920, 1080}, {1536, 2048}, {390, 844}, {3840, 2160}};
    for (const auto& c : cases) {
        const engine::Vec2 canvas = engine::CanvasSizeFor(static_cast<float>(c.outW), static_cast<float>(c.outH));
        const LetterboxTransform t = SdlRenderer::ComputeLetterbox(c.outW, c.outH, canvas);
        EXPECT_EQ(t.viewportX, 0) << c.outW << "x" << c.outH;
        EXPECT_EQ(t.viewportY, 0) << c.outW << "x" << c.outH;
        EXPECT_EQ(t.viewportW, c.outW) << c.outW << "x" << c.outH;
        EXPECT_EQ(t.viewportH, c.outH) << c.outW << "x" << c.outH;
        EXPECT_FLOAT_EQ(t.scale, c.outW / canvas.x) << c.outW << "x" << c.outH;
    }
}

TEST(SdlLetterbox, OutputPointsMapBackToTheCanvas) {
    SurfaceRenderer out(1920, 1080);
    // Ok must hold before the renderer is used, so this is an ASSERT that ends the test here
    // instead of running on with an unusable renderer.
    ASSERT_TRUE(out.Ok());
    // 656 is the left edge of the viewport for this output, so it maps to canvas x 0.
    const engine::Vec2 topLeft = out.renderer->OutputToCanvas(656, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 0.0f);
    // The tolerance of one covers the rounded bar: (960 - 656) / 0.5625 is 540.4, not 540, because
    // the width 607.5 became 608.
    const engine::Vec2 centre = out.renderer->OutputToCanvas(960, 540);
    EXPECT_NEAR(centre.x, 540.0f, 1.0f);
    EXPECT_NEAR(centre.y, 960.0f, 1.0f);
    // (100 - 656) / 0.5625 is about -988. The result is not clamped to the canvas, so a caller can
    // tell a touch on a bar from one on the canvas edge.
    const engine::Vec2 inBar = out.renderer->OutputToCanvas(100, 540);
    EXPECT_LT(inBar.x, 0.0f);  // the bars lie outside the canvas
    // The two mappings must be inverses. Output (1234, 777) becomes canvas (1027.6, 1381.3) and
    // has to come back within a hundredth of a pixel, which rounding in either direction would
    // break.
    const engine::Vec2 back = out.renderer->CanvasToOutput(out.renderer->OutputToCanvas(1234, 777));
    EXPECT_NEAR(back.x, 1234.0f, 0.01f);
    EXPECT_NEAR(back.y, 777.0f, 0.01f);
}

TEST(SdlLetterbox, BarsKeepTheirColourWhateverIsDrawn) {
    SurfaceRenderer out(1920, 1080);
    ASSERT_TRUE(out.Ok());
    out.renderer->barColor = Color::Hex(0x202020);
    out.renderer->BeginFrame(Color::Hex(0xFF0000));
    // Unclipped, this would cover both bars: its left edge lies at -2000 * 0.5625 + 656 = -469 and
    // its right edge at 2906, past the 1920 pixel output.
    out.renderer->DrawRect({-2000, -2000, 6000, 6000}, Color::Hex(0x00FF00));  // far beyond the canvas
    out.renderer->EndFrame();
    ExpectNear(out.At(10, 540), {0x20, 0x20, 0x20}, 1, "left bar");
    ExpectNear(out.At(1910, 540), {0x20, 0x20, 0x20}, 1, "right bar");
    ExpectNear(out.At(960, 540), {0, 255, 0}, 1, "canvas");
}

// ---------------------------------------------------------------- pictures

class SdlPictureTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture object for each test, so files written by one test
    // are not seen by another, even under the same name.
    sdltest::TempFolder folder;
};

struct TintCase {
    const char* name;
    Color tint;
    // The tint multiplies the white picture, then its alpha blends the result over black: green at
    // alpha 0.5 gives 255 * 0.5, about 128.
    Rgba expected;  // over a black canvas
};

TEST_F(SdlPictureTest, PictureLandsOnItsOutputPixelsTinted) {
    const auto file = folder / "white.png";
    // A plain white file makes the tint the only source of colour, so a wrong pixel points at the
    // tint or the placement and not at the decoding.
    ASSERT_TRUE(sdltest::WritePng(file, 8, 8, [](int, int) { return Rgba{255, 255, 255, 255}; }));
    const engine::Picture picture("test/white", file, 8, 8);
    const TintCase cases[] = {
        {"opaque orange", {1.0f, 0.5f, 0.0f, 1.0f}, {255, 128, 0}},
        {"half faded green", {0.0f, 1.0f, 0.0f, 0.5f}, {0, 128, 0}},
        {"untinted", Color::White(), {255, 255, 255}},
    };
    SurfaceRenderer out(540, 960);  // scale 0.5
    ASSERT_TRUE(out.Ok());
    for (const TintCase& c : cases) {
        out.renderer->BeginFrame(Color::Black());
        out.renderer->DrawPicture(picture, {100, 200, 200, 100}, c.tint);  // output x 50..150, y 100..150
        out.renderer->EndFrame();
        ExpectNear(out.At(100, 125), c.expected, 2, std::string(c.name) + " centre");
        // The points inside lie one or two pixels from the edge and the points outside two or
        // three, so the check pins down position and size without depending on how the edge pixels
        // themselves are rounded.
        ExpectNear(out.At(51, 101), c.expected, 2, std::string(c.name) + " top-left inside");
        ExpectNear(out.At(148, 148), c.expected, 2, std::string(c.name) + " bottom-right inside");
        EXPECT_EQ(out.At(47, 125), BLACK) << c.name << " left of it";
        EXPECT_EQ(out.At(152, 125), BLACK) << c.name << " right of it";
        EXPECT_EQ(out.At(100, 97), BLACK) << c.name << " above it";
        EXPECT_EQ(out.At(100, 152), BLACK) << c.name << " below it";
    }
    EXPECT_NE(picture.backendData, nullptr);  // the texture is cached on the picture
    // The picture is const, yet drawing fills its backendData and Release empties it again. The
    // release has to come while the renderer is alive.
    out.renderer->Release(picture);
    EXPECT_EQ(picture.backendData, nullptr);
}

// A 30x30 picture: red 10x10 corners, green rims, a blue centre.
Rgba NineSlicePixel(int x, int y) {
    // The rims are pixels 0 to 9 and 20 to 29. This has to agree with the slice of 10 on each side
    // that the tests set, otherwise the colours no longer mark the nine parts.
    const bool rimX = x < 10 || x >= 20;
    const bool rimY = y < 10 || y >= 20;
    if (rimX && rimY) return {255, 0, 0, 255};
    if (rimX || rimY) return {0, 255, 0, 255};
    return {0, 0, 255, 255};
}

TEST_F(SdlPictureTest, NineSliceKeepsCornersUnstretched) {
    const auto file = folder / "panel.png";
    ASSERT_TRUE(sdltest::WritePng(file, 30, 30, NineSlicePixel));
    engine::Picture picture("test/panel", file, 30, 30);
    // Without this the picture is stretched as a whole. The four values are rim widths in pixels
    // of the file.
    picture.slice = {10, 10, 10, 10};
    SurfaceRenderer out(1080, 1920);  // scale 1: canvas pixels are output pixels
    ASSERT_TRUE(out.Ok());
    const Rgba red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    struct Case {
        float sliceScale;
        int rim;  // rim width in output pixels
    };
    // The slice scale multiplies the rim drawn: 10 file pixels become 10 output pixels at scale 1
    // and 20 at scale 2, while the target rectangle stays the same.
    for (const Case c : {Case{1.0f, 10}, Case{2.0f, 20}}) {
        const std::string name = "sliceScale " + std::to_string(c.sliceScale);
        out.renderer->BeginFrame(Color::Black());
        out.renderer->DrawPicture(picture, {100, 100, 300, 200}, Color::White(), c.sliceScale);
        out.renderer->EndFrame();
        const int r = c.rim;
        // A plain stretch would make the corners 100x67 pixels: these points would all be red.
        ExpectNear(out.At(100 + r / 2, 100 + r / 2), red, 4, name + " top-left corner");
        // Three pixels past the rim, far enough from the seam that filtering between red and green
        // does not reach the sample. For r = 10 the point is (113, 105), for r = 20 it is (123,
        // 110).
        ExpectNear(out.At(100 + r + 3, 100 + r / 2), green, 4, name + " top rim just past the corner");
        ExpectNear(out.At(100 + r / 2, 100 + r + 3), green, 4, name + " left rim just below the corner");
        // The rectangle starts at 100 and is 300x200, so its last pixel is (399, 299). Measuring
        // back from there mirrors the checks at the top left.
        ExpectNear(out.At(399 - r / 2, 299 - r / 2), red, 4, name + " bottom-right corner");
        ExpectNear(out.At(399 - r - 3, 299 - r / 2), green, 4, name + " bottom rim");
        ExpectNear(out.At(250, 200), blue, 4, name + " centre");
        ExpectNear(out.At(100 + r + 3, 100 + r + 3), blue, 4, name + " centre near its corner");
        EXPECT_EQ(out.At(98, 200), BLACK) << name;
        EXPECT_EQ(out.At(401, 200), BLACK) << name;
    }
    out.renderer->Release(picture);
}

TEST_F(SdlPictureTest, NineSliceSmallerThanItsRimsShrinksThem) {
    const auto file = folder / "panel.png";
    ASSERT_TRUE(sdltest::WritePng(file, 30, 30, NineSlicePixel));
    engine::Picture picture("test/panel", file, 30, 30);
    picture.slice = {10, 10, 10, 10};
    SurfaceRenderer out(1080, 1920);
    ASSERT_TRUE(out.Ok());
    out.renderer->BeginFrame(Color::Black());
    // The rims want 20 pixels in each direction but only 10 are there. They have to shrink to fit;
    // drawn at full size they would overlap or stick out of the rectangle.
    out.renderer->DrawPicture(picture, {100, 100, 10, 10}, Color::White(), 1.0f);  // rims of 10+10 into 10
    out.renderer->EndFrame();
    // The area is 10x10 pixels, so 100 differing pixels means no gap. The wider 30x30 area below
    // must give the same 100, which rules out any spill.
    EXPECT_EQ(sdltest::CountDifferent(out.surface, 100, 100, 110, 110, BLACK, 0), 100);  // all of it covered
    EXPECT_EQ(sdltest::CountDifferent(out.surface, 90, 90, 120, 120, BLACK, 0), 100);    // and nothing more
    out.renderer->Release(picture);
}

struct BadPictureCase {
    const char* name;
    bool garbage;  // false: no file at all
};

TEST_F(SdlPictureTest, BadPictureFileLogsOnceAndDrawsNothing) {
    for (const BadPictureCase c : {BadPictureCase{"missing", false}, BadPictureCase{"damaged", true}}) {
        // The missing case creates no file, so the load fails on opening; the damaged case has a
        // file whose content cannot be decoded. Both must end the same way.
        const auto file = folder / (std::string(c.name) + ".png");
        if (c.garbage) {
            ASSERT_TRUE(sdltest::WriteGarbage(file));
        }
        const engine::Picture picture(std::string("test/") + c.name, file, 16, 16);
        SurfaceRenderer out(540, 960);
        ASSERT_TRUE(out.Ok());
        // Capturing starts after the renderer is set up, so only messages from the drawing below
        // are counted.
        engine::LogCapture log;
        // Three frames but one log line: the failure has to be remembered, or a bad picture would
        // be retried and logged on each frame.
        for (int frame = 0; frame < 3; ++frame) {
            out.renderer->BeginFrame(Color::Black());
            out.renderer->DrawPicture(picture, {0, 0, 1080, 1920}, Color::White());
            out.renderer->EndFrame();
        }
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
        // The message must carry the name of the picture, so that the log tells which resource is
        // bad.
        EXPECT_TRUE(log.Contains(std::string("test/") + c.name)) << c.name;
        EXPECT_EQ(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK, 0), 0) << c.name;
        out.renderer->Release(picture);
    }
}

// A picture box's stand-in for a missing card picture has no file, and dies with its box, often
// before the renderer: drawing or preparing it leaves no cache slot behind (one would be lost).
TEST_F(SdlPictureTest, AStandInWithoutAFileDrawsNothingAndGetsNoSlot) {
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    out.renderer->SetPrepareAhead(true);
    {
        const engine::Picture standIn("img/Resimler/Hayvan/hayvan07", std::filesystem::path(), 300, 400);
        for (int frame = 0; frame < 2; ++frame) {
            out.renderer->BeginFrame(Color::Black());
            out.renderer->Prepare(standIn, {0, 0, 300, 400});
            out.renderer->DrawPicture(standIn, {0, 0, 1080, 1920}, Color::White());
            out.renderer->EndFrame();
        }
        EXPECT_EQ(standIn.backendData, nullptr);
        EXPECT_EQ(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK, 0), 0);
    }
    out.renderer->BeginFrame(Color::Black());
    out.renderer->EndFrame();
}

TEST_F(SdlPictureTest, ReleaseAllFreesTexturesAndTheyReloadOnTheNextDraw) {
    ASSERT_TRUE(sdltest::WritePng(folder / "dot.png", 4, 4, [](int, int) { return Rgba{0, 0, 255, 255}; }));
    // The resources are needed here because ReleaseAll finds the pictures to release through them,
    // unlike Release, which takes one picture.
    engine::Resources resources(folder.Path());
    const engine::Picture* picture = resources.LoadPicture("dot");
    ASSERT_NE(picture, nullptr);
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawPicture(*picture, {0, 0, 100, 100}, Color::White());
    out.renderer->EndFrame();
    ASSERT_NE(picture->backendData, nullptr);
    out.renderer->ReleaseAll(resources);
    // Only the texture goes. The picture object stays owned by the resources, so the pointer is
    // still valid for the draw that follows.
    EXPECT_EQ(picture->backendData, nullptr);
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawPicture(*picture, {0, 0, 100, 100}, Color::White());
    out.renderer->EndFrame();
    // The picture covers canvas 0 to 100, which is output 0 to 50 at scale 0.5, so (25, 25) is its
    // centre.
    ExpectNear(out.At(25, 25), {0, 0, 255}, 1, "after release");
    out.renderer->ReleaseAll(resources);
}

TEST_F(SdlPictureTest, PictureStillDrawsAfterTheRendererThatCachedItIsGone) {
    ASSERT_TRUE(sdltest::WritePng(folder / "dot.png", 4, 4, [](int, int) { return Rgba{0, 255, 0, 255}; }));
    engine::Resources resources(folder.Path());
    const engine::Picture* picture = resources.LoadPicture("dot");
    ASSERT_NE(picture, nullptr);
    {
        // This renderer ends with the block without releasing the picture first, while the picture
        // itself lives on. What it cached must not be used by the renderers below, since an SDL
        // texture does not outlive its renderer.
        SurfaceRenderer first(540, 960);
        ASSERT_TRUE(first.Ok());
        first.renderer->BeginFrame(Color::Black());
        first.renderer->DrawPicture(*picture, {0, 0, 100, 100}, Color::White());
        first.renderer->EndFrame();
    }
    SurfaceRenderer second(540, 960);
    ASSERT_TRUE(second.Ok());
    SurfaceRenderer third(540, 960);  // alive at the same time as the second
    ASSERT_TRUE(third.Ok());
    // Both renderers draw the same picture while both are alive, so a texture cached for the
    // second must not be handed to the third: an SDL texture works only with the renderer that
    // made it.
    for (SurfaceRenderer* out : {&second, &third}) {
        out->renderer->BeginFrame(Color::Black());
        out->renderer->DrawPicture(*picture, {0, 0, 100, 100}, Color::White());
        out->renderer->EndFrame();
        ExpectNear(out->At(25, 25), {0, 255, 0}, 1, "a later renderer");
    }
    // Both renderers have drawn the picture, so both release it. Once the last has done so,
    // nothing may remain on the picture.
    second.renderer->ReleaseAll(resources);
    third.renderer->ReleaseAll(resources);
    EXPECT_EQ(picture->backendData, nullptr);
}

// ---------------------------------------------------------------- rectangles and clips

TEST(SdlClip, NestedClipsIntersectAndPopRestores) {
    SurfaceRenderer out(540, 960);  // scale 0.5
    ASSERT_TRUE(out.Ok());
    const Rgba white{255, 255, 255};
    out.renderer->BeginFrame(Color::Black());
    out.renderer->PushClip({0, 0, 540, 960});      // output 0..270 x 0..480
    out.renderer->PushClip({270, 200, 540, 1720}); // with the one below: output 135..270 x 100..480
    out.renderer->DrawRect({0, 0, 1080, 1920}, Color::White());
    // The frame ends with two clips still pushed. They must not leak into the next frame: there
    // the blue rectangle would be cut off by them once that frame's own two clips are popped.
    out.renderer->EndFrame();
    ExpectNear(out.At(200, 300), white, 0, "inside both");
    EXPECT_EQ(out.At(100, 300), BLACK) << "inside the outer clip only";
    EXPECT_EQ(out.At(300, 300), BLACK) << "inside the inner clip only";
    EXPECT_EQ(out.At(200, 90), BLACK) << "above the inner clip";
    // The overlap is 270 - 135 = 135 wide and 480 - 100 = 380 high. The exact count catches a clip
    // that is off by a single row or column, which the samples above would miss.
    EXPECT_EQ(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK, 0), 135 * 380);

    out.renderer->BeginFrame(Color::Black());
    out.renderer->PushClip({0, 0, 540, 960});
    // The outer clip ends at x 540 and this one starts at 600. An empty intersection has to block
    // drawing, and must not be mistaken for having no clip.
    out.renderer->PushClip({600, 0, 100, 100});  // no overlap: nothing at all
    out.renderer->DrawRect({0, 0, 1080, 1920}, Color::White());
    out.renderer->PopClip();
    out.renderer->DrawRect({0, 0, 1080, 1920}, Color::Hex(0xFF0000));  // the outer clip again
    out.renderer->PopClip();
    out.renderer->DrawRect({1000, 1800, 80, 120}, Color::Hex(0x0000FF));  // no clip left
    out.renderer->EndFrame();
    // The count of pixels that differ from white is the whole surface, so none is white. The red
    // below only covers the outer clip, so white that escaped beyond it would still show.
    EXPECT_EQ(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, {255, 255, 255}, 0), 540 * 960);
    ExpectNear(out.At(100, 100), {255, 0, 0}, 0, "outer clip restored");
    EXPECT_EQ(out.At(300, 100), BLACK);
    // The blue rectangle covers output 500 to 540 by 900 to 960, outside the outer clip, so it
    // appears only if both pops have taken effect.
    ExpectNear(out.At(530, 950), {0, 0, 255}, 0, "clip stack empty");
}

TEST(SdlClip, PopWithoutPushLogsOnceAndKeepsDrawing) {
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    engine::LogCapture log;
    out.renderer->BeginFrame(Color::Black());
    out.renderer->PopClip();
    // A second unmatched pop checks that the message comes once and not per call. The stack must
    // stay empty and usable, since the rectangle below still has to fill the canvas.
    out.renderer->PopClip();
    out.renderer->DrawRect({0, 0, 1080, 1920}, Color::White());
    out.renderer->EndFrame();
    EXPECT_EQ(log.Lines().size(), 1u);
    ExpectNear(out.At(270, 480), {255, 255, 255}, 0, "drawn");
}

TEST(SdlRect, HalfTransparentRectBlends) {
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    out.renderer->BeginFrame(Color::Hex(0x0000FF));
    out.renderer->DrawRect({100, 100, 200, 200}, Color::Hex(0xFF0000, 0.5f));
    out.renderer->EndFrame();
    // Half of red over blue is (127.5, 0, 127.5), hence the tolerance of 2 for rounding. The
    // rectangle ends at output 150, so (200, 200) keeps the clear colour exactly.
    ExpectNear(out.At(100, 100), {128, 0, 127}, 2, "blended");
    ExpectNear(out.At(200, 200), {0, 0, 255}, 0, "outside");
}

// ---------------------------------------------------------------- text

class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests built on this fixture
        // need no check of their own for this font.
        if (!std::filesystem::exists(LATO)) GTEST_SKIP() << "Lato is not installed";
    }
    // This member is built before SetUp runs, so the font object exists even where the file does
    // not. As a fixture member it also outlives the renderers that the test bodies create.
    const engine::Font lato{"fonts/lato", LATO};
};

// The bounding box of the pixels that differ from black.
struct Box {
    // The start values are inverted so that the first ink pixel replaces all four through min and
    // max. With no ink x1 stays -1, which callers test before they use the box.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    // Both ends belong to the box, hence the + 1: columns 100 to 109 are 10 wide. The result means
    // nothing for an empty box.
    int Width() const { return x1 - x0 + 1; }
};
Box InkBox(const SDL_Surface* surface) {
    Box box;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Rgba c = PixelAt(surface, x, y);
            // Pixels of 40 or less in each channel count as background, so the faintest smoothed
            // edges of the letters do not widen the box.
            if (c.r > 40 || c.g > 40 || c.b > 40) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
        }
    }
    return box;
}

TEST_F(SdlTextTest, TextDrawsInItsColourAtItsPlaceAndSize) {
    SurfaceRenderer out(540, 960);  // scale 0.5
    ASSERT_TRUE(out.Ok());
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawText(lato, 80, "Memory", {200, 400}, Color::Hex(0xFF3000));
    out.renderer->EndFrame();
    const Box box = InkBox(out.surface);
    ASSERT_GE(box.x1, 0) << "no text drawn";
    // Drawn at output size: its width matches the measured canvas width times the scale.
    const float canvasWidth = out.renderer->TextWidth(lato, 80, "Memory");
    // The measured width may include space beside the letters that carries no ink, so 12 percent
    // of leeway is allowed. Text scaled wrongly by the factor 0.5 would miss this by far.
    EXPECT_NEAR(box.Width(), canvasWidth * 0.5f, canvasWidth * 0.5f * 0.12f);
    EXPECT_GE(box.x0, 100);
    // Canvas x 200 is output 100. The first letter may start up to 6 pixels later, because glyphs
    // have some empty space on their left side.
    EXPECT_LE(box.x0, 106);
    EXPECT_GE(box.y0, 200);
    EXPECT_LE(box.y1, 200 + 0.5f * out.renderer->LineHeight(lato, 80) + 1);
    // The strongest ink has the text colour.
    Rgba strongest;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const Rgba c = out.At(x, y);
            // Smoothed edge pixels are mixtures with black and so darker than the text. Its red is
            // 255, so the pixel with the most red is one that the letter covers fully, or nearly
            // so.
            if (c.r > strongest.r) strongest = c;
        }
    }
    ExpectNear(strongest, {255, 48, 0}, 3, "text colour");
}

TEST_F(SdlTextTest, WidthGrowsWithTheTextAndTheSize) {
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    SdlRenderer& r = *out.renderer;
    const float one = r.TextWidth(lato, 40, "Pair");
    const float two = r.TextWidth(lato, 40, "Pair found");
    const float three = r.TextWidth(lato, 40, "Pair found twice");
    EXPECT_GT(one, 0.0f);
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    // The size doubles, so the width must double within about 5 percent; an exact factor is not
    // expected, since glyph widths may be rounded at each size.
    EXPECT_NEAR(r.TextWidth(lato, 80, "Pair found"), 2.0f * two, 0.1f * two);  // canvas pixels, not output
    EXPECT_EQ(r.TextWidth(lato, 40, ""), 0.0f);
    // The line height is bounded on both sides, between 1 and 1.5 times the font size, because
    // layouts stack lines by it.
    EXPECT_GE(r.LineHeight(lato, 40), 40.0f);
    EXPECT_LE(r.LineHeight(lato, 40), 60.0f);
}

TEST_F(SdlTextTest, EmptyTextDrawsNothing) {
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    engine::LogCapture log;
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawText(lato, 40, "", {100, 100}, Color::White());
    out.renderer->EndFrame();
    EXPECT_EQ(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK, 0), 0);
    // Empty text is ordinary input and not an error, so it must leave the log empty as well as the
    // canvas.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlTextTest, FadingTextReusesOneTextureAndTheCacheStaysBounded) {
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    SdlRenderer& r = *out.renderer;
    r.BeginFrame(Color::Black());
    // The alpha runs from 0 to 0.98 with the string unchanged. One cached entry for 50 draws means
    // alpha is not part of the cache key, so a fade does not render the text anew at each step.
    for (int i = 0; i < 50; ++i) r.DrawText(lato, 30, "Fading", {0, 0}, Color{1, 1, 1, i / 50.0f});
    EXPECT_EQ(r.CachedTextCount(), 1u);
    for (int i = 0; i < 600; ++i) r.DrawText(lato, 30, std::to_string(i) + " pairs", {0, 0}, Color::White());
    // Checked before EndFrame: 600 different strings are drawn in one frame, so the cache has to
    // be trimmed while drawing and cannot wait for the frame to end.
    EXPECT_LE(r.CachedTextCount(), SdlRenderer::TEXT_CACHE_LIMIT);
    r.EndFrame();
    // The first string was evicted; it renders again.
    r.BeginFrame(Color::Black());
    r.DrawText(lato, 30, "Fading", {100, 100}, Color::White());
    r.EndFrame();
    EXPECT_GT(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK), 20);
}

TEST(SdlTextErrors, MissingFontLogsOnceAndDrawsNothing) {
    // This test stands outside the text fixture because it needs no installed font, so it is not
    // skipped with the others.
    const engine::Font missing("fonts/none", "/nonexistent/folder/none.ttf");
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    engine::LogCapture log;
    out.renderer->BeginFrame(Color::Black());
    for (int size : {20, 40, 60}) out.renderer->DrawText(missing, size, "Hello", {10, 10}, Color::White());
    out.renderer->EndFrame();
    EXPECT_EQ(out.renderer->TextWidth(missing, 40, "Hello"), 0.0f);
    EXPECT_GT(out.renderer->LineHeight(missing, 40), 0.0f);  // layouts keep their line spacing
    // Three sizes, a width and a line height all ran into the same missing file. One message means
    // the failure is remembered for the font and not for each size.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("fonts/none"));
    EXPECT_EQ(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK, 0), 0);
}

}  // namespace

namespace {

const char* NASKH = "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf";

// The Arabic fonts lack "-" and "/": those runs come from the fallback font, the rest stays.
TEST_F(SdlTextTest, CharactersTheFontLacksComeFromTheFallbackFont) {
    // The fixture has checked only the Latin font, so the test checks this second one itself.
    if (!std::filesystem::exists(NASKH)) GTEST_SKIP() << "Noto Naskh Arabic is not installed";
    const engine::Font naskh{"fonts/naskh", NASKH};
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    SdlRenderer& r = *out.renderer;
    const std::string arabic = "\xD8\xA7\xD9\x84\xD9\x88\xD9\x82\xD8\xAA";  // a word the font has
    // The fallback is handed over by address; it is a fixture member and so outlives this
    // renderer. It is set before the first measurement because it also affects the scale of other
    // fonts, and widths taken before and after could not be compared.
    r.SetFallbackFont(&lato);
    const float alone = r.TextWidth(naskh, 40, arabic);
    EXPECT_GT(alone, 0.0f);
    // None of these characters is in the Arabic font, so the whole string is one fallback run and
    // must measure exactly as if drawn with the Latin font.
    EXPECT_FLOAT_EQ(r.TextWidth(naskh, 40, "-/-"), r.TextWidth(lato, 40, "-/-"));
    // The space stays in the Arabic run.
    EXPECT_NEAR(r.TextWidth(naskh, 40, arabic + " -/-"), r.TextWidth(naskh, 40, arabic + " ") + r.TextWidth(lato, 40, "-/-"),
                2.0f);

    // Drawn, the dashes show as ink of a dash's height, not as tall boxes.
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawText(naskh, 80, "--", {200, 400}, Color::White());
    out.renderer->EndFrame();
    const Box box = InkBox(out.surface);
    ASSERT_GE(box.x1, 0) << "nothing drawn";
    // At size 80 and scale 0.5 the text is about 40 pixels high. A dash is a thin stroke, while
    // the box drawn for a missing glyph would be far taller than 10 rows.
    EXPECT_LT(box.y1 - box.y0, 10);
}

}  // namespace

namespace {

const char* IPAGOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Ink height of one text drawn alone at a nominal size (output scale 1).
int InkHeight(SurfaceRenderer& out, const engine::Font& font, const std::string& text) {
    // Each call clears the canvas first, so the box found belongs to this text alone and the
    // function can be called repeatedly on one renderer.
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawText(font, 200, text, {100, 400}, Color::White());
    out.renderer->EndFrame();
    const Box box = InkBox(out.surface);
    // An empty box gives 0 instead of a huge negative height from its start values.
    return box.x1 < 0 ? 0 : box.y1 - box.y0 + 1;
}

// One nominal size means the same in every script: the Arabic font's letter bodies (an initial
// meem, which neither rises nor descends) and the Japanese font's small letters come out as high
// as the Latin x-height, while the Latin font itself is left alone.
// The Latin interface font gone (a broken install): Latin texts are drawn in a shipped font that
// has Latin letters, both in labels of the Latin font and in the Latin runs of other labels.
TEST_F(SdlTextTest, AMissingLatinFontIsReplacedByAShippedFontThatHasLatinLetters) {
    if (!std::filesystem::exists(IPAGOTHIC)) GTEST_SKIP() << "IPAGothic is not installed";
    const engine::Font gone{"_Fonts/eng", "/nonexistent/folder/latin.ttf"};
    const engine::Font gothic{"_Fonts/jp1", IPAGOTHIC};
    const engine::Font naskhOrGothic{"_Fonts/arab1", std::filesystem::exists(NASKH) ? NASKH : IPAGOTHIC};
    SurfaceRenderer out(540, 960);
    ASSERT_TRUE(out.Ok());
    SdlRenderer& r = *out.renderer;
    engine::LogCapture log;
    r.SetFallbackFont(&gone);
    // Without substitutes nothing of it is drawn.
    EXPECT_EQ(r.TextWidth(gone, 40, "Settings"), 0.0f);
    r.SetSubstituteFonts({&gothic});
    EXPECT_GT(r.TextWidth(gone, 40, "Settings"), 0.0f);
    EXPECT_GT(r.TextWidth(naskhOrGothic, 40, "Marvessa 100%"), 0.0f) << "the Latin run of another label";
    r.BeginFrame(Color::Black());
    r.DrawText(gone, 60, "Settings", {100, 100}, Color::White());
    r.EndFrame();
    EXPECT_GT(sdltest::CountDifferent(out.surface, 0, 0, 540, 960, BLACK), 50) << "Latin text left blank";
    EXPECT_TRUE(log.Contains("drawn in _Fonts/jp1 instead")) << "the substitute is named once";
}

// One nominal size means the same in every script: the Arabic font's letter bodies (an initial
// meem, which neither rises nor descends) and the Japanese font's small letters come out as high
// as the Latin x-height, while the Latin font itself is left alone.
TEST_F(SdlTextTest, EveryFontsSmallLettersMatchTheLatinFontsAtOneNominalSize) {
    if (!std::filesystem::exists(NASKH) || !std::filesystem::exists(IPAGOTHIC)) GTEST_SKIP() << "fonts missing";
    const engine::Font naskh{"fonts/naskh", NASKH};
    const engine::Font gothic{"fonts/gothic", IPAGOTHIC};
    SurfaceRenderer out(1080, 1920);
    ASSERT_TRUE(out.Ok());
    // The order matters: this is measured before SetFallbackFont, which gives the renderer its
    // reference. The same text, font and size are measured again below, so text cached at the old
    // scale must not be reused or the two heights would come out equal.
    const int unscaled = InkHeight(out, naskh, "\xEF\xBB\xA3");  // U+FEE3 before the reference is known
    out.renderer->SetFallbackFont(&lato);
    const int latin = InkHeight(out, lato, "x");
    const int arabic = InkHeight(out, naskh, "\xEF\xBB\xA3");
    const int japanese = InkHeight(out, gothic, "x");
    // A minimum height keeps the relative tolerances below meaningful: for a height of 100, 8
    // percent allows 8 pixels.
    ASSERT_GT(latin, 50);
    EXPECT_LT(unscaled, latin * 0.8) << "the Arabic font's letters are small for their size";
    EXPECT_NEAR(arabic, latin, latin * 0.08);
    EXPECT_NEAR(japanese, latin, latin * 0.05);
    EXPECT_FLOAT_EQ(out.renderer->FontScale(lato), 1.0f);
    // This follows from the check on the unscaled height: letters below 0.8 of the Latin height
    // need a factor above 1 / 0.8 = 1.25 to match it.
    EXPECT_GT(out.renderer->FontScale(naskh), 1.25f);
}

}  // namespace

// ---------------------------------------------------------------- picture memory

// Pictures of a renderer at half size (540x960 output): their textures, sizes and bytes.
class PictureMemory : public ::testing::Test {
protected:
    void SetUp() override {
        // The files are written after the resources object was built on the folder, so they have
        // to be looked up when a picture is loaded, not when the resources are created.
        ASSERT_TRUE(out.Ok());
        // Left half red, right half blue: a smaller decode must keep the halves apart.
        ASSERT_TRUE(sdltest::WritePng(folder / "big.png", 800, 400, [](int x, int) {
            return x < 400 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
        }));
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(sdltest::WritePng(folder / ("p" + std::to_string(i) + ".png"), 200, 200,
                                          [](int, int) { return Rgba{0, 200, 0, 255}; }));
        }
        ASSERT_TRUE(sdltest::WritePng(folder / "painting.png", 1200, 1200, [](int, int) { return Rgba{90, 90, 90, 255}; }));
    }
    void TearDown() override { out.renderer->ReleaseAll(resources); }
    // The result is dereferenced without a check, so the name must be one of the files SetUp
    // writes.
    const engine::Picture& Pic(const std::string& name) { return *resources.LoadPicture(name); }
    // One frame drawing some pictures, each in a canvas rectangle.
    void Frame(std::initializer_list<std::pair<const engine::Picture*, Rect>> draws) {
        out.renderer->BeginFrame(Color::Black());
        // Each call is a frame of its own, which the tests rely on: whether a texture is kept
        // depends on the last frame that drew it.
        for (const auto& [p, r] : draws) out.renderer->DrawPicture(*p, r, Color::White());
        out.renderer->EndFrame();
    }
    // The bytes of one 200x200 texture at four bytes per pixel: 160000. Budgets and totals below
    // are multiples of it.
    static constexpr size_t SMALL = 200 * 200 * 4;

    // The order of these members matters: the resources are initialised from the folder, so it
    // must come first, and destruction runs backwards, with the renderer going before the
    // resources.
    sdltest::TempFolder folder;
    engine::Resources resources{folder.Path()};
    SurfaceRenderer out{540, 960};
};

TEST_F(PictureMemory, ALargerFileIsDecodedAtTheSizeItIsDrawnAndAgainWhenDrawnLarger) {
    const engine::Picture& big = Pic("big");
    Frame({{&big, Rect{0, 0, 400, 200}}});  // 200x100 output pixels
    EXPECT_EQ(out.renderer->TextureSize(big), std::make_pair(200, 100));
    ExpectNear(out.At(40, 50), {255, 0, 0, 255}, 8, "left half");
    ExpectNear(out.At(160, 50), {0, 0, 255, 255}, 8, "right half");
    EXPECT_EQ(big.Width(), 800);  // the picture's own size is the file's
    Frame({{&big, Rect{0, 0, 420, 210}}});  // a little larger: no new decode
    // 420 canvas pixels are 210 in the output, 5 percent more than the texture has. Stretching it
    // that little is accepted, so a slow zoom does not decode the file on each frame.
    EXPECT_EQ(out.renderer->TextureSize(big), std::make_pair(200, 100));
    Frame({{&big, Rect{0, 0, 1000, 500}}});  // zoomed in: decoded again with room to grow, within the file
    // The draw needs 500x250 output pixels, well above 200x100. The new texture is larger than the
    // need but stops at the file's own 800x400, since decoding beyond it would add no detail.
    EXPECT_EQ(out.renderer->TextureSize(big), std::make_pair(800, 400));
    // 1280000 bytes, the new texture alone: the smaller one it replaced must no longer be counted.
    EXPECT_EQ(out.renderer->TextureBytes(), 800u * 400u * 4u);
    Frame({{&big, Rect{0, 0, 400, 200}}});  // smaller again: kept
    EXPECT_EQ(out.renderer->TextureSize(big), std::make_pair(800, 400));
}

TEST_F(PictureMemory, PastTheBudgetTheLeastRecentlyDrawnGoAndTheShownOnesStay) {
    out.renderer->SetTextureBudget(3 * SMALL);
    const engine::Picture* p[6];
    for (int i = 0; i < 6; ++i) p[i] = &Pic("p" + std::to_string(i));
    const Rect at{0, 0, 400, 400};  // 200x200 output pixels: the file's size
    Frame({{p[0], at}});
    Frame({{p[1], at}});
    Frame({{p[2], at}});
    // Exactly at the budget of 480000 bytes nothing is dropped; only going over it starts the
    // eviction.
    EXPECT_EQ(out.renderer->TextureBytes(), 3 * SMALL);
    Frame({{p[0], at}});             // p0 drawn again: now p1 is the least recent
    Frame({{p[3], at}, {p[4], at}});  // over budget: p1 then p2 go
    // A size of (0, 0) means the picture holds no texture at the moment; the picture itself
    // remains usable.
    EXPECT_EQ(out.renderer->TextureSize(*p[1]), std::make_pair(0, 0));
    EXPECT_EQ(out.renderer->TextureSize(*p[2]), std::make_pair(0, 0));
    EXPECT_EQ(out.renderer->TextureSize(*p[0]), std::make_pair(200, 200));
    EXPECT_EQ(out.renderer->TextureBytes(), 3 * SMALL);
    // A frame that shows more than the budget keeps all it shows.
    Frame({{p[0], at}, {p[1], at}, {p[2], at}, {p[3], at}, {p[5], at}});
    // 800000 bytes against a budget of 480000: the budget gives way to what the frame shows, or
    // pictures on screen would be decoded again on each frame. The total is five and not six
    // because p4, which this frame leaves out, is dropped.
    EXPECT_EQ(out.renderer->TextureBytes(), 5 * SMALL);
    for (int i : {0, 1, 2, 3, 5}) EXPECT_EQ(out.renderer->TextureSize(*p[i]), std::make_pair(200, 200)) << i;
    // A released picture draws again when it is shown again.
    Frame({{p[4], at}});
    EXPECT_EQ(out.renderer->TextureSize(*p[4]), std::make_pair(200, 200));
    ExpectNear(out.At(100, 100), {0, 200, 0, 255}, 4, "drawn again");
}

TEST_F(PictureMemory, ALargeTextureGoesWithTheFirstFrameThatLeavesItOut) {
    const engine::Picture& painting = Pic("painting");
    const engine::Picture& small = Pic("p0");
    Frame({{&small, Rect{0, 0, 400, 400}}, {&painting, Rect{0, 0, 2400, 2400}}});  // the viewer, zoomed in
    // 2400 canvas pixels are 1200 in the output, the full size of the file, so the texture takes
    // 5760000 bytes, as much as 36 small ones.
    EXPECT_EQ(out.renderer->TextureSize(painting), std::make_pair(1200, 1200));
    Frame({{&small, Rect{0, 0, 400, 400}}});  // the viewer closed
    // The budget is not set in this test and is not the reason for the release: a large texture
    // goes as soon as a frame leaves it out, without waiting for its turn by age.
    EXPECT_EQ(out.renderer->TextureSize(painting), std::make_pair(0, 0));
    EXPECT_EQ(out.renderer->TextureBytes(), SMALL);  // well under the budget, the small one stays
}

// ---------------------------------------------------------------- kept frames

// A partial frame draws only inside its area; what lies outside stays as the last frame left it.
TEST(SdlKeptFrame, APartialFrameDrawsInsideItsAreaAndKeepsTheRest) {
    SurfaceRenderer out(270, 480);  // a quarter of the canvas
    ASSERT_TRUE(out.Ok());
    out.renderer->SetKeepFrame(true);
    // A partial frame builds on what the last one left, so this must be false until a first frame
    // has been completed.
    EXPECT_FALSE(out.renderer->KeepsLastFrame()) << "nothing drawn yet";
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawRect({0, 0, 1080, 1920}, Color::Hex(0x0000FF));
    out.renderer->EndFrame();
    ASSERT_TRUE(out.renderer->KeepsLastFrame());

    // The area is cleared to red while the rest holds blue, so the colours show which of the two
    // lies beneath the white drawn next.
    out.renderer->BeginPartialFrame(Color::Hex(0xFF0000), {400, 800, 200, 400});  // output (100..150, 200..300)
    out.renderer->DrawRect({0, 0, 1080, 1920}, Color::Hex(0xFFFFFF, 0.5f));  // half over the cleared area
    out.renderer->EndFrame();
    // Half white over red gives (255, 128, 128). Had the area not been cleared, half white over
    // the old blue would give (128, 128, 255).
    ExpectNear(out.At(125, 250), {255, 128, 128, 255}, 2, "inside: cleared, then drawn over");
    // The first four points touch the area on each side. Its right and bottom edges are exclusive,
    // so 150 and 300 already lie outside; one pixel too much in any direction fails here.
    for (auto [x, y] : {std::pair{99, 250}, {150, 250}, {125, 199}, {125, 300}, {5, 5}, {265, 475}}) {
        EXPECT_EQ(out.At(x, y), (Rgba{0, 0, 255, 255})) << "outside, at " << x << "," << y;
    }
    // The next whole frame draws everything again.
    out.renderer->BeginFrame(Color::Hex(0x00FF00));
    out.renderer->EndFrame();
    EXPECT_EQ(out.At(125, 250), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(out.At(5, 5), (Rgba{0, 255, 0, 255}));
}

// A world drawn in parts, frame after frame, looks the same as the same world drawn whole.
TEST(SdlKeptFrame, AWorldRedrawnInPartsMatchesItDrawnWhole) {
    if (!std::filesystem::exists(LATO)) GTEST_SKIP() << "Lato is not installed";
    sdltest::TempFolder folder;
    // The colour changes with both x and y, so a part of the wall redrawn at a shifted place or
    // scale differs from its surroundings.
    ASSERT_TRUE(sdltest::WritePng(folder / "wall.png", 64, 64, [](int x, int y) {
        return Rgba{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, 255};
    }));
    ASSERT_TRUE(sdltest::WritePng(folder / "disc.png", 64, 64, [](int x, int y) {
        const int dx = x - 32, dy = y - 32;
        // The alpha falls with the squared distance from the centre: 255 in the middle, 191 at 16
        // pixels, and 0 at 32, where 255 - 256 is held at 0. Soft edges matter here, since drawing
        // them twice without clearing would make them denser.
        const int a = std::max(0, 255 - (dx * dx + dy * dy) / 4);
        return Rgba{255, 210, 80, static_cast<uint8_t>(a)};
    }));
    engine::Resources resources(folder.Path());
    engine::SilentAudioDevice audio;
    engine::World world(resources, audio);
    const engine::Font lato{"fonts/lato", LATO};
    // These are filled in by the scene callback, which captures them by reference, so they may be
    // used only after LoadSceneNow has succeeded.
    engine::Object* disc = nullptr;
    engine::Object* box = nullptr;
    engine::Label* clock = nullptr;
    world.RegisterScene(0, "A", [&](engine::World& w) {
        engine::Object* root = w.CreateObject("root");
        // The root shrinks its children by the pixels per unit, so the sizes and positions below
        // can be given in canvas pixels.
        root->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
        engine::Object* wall = root->CreateChild("wall");
        wall->size = {1080, 1920};
        wall->AddComponent<engine::Image>()->picture = w.GetResources().LoadPicture("wall");
        disc = root->CreateChild("disc");
        disc->size = {300, 300};
        disc->localPosition = {-200, 300, 0};
        disc->AddComponent<engine::Image>()->picture = w.GetResources().LoadPicture("disc");
        box = root->CreateChild("box");
        box->size = {120, 90};
        box->localPosition = {250, 0, 0};
        // Partly transparent, so a box painted twice over itself without clearing would come out
        // brighter than in the whole drawing.
        box->AddComponent<engine::Image>()->color = Color::Hex(0xFFFFFF, 0.7f);
        engine::Object* c = root->CreateChild("clock");
        c->size = {400, 100};
        c->localPosition = {0, -600, 0};
        clock = c->AddComponent<engine::Label>();
        clock->font = &lato;
        clock->fontSize = 60;
        clock->text = "01:00";
    });
    ASSERT_TRUE(world.LoadSceneNow(0));
    SurfaceRenderer kept(270, 480);
    ASSERT_TRUE(kept.Ok());
    kept.renderer->SetKeepFrame(true);
    world.SetTextMeasurer(kept.renderer.get());
    world.Step(1.0 / 60.0);
    // The first draw covers the whole canvas and gives the partial frames below something to keep.
    world.Draw(*kept.renderer);

    // Six frames drawn in part one after the other: a stale pixel left by any of them shows.
    for (int frame = 1; frame <= 6; ++frame) {
        // The disc grows from 1.05 to 1.3 times its size, 300 to 390 pixels at most. The box moves
        // 37 canvas pixels per frame, or 9.25 in the output, so its edges fall between pixels and
        // the area must be rounded outwards to cover them. The clock counts from 00:58 down to
        // 00:53.
        const float grow = 1.0f + 0.05f * frame;  // the disc breathes, the box walks, the clock ticks
        disc->localScale = {grow, grow, 1.0f};
        box->localPosition.x -= 37.0f;
        clock->text = "00:5" + std::to_string(9 - frame);
        world.Step(1.0 / 60.0);
        ASSERT_TRUE(world.NeedsRedraw());
        const std::optional<Rect> area = world.RedrawArea();
        ASSERT_TRUE(area.has_value()) << "frame " << frame << " is drawn in part";
        // Less than half of the canvas: an area that covered everything would make the comparison
        // at the end pass without testing partial drawing.
        EXPECT_LT(area->w * area->h, 0.5f * 1080 * 1920);
        world.Draw(*kept.renderer);
    }
    SurfaceRenderer whole(270, 480);
    ASSERT_TRUE(whole.Ok());
    world.SetTextMeasurer(whole.renderer.get());
    // The world has not been stepped since the last partial frame, so both surfaces show the same
    // state and may be compared pixel by pixel.
    world.Draw(*whole.renderer);  // another renderer: drawn whole
    // The world was created before both renderers and so outlives them. Clearing the measurer
    // keeps it from holding a pointer to one that is gone.
    world.SetTextMeasurer(nullptr);
    // The software renderer samples a stretched picture a fraction of a pixel differently where a
    // clip cuts it (a few levels of 255); a stale pixel (a trail of the walking box, an old digit)
    // differs by far more.
    int worst = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 270; ++x) {
            const Rgba a = kept.At(x, y), b = whole.At(x, y);
            // Only the largest gap in any colour channel is kept, so a single stale pixel decides
            // the result and is not averaged away.
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(worst, 6);
    // Both renderers drew the pictures of these resources, so each releases its own textures while
    // it is still alive.
    whole.renderer->ReleaseAll(resources);
    kept.renderer->ReleaseAll(resources);
}
