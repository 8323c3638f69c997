// The localised texts in the store (SetYazilar and the 49 accessors), the font of the current
// language and the label formatting step, including the Arabic shaping and its fixed size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/donustur.h"
#include "core/enums.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/shaper.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/yazi.h"

namespace {

using Accessor = std::string (*)();

struct AccessorKey {
    // The accessors take no arguments, so each reads whatever store is installed at the moment of
    // the call.
    Accessor accessor;
    // Keys are matched byte for byte, and some differ from the accessor's name, such as AANLADIM
    // for ANLADIM. A tidied spelling here would no longer find the stored text.
    const char* key;
};

// Accessor and store key of every text, in writing order, written out independently of shell/yazi.h.
const std::vector<AccessorKey> ACCESSORS{
    {&YAZI::KATEGORILER, "KATEGORILER"},
    {&YAZI::Cicek, "cicek"},
    {&YAZI::Manzara, "Manzara"},
    {&YAZI::Naturmort, "Naturmort"},
    {&YAZI::Hayvan, "Hayvan"},
    {&YAZI::Portre, "Portre"},
    {&YAZI::Karisik, "Karisik"},
    {&YAZI::UYARI, "UYARI"},
    {&YAZI::Oyundancikmakistedixxx, "Oyundan cikmak istediginize"},
    {&YAZI::Butunayarlarveilerlxxx, "Butun ayarlar ve ilerleme"},
    {&YAZI::BOLUMTAMAMLANDI, "BOLUM TAMAMLANDI"},
    {&YAZI::TEKRARDENE, "TEKRAR DENE"},
    {&YAZI::SUREii, "SURE:"},
    {&YAZI::SERGIICINTABLOBULUNDU, "SERGI ICIN TABLO BULUNDU"},
    {&YAZI::SERGI, "SERGI"},
    {&YAZI::KOLAY, "KOLAY"},
    {&YAZI::NORMAL, "NORMAL"},
    {&YAZI::ZOR, "ZOR"},
    {&YAZI::AYARLAR, "AYARLAR"},
    {&YAZI::Ses, "Ses"},
    {&YAZI::Muzik, "Müzik"},
    {&YAZI::Dil, "Dil"},
    {&YAZI::ButunAyarlarveRekolarxx, "Butun ayarlar ve rekorlari sil"},
    {&YAZI::Sil, "Sil"},
    {&YAZI::HAKKIMIZDA, "HAKKIMIZDA"},
    {&YAZI::ANAMENU, "ANA MENU"},
    {&YAZI::NASILOYNANIR, "NASIL OYNANIR"},
    {&YAZI::ANLADIM, "AANLADIM"},
    {&YAZI::Rekor, "rekor"},
    {&YAZI::GizlilikPolitikasi, "gizlilik politikası"},
    {&YAZI::DORVANHALVIK, "DORVAN HALVIK"},
    {&YAZI::DEVELOPER, "DEVELOPER"},
    {&YAZI::MarvessaArtGameZentoSoftxx, "_MarvessaArtG ameZento xx"},
    {&YAZI::HeaderArtist, "Sanatci"},
    {&YAZI::Marvessa, "Marvessa"},
    {&YAZI::Tolbrenko, "Tolbrenko"},
    {&YAZI::Text1Artist, "ARTISTTEXT1"},
    {&YAZI::Text2Artist, "ARTISTTEXT2"},
    {&YAZI::Text3Artist, "ARTISTTEXT3"},
    {&YAZI::Text4Artist, "ARTISTTEXT4"},
    {&YAZI::Text5Artist, "ARTISTTEXT5"},
    {&YAZI::Text6Artist, "ARTISTTEXT6"},
    {&YAZI::Text7Artist, "ARTISTTEXT7"},
    {&YAZI::Text8Artist, "ARTISTTEXT8"},
    {&YAZI::Text9Artist, "ARTISTTEXT9"},
    {&YAZI::Text10Artist, "ARTISTTEXT10"},
    {&YAZI::Text11Artist, "ARTISTTEXT11"},
    {&YAZI::Text12Artist, "ARTISTTEXT12"},
    {&YAZI::Loading, "Loading"},
};

struct TurkishEnglish {
    // Rows are looked up by key, so unlike in ACCESSORS their order carries no meaning.
    const char* key;
    const char* tr;
    const char* en;
};

// The Turkish and English texts fixed by the game's design (all rows but the biography and the
// publisher note), quirks included.
const std::vector<TurkishEnglish> TR_EN{
    {"KATEGORILER", "KATEGORİLER", "CATEGORIES"},
    {"cicek", "Çiçek", "Flowers"},
    {"Manzara", "Manzara", "Landscape"},
    {"Naturmort", "Natürmort", "Still life"},
    {"Hayvan", "Hayvan", "Animals"},
    {"Portre", "Portre", "Portrait"},
    {"Karisik", "Karışık", "Mixed"},
    {"UYARI", "UYARI!", "WARNING!"},
    {"Oyundan cikmak istediginize", "Oyundan çıkmak istediğinize emin misiniz?",
     "Are you sure you want to quit the game?"},
    {"Butun ayarlar ve ilerleme",
     "Bütün ayarlar ve ilerleme kalıcı olarak silinecek. Silmek "
     "istediğinize emin misiniz?",
     "Are you sure you want to quit the game? All settings and records will be permanently deleted. Are you "
     "sure you want to delete it?"},
    {"BOLUM TAMAMLANDI", "BÖLÜM TAMAMLANDI!", "PART COMPLETED!"},
    {"TEKRAR DENE", "TEKRAR DENE!", "TRY AGAIN!"},
    {"SURE:", "SÜRE:", "Time:"},
    {"SERGI ICIN TABLO BULUNDU", "SERGİ İÇİN TABLO BULUNDU!",
     "THE PICTURE FOR THE EXIBITION IS FOUND"},
    {"SERGI", "SERGİ", "EXIBITION"},
    {"KOLAY", "KOLAY", "EASY"},
    {"NORMAL", "NORMAL", "NORMAL"},
    {"ZOR", "ZOR", "HARD"},
    {"AYARLAR", "AYARLAR", "SETTINGS"},
    {"Ses", "Ses", "Sound"},
    {"Müzik", "Müzik", "Musi\xD1\x81"},  // the English text ends in Cyrillic es (U+0441)
    {"Dil", "Dil", "Language"},
    {"Butun ayarlar ve rekorlari sil", "Bütün Ayarları ve Rekorları Sil",
     "Erase All Settings and Records!"},
    {"Sil", "Sil", "Delete"},
    {"HAKKIMIZDA", "HAKKIMIZDA", "ABOUT US"},
    {"ANA MENU", "ANA MENU", "MAIN MENU"},
    {"NASIL OYNANIR", "NASIL OYNANIR?", "HOW TO PLAY?"},
    {"AANLADIM", "ANLADIM", "I UNDERSTAND"},
    {"rekor", "*Rekor!", "*Record!"},
    {"gizlilik politikası", "Gizlilik Politikası", "Privacy Policy"},
    {"DORVAN HALVIK", "Dorvan HALVIK", "DORVAN HALVIK"},
    {"DEVELOPER", "DEVELOPER", "DEVELOPER"},
    {"Sanatci", "Sanatçı", "Artist"},
    {"Marvessa", "Marvessa", "Marvessa"},
    {"Tolbrenko", "Tolbrenko", "Tolbrenko"},
    {"Loading", "Yükleniyor...", "Loading..."},
};

// Splits at each line feed and keeps empty pieces, so n breaks give n + 1 lines: "" gives one
// empty line, and "a\n" gives "a" and "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

// Works on single bytes. In UTF-8 every byte of a non-ASCII character is 0x80 or above, so
// Cyrillic, Arabic or Japanese text never matches, and neither does an accented letter by itself.
bool HasAsciiLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// An empty in-memory store and a world over the build's resource root, both installed for the game.
class YaziTest : public ::testing::Test {
protected:
    YaziTest() : resources(MARVESSA_RESOURCE_ROOT), world(resources, audio) {}
    void SetUp() override {
        // The store is opened here rather than in the constructor because a fatal ASSERT returns
        // from its function, which GoogleTest does not support in constructors. Each test gets its
        // own store, so no texts carry over.
        store = engine::Store::OpenInMemory();
        ASSERT_NE(store, nullptr);
        engine::SetGameStore(store.get());
        engine::SetActiveWorld(&world);
    }
    // Both globals are cleared while the store and the world still exist, since the members are
    // destroyed only after TearDown.
    void TearDown() override {
        engine::SetActiveWorld(nullptr);
        engine::SetGameStore(nullptr);
    }
    // Every store entry as key -> text, to compare whole stores.
    std::vector<std::pair<std::string, std::string>> Snapshot() const {
        std::vector<std::pair<std::string, std::string>> out;
        // The order of the entries is kept, so a comparison of two snapshots covers order as well
        // as keys and texts. The kind of an entry is not part of it.
        for (const auto& e : store->Entries()) out.emplace_back(e.key, e.textValue);
        return out;
    }

