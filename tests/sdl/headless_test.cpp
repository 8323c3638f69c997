// Tests of the headless backend: offscreen frames of a world, PNG screenshots, the text measurer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/headless.h"
#include "engine/world.h"
#include "sdl/support/sdl_test_files.h"

namespace {

// Checks a HeadlessBackend from the outside: each test builds one over the fixture's world, and
// depending on the case draws frames, saves a PNG or maps canvas points to output pixels.
// Screenshots are read back from disk with SDL_image, so the check covers the written file and not
// just the backend's memory. The backend refers to the world and also serves as its text measurer,
// so tests create it as a local that dies before the fixture's members.
class HeadlessTest : public ::testing::Test {
protected:
    // Declaration order matters: resources takes the folder's path, and world takes resources and
    // audio, so each must be built before its user and destroyed after it.
    sdltest::TempFolder folder;
    engine::Resources resources{folder.Path()};
    engine::SilentAudioDevice audio;
    engine::World world{resources, audio};
};

TEST_F(HeadlessTest, ScreenshotWritesTheDrawnFrameAtTheOutputScale) {
    world.background = engine::Color::Hex(0x336699);
    // The scale applies to the 1080x1920 canvas: 1080 * 0.25 = 270 and 1920 * 0.25 = 480.
    HeadlessBackend backend(world, 0.25f);
    EXPECT_EQ(backend.OutputWidth(), 270);
    EXPECT_EQ(backend.OutputHeight(), 480);
    backend.Frame(1.0 / 60.0);
    const auto png = folder / "deep/er/shot.png";  // folders that do not exist yet
    ASSERT_TRUE(backend.Screenshot(png));
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 270);
    EXPECT_EQ(image->h, 480);
    // IMG_Load chooses the surface format from the file, so the pixels are brought to one known
    // layout before they are compared.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(sdltest::CountDifferent(argb, 0, 0, 270, 480, {0x33, 0x66, 0x99}, 0), 0);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(image);
}

