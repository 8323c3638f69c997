// Checks of the resource set as a whole, through the game's own lookup: every path the catalogue
// builds resolves to a file that decodes at the size its header tells, pictures are stored at the
// size they are drawn, no file is a byte copy of another, large opaque pictures are not PNG, and
// the whole set stays small enough to download on a phone.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/resources.h"
#include "exhibition/sergi_kurallari.h"
#include "game/resim_kutusu.h"
#include "shell/canvas_gecis.h"
#include "shell/gorunum.h"
#include "shell/linkler_resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path RES = MARVESSA_RESOURCE_ROOT;
const fs::path SOURCE = MARVESSA_SOURCE_DIR;

// The board of a level is drawn with cards of 240 x 320 design pixels times its scale; the design
// canvas (1080 x 1920) is drawn about 1:1 on a phone.
constexpr int CARD_W = 240, CARD_H = 320;

std::vector<std::vector<std::string>> table_rows(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream s(line);
        for (std::string cell; s >> cell;) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

struct Decoded {
    std::string error;
    int w = 0, h = 0;
};

Decoded decode(const fs::path& file) {
    Decoded d;
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (s == nullptr) {
        d.error = std::string("cannot decode: ") + IMG_GetError();
        return d;
    }
    d.w = s->w;
    d.h = s->h;
    SDL_FreeSurface(s);
    return d;
}

class ResourceSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); }

    // Loads a picture the way a scene does and checks that the file decodes at the size the
    // lookup read from its header.
    const engine::Picture* picture(const std::string& path) {
        const engine::Picture* p = resources_.LoadPicture(path);
        EXPECT_NE(p, nullptr) << path << " does not resolve";
        if (p == nullptr) return nullptr;
        const Decoded d = decode(p->File());
        EXPECT_TRUE(d.error.empty()) << path << " -> " << p->File() << ": " << d.error;
        EXPECT_EQ(d.w, p->Width()) << path;
        EXPECT_EQ(d.h, p->Height()) << path;
        return p;
    }

    engine::Resources resources_{RES};
};

TEST_F(ResourceSet, EveryCataloguedPathResolvesAndDecodes) {
    for (Fontlar font : FONTLAR) {
        const std::string path = LinklerResources::GetLinkFontlar(font);
        const engine::Font* f = resources_.LoadFont(path);
        ASSERT_NE(f, nullptr) << path;
        EXPECT_GT(fs::file_size(f->File()), 10000u) << path;
    }
    for (int track : {1, 2}) {
        const std::string path = LinklerResources::GetLinkSergiMuzik(track);
        const engine::AudioClip* clip = resources_.LoadClip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->Seconds(), 60.0) << path;
    }
    for (int n = 0; n < 9; ++n) EXPECT_NE(resources_.LoadClip("Sesler/Efekt/" + std::to_string(n)), nullptr) << n;

    for (const ResimKutusuTanimi& box : RESIM_KUTUSU_TANIMLARI)
        for (int n = 1; n <= box.sayi; ++n) picture(GetResimKutusu::GetResimYolu(box.ad, n));

    for (Kategori k : KATEGORILER) {
        if (k == Kategori::KARISIK) continue;
        const int slots = k == Kategori::PORTRE || k == Kategori::CICEK ? 12 : 9;
        for (int s = 1; s <= slots; ++s) {
            const engine::Picture* shown = picture(LinklerResources::GetLinkSergiGosteri(k) + std::to_string(s));
            if (shown != nullptr) {
                EXPECT_NE(shown->File().string().find("ResimlerBuyuk"), std::string::npos) << shown->Path();
            }
            picture(GetLinkSergiCerceve(k, s));
        }
    }
    for (int n = 0; n < 5; ++n) picture(GetLinkKapaliCerceve(n));

    const auto backdrops = table_rows(SOURCE / "assets" / "backdrops.tsv");
    ASSERT_FALSE(backdrops.empty());
    for (Zorluk z : ZORLUKLAR)
        for (const auto& row : backdrops) {
            const engine::Picture* p = picture(LinklerResources::GetLinkTabloArkasiBG(z, row[0]));
            if (p == nullptr) continue;
            EXPECT_EQ(p->Width(), std::stoi(row[1])) << p->Path() << ": drawn 1:1 behind the board";
            EXPECT_EQ(p->Height(), std::stoi(row[2])) << p->Path();
        }
    for (const char* path : {gorunum::DUVAR, CanvasGecis::PERDE_RESMI, "img/UI/intro", "img/_OYUN/ArkaPlan/E",
                             "img/_OYUN/ArkaPlan/N", "img/_OYUN/ArkaPlan/H"}) {
        const engine::Picture* p = picture(path);
        if (p == nullptr) continue;
        EXPECT_EQ(p->NativeSize(), (engine::Vec2{1080.0f, 1920.0f})) << path << ": a full screen";
        EXPECT_EQ(p->File().extension(), ".jpg") << path << ": an opaque screen decodes fastest as JPEG";
    }
}