    // The store is declared first and therefore destroyed last. The world stands after resources
    // and audio because its constructor receives both.
    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    engine::World world;
};

// Combines the fresh store and world of YaziTest with a language parameter. Each TEST_P on it runs
// once for every entry of DILLER, through the instantiation further down.
class YaziLanguageTest : public YaziTest, public ::testing::WithParamInterface<Diller> {};

}  // namespace

TEST_P(YaziLanguageTest, SetYazilarWritesTheFortyNineTextsInTableOrder) {
    const Diller dil = GetParam();
    const auto yazilar = YAZI::Yazilar(dil);
    // The size is asserted before the loop because the loop indexes yazilar by the positions of
    // ACCESSORS and would read past the end of a shorter table.
    ASSERT_EQ(yazilar.size(), ACCESSORS.size());
    for (size_t i = 0; i < ACCESSORS.size(); ++i) EXPECT_EQ(yazilar[i].first, ACCESSORS[i].key) << "position " << i;

    YAZI::SetYazilar(dil);
    // The count and the key checks below work together: the count rules out additional entries,
    // and the loop shows that the expected ones are there.
    EXPECT_EQ(store->Entries().size(), ACCESSORS.size()) << "only the text keys are written";
    for (const auto& [key, text] : yazilar) {
        ASSERT_TRUE(store->HasKey(key)) << key;
        // The kind is checked apart from the value, so that a key written as something other than
        // text fails here.
        EXPECT_EQ(store->KindOf(key), engine::Store::Kind::Text) << key;
        EXPECT_EQ(store->GetString(key), text) << key;
    }

    // Every cell holds text, except the three biography lines Arabic leaves out.
    const std::set<std::string> arabicEmpty{"ARTISTTEXT1", "ARTISTTEXT11", "ARTISTTEXT12"};
    for (const auto& [key, text] : yazilar) {
        // The exemption needs both the language and the key. The same three keys must hold text in
        // every other language, and an Arabic cell outside the set must not be empty.
        const bool empty = dil == Diller::arp && arabicEmpty.count(key) > 0;
        EXPECT_EQ(text.empty(), empty) << Identifier(dil) << " " << key;
    }
}

