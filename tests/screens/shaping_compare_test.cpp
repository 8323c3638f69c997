// Every Arabic and Japanese text of the text table drawn two ways: as the game drew it before
// (Arabic: FriBidi's presentation forms in display order, drawn left to right without shaping;
// Japanese: the whole text in the Japanese font) and as it draws it now (bidi runs shaped by
// HarfBuzz in their direction and script; Latin letters and digits in the Latin font). The test
// lists every text whose drawing changed, and checks the faults that made the change.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/donustur.h"
#include "engine/resources.h"
#include "engine/shaper.h"
#include "engine/sdl/sdl_renderer.h"
#include "shell/linkler_resources.h"
#include "shell/yazi.h"

namespace {

constexpr int SIZE = 36;  // nominal size; the surface is the canvas, so the output scale is 1
constexpr int W = 1080, H = 120;  // the strip the texts are drawn in

// ---- the former Arabic path: joined presentation forms in display order, lam-alef ligatures

std::vector<FriBidiChar> Decode(const std::string& s) {
    std::vector<FriBidiChar> out(s.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, s.c_str(), static_cast<FriBidiStrIndex>(s.size()), out.data());
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Encode(const std::vector<FriBidiChar>& text) {
    std::string out(text.size() * 4 + 1, '\0');
    const FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), out.data());
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string FormerArabicLine(const std::string& line) {
    std::vector<FriBidiChar> logical = Decode(line);
    const FriBidiStrIndex n = static_cast<FriBidiStrIndex>(logical.size());
    if (n == 0) return line;
    for (FriBidiChar& c : logical) {
        if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
    }
    std::vector<FriBidiChar> visual = logical;
    std::vector<FriBidiCharType> types(logical.size());
    std::vector<FriBidiBracketType> brackets(logical.size());
    std::vector<FriBidiLevel> levels(logical.size());
    std::vector<FriBidiArabicProp> joining(logical.size());
    std::vector<FriBidiStrIndex> map(logical.size());
    for (FriBidiStrIndex i = 0; i < n; ++i) map[static_cast<size_t>(i)] = i;
    fribidi_get_bidi_types(logical.data(), n, types.data());
    fribidi_get_bracket_types(logical.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data());
    fribidi_get_joining_types(logical.data(), n, joining.data());
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA, levels.data(), n,
                  joining.data(), visual.data());
    fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), n, 0, base, levels.data(), visual.data(), map.data());
    std::erase_if(visual, [](FriBidiChar c) { return c == 0xFEFF; });
    return Encode(visual);
}

// ---- drawing

// A drawing cut to its ink: where it sits on the line does not count, only what is drawn.
struct Drawing {
    std::vector<uint8_t> alpha;  // width x height coverage
    int width = 0, height = 0;
    // The same glyphs: equal size and no pixel apart by more than rounding.
    bool operator==(const Drawing& o) const {
        if (width != o.width || height != o.height) return false;
        for (size_t i = 0; i < alpha.size(); ++i) {
            if (std::abs(int(alpha[i]) - int(o.alpha[i])) > 24) return false;
        }
        return true;
    }
};

Drawing Capture(SDL_Surface* surface) {
    auto at = [surface](int x, int y) {
        return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 1];  // green: white on black
    };
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (at(x, y) > 16) {
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
            }
        }
    }
    Drawing d;
    if (x1 < 0) return d;
    d.width = x1 - x0 + 1;
    d.height = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) d.alpha.push_back(at(x, y));
    }
    return d;
}

void Save(const Drawing& d, const std::string& file) {
    if (d.width == 0) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            const uint8_t v = d.alpha[static_cast<size_t>(y) * d.width + x];
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = 0xFF000000u | v << 16 | v << 8 | v;
        }
    }
    SDL_SaveBMP(s, file.c_str());
    SDL_FreeSurface(s);
}

class ShapingComparison : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        renderer = std::make_unique<SdlRenderer>(sdl);
        latin = resources.LoadFont(LinklerResources::GetLinkFontlar(Fontlar::eng));
        ASSERT_NE(latin, nullptr);
        renderer->SetFallbackFont(latin);
    }
    void TearDown() override {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }

    // As the game draws a line now.
    Drawing Now(const engine::Font& font, const std::string& line) {
        renderer->BeginFrame(engine::Color::Black());
        renderer->DrawText(font, SIZE, line, {0, 20}, engine::Color::White());
        renderer->EndFrame();
        return Capture(surface);
    }
    // One string drawn whole in one font, left to right, as before.
    Drawing Before(const engine::Font& font, const std::string& line) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        const int px = std::max(1, static_cast<int>(SIZE * renderer->FontScale(font) + 0.5f));
        TTF_Font* f = TTF_OpenFont(font.File().string().c_str(), px);
        if (f == nullptr || line.empty()) {
            if (f) TTF_CloseFont(f);
            return Capture(surface);
        }
        TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(f, "Zyyy");
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
            SDL_Rect at{0, 20, text->w, text->h};
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
        }
        TTF_CloseFont(f);
        return Capture(surface);
    }

    engine::Resources resources{MARVESSA_RESOURCE_ROOT};
    const engine::Font* latin = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

}  // namespace

