// Tests of composed nine-sliced pictures on the software renderer: drawn whole they look as their
// nine cells drawn one by one (tints, fades, clips, rim scales, fractional positions), a frame
// drawn again reuses its composition, old ones go, and a new texture never shows an old one's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/sdl/nine_slice_cache.h"
#include "engine/sdl/sdl_renderer.h"
#include "sdl/support/sdl_test_files.h"
#include "sdl/support/surface_renderer.h"

namespace {

using engine::Color;
using engine::Rect;
using sdltest::Rgba;

// The software renderer's own output format.
struct SurfaceRenderer : sdltest::SurfaceRenderer {
    SurfaceRenderer(int width, int height) : sdltest::SurfaceRenderer(width, height, SDL_PIXELFORMAT_RGB888) {}
};

// A 40x40 panel: half-transparent red corners, green rims fading across, a blue-to-cyan centre.
Rgba Panel(int x, int y) {
    const bool rimX = x < 12 || x >= 28;
    const bool rimY = y < 12 || y >= 28;
    if (rimX && rimY) return {255, 40, 40, 128};
    if (rimX || rimY) return {40, 255, 40, static_cast<uint8_t>(80 + 4 * (x + y) % 170)};
    return {30, static_cast<uint8_t>(40 + 10 * (x - 12)), 255, 255};
}

struct Draw {
    const char* name;
    int outW, outH;     // output size (the canvas is 1080x1920)
    Rect destination;   // canvas pixels
    Color tint;
    float sliceScale;
    bool clip;          // a clip cutting through the panel
};

// Draws a frame of the panel over a patterned background and returns a copy of the output.
SDL_Surface* DrawFrame(SurfaceRenderer& out, const engine::Picture& panel, const Draw& d) {
    out.renderer->BeginFrame(Color::Hex(0x336699));
    out.renderer->DrawRect({0, 0, 540, 1920}, Color{0.9f, 0.8f, 0.1f, 1.0f});
    if (d.clip) out.renderer->PushClip({d.destination.x + d.destination.w * 0.3f, 0, d.destination.w * 0.45f, 1920});
    out.renderer->DrawPicture(panel, d.destination, d.tint, d.sliceScale);
    if (d.clip) out.renderer->PopClip();
    out.renderer->EndFrame();
    return SDL_DuplicateSurface(out.surface);
}

int LargestDifference(const SDL_Surface* a, const SDL_Surface* b) {
    int most = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Rgba p = sdltest::PixelAt(a, x, y);
            const Rgba q = sdltest::PixelAt(b, x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return most;
}

class NineSliceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sdltest::WritePng(folder / "panel.png", 40, 40, Panel)); }
    sdltest::TempFolder folder;
};