TEST_P(YaziLanguageTest, LineBreaksOnlyWhereTheLayoutAsksForThem) {
    const Diller dil = GetParam();
    for (const auto& [key, text] : YAZI::Yazilar(dil)) {
        const size_t lines = Lines(text).size();
        // One line is the rule and the cases below are the exceptions. An expected 3 means two
        // line feeds in the text, and 5 means four.
        size_t expected = 1;
        if (dil == Diller::arp && key == "Oyundan cikmak istediginize") expected = 3;
        if (dil == Diller::arp && key == "Butun ayarlar ve ilerleme") expected = 5;
        if (dil == Diller::arp && key == "_MarvessaArtG ameZento xx") expected = 3;
        if (dil == Diller::jp && key == "Butun ayarlar ve ilerleme") expected = 5;
        EXPECT_EQ(lines, expected) << Identifier(dil) << " " << key;
        EXPECT_EQ(text.find('\t'), std::string::npos) << key;
        // A remaining backslash would mean that an escape was stored as the two characters
        // backslash and n instead of as a line break.
        EXPECT_EQ(text.find('\\'), std::string::npos) << "an escape was left in " << key;
    }
}

TEST_P(YaziLanguageTest, NamesAreLatinOnlyInTurkishEnglishAndIndonesian) {
    const Diller dil = GetParam();
    // The comparison below works in both directions. These three languages need at least one ASCII
    // letter in each name, while the others may not contain a single one, so a name left
    // untranslated there fails.
    const bool latin = dil == Diller::tr || dil == Diller::en || dil == Diller::ind;
    for (const auto& [key, text] : YAZI::Yazilar(dil)) {
        if (key != "DORVAN HALVIK" && key != "Marvessa" && key != "Tolbrenko") continue;
        EXPECT_EQ(HasAsciiLetter(text), latin) << Identifier(dil) << " " << key << ": " << text;
    }
}