TEST_F(ResourceSet, CardsAndPaintingsAreStoredAtTheSizeTheyAreDrawn) {
    double largest = 0.0;
    for (const auto& row : table_rows(SOURCE / "assets" / "levels.tsv")) largest = std::max(largest, std::stod(row[3]));
    ASSERT_GT(largest, 0.0) << "no board scales in assets/levels.tsv";
    const double drawnW = CARD_W * largest, drawnH = CARD_H * largest;
    for (const ResimKutusuTanimi& box : RESIM_KUTUSU_TANIMLARI) {
        const engine::Picture* card = resources_.LoadPicture(GetResimKutusu::GetResimYolu(box.ad, 1));
        ASSERT_NE(card, nullptr) << box.klasor;
        // At least as large as the largest card on any board, and no more than a few percent more.
        EXPECT_GE(card->Width(), drawnW) << card->Path();
        EXPECT_GE(card->Height(), drawnH) << card->Path();
        EXPECT_LE(card->Width(), drawnW * 1.1) << card->Path();
        EXPECT_LE(card->Height(), drawnH * 1.1) << card->Path();
        EXPECT_EQ(card->File().extension(), ".jpg") << card->Path();
    }
    // The viewer shows the full-size painting at its native size (its zoom steps scale that).
    const engine::Picture* full = resources_.LoadPicture(LinklerResources::GetLinkSergiGosteri(Kategori::HAYVAN) + "1");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->NativeSize(), (engine::Vec2{1050.0f, 1400.0f}));
}

// Kana, kanji and CJK punctuation a source file spells, as UTF-8 or as \u escapes.
std::set<uint32_t> japanese_in(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<uint32_t> found;
    auto japanese = [](uint32_t c) {
        return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
    };
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xF0) == 0xE0) {   // three-byte sequences hold every character above
            const uint32_t c = (uint32_t(b & 0x0F) << 12) | (uint32_t(text[i + 1] & 0x3F) << 6) | uint32_t(text[i + 2] & 0x3F);
            if (japanese(c)) found.insert(c);
        }
    }
    static const std::regex escape(R"(\\u([0-9A-Fa-f]{4}))");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), escape); m != std::sregex_iterator(); ++m) {
        const uint32_t c = uint32_t(std::stoul((*m)[1].str(), nullptr, 16));
        if (japanese(c)) found.insert(c);
    }
    return found;
}

// The Japanese fonts are cut down to what the game shows: a text written into a source file (not
// the text table) must have made it into the cut too.
TEST_F(ResourceSet, TheJapaneseFontsDrawEveryJapaneseCharacterOfTheSources) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::map<uint32_t, std::string> wanted;
    for (const char* dir : {"app", "shell", "game", "levels", "exhibition"})
        for (const auto& entry : fs::recursive_directory_iterator(SOURCE / dir))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                for (uint32_t c : japanese_in(entry.path())) wanted.emplace(c, entry.path().filename().string());
    EXPECT_GT(wanted.size(), 3u) << "no Japanese found in the sources: the scan is broken";
    for (const char* path : {"_Fonts/jp1", "_Fonts/jp2"}) {
        const engine::Font* font = resources_.LoadFont(path);
        ASSERT_NE(font, nullptr) << path;
        TTF_Font* ttf = TTF_OpenFont(font->File().string().c_str(), 20);
        ASSERT_NE(ttf, nullptr) << path << ": " << TTF_GetError();
        for (const auto& [c, file] : wanted)
            EXPECT_TRUE(TTF_GlyphIsProvided32(ttf, c)) << path << " lacks U+" << std::hex << c << " used in " << file;
        TTF_CloseFont(ttf);
    }
    TTF_Quit();
}

TEST(ResourceFiles, NoFileIsACopyOfAnother) {
    // A second copy of a font or a painting belongs in a .link file, not in the download.
    std::map<std::uintmax_t, std::vector<fs::path>> bySize;
    for (const auto& entry : fs::recursive_directory_iterator(RES))
        if (entry.is_regular_file() && entry.file_size() > 4096) bySize[entry.file_size()].push_back(entry.path());
    auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    size_t files = 0;
    for (const auto& [size, same] : bySize) {
        files += same.size();
        for (size_t a = 0; a < same.size(); ++a)
            for (size_t b = a + 1; b < same.size(); ++b)
                EXPECT_NE(bytes(same[a]), bytes(same[b])) << same[a] << " and " << same[b] << " are the same bytes";
    }
    EXPECT_GT(files, 300u) << "the resource root looks empty: " << RES;
}

TEST(ResourceFiles, LargeOpaquePicturesAreNotPng) {
    for (const auto& entry : fs::recursive_directory_iterator(RES)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png" || entry.file_size() < 100 * 1024) continue;
        SDL_Surface* s = IMG_Load(entry.path().string().c_str());
        ASSERT_NE(s, nullptr) << entry.path();
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(s->format->format))
            << entry.path() << ": " << entry.file_size() / 1024 << " KB of opaque PNG (JPEG is a fraction of it)";
        SDL_FreeSurface(s);
    }
}

TEST(ResourceFiles, TheWholeSetFitsAPhoneDownload) {
    // Both the desktop package and the browser build carry this set: under 30 MB in all.
    std::uintmax_t total = 0;
    std::map<std::string, std::uintmax_t> byKind;
    for (const auto& entry : fs::recursive_directory_iterator(RES)) {
        if (!entry.is_regular_file()) continue;
        total += entry.file_size();
        byKind[entry.path().extension().string()] += entry.file_size();
        EXPECT_LT(entry.file_size(), 2u << 20) << entry.path() << ": a single file over 2 MB";
    }
    std::string kinds;
    for (const auto& [ext, size] : byKind) kinds += " " + ext + " " + std::to_string(size / 1024) + " KB;";
    EXPECT_LT(total, 30000000u) << "resources " << total / 1024 << " KB:" << kinds;
    EXPECT_GT(total, 5u << 20) << "resources " << total / 1024 << " KB: the set looks incomplete";
}

}  // namespace
