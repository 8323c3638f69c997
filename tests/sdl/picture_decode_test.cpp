// Tests of picture decoding: JPEG and WebP come out as the general path (SDL_image's full decode,
// then the area filter) makes them, within a tolerance, at a size that covers the drawn size; the
// opaque answer holds; damaged and cut-short files give an error, from any thread.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

#include <jpeglib.h>

#include "engine/sdl/picture_decode.h"
#include "engine/sdl/shrink.h"

namespace fs = std::filesystem;

namespace {

const fs::path RES = MARVESSA_RESOURCE_ROOT;

struct Rgba {
    int r, g, b, a;
};

Rgba PixelAt(const SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 p = 0;
    std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel == 4 ? 4 : 3);
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// How far two pictures of one size are apart: the mean difference of colour channels (weighted by
// alpha, as they show) and of alpha, and the share of pixels off by more than a visible step.
struct Difference {
    double meanColour = 0.0;
    double meanAlpha = 0.0;
    double visibleShare = 0.0;
};

Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference d;
    long visible = 0;
    const long n = static_cast<long>(a->w) * a->h;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Rgba p = PixelAt(a, x, y);
            const Rgba q = PixelAt(b, x, y);
            const double shown = std::min(p.a, q.a) / 255.0;
            const double c = (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3.0 * shown;
            d.meanColour += c;
            d.meanAlpha += std::abs(p.a - q.a);
            if (c > 24.0 || std::abs(p.a - q.a) > 24) ++visible;
        }
    }
    d.meanColour /= n;
    d.meanAlpha /= n;
    d.visibleShare = static_cast<double>(visible) / n;
    return d;
}

// What the general path makes of a file for a need: the full decode, shrunk with the area filter to
// the least size that covers the need when the file is larger by more than a quarter.
SDL_Surface* Reference(const fs::path& file, int needW, int needH) {
    SDL_Surface* full = IMG_Load(file.string().c_str());
    if (full == nullptr) return nullptr;
    if (needW > 0 && needH > 0 && full->w > needW * 1.25f && full->h > needH * 1.25f) {
        const float k = std::max(static_cast<float>(needW) / full->w, static_cast<float>(needH) / full->h);
        SDL_Surface* small = ShrinkArea(full, static_cast<int>(std::ceil(full->w * k)), static_cast<int>(std::ceil(full->h * k)));
        SDL_FreeSurface(full);
        return small;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(full);
    return argb;
}

bool AllOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (PixelAt(s, x, y).a != 255) return false;
    return true;
}

// Decodes a file for a need and checks it against the general path: the same file size, the same
// opaque answer, a size that covers the need without being larger than the margin allows, and
// pixels within the tolerance once both are brought to one size.
void ExpectLikeTheGeneralPath(const fs::path& file, int needW, int needH, double tolerance = 1.0) {
    SCOPED_TRACE(file.string() + " for " + std::to_string(needW) + "x" + std::to_string(needH));
    DecodedPicture got = DecodePicture(file.string(), needW, needH, false);
    ASSERT_NE(got.surface, nullptr) << got.error;
    SDL_Surface* ref = Reference(file, needW, needH);
    ASSERT_NE(ref, nullptr) << IMG_GetError();
    SDL_Surface* full = IMG_Load(file.string().c_str());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(got.fileWidth, full->w);
    EXPECT_EQ(got.fileHeight, full->h);
    SDL_Surface* fullArgb = SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(got.opaque, AllOpaque(fullArgb));
    SDL_FreeSurface(fullArgb);
    SDL_FreeSurface(full);
    // Covers the need (or is the whole file), and is not more than the margin larger than the
    // reference's covering size.
    EXPECT_TRUE(got.surface->w >= std::min(needW, got.fileWidth) && got.surface->h >= std::min(needH, got.fileHeight))
        << got.surface->w << "x" << got.surface->h;
    EXPECT_LE(got.surface->w, std::ceil(ref->w * 1.25f) + 1);
    EXPECT_LE(got.surface->h, std::ceil(ref->h * 1.25f) + 1);
    EXPECT_GE(got.surface->w, ref->w);
    EXPECT_GE(got.surface->h, ref->h);
    SDL_Surface* same = got.surface;
    if (got.surface->w != ref->w || got.surface->h != ref->h) same = ShrinkArea(got.surface, ref->w, ref->h);
    ASSERT_NE(same, nullptr);
    const Difference d = Compare(same, ref);
    EXPECT_LT(d.meanColour, 3.0 * tolerance);
    EXPECT_LT(d.meanAlpha, 2.0 * tolerance);
    EXPECT_LT(d.visibleShare, 0.01 * tolerance);
    if (same != got.surface) SDL_FreeSurface(same);
    SDL_FreeSurface(ref);
    SDL_FreeSurface(got.surface);
}