TEST_P(YaziLanguageTest, PublisherNoteNamesTheBrandAndQuotesTheTitle) {
    const Diller dil = GetParam();
    YAZI::SetYazilar(dil);
    const std::string note = YAZI::MarvessaArtGameZentoSoftxx();
    if (dil == Diller::arp) {
        // Arabic writes both names in its own script; the title sits in guillemets.
        EXPECT_FALSE(HasAsciiLetter(note)) << note;
        EXPECT_NE(note.find("«"), std::string::npos) << note;
        EXPECT_NE(note.find("»"), std::string::npos) << note;
        // The remaining checks search for the Latin spellings, which the Arabic note must not
        // contain.
        return;
    }
    EXPECT_NE(note.find("ZENTO-SOFTWARE"), std::string::npos) << note;
    const size_t title = note.find("Marvessa Memory");
    ASSERT_NE(title, std::string::npos) << note;
    // Opening and closing marks are kept in pairs, so a title that opens with one style and closes
    // with another is not accepted.
    const std::vector<std::pair<std::string, std::string>> quotes{
        {"“", "”"}, {"«", "»"}, {"「", "」"}, {"\"", "\""}};
    const std::string after = note.substr(title + std::string("Marvessa Memory").size());
    const bool quoted = std::any_of(quotes.begin(), quotes.end(), [&](const auto& q) {
        // Positions and sizes are bytes: « takes two in UTF-8 and “ takes three. For a title at
        // byte 10, “ is compared with bytes 7 to 9. The size test comes first because title is
        // unsigned, and the subtraction would wrap around when the title stands at the very start.
        // The closing mark must follow the title directly.
        return title >= q.first.size() && note.compare(title - q.first.size(), q.first.size(), q.first) == 0 &&
               after.rfind(q.second, 0) == 0;
    });
    EXPECT_TRUE(quoted) << note;
}

// The last argument turns the language's identifier into the test name suffix. GoogleTest requires
// these suffixes to be unique and to consist of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllLanguages, YaziLanguageTest, ::testing::ValuesIn(DILLER.begin(), DILLER.end()),
                         [](const auto& info) { return Identifier(info.param); });

TEST_F(YaziTest, TurkishAndEnglishCellsAreTheFixedOnes) {
    for (const Diller dil : {Diller::tr, Diller::en}) {
        // Both passes write to the same store, so the English pass also shows that the Turkish
        // texts are replaced.
        YAZI::SetYazilar(dil);
        for (const auto& row : TR_EN) {
            EXPECT_EQ(store->GetString(row.key), dil == Diller::tr ? row.tr : row.en) << Identifier(dil) << " " << row.key;
        }
    }
}

TEST_F(YaziTest, EachAccessorReadsItsOwnKeyAndNothingIsCached) {
    // The store is still empty here, and an absent key must read as an empty string.
    for (const auto& a : ACCESSORS) EXPECT_EQ(a.accessor(), "") << "absent key " << a.key;
    // Every key gets a value containing its own name, so an accessor that reads a neighbour's key
    // returns a visibly different text.
    for (const auto& a : ACCESSORS) store->SetString(a.key, std::string("value of ") + a.key);
    for (const auto& a : ACCESSORS) EXPECT_EQ(a.accessor(), std::string("value of ") + a.key);
    // This key was already read above. A cached copy would still give "value of AANLADIM".
    store->SetString("AANLADIM", "changed");
    EXPECT_EQ(YAZI::ANLADIM(), "changed");
}

TEST_F(YaziTest, IndonesianTextsIncludeItsLoadingText) {
    YAZI::SetYazilar(Diller::ind);
    EXPECT_EQ(YAZI::Loading(), "Memuat...");
    // This ties each accessor to its key and leaves the wording open. Only the loading text above
    // is pinned.
    for (const auto& a : ACCESSORS) EXPECT_EQ(a.accessor(), store->GetString(a.key)) << a.key;
}