TEST_F(NineSliceTest, DrawnWholeItLooksAsItsCellsDrawnOneByOne) {
    const Draw draws[] = {
        {"plain, scale 1", 1080, 1920, {100, 100, 300, 200}, Color::White(), 1.0f, false},
        {"half output, fractional place", 540, 960, {101.3f, 57.7f, 333.1f, 211.9f}, Color::White(), 1.0f, false},
        {"tinted and faded", 540, 960, {100, 100, 300, 200}, Color{1.0f, 0.6f, 0.3f, 0.55f}, 1.0f, false},
        {"rims twice as wide", 1080, 1920, {80, 90, 400, 260}, Color::White(), 2.0f, false},
        {"clipped through its middle", 540, 960, {100, 100, 300, 200}, Color{0.8f, 1.0f, 1.0f, 0.8f}, 1.0f, true},
        {"smaller than its rims", 1080, 1920, {300, 300, 18, 14}, Color::White(), 1.0f, false},
        {"odd window", 777, 1333, {250.5f, 400.25f, 91.0f, 505.0f}, Color::White(), 0.5f, false},
    };
    for (const Draw& d : draws) {
        SurfaceRenderer out(d.outW, d.outH);
        ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
        ASSERT_TRUE(out.renderer->ComposesNineSlices()) << "the software renderer composes by default";
        engine::Picture panel("test/panel", folder / "panel.png", 40, 40);
        panel.slice = {12, 12, 12, 12};
        SDL_Surface* whole = DrawFrame(out, panel, d);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(out.renderer->ComposedNineSliceCount(), 1u) << d.name;
        Draw none = d;
        none.tint.a = 0.0f;
        SDL_Surface* background = DrawFrame(out, panel, none);
        // The panel was drawn at all: the frame differs from the bare background.
        EXPECT_GT(LargestDifference(whole, background), 60) << d.name;
        if (d.clip) {
            // A clip cuts the whole as it stands: inside it the unclipped picture, outside the background.
            // (The cells drawn one by one would be cut each with its source rounded to whole texels.)
            Draw unclippedDraw = d;
            unclippedDraw.clip = false;
            SDL_Surface* unclipped = DrawFrame(out, panel, unclippedDraw);
            const float x0 = out.renderer->CanvasToOutput({d.destination.x + d.destination.w * 0.3f, 0}).x;
            const float x1 = out.renderer->CanvasToOutput({d.destination.x + d.destination.w * 0.75f, 0}).x;
            int wrong = 0;
            for (int y = 0; y < whole->h; ++y) {
                for (int x = 0; x < whole->w; ++x) {
                    if (std::abs(x + 0.5f - x0) < 1.5f || std::abs(x + 0.5f - x1) < 1.5f) continue;
                    const SDL_Surface* expected = x + 0.5f > x0 && x + 0.5f < x1 ? unclipped : background;
                    const Rgba p = sdltest::PixelAt(whole, x, y);
                    const Rgba q = sdltest::PixelAt(expected, x, y);
                    if (std::abs(p.r - q.r) > 1 || std::abs(p.g - q.g) > 1 || std::abs(p.b - q.b) > 1) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << d.name;
            SDL_FreeSurface(unclipped);
        } else {
            out.renderer->SetComposeNineSlices(false);
            SDL_Surface* cells = DrawFrame(out, panel, d);
            ASSERT_NE(cells, nullptr);
            EXPECT_LE(LargestDifference(whole, cells), 2) << d.name;
            SDL_FreeSurface(cells);
        }
        SDL_FreeSurface(background);
        out.renderer->Release(panel);
        SDL_FreeSurface(whole);
    }
}

TEST_F(NineSliceTest, FramesDrawnAgainReuseTheCompositionAndOldOnesGo) {
    SurfaceRenderer out(540, 960);
    ASSERT_NE(out.renderer, nullptr);
    engine::Picture panel("test/panel", folder / "panel.png", 40, 40);
    panel.slice = {12, 12, 12, 12};
    auto frame = [&](std::initializer_list<Rect> rects) {
        out.renderer->BeginFrame(Color::Black());
        for (const Rect& r : rects) out.renderer->DrawPicture(panel, r, Color::White(), 1.0f);
        out.renderer->EndFrame();
    };
    for (int i = 0; i < 10; ++i) frame({{100, 100, 300, 200}, {500, 100, 300, 200}});  // one size, two places
    EXPECT_EQ(out.renderer->ComposedNineSliceCount(), 1u);
    for (int i = 0; i < 10; ++i) frame({{100, 100, 300, 200}, {100, 500, 200, 300}});
    EXPECT_EQ(out.renderer->ComposedNineSliceCount(), 2u);
    // The first size drawn no more: it goes once it has been left out long enough.
    for (uint64_t i = 0; i <= NineSliceCache::KEEP_FRAMES; ++i) frame({{100, 500, 200, 300}});
    EXPECT_EQ(out.renderer->ComposedNineSliceCount(), 1u);
    engine::Resources resources(folder.Path());
    out.renderer->ReleaseAll(resources);
    EXPECT_EQ(out.renderer->ComposedNineSliceCount(), 0u);
    out.renderer->Release(panel);
}

// A picture released and another of the same size loaded (SDL may well give its texture the freed
// one's address): the new one shows its own colours.
TEST_F(NineSliceTest, ANewTextureNeverShowsAFreedOnesComposition) {
    ASSERT_TRUE(sdltest::WritePng(folder / "blue.png", 40, 40, [](int, int) { return Rgba{0, 0, 255, 255}; }));
    SurfaceRenderer out(1080, 1920);
    ASSERT_NE(out.renderer, nullptr);
    const Rect where{100, 100, 300, 200};
    engine::Picture first("test/panel", folder / "panel.png", 40, 40);
    first.slice = {12, 12, 12, 12};
    out.renderer->BeginFrame(Color::Black());
    out.renderer->DrawPicture(first, where, Color::White(), 1.0f);
    out.renderer->EndFrame();
    out.renderer->Release(first);
    for (int i = 0; i < 3; ++i) {
        engine::Picture second("test/blue", folder / "blue.png", 40, 40);
        second.slice = {12, 12, 12, 12};
        out.renderer->BeginFrame(Color::Black());
        out.renderer->DrawPicture(second, where, Color::White(), 1.0f);
        out.renderer->EndFrame();
        EXPECT_EQ(sdltest::PixelAt(out.surface, 105, 105), (Rgba{0, 0, 255, 255})) << "corner, round " << i;
        EXPECT_EQ(sdltest::PixelAt(out.surface, 250, 200), (Rgba{0, 0, 255, 255})) << "centre, round " << i;
        out.renderer->Release(second);
    }
}

// The same, on the cache itself: a texture made right after another is freed usually gets the
// freed one's address; its composition is its own.
TEST(NineSliceCacheTest, ATextureAtAFreedOnesAddressGetsItsOwnComposition) {
    SurfaceRenderer out(200, 200);
    ASSERT_NE(out.renderer, nullptr);
    NineSliceCache cache(out.sdl);
    const NineSliceCache::Cuts cuts{{0, 4, 12, 16}, {0, 4, 12, 16}, {0, 10, 50, 60}, {0, 10, 50, 60}};
    auto solid = [&](Uint32 argb) {
        SDL_Texture* t = SDL_CreateTexture(out.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
        std::vector<Uint32> pixels(16 * 16, argb);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 16 * 4);
        return t;
    };
    auto shown = [&](SDL_Texture* composed) {
        SDL_SetRenderDrawColor(out.sdl, 0, 0, 0, 255);
        SDL_RenderClear(out.sdl);
        const SDL_Rect dst{0, 0, 60, 60};
        SDL_RenderCopy(out.sdl, composed, nullptr, &dst);
        SDL_RenderFlush(out.sdl);
        return sdltest::PixelAt(out.surface, 30, 30);
    };
    SDL_Texture* red = solid(0xFFFF0000u);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(shown(cache.Composed(red, cuts, 1)), (Rgba{255, 0, 0, 255}));
    SDL_Texture* freedAt = red;
    SDL_DestroyTexture(red);
    bool reused = false;
    for (int i = 0; i < 8 && !reused; ++i) {
        SDL_Texture* blue = solid(0xFF0000FFu);
        ASSERT_NE(blue, nullptr);
        reused = blue == freedAt;
        EXPECT_EQ(shown(cache.Composed(blue, cuts, 2 + i)), (Rgba{0, 0, 255, 255})) << "round " << i;
        SDL_DestroyTexture(blue);
    }
    EXPECT_GE(cache.Count(), 2u);
}

}  // namespace