// ---------------------------------------------------------------- fixtures

fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("marvessa-decode-" + std::to_string(::getpid()) + "-" + name);
}

void WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture a shift, a wrong scale or swapped channels would show: waves of different periods in
// each channel and a disc. Its edges are soft (a few pixels), as in the painted resources: a hard
// one-pixel edge lands half a pixel apart in a scaled decode, which looks the same but compares
// far apart. With alpha, the disc is opaque on a transparent field whose hidden colour is loud red
// (it must not bleed).
std::vector<unsigned char> Pattern(int w, int h, bool alpha) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    const double pi = 3.14159265358979;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            const double dx = x - w * 0.5, dy = y - h * 0.5;
            const double edge = std::clamp((w * 0.3 - std::sqrt(dx * dx + dy * dy)) / 4.0 + 0.5, 0.0, 1.0);
            const double r = 128 + 100 * std::sin(2 * pi * x / 24.0);
            const double g = 128 + 100 * std::cos(2 * pi * y / 30.0);
            const double b = 40 + 180.0 * x / w;
            if (alpha) {
                const bool hidden = edge <= 0.0;
                p[0] = static_cast<unsigned char>(hidden ? 255 : 20);
                p[1] = static_cast<unsigned char>(hidden ? 0 : g * 0.5);
                p[2] = static_cast<unsigned char>(hidden ? 0 : 200);
                p[3] = static_cast<unsigned char>(std::lround(edge * 255));
            } else {
                p[0] = static_cast<unsigned char>(std::lround(r * (1 - edge) + 20 * edge));
                p[1] = static_cast<unsigned char>(std::lround(g * (1 - edge) + 60 * edge));
                p[2] = static_cast<unsigned char>(std::lround(b * (1 - edge) + 200 * edge));
                p[3] = 255;
            }
        }
    }
    return rgba;
}

std::vector<unsigned char> EncodeJpeg(int w, int h) {
    const std::vector<unsigned char> rgba = Pattern(w, h, false);
    std::vector<unsigned char> rgb;
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 92, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(c.next_scanline) * w * 3];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<unsigned char> bytes(out, out + size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

std::vector<unsigned char> EncodeWebp(int w, int h, bool alpha, bool lossless) {
    const std::vector<unsigned char> rgba = Pattern(w, h, alpha);
    uint8_t* out = nullptr;
    const size_t size = lossless ? WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &out)
                                 : WebPEncodeRGBA(rgba.data(), w, h, w * 4, 90.0f, &out);
    std::vector<unsigned char> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

class PictureDecode : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_Init(0);
        InitPictureDecoding();
    }
    void TearDown() override {
        for (const fs::path& f : files_) fs::remove(f);
    }
    fs::path Fixture(const std::string& name, const std::vector<unsigned char>& bytes) {
        const fs::path f = TempFile(name);
        WriteBytes(f, bytes);
        files_.push_back(f);
        return f;
    }
    std::vector<fs::path> files_;
};

// ---------------------------------------------------------------- the same pictures