TEST_F(YaziTest, ArabicLeavesThreeBiographyLinesStoredButEmpty) {
    // English is written first so that there is something to replace. A write that skipped empty
    // cells would leave the English lines in place.
    YAZI::SetYazilar(Diller::en);
    YAZI::SetYazilar(Diller::arp);
    for (const char* key : {"ARTISTTEXT1", "ARTISTTEXT11", "ARTISTTEXT12"}) {
        // GetString also gives an empty string for an absent key, so only HasKey can tell a stored
        // empty text from a missing one.
        ASSERT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetString(key), "") << "the English text must be overwritten: " << key;
    }
    EXPECT_EQ(YAZI::Text1Artist(), "");
    EXPECT_FALSE(YAZI::Text2Artist().empty());
    EXPECT_FALSE(YAZI::Text10Artist().empty());

    const auto arabicLines = Lines(YAZI::Oyundancikmakistedixxx());
    ASSERT_EQ(arabicLines.size(), 3u);
    // This check has to accompany the next one, because an empty line contains no character other
    // than a space either and would pass it.
    EXPECT_FALSE(arabicLines[2].empty());
    EXPECT_EQ(arabicLines[2].find_first_not_of(' '), std::string::npos) << "third line is spaces only";
    // The third line is left out because it holds no text and would fail the last check of the
    // loop. With the five lines of the other warning, seven lines are examined.
    std::vector<std::string> padded{arabicLines[0], arabicLines[1]};
    for (const auto& line : Lines(YAZI::Butunayarlarveilerlxxx())) padded.push_back(line);
    for (const auto& line : padded) {
        // Three bytes are the minimum for a space on each side and something between them. It also
        // ensures that front and back are not called on an empty line.
        ASSERT_GE(line.size(), 3u);
        EXPECT_EQ(line.front(), ' ') << "[" << line << "]";
        EXPECT_EQ(line.back(), ' ') << "[" << line << "]";
        // A line made of spaces alone would pass both edge checks, so the text between them is
        // checked separately.
        EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "a padded line holds text";
    }
}

