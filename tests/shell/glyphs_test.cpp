// Every character of every interface text, as it reaches the screen (shaped in Arabic), must be
// drawn by the font files the game uses for it: the language's font, and on the about screen the
// second Japanese or Arabic font for the biography lines.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/donustur.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/yazi.h"

namespace {

// Code points of a UTF-8 text; false when the text is not valid UTF-8.
bool DecodeUtf8(const std::string& text, std::vector<uint32_t>* out) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (lead < 0x80) cp = lead;
        else if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
        else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
        else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
        else return false;
        if (i + static_cast<size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out->push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::string Hex(uint32_t cp) {
    std::ostringstream s;
    s << "U+" << std::uppercase << std::hex << cp;
    return s.str();
}

// The fonts that show a text: the language's interface font, and for the biography lines on the
// about screen the second font of Japanese and Arabic.
std::vector<Fontlar> FontsOf(Diller dil, const std::string& key) {
    std::vector<Fontlar> fonts{Donustur::GetDildenFonta(dil)};
    const bool biography = key.rfind("ARTISTTEXT", 0) == 0;
    if (biography && dil == Diller::jp) fonts.push_back(Fontlar::jp2);
    if (biography && dil == Diller::arp) fonts.push_back(Fontlar::arab2);
    return fonts;
}

// SDL_ttf opened on the game's copied font files, with the store and world the texts need.
class GlyphTest : public ::testing::Test {
protected:
    GlyphTest() : resources(MARVESSA_RESOURCE_ROOT), world(resources, audio) {}
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        store = engine::Store::OpenInMemory();
        ASSERT_NE(store, nullptr);
        engine::SetGameStore(store.get());
        engine::SetActiveWorld(&world);
        for (const Fontlar font : FONTLAR) {
            const engine::Font* resource = GetFont::Hangi(font);
            ASSERT_NE(resource, nullptr) << "no font file for " << Identifier(font) << " under "
                                         << MARVESSA_RESOURCE_ROOT << " (build marvessa_fonts)";
            TTF_Font* opened = TTF_OpenFont(resource->File().string().c_str(), 24);
            ASSERT_NE(opened, nullptr) << resource->File() << ": " << TTF_GetError();
            ttf[font] = opened;
        }
    }
    void TearDown() override {
        for (auto& [font, opened] : ttf) TTF_CloseFont(opened);
        ttf.clear();
        engine::SetActiveWorld(nullptr);
        engine::SetGameStore(nullptr);
        TTF_Quit();
    }
    // "<font> <code point>" for every character of the text the font cannot draw ("\n" aside).
    std::vector<std::string> MissingGlyphs(Fontlar font, const std::string& text) {
        std::vector<uint32_t> cps;
        if (!DecodeUtf8(text, &cps)) return {"invalid UTF-8"};
        std::vector<std::string> missing;
        for (const uint32_t cp : cps) {
            if (cp == '\n') continue;
            if (!TTF_GlyphIsProvided32(ttf.at(font), cp)) missing.push_back(Identifier(font) + " " + Hex(cp));
        }
        return missing;
    }

    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    engine::World world;
    std::map<Fontlar, TTF_Font*> ttf;
};

}  // namespace

TEST_F(GlyphTest, TheCheckNoticesCharactersAFontLacks) {
    EXPECT_FALSE(MissingGlyphs(Fontlar::arab1, "A").empty()) << "the Arabic font has no Latin letters";
    EXPECT_FALSE(MissingGlyphs(Fontlar::eng, "花").empty()) << "the Latin font has no kanji";
    EXPECT_EQ(MissingGlyphs(Fontlar::eng, "x\ny"), std::vector<std::string>{});
    EXPECT_EQ(MissingGlyphs(Fontlar::eng, std::string("\xC3", 1)), std::vector<std::string>{"invalid UTF-8"});
}

TEST_F(GlyphTest, EveryTextIsDrawnByEveryFontThatShowsIt) {
    for (const Diller dil : DILLER) {
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
        for (const auto& [key, text] : YAZI::Yazilar(dil)) {
            // The text as a screen shows it: through the formatting step, which shapes Arabic.
            engine::Label label;
            label.text = store->GetString(key);
            DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, {&label});
            for (const Fontlar font : FontsOf(dil, key)) {
                const auto missing = MissingGlyphs(font, label.text);
                EXPECT_TRUE(missing.empty()) << Identifier(dil) << " \"" << key << "\" [" << label.text << "] lacks "
                                             << ::testing::PrintToString(missing);
            }
        }
    }
}

// The paintings' titles, as the painting-found dialog and the viewer show them: each language's
// column of the titles table through the same formatting, drawn by that language's font.
TEST_F(GlyphTest, EveryPaintingTitleIsDrawnByTheFontOfItsLanguage) {
    std::ifstream in(std::string(MARVESSA_SOURCE_DIR) + "/assets/painting_titles.tsv");
    ASSERT_TRUE(in) << "no titles table";
    std::vector<std::string> header;
    int titles = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        for (size_t c = 1; c < cells.size() && c < header.size(); ++c) {
            for (const Diller dil : DILLER) {
                if (header[c] != Identifier(dil)) continue;
                KayitOyun::SetHangiDil(dil);
                engine::Label label;
                label.text = cells[c];
                DoThis::TextleriDuzenle(GetFont::GetMevcutDilin(), 25, {&label});
                const auto missing = MissingGlyphs(Donustur::GetDildenFonta(dil), label.text);
                EXPECT_TRUE(missing.empty()) << Identifier(dil) << " " << cells[0] << " [" << label.text << "] lacks "
                                             << ::testing::PrintToString(missing);
                ++titles;
            }
        }
    }
    EXPECT_GT(titles, 7 * 100) << "the table's columns are not the languages' codes";
}