TEST_F(PictureDecode, ResourcePicturesComeOutAsTheGeneralPathMakesThem) {
    struct Case {
        const char* file;
        int needW, needH;
    };
    const Case cases[] = {
        {"img/UI/intro.jpg", 1080, 1920},                // the splash at the design size
        {"img/UI/intro.jpg", 540, 960},                  // in a 540x960 window: an exact DCT scale
        {"img/UI/intro.jpg", 300, 500},                  // between scales
        {"img/UI/intro.jpg", 100, 100},                  // far smaller: the area filter finishes
        {"img/Resimler/Cicek/cicek01.jpg", 130, 180},    // a card on the largest board
        {"img/Resimler/Cicek/cicek01.jpg", 66, 90},      // the same at half the output size
        {"img/_SERGI/Cerceve/Cicek/1.webp", 200, 200},   // a framed painting, with alpha
        {"img/_OYUN/TabloArkasi/E1.webp", 340, 440},     // a board backdrop
        {"img/_OYUN/TabloArkasi/E1.webp", 0, 0},         // no need given: the file's own size
        {"img/_OYUN/Kart/kapali1.png", 60, 80},          // PNG stays on the general path
    };
    for (const Case& c : cases) ExpectLikeTheGeneralPath(RES / c.file, c.needW, c.needH);
}

// Fixtures of both kinds of size: whole blocks of 8 pixels, which the JPEG decoder's scaling divides
// exactly, and odd sizes, where its last block is cut and its pixels sit up to one file pixel
// from the area filter's (invisible, but it doubles the differences on these waves).
TEST_F(PictureDecode, MadeFixturesComeOutAsTheGeneralPathMakesThem) {
    const std::vector<std::pair<int, int>> needs{{150, 90}, {100, 78}, {41, 30}, {13, 9}, {1, 1}};
    for (const auto& [fileW, fileH, tolerance] : std::vector<std::tuple<int, int, double>>{{208, 160, 1.0}, {203, 157, 3.0}}) {
        const std::string size = std::to_string(fileW) + "x" + std::to_string(fileH);
        const fs::path jpeg = Fixture(size + ".jpg", EncodeJpeg(fileW, fileH));
        const fs::path lossy = Fixture(size + "-lossy.webp", EncodeWebp(fileW, fileH, true, false));
        const fs::path lossless = Fixture(size + "-lossless.webp", EncodeWebp(fileW, fileH, true, true));
        const fs::path opaque = Fixture(size + "-opaque.webp", EncodeWebp(fileW, fileH, false, false));
        for (const fs::path& f : {jpeg, lossy, lossless, opaque}) {
            ExpectLikeTheGeneralPath(f, fileW, fileH);
            for (const auto& [w, h] : needs) ExpectLikeTheGeneralPath(f, w, h, tolerance);
        }
    }
}

// The transparent field's hidden red must not bleed into the disc's rim when the decoder scales.
TEST_F(PictureDecode, ScaledAlphaLendsNoColourFromTransparentPixels) {
  for (const bool lossless : {false, true}) {
    SCOPED_TRACE(lossless ? "lossless" : "lossy");
    const fs::path f = Fixture(lossless ? "rim-lossless.webp" : "rim-lossy.webp", EncodeWebp(240, 240, true, lossless));
    DecodedPicture got = DecodePicture(f.string(), 40, 40, false);
    ASSERT_NE(got.surface, nullptr) << got.error;
    EXPECT_FALSE(got.opaque);
    EXPECT_EQ(got.surface->w, 40);
    int rim = 0;
    for (int y = 0; y < got.surface->h; ++y) {
        for (int x = 0; x < got.surface->w; ++x) {
            const Rgba p = PixelAt(got.surface, x, y);
            if (p.a == 0 || p.a == 255) continue;
            ++rim;
            EXPECT_LT(p.r, 60) << "red bled into the rim at " << x << "," << y << " (alpha " << p.a << ")";
        }
    }
    EXPECT_GT(rim, 10) << "no partly transparent rim to look at";
    SDL_FreeSurface(got.surface);
  }
}

TEST_F(PictureDecode, FullSizeKeepsTheFileSizeAndJpegIsOpaque) {
    const fs::path f = RES / "img/UI/intro.jpg";
    DecodedPicture got = DecodePicture(f.string(), 100, 100, true);
    ASSERT_NE(got.surface, nullptr) << got.error;
    EXPECT_EQ(got.surface->w, 1080);
    EXPECT_EQ(got.surface->h, 1920);
    EXPECT_TRUE(got.opaque);
    // Every pixel's top byte is 255, whatever format the surface is labelled with.
    for (int y = 0; y < got.surface->h; y += 97) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got.surface->pixels) + y * got.surface->pitch);
        for (int x = 0; x < got.surface->w; x += 13) ASSERT_EQ(row[x] >> 24, 0xFFu) << x << "," << y;
    }
    SDL_FreeSurface(got.surface);
}