TEST_F(YaziTest, UnknownLanguageWritesNothing) {
    // The value 7 is no language. On an empty store, a single written key would already show.
    YAZI::SetYazilar(static_cast<Diller>(7));
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(YAZI::Yazilar(static_cast<Diller>(7)).empty());

    YAZI::SetYazilar(Diller::ru);
    // The second half starts from a full store, so it catches an unknown language that clears or
    // changes existing texts, which the empty store above could not show.
    const auto before = Snapshot();
    for (const int value : {7, -1, 100}) YAZI::SetYazilar(static_cast<Diller>(value));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(YaziTest, GetMevcutDilinFollowsTheStoredLanguage) {
    // Seven languages map to five font names: Ukrainian uses the entry ru, and Indonesian uses
    // eng.
    const std::vector<std::pair<Diller, std::string>> cases{
        {Diller::tr, "tr"}, {Diller::en, "eng"}, {Diller::jp, "jp1"}, {Diller::arp, "arab1"},
        {Diller::ua, "ru"}, {Diller::ru, "ru"},   {Diller::ind, "eng"},
    };
    for (const auto& [dil, name] : cases) {
        KayitOyun::SetHangiDil(dil);
        const engine::Font* font = GetFont::GetMevcutDilin();
        ASSERT_NE(font, nullptr) << "font file of " << name << " missing under " << MARVESSA_RESOURCE_ROOT;
        EXPECT_EQ(font->Path(), "_Fonts/" + name) << Identifier(dil);
        // Turkish and Russian share the Latin font's file through links.
        EXPECT_EQ(font->File().stem().string(), name == "tr" || name == "ru" ? "eng" : name);
    }
    // The language is stored as text, so the store can hold a value that matches no Diller.
    // Writing it directly bypasses SetHangiDil, which takes only a Diller.
    store->SetString(KayitOyun::HANGI_DIL, "de");
    ASSERT_NE(GetFont::GetMevcutDilin(), nullptr);
    EXPECT_EQ(GetFont::GetMevcutDilin()->Path(), "_Fonts/eng") << "an unknown stored language reads as English";
}

TEST_F(YaziTest, HangiLoadsEveryFontAndOnlyOnce) {
    for (const Fontlar font : FONTLAR) {
        const engine::Font* loaded = GetFont::Hangi(font);
        ASSERT_NE(loaded, nullptr) << Identifier(font);
        EXPECT_EQ(loaded->Path(), "_Fonts/" + Identifier(font));
        EXPECT_TRUE(std::filesystem::exists(loaded->File())) << loaded->File();
        // The pointers are compared, not the contents: a second request must return the very same
        // font object.
        EXPECT_EQ(GetFont::Hangi(font), loaded) << "the resource cache hands out one font per path";
    }
    // Unlike tr and ru, which lead to one file, the two Japanese fonts and the two Arabic fonts
    // must each have files of their own.
    EXPECT_NE(GetFont::Hangi(Fontlar::jp1)->File(), GetFont::Hangi(Fontlar::jp2)->File());
    EXPECT_NE(GetFont::Hangi(Fontlar::arab1)->File(), GetFont::Hangi(Fontlar::arab2)->File());
}

TEST_F(YaziTest, TextleriDuzenleInArabicShapesAndKeepsTheSizeAsked) {
    KayitOyun::SetHangiDil(Diller::arp);
    const engine::Font* font = GetFont::Hangi(Fontlar::arab1);
    const std::string arabic = "سلام 100";  // "salam 100"
    engine::Label first;
    engine::Label second;
    first.text = arabic;
    second.text = "الوقت:\n100";
    // The labels are rewritten in place, so the original text has to be copied before the call to
    // compute the expected result later.
    const std::string secondBefore = second.text;

    // The null entry stands between two labels on purpose. It must be skipped without ending the
    // pass, which the checks on the second label show.
    DoThis::TextleriDuzenle(font, 25, {&first, nullptr, &second});

    // These are the options the formatting step is expected to use. The last one turns 100 into
    // ١٠٠, so no ASCII digit may remain.
    const engine::ArabicShapeOptions all{.keepVowelMarks = true, .combineVowelMarks = true, .arabicIndicDigits = true};
    for (const engine::Label* label : {&first, &second}) {
        EXPECT_EQ(label->font, font);
        EXPECT_EQ(label->fontSize, 25);
        EXPECT_NE(label->text.find("١٠٠"), std::string::npos) << "100 in Arabic-Indic digits";
        EXPECT_EQ(label->text.find_first_of("0123456789"), std::string::npos) << label->text;
    }
    // The expected text is shaped from the string as it was before the call, since the label
    // itself now holds the result.
    EXPECT_EQ(first.text, engine::ShapeArabic(arabic, all));
    EXPECT_EQ(second.text, engine::ShapeArabic(secondBefore, all));
    // The input has one line feed, so two lines must remain.
    EXPECT_EQ(Lines(second.text).size(), 2u) << "line breaks survive shaping";
}

TEST_F(YaziTest, TextleriDuzenleInOtherLanguagesKeepsTextsAndTheAskedSize) {
    // Mixes Arabic letters, ASCII digits and a Cyrillic letter, so shaping applied in the wrong
    // language would show in the text.
    const std::string mixed = "سلام 100 Musi\xD1\x81";
    for (const Diller dil : {Diller::tr, Diller::en, Diller::jp, Diller::ua, Diller::ru, Diller::ind}) {
        KayitOyun::SetHangiDil(dil);
        for (const int size : {25, 30, 40}) {
            engine::Label label;
            label.text = mixed;
            // A starting size of 11 is none of the sizes asked for, so a label whose size was left
            // alone cannot pass by chance.
            label.fontSize = 11;
            const engine::Font* font = GetFont::GetMevcutDilin();
            DoThis::TextleriDuzenle(font, size, {&label});
            EXPECT_EQ(label.text, mixed) << Identifier(dil);
            EXPECT_EQ(label.fontSize, size) << Identifier(dil);
            EXPECT_EQ(label.font, font);
        }
    }
}

TEST_F(YaziTest, TextleriDuzenleWithAlignmentNeverShapes) {
    // Arabic is the stored language here, so the unchanged text below comes from the form that
    // takes an alignment and not from the language.
    KayitOyun::SetHangiDil(Diller::arp);
    const std::string arabic = "سلام 100";
    engine::Label label;
    label.text = arabic;
    const engine::Font* font = GetFont::Hangi(Fontlar::arab2);
    std::vector<engine::Label*> labels{&label};
    DoThis::TextleriDuzenle(font, 27, engine::TextAnchor::UpperRight, labels);
    EXPECT_EQ(label.text, arabic);
    EXPECT_EQ(label.fontSize, 27);
    EXPECT_EQ(label.font, font);
    EXPECT_EQ(label.alignment, engine::TextAnchor::UpperRight);

    // An empty list is accepted in both forms and touches nothing.
    DoThis::TextleriDuzenle(nullptr, 99, {});
    DoThis::TextleriDuzenle(nullptr, 99, engine::TextAnchor::LowerLeft, {});
    // The label is in neither list, so it keeps the values of the first call: its own font rather
    // than null, and size 27 rather than 99.
    EXPECT_EQ(label.font, font);
    EXPECT_EQ(label.fontSize, 27);
}
