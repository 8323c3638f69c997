// Tests of the renderer's area-filter shrinking: thin detail averages instead of vanishing or
// aliasing, transparent pixels lend no colour, and bad sizes give nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/shrink.h"

namespace {

SDL_Surface* Make(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

Uint32& At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

int Channel(Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// One white column in every four on black, shrunk four times: every pixel is a quarter grey. A
// bilinear stretch samples between the black columns and loses the lines (the grain of small cards).
TEST(ShrinkArea, ThinLinesAverageIntoEveryPixelOfTheirArea) {
    SDL_Surface* src = Make(64, 32);
    ASSERT_NE(src, nullptr);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) At(src, x, y) = x % 4 == 0 ? 0xFFFFFFFFu : 0xFF000000u;
    }
    SDL_Surface* small = ShrinkArea(src, 16, 8);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->w, 16);
    EXPECT_EQ(small->h, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Uint32 p = At(small, x, y);
            EXPECT_EQ(Channel(p, 24), 255);
            EXPECT_NEAR(Channel(p, 16), 64, 1) << x << "," << y;
            EXPECT_NEAR(Channel(p, 0), 64, 1) << x << "," << y;
        }
    }
    SDL_FreeSurface(small);
    SDL_FreeSurface(src);
}

// Shrinking by a ratio that is not whole weighs the cells cut in two by their shares: a left half
// white and right half black, 3 -> 2 wide, gives white-and-a-half-share on each side.
TEST(ShrinkArea, PartlyCoveredCellsCountByTheirShare) {
    SDL_Surface* src = Make(3, 1);
    ASSERT_NE(src, nullptr);
    At(src, 0, 0) = 0xFFFFFFFFu;
    At(src, 1, 0) = 0xFF808080u;
    At(src, 2, 0) = 0xFF000000u;
    SDL_Surface* small = ShrinkArea(src, 2, 1);
    ASSERT_NE(small, nullptr);
    // Left: 1 cell of 255 and half a cell of 128 over 1.5 cells = 212.7; right: 128 and 0 = 42.7.
    EXPECT_NEAR(Channel(At(small, 0, 0), 16), 213, 1);
    EXPECT_NEAR(Channel(At(small, 1, 0), 16), 43, 1);
    SDL_FreeSurface(small);
    SDL_FreeSurface(src);
}

// A transparent neighbour lends its alpha, not its colour: no dark fringe round rounded corners.
TEST(ShrinkArea, TransparentPixelsLendNoColour) {
    SDL_Surface* src = Make(2, 2);
    ASSERT_NE(src, nullptr);
    At(src, 0, 0) = 0xFFFF0000u;  // opaque red
    At(src, 1, 0) = 0x00000000u;  // transparent black
    At(src, 0, 1) = 0xFFFF0000u;
    At(src, 1, 1) = 0x00000000u;
    SDL_Surface* small = ShrinkArea(src, 1, 1);
    ASSERT_NE(small, nullptr);
    const Uint32 p = At(small, 0, 0);
    EXPECT_NEAR(Channel(p, 24), 128, 1);
    EXPECT_EQ(Channel(p, 16), 255);
    EXPECT_EQ(Channel(p, 8), 0);
    EXPECT_EQ(Channel(p, 0), 0);
    SDL_FreeSurface(small);
    SDL_FreeSurface(src);
}

// XRGB8888 (the format of decoded opaque pictures) stays XRGB8888, and its top byte, whatever it
// holds, is not taken for transparency: a source with zeros there still averages its colours.
TEST(ShrinkArea, OpaqueXrgbStaysOpaqueWhateverItsTopByte) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(src, nullptr);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) At(src, x, y) = x < 2 ? 0x00C86432u : 0x00000000u;  // top byte 0
    }
    SDL_Surface* small = ShrinkArea(src, 2, 1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->format->format, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(Channel(At(small, 0, 0), 16), 0xC8);
    EXPECT_EQ(Channel(At(small, 0, 0), 8), 0x64);
    EXPECT_EQ(Channel(At(small, 0, 0), 0), 0x32);
    EXPECT_EQ(Channel(At(small, 1, 0), 16), 0);
    EXPECT_EQ(Channel(At(small, 0, 0), 24), 255);
    SDL_FreeSurface(small);
    SDL_FreeSurface(src);
}

TEST(ShrinkArea, OtherFormatsAndBadSizes) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 200, 30));
    SDL_Surface* small = ShrinkArea(rgb, 3, 3);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->format->format, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 p = At(small, 1, 1);
    EXPECT_EQ(Channel(p, 24), 255);
    EXPECT_EQ(Channel(p, 16), 10);
    EXPECT_EQ(Channel(p, 8), 200);
    EXPECT_EQ(Channel(p, 0), 30);
    SDL_FreeSurface(small);
    EXPECT_EQ(ShrinkArea(rgb, 0, 3), nullptr);
    EXPECT_EQ(ShrinkArea(rgb, 3, -1), nullptr);
    EXPECT_EQ(ShrinkArea(nullptr, 3, 3), nullptr);
    SDL_FreeSurface(rgb);
}

}  // namespace