// An output of a size in pixels: the design size shows the canvas pixel for pixel; another shape
// (a window's) fits the canvas into it as a window does, the rest left as bars.
TEST_F(HeadlessTest, AnOutputOfAGivenSizeShowsTheCanvasFittedIntoIt) {
    world.background = engine::Color::Hex(0x336699);
    {
        HeadlessBackend backend(world, 1080, 1920);
        EXPECT_EQ(backend.OutputWidth(), 1080);
        EXPECT_EQ(backend.OutputHeight(), 1920);
        const engine::Vec2 corner = backend.CanvasToOutput({1080, 1920});
        EXPECT_FLOAT_EQ(corner.x, 1080.0f);
        EXPECT_FLOAT_EQ(corner.y, 1920.0f);
        backend.Frame(1.0 / 60.0);
        const auto png = folder / "design.png";
        ASSERT_TRUE(backend.Screenshot(png));
        SDL_Surface* image = IMG_Load(png.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, 1080);
        EXPECT_EQ(image->h, 1920);
        SDL_FreeSurface(image);
    }
    {
        HeadlessBackend backend(world, 720, 1280);
        EXPECT_EQ(backend.OutputWidth(), 720);
        EXPECT_EQ(backend.OutputHeight(), 1280);
        // 720/1080 and 1280/1920 are both 2/3, so the canvas fills this output without bars and
        // its far corner lands exactly on the output's.
        const engine::Vec2 corner = backend.CanvasToOutput({1080, 1920});
        EXPECT_FLOAT_EQ(corner.x, 720.0f);
        EXPECT_FLOAT_EQ(corner.y, 1280.0f);
    }
    {
        // Must come before the backend, whose constructor logs the line counted below.
        engine::LogCapture log;
        HeadlessBackend backend(world, 0, 500);
        EXPECT_EQ(backend.OutputWidth(), 1080) << "an empty size falls back to the design size";
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// The canvas takes the output's shape: whatever the shape, the frame fills the image (no bars),
// and canvas corners land on image corners.
TEST_F(HeadlessTest, TheCanvasTakesTheShapeOfTheOutput) {
    struct Case {
        int w, h;
        engine::Vec2 canvas;
    };
    const Case cases[] = {
        {1080, 2400, {1080.0f, 2400.0f}},
        {1920, 1080, {1920.0f, 1080.0f}},
        {1536, 2048, {1080.0f, 1440.0f}},
        {390, 844, {1080.0f, 1080.0f * 844.0f / 390.0f}},
    };
    world.background = engine::Color::Hex(0x336699);
    for (const Case& c : cases) {
        HeadlessBackend backend(world, c.w, c.h);
        EXPECT_FLOAT_EQ(world.CanvasSize().x, c.canvas.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(world.CanvasSize().y, c.canvas.y) << c.w << "x" << c.h;
        const engine::Vec2 corner = backend.CanvasToOutput(world.CanvasSize());
        EXPECT_NEAR(corner.x, static_cast<float>(c.w), 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(corner.y, static_cast<float>(c.h), 0.01f) << c.w << "x" << c.h;
        backend.Frame(1.0 / 60.0);
        const auto png = folder / ("shape-" + std::to_string(c.w) + ".png");
        ASSERT_TRUE(backend.Screenshot(png));
        SDL_Surface* image = IMG_Load(png.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(argb, nullptr);
        EXPECT_EQ(sdltest::CountDifferent(argb, 0, 0, c.w, c.h, {0x33, 0x66, 0x99}, 0), 0)
            << "bars at " << c.w << "x" << c.h;
        SDL_FreeSurface(argb);
        SDL_FreeSurface(image);
    }
}

// A resize (a turned phone, in a script) makes the image anew at the new size, the canvas with it;
// a size out of bounds is refused with a line and the image stays.
TEST_F(HeadlessTest, AResizeGivesTheImageAndTheCanvasTheNewShape) {
    world.background = engine::Color::Hex(0x336699);
    HeadlessBackend backend(world, 390, 844);
    backend.Frame(1.0 / 60.0);
    ASSERT_TRUE(backend.Resize(844, 390));
    EXPECT_EQ(backend.OutputWidth(), 844);
    EXPECT_EQ(backend.OutputHeight(), 390);
    EXPECT_NEAR(world.CanvasSize().x, 1080.0f * 844.0f / 390.0f, 0.01f);
    EXPECT_FLOAT_EQ(world.CanvasSize().y, 1080.0f);
    backend.Frame(1.0 / 60.0);
    const auto png = folder / "turned.png";
    ASSERT_TRUE(backend.Screenshot(png));
    SDL_Surface* image = IMG_Load(png.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 844);
    EXPECT_EQ(image->h, 390);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(sdltest::CountDifferent(argb, 0, 0, 844, 390, {0x33, 0x66, 0x99}, 0), 0) << "no bars";
    SDL_FreeSurface(argb);
    SDL_FreeSurface(image);
    for (const auto& bad : {std::pair{0, 100}, std::pair{100, -1}, std::pair{9000, 100}}) {
        engine::LogCapture log;
        EXPECT_FALSE(backend.Resize(bad.first, bad.second));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(backend.OutputWidth(), 844);
    }
}

TEST_F(HeadlessTest, ScreenshotIntoAFileInPlaceOfAFolderFailsWithALine) {
    HeadlessBackend backend(world);
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // screenshot is tried.
    std::ofstream(folder / "plain-file") << "x";
    engine::LogCapture log;
    EXPECT_FALSE(backend.Screenshot(folder / "plain-file/shot.png"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("shot.png"));
}

TEST_F(HeadlessTest, FrameStepsTheWorldAndCanvasMapsToTheImage) {
    // With no scale given the output is half the canvas, hence the corner at 540x960 below.
    HeadlessBackend backend(world);
    backend.Frame(0.05);
    backend.Frame(0.05);
    EXPECT_EQ(world.FrameCount(), 2u);
    EXPECT_NEAR(world.Time(), 0.1, 1e-9);
    const engine::Vec2 corner = backend.CanvasToOutput({1080, 1920});
    EXPECT_FLOAT_EQ(corner.x, 540.0f);
    EXPECT_FLOAT_EQ(corner.y, 960.0f);
}

TEST_F(HeadlessTest, BackendMeasuresTheWorldsTextWhileItLives) {
    {
        HeadlessBackend backend(world);
        // The cast to the base type makes both sides the same pointer type, so this compares
        // identity: the renderer itself is the measurer.
        EXPECT_EQ(&world.Measurer(), static_cast<engine::TextMeasurer*>(&backend.GetRenderer()));
    }
    // Gone: the world falls back to its own measurer rather than a dangling one.
    const engine::Font font("fonts/any", "/nonexistent.ttf");
    // The font's file does not exist, so the fallback must give a positive height without it.
    EXPECT_GT(world.Measurer().LineHeight(font, 20), 0.0f);
}

}  // namespace