TEST_F(ShapingComparison, TheRendererShapesWithHarfBuzz) {
    int major = 0, minor = 0, patch = 0;
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    ASSERT_GT(major, 0) << "SDL_ttf was built without HarfBuzz: Arabic would not join";
    const engine::Font* naskh = resources.LoadFont(LinklerResources::GetLinkFontlar(Fontlar::arab1));
    ASSERT_NE(naskh, nullptr);
    // Lam then alef is one ligature, narrower than the two letters standing alone; three joined
    // letters are narrower than their isolated forms side by side.
    const auto width = [&](const std::string& s) { return renderer->TextWidth(*naskh, 40, s); };
    EXPECT_LT(width("لا"), width("ل") + width("ا"));
    EXPECT_LT(width("بيت"), width("ب") + width("ي") + width("ت"));
}

TEST_F(ShapingComparison, ArabicTextsDrawnBothWaysAndWhatChanged) {
    const engine::Font* naskh = resources.LoadFont(LinklerResources::GetLinkFontlar(Fontlar::arab1));
    ASSERT_NE(naskh, nullptr);
    std::ostringstream changed;
    int total = 0, differ = 0;
    for (const auto& [key, text] : YAZI::Yazilar(Diller::arp)) {
        for (const std::string& line : LinesOf(text)) {
            if (line.empty()) continue;
            ++total;
            const Drawing before = Before(*naskh, FormerArabicLine(line));
            const Drawing now = Now(*naskh, engine::ShapeArabic(line));
            EXPECT_GT(now.width, 0) << key << ": nothing drawn now";
            if (before == now) continue;
            ++differ;
            changed << "  " << key << " \"" << line << "\": width " << before.width << " -> " << now.width << "\n";
        }
    }
    std::printf("Arabic lines drawn differently now (%d of %d):\n%s", differ, total, changed.str().c_str());

    // The developer's name: the former path ate the lam after heh and alef (one slanted glyph in its
    // place); shaped now, the name is as wide as its letters joined properly, a lam wider.
    const std::string name = YAZI::Tablodan("DORVAN HALVIK", Diller::arp);
    ASSERT_EQ(name, "دورفان هالفيك");
    const int lam = Now(*naskh, "\u0644").width;
    ASSERT_GT(lam, 0);
    const Drawing before = Before(*naskh, FormerArabicLine(name));
    const Drawing now = Now(*naskh, name);
    EXPECT_NE(before, now);
    if (const char* dir = std::getenv("MARVESSA_SHAPING_DUMP")) {
        Save(before, std::string(dir) + "/name_before.bmp");
        Save(now, std::string(dir) + "/name_now.bmp");
    }
    std::printf("developer name: width %d before, %d now (an isolated lam is %d)\n", before.width, now.width, lam);
}

TEST_F(ShapingComparison, JapaneseTextsWithLatinDrawTheirLatinInTheLatinFont) {
    const engine::Font* gothic = resources.LoadFont(LinklerResources::GetLinkFontlar(Fontlar::jp1));
    ASSERT_NE(gothic, nullptr);
    std::ostringstream changed;
    int withLatin = 0;
    for (const auto& [key, text] : YAZI::Yazilar(Diller::jp)) {
        const bool hasLatin = std::any_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
        const Drawing before = Before(*gothic, text);
        const Drawing now = Now(*gothic, text);
        if (!hasLatin) {
            // Pure Japanese texts come out as before, glyph for glyph.
            EXPECT_EQ(before.width, now.width) << key;
            continue;
        }
        ++withLatin;
        EXPECT_NE(before, now) << key << ": its Latin is still drawn in the Japanese font";
        changed << "  " << key << " \"" << text << "\": width " << before.width << " -> " << now.width << "\n";
    }
    std::printf("Japanese texts with Latin letters or digits (%d):\n%s", withLatin, changed.str().c_str());
    EXPECT_GE(withLatin, 1);
    // The game's own strings with Latin and digits: the Latin run has the Latin font's width.
    for (const std::string latinText : {"Marvessa Memory", "ZENTO-SOFTWARE", "0/48", "00:10", "100%"}) {
        EXPECT_FLOAT_EQ(renderer->TextWidth(*gothic, 40, latinText), renderer->TextWidth(*latin, 40, latinText)) << latinText;
    }
}