// ---------------------------------------------------------------- damaged files

TEST_F(PictureDecode, DamagedAndCutShortFilesGiveAnErrorAndNoPicture) {
    const std::vector<unsigned char> jpeg = EncodeJpeg(120, 90);
    const std::vector<unsigned char> webp = EncodeWebp(120, 90, true, false);
    std::vector<unsigned char> splash;
    {
        std::ifstream in(RES / "img/UI/intro.jpg", std::ios::binary);
        splash.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(splash.size(), 1000u);
    auto cut = [](const std::vector<unsigned char>& b, size_t n) { return std::vector<unsigned char>(b.begin(), b.begin() + n); };
    auto spoil = [](std::vector<unsigned char> b) {
        for (size_t i = b.size() / 3; i < b.size() / 3 + 64 && i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 37);
        return b;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const std::vector<Case> cases = {
        {"jpeg-just-the-mark.jpg", {0xFF, 0xD8, 0xFF}},
        {"jpeg-header-cut.jpg", cut(jpeg, 40)},
        {"jpeg-half.jpg", cut(jpeg, jpeg.size() / 2)},
        {"jpeg-last-bytes-missing.jpg", cut(jpeg, jpeg.size() - 2)},
        {"jpeg-spoilt.jpg", spoil(jpeg)},
        {"webp-header-cut.webp", cut(webp, 20)},
        {"webp-half.webp", cut(webp, webp.size() / 2)},
        {"webp-spoilt.webp", spoil(webp)},
        {"empty.jpg", {}},
        // Large enough that its lower half is being mapped on another thread when the error comes.
        {"splash-half.jpg", cut(splash, splash.size() / 2)},
        {"splash-spoilt.jpg", spoil(splash)},
        {"not-a-picture.png", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const Case& c : cases) {
        for (const auto& [w, h, full] : std::vector<std::tuple<int, int, bool>>{{0, 0, true}, {30, 20, false}}) {
            DecodedPicture got = DecodePicture(Fixture(c.name, c.bytes).string(), w, h, full);
            EXPECT_EQ(got.surface, nullptr) << c.name;
            EXPECT_FALSE(got.error.empty()) << c.name;
            if (got.surface) SDL_FreeSurface(got.surface);
        }
    }
    DecodedPicture missing = DecodePicture(TempFile("never-written.jpg").string(), 10, 10, false);
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_EQ(DecodePicture("", 10, 10, false).error, "no file");
}

// Several threads decoding at once, good and damaged files mixed, each get what one thread gets.
TEST_F(PictureDecode, ThreadsDecodingAtOnceGetWhatOneThreadGets) {
    const std::vector<unsigned char> jpegBytes = EncodeJpeg(160, 120);
    const fs::path good = Fixture("threads.jpg", jpegBytes);
    const fs::path bad = Fixture("threads-cut.jpg", std::vector<unsigned char>(jpegBytes.begin(), jpegBytes.begin() + jpegBytes.size() / 2));
    const fs::path webp = Fixture("threads.webp", EncodeWebp(160, 120, true, false));
    DecodedPicture alone = DecodePicture(good.string(), 60, 40, false);
    ASSERT_NE(alone.surface, nullptr) << alone.error;
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 6; ++i) {
                DecodedPicture g = DecodePicture(good.string(), 60, 40, false);
                DecodedPicture b = DecodePicture(bad.string(), 60, 40, false);
                DecodedPicture w = DecodePicture(webp.string(), 60, 40, false);
                const bool same = g.surface && g.surface->w == alone.surface->w && g.surface->h == alone.surface->h &&
                                  std::memcmp(g.surface->pixels, alone.surface->pixels,
                                              static_cast<size_t>(g.surface->pitch) * g.surface->h) == 0;
                if (!same || b.surface != nullptr || b.error.empty() || w.surface == nullptr) ++failures[t];
                for (SDL_Surface* s : {g.surface, b.surface, w.surface})
                    if (s) SDL_FreeSurface(s);
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
    SDL_FreeSurface(alone.surface);
}

}  // namespace
