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

// Ties a YAZI accessor to the exact store key it must read. The two spellings often differ
// (ANLADIM reads "AANLADIM", Muzik reads "Müzik"), so a key here has to be copied byte for byte.
// The position of a row counts as well: the table-order test compares row i with entry i of
// YAZI::Yazilar.
struct AccessorKey {
    Accessor accessor;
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

// One row per store key. The key is what SetYazilar writes under, not the accessor's name, so the
// text of ANLADIM() stands under "AANLADIM" here too.
struct TurkishEnglish {
    const char* key;
    const char* tr;
    const char* en;
};

// The Turkish and English texts of every row but the biography and the publisher note, as mended:
// no stray asterisk, no Cyrillic letter inside an English word, the erase question asks only about
// erasing, categories in the plural, sibling headings in one case.
const std::vector<TurkishEnglish> TR_EN{
    {"KATEGORILER", "KATEGORİLER", "CATEGORIES"},
    {"cicek", "Çiçek", "Flowers"},
    {"Manzara", "Manzara", "Landscapes"},
    {"Naturmort", "Natürmort", "Still lifes"},
    {"Hayvan", "Hayvan", "Animals"},
    {"Portre", "Portre", "Portraits"},
    {"Karisik", "Karışık", "Mixed"},
    {"UYARI", "UYARI!", "WARNING!"},
    {"Oyundan cikmak istediginize", "Oyundan çıkmak istediğinize emin misiniz?",
     "Are you sure you want to quit the game?"},
    {"Butun ayarlar ve ilerleme",
     "Bütün ayarlar ve ilerleme kalıcı olarak silinecek. Silmek "
     "istediğinize emin misiniz?",
     "All settings and records will be permanently deleted. Are you sure you want to delete them?"},
    {"BOLUM TAMAMLANDI", "BÖLÜM TAMAMLANDI!", "LEVEL COMPLETE!"},
    {"TEKRAR DENE", "TEKRAR DENE!", "TRY AGAIN!"},
    {"SURE:", "SÜRE:", "Time:"},
    {"SERGI ICIN TABLO BULUNDU", "SERGİ İÇİN TABLO BULUNDU!",
     "NEW PAINTING FOR YOUR EXHIBITION!"},
    {"SERGI", "SERGİ", "EXHIBITION"},
    {"KOLAY", "KOLAY", "EASY"},
    {"NORMAL", "NORMAL", "NORMAL"},
    {"ZOR", "ZOR", "HARD"},
    {"AYARLAR", "AYARLAR", "SETTINGS"},
    {"Ses", "Ses", "Sound"},
    {"Müzik", "Müzik", "Music"},  // Latin letters only: it once ended in a Cyrillic es
    {"Dil", "Dil", "Language"},
    {"Butun ayarlar ve rekorlari sil", "Bütün ayarları ve rekorları sil", "Erase all settings and records"},
    {"Sil", "Sil", "Delete"},
    {"HAKKIMIZDA", "HAKKIMIZDA", "ABOUT US"},
    {"ANA MENU", "ANA MENÜ", "MAIN MENU"},
    {"NASIL OYNANIR", "NASIL OYNANIR?", "HOW TO PLAY"},
    {"AANLADIM", "ANLADIM", "I UNDERSTAND"},
    {"rekor", "Yeni rekor!", "New record!"},
    {"gizlilik politikası", "Gizlilik Politikası", "Privacy Policy"},
    {"DORVAN HALVIK", "DORVAN HALVIK", "DORVAN HALVIK"},
    {"DEVELOPER", "GELİŞTİRİCİ", "DEVELOPER"},
    {"Sanatci", "SANATÇI", "ARTIST"},
    {"Marvessa", "Marvessa", "Marvessa"},
    {"Tolbrenko", "Tolbrenko", "Tolbrenko"},
    {"Loading", "Yükleniyor...", "Loading..."},
};

// The mended cells of the other languages (and the biography lines), each as its reader expects
// it: a regression to the old wording shows here by key and language.
struct Mended {
    // Passed as it stands to YAZI::Tablodan together with dil, so it must be the full key of the
    // table.
    const char* key;
    Diller dil;
    const char* text;
};
// Each row is looked up on its own, so the order is free and a key may return once per language,
// as "rekor" does. Line breaks belong to the expected text: the Arabic erase question must contain
// its \n at exactly that place.
const std::vector<Mended> MENDED{
    {"SERGI ICIN TABLO BULUNDU", Diller::jp, "展覧会に飾る絵が見つかりました！"},
    {"SURE:", Diller::jp, "時間："},
    {"rekor", Diller::jp, "新記録！"},
    {"Butun ayarlar ve rekorlari sil", Diller::jp, "すべての設定と記録を消去"},
    {"ARTISTTEXT12", Diller::jp, "ペアを見つけて、自分だけの展覧会を作りましょう！"},
    {"Portre", Diller::arp, "الصور الشخصية"},
    {"ARTISTTEXT4", Diller::arp, "والصور الشخصية الهادئة، والمناظر الواسعة في ضوء متغير."},
    {"ARTISTTEXT11", Diller::arp, "اعثر على الأزواج وأنشئ معرضك الخاص!"},
    {"Oyundan cikmak istediginize", Diller::arp, "هل أنت متأكد من أنك تريد الخروج من اللعبة؟"},
    {"Butun ayarlar ve ilerleme", Diller::arp,
     "سيتم حذف جميع الإعدادات والتقدم في اللعبة بشكل نهائي.\nهل أنت متأكد من أنك تريد الحذف؟"},
    {"rekor", Diller::arp, "رقم قياسي جديد!"},
    {"Butun ayarlar ve rekorlari sil", Diller::arp, "احذف جميع الإعدادات والأرقام القياسية"},
    {"Karisik", Diller::ua, "Різне"},
    {"Karisik", Diller::ru, "Разное"},
    {"Butun ayarlar ve rekorlari sil", Diller::ua, "Видалити всі налаштування та рекорди"},
    {"Butun ayarlar ve rekorlari sil", Diller::ru, "Удалить все настройки и рекорды"},
    {"rekor", Diller::ua, "Новий рекорд!"},
    {"rekor", Diller::ru, "Новый рекорд!"},
    {"Sanatci", Diller::ua, "ХУДОЖНИЦЯ"},
    {"Sanatci", Diller::ru, "ХУДОЖНИЦА"},
    {"ARTISTTEXT4", Diller::ua, "портрети, сповнені стриманої виразності,"},
    {"ARTISTTEXT7", Diller::ua, "перетворюються на маленькі оповідання в барвах,"},
    {"ARTISTTEXT10", Diller::ua, "а перш ніж завершити картину, дає їй відлежатися."},
    {"ARTISTTEXT4", Diller::ru, "портреты, полные сдержанной выразительности,"},
    {"ARTISTTEXT7", Diller::ru, "превращаются в маленькие рассказы в красках,"},
    {"ARTISTTEXT10", Diller::ru, "а прежде чем закончить картину, даёт ей отлежаться."},
    {"HAKKIMIZDA", Diller::ind, "TENTANG PERMAINAN INI"},
    {"AANLADIM", Diller::ind, "MENGERTI"},
    {"ARTISTTEXT12", Diller::ind, "Temukan pasangannya dan susun pameran Anda sendiri!"},
    {"Butun ayarlar ve rekorlari sil", Diller::ind, "Hapus semua pengaturan dan rekor"},
    {"rekor", Diller::ind, "Rekor baru!"},
    {"Sanatci", Diller::ind, "SENIMAN"},
};

// Code points of a UTF-8 text.
std::u32string CodePoints(const std::string& s) {
    // Decodes by lead byte: it gives the number of continuation bytes and the payload bits, then
    // each continuation byte adds six bits. For "ç" (C3 A7) extra is 1, cp starts as 0x03, and
    // 0x03 << 6 | 0x27 gives 0xE7. The input is not validated: a stray continuation byte comes out
    // as a code point of its own value.
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The thresholds must be tested from the highest down, because a four-byte lead such as
        // 0xF0 also satisfies the two lower comparisons.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? (c & 0x07u) : extra == 2 ? (c & 0x0Fu) : extra == 1 ? (c & 0x1Fu) : c;
        ++i;
        // The bound on i keeps a sequence cut off at the end of the text from reading past it; the
        // bits gathered so far are then pushed as they are.
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
        out.push_back(cp);
    }
    return out;
}

// The range from 0xC0 to 0x24F brings in the accented and Turkish letters, such as ç (0xE7), İ
// (0x130) and ş (0x15F). With ASCII alone, a Turkish letter next to a Cyrillic one would go
// unnoticed.
bool IsLatinLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F); }
// The whole block from 0x400 to 0x4FF, so that Ukrainian і (0x456) and ї (0x457) count along with
// the Russian letters.
bool IsCyrillicLetter(char32_t c) { return c >= 0x400 && c <= 0x4FF; }

std::vector<std::string> Lines(const std::string& text) {
    // Starting with one empty line makes the result one longer than the number of breaks: "" gives
    // one empty line, "a\nb" gives two lines and "a\n" gives "a" and an empty one. Callers may
    // therefore count lines without a special case for empty text, but must check a line before
    // taking its front or back.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

bool HasAsciiLetter(const std::string& text) {
    // Working on bytes is enough here: in UTF-8 each byte of a non-ASCII character is 0x80 or
    // above, so no part of a Cyrillic, Japanese or Arabic letter can fall into these ranges.
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// An empty in-memory store and a world over the build's resource root, both installed for the game.
class YaziTest : public ::testing::Test {
protected:
    // The world is given the fixture's own resources and audio, so both must be declared before
    // it. Members are built in declaration order, whatever order this list has, and destroyed in
    // reverse, so the world also goes first.
    YaziTest() : resources(MARVESSA_RESOURCE_ROOT), world(resources, audio) {}
    void SetUp() override {
        // GoogleTest builds a new fixture for each test, so each one starts with an empty store.
        // Several tests rely on that when they count entries or expect "" for an absent key.
        store = engine::Store::OpenInMemory();
        // A fatal failure in SetUp skips the test body, so no test runs against a missing store.
        ASSERT_NE(store, nullptr);
        engine::SetGameStore(store.get());
        engine::SetActiveWorld(&world);
    }
    void TearDown() override {
        // The members are destroyed after TearDown. Clearing both global pointers here keeps them
        // from pointing at a dead world or store between two tests.
        engine::SetActiveWorld(nullptr);
        engine::SetGameStore(nullptr);
    }
    // Every store entry as key -> text, to compare whole stores.
    std::vector<std::pair<std::string, std::string>> Snapshot() const {
        // Keeps the order of Entries(), so comparing two snapshots notices a changed order as well
        // as a changed, added or removed text. The kind of an entry is not recorded.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : store->Entries()) out.emplace_back(e.key, e.textValue);
        return out;
    }

    std::unique_ptr<engine::Store> store;
    engine::Resources resources;
    engine::SilentAudioDevice audio;
    engine::World world;
};

// YaziTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base. GetParam() is the language
// under test.
class YaziLanguageTest : public YaziTest, public ::testing::WithParamInterface<Diller> {};

}  // namespace

// Checks the chain in two steps: first the table returned by Yazilar against the independent
// ACCESSORS list, then the store against that table. Keys and order are thus pinned by hand, while
// the texts only have to arrive unchanged.
TEST_P(YaziLanguageTest, SetYazilarWritesTheFortyNineTextsInTableOrder) {
    const Diller dil = GetParam();
    const auto yazilar = YAZI::Yazilar(dil);
    // Has to be fatal: the loop below indexes yazilar with positions of ACCESSORS and would read
    // past its end if the table were shorter.
    ASSERT_EQ(yazilar.size(), ACCESSORS.size());
    for (size_t i = 0; i < ACCESSORS.size(); ++i) EXPECT_EQ(yazilar[i].first, ACCESSORS[i].key) << "position " << i;

    YAZI::SetYazilar(dil);
    // The store was empty before the call, so an equal count together with the key checks below
    // shows that no other key was written.
    EXPECT_EQ(store->Entries().size(), ACCESSORS.size()) << "only the text keys are written";
    for (const auto& [key, text] : yazilar) {
        // Asked separately because an absent key also reads as "". For an Arabic cell that is
        // meant to be empty, the text comparison alone could not tell a stored empty text from one
        // that was not written.
        ASSERT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->KindOf(key), engine::Store::Kind::Text) << key;
        EXPECT_EQ(store->GetString(key), text) << key;
    }

    // Every cell holds text, except the three biography lines Arabic leaves out.
    const std::set<std::string> arabicEmpty{"ARTISTTEXT1", "ARTISTTEXT12"};
    // Equality works both ways: a cell that loses its text fails, and so does one of the listed
    // Arabic cells that gains a text. Filling such a cell means changing this set too.
    for (const auto& [key, text] : yazilar) {
        const bool empty = dil == Diller::arp && arabicEmpty.count(key) > 0;
        EXPECT_EQ(text.empty(), empty) << Identifier(dil) << " " << key;
    }
}

// One line is the rule and the three exceptions are exact counts, not upper limits. The Arabic
// erase question, for example, has one \n and so must give 2. Rewrapping one of these texts means
// changing its number here.
TEST_P(YaziLanguageTest, LineBreaksOnlyWhereTheLayoutAsksForThem) {
    const Diller dil = GetParam();
    for (const auto& [key, text] : YAZI::Yazilar(dil)) {
        const size_t lines = Lines(text).size();
        size_t expected = 1;
        if (dil == Diller::arp && key == "Butun ayarlar ve ilerleme") expected = 2;
        if (dil == Diller::arp && key == "_MarvessaArtG ameZento xx") expected = 3;
        if (dil == Diller::jp && key == "Butun ayarlar ve ilerleme") expected = 5;
        EXPECT_EQ(lines, expected) << Identifier(dil) << " " << key;
        EXPECT_EQ(text.find('\t'), std::string::npos) << key;
        EXPECT_EQ(text.find('\\'), std::string::npos) << "an escape was left in " << key;
    }
}

// The comparison also binds the other four languages: in Japanese, Arabic, Ukrainian and Russian
// these three names must not contain a single ASCII letter.
TEST_P(YaziLanguageTest, NamesAreLatinOnlyInTurkishEnglishAndIndonesian) {
    const Diller dil = GetParam();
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
        // Only the presence of the two guillemets is checked, not what stands between them, since
        // the Latin title searched for below cannot occur in this note.
        EXPECT_NE(note.find("«"), std::string::npos) << note;
        EXPECT_NE(note.find("»"), std::string::npos) << note;
        return;
    }
    EXPECT_NE(note.find("ZENTO-SOFTWARE"), std::string::npos) << note;
    const size_t title = note.find("Marvessa Memory");
    // Fatal, because the position is used for arithmetic below; with npos the substr call would
    // start at a meaningless offset.
    ASSERT_NE(title, std::string::npos) << note;
    // Opening and closing marks are tested as pairs, so “ followed by » does not pass. They are
    // strings rather than chars because all but the plain quote take several bytes in UTF-8.
    const std::vector<std::pair<std::string, std::string>> quotes{
        {"“", "”"}, {"«", "»"}, {"「", "」"}, {"\"", "\""}};
    const std::string after = note.substr(title + std::string("Marvessa Memory").size());
    // The opening mark must end exactly where the title begins: with the title at byte 10 and the
    // three-byte “, bytes 7 to 9 are compared. Checking title against the mark's size first keeps
    // the unsigned subtraction from wrapping round. rfind with position 0 is a starts-with test on
    // the text after the title.
    const bool quoted = std::any_of(quotes.begin(), quotes.end(), [&](const auto& q) {
        return title >= q.first.size() && note.compare(title - q.first.size(), q.first.size(), q.first) == 0 &&
               after.rfind(q.second, 0) == 0;
    });
    EXPECT_TRUE(quoted) << note;
}

// Runs each TEST_P of the suite once per language, including those defined further down, because
// GoogleTest expands them when the program starts. The identifier becomes part of the test name,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllLanguages, YaziLanguageTest, ::testing::ValuesIn(DILLER.begin(), DILLER.end()),
                         [](const auto& info) { return Identifier(info.param); });

TEST_F(YaziTest, MendedCellsOfTheOtherLanguagesStayMended) {
    for (const Mended& m : MENDED) {
        // Read straight from the table, without SetYazilar, so rows of different languages can
        // follow one another without rewriting the store.
        EXPECT_EQ(YAZI::Tablodan(m.key, m.dil), m.text) << Identifier(m.dil) << " " << m.key;
    }
}

// Faults a reader notices at once, looked for in every cell of every language.
TEST_P(YaziLanguageTest, NoCellCarriesAPlainFault) {
    const Diller dil = GetParam();
    for (const auto& [key, text] : YAZI::Yazilar(dil)) {
        const std::string where = Identifier(dil) + " " + key + ": \"" + text + "\"";
        // A word mixing Latin and Cyrillic letters looks right and breaks search, sorting and speech.
        const std::u32string cps = CodePoints(text);
        // Written as i + 1 < size because size() - 1 would wrap round for an empty text, and
        // Arabic has empty cells. Only direct neighbours are compared, so a Latin name beside a
        // Russian word passes as long as a space, hyphen or other mark stands between them.
        for (size_t i = 0; i + 1 < cps.size(); ++i) {
            const bool mixed = (IsLatinLetter(cps[i]) && IsCyrillicLetter(cps[i + 1])) ||
                               (IsCyrillicLetter(cps[i]) && IsLatinLetter(cps[i + 1]));
            EXPECT_FALSE(mixed) << "mixed scripts in one word, " << where;
        }
        // Stray marks before a word (the old "*Record!"), hand padding with runs of spaces.
        EXPECT_EQ(text.find('*'), std::string::npos) << where;
        EXPECT_EQ(text.find("\u066D"), std::string::npos) << "Arabic five-pointed star, " << where;
        // Two spaces in a row are enough to match, so longer runs are caught too.
        EXPECT_EQ(text.find("  "), std::string::npos) << "run of spaces, " << where;
        for (const std::string& line : Lines(text)) {
            // front() and back() are undefined on an empty string, and an empty cell arrives here
            // as one empty line.
            if (line.empty()) continue;
            EXPECT_NE(line.front(), ' ') << where;
            EXPECT_NE(line.back(), ' ') << where;
        }
        EXPECT_EQ(text.find("EXIBITION"), std::string::npos) << where;
    }
    // Labels of buttons and the erase question's heading end without an exclamation mark.
    const std::string erase = YAZI::Tablodan("Butun ayarlar ve rekorlari sil", dil);
    EXPECT_EQ(erase.find('!'), std::string::npos) << Identifier(dil) << ": " << erase;
    // The full-width mark of Japanese text is a different character with its own three bytes, so
    // the search for the ASCII mark above would miss it.
    EXPECT_EQ(erase.find("！"), std::string::npos) << Identifier(dil) << ": " << erase;
    // The lost level's line is there in every language, and says something else than the title.
    const std::string lost = YAZI::Tablodan("SureBitti", dil);
    // "SureBitti" is not among the keys of ACCESSORS, so the loop over Yazilar above does not
    // reach it and it needs a look of its own through Tablodan.
    EXPECT_FALSE(lost.empty()) << Identifier(dil);
    EXPECT_NE(lost, YAZI::Tablodan("TEKRAR DENE", dil)) << Identifier(dil);
}

TEST_F(YaziTest, AboutHeadingsShareOneCaseInEveryLanguage) {
    for (const Diller dil : DILLER) {
        const std::string artist = YAZI::Tablodan("Sanatci", dil);
        const std::string developer = YAZI::Tablodan("DEVELOPER", dil);
        const std::string name = YAZI::Tablodan("DORVAN HALVIK", dil);
        for (const std::string& heading : {artist, developer, name}) {
            // Scripts with letter case: no small letter in a capitalised heading.
            for (const char32_t c : CodePoints(heading)) {
                // Tested on code points, since most of these letters take two bytes. 0x430 to
                // 0x45F holds the small Cyrillic letters, with Ukrainian і and ї in its upper
                // part. Capital İ (0x130) and Ş (0x15E) of "GELİŞTİRİCİ" match nothing here and
                // pass; Japanese and Arabic have no letter case to fail on.
                const bool small = (c >= U'a' && c <= U'z') || (c >= 0x430 && c <= 0x45F) || c == U'ç' || c == U'ş' ||
                                   c == U'ı' || c == U'i';
                EXPECT_FALSE(small) << Identifier(dil) << ": " << heading;
            }
        }
    }
}

TEST_F(YaziTest, TurkishAndEnglishCellsAreTheFixedOnes) {
    for (const Diller dil : {Diller::tr, Diller::en}) {
        // The second round writes over the Turkish texts of the first in the same store, so a key
        // that SetYazilar skipped would still show its Turkish text and fail wherever the two
        // languages differ.
        YAZI::SetYazilar(dil);
        for (const auto& row : TR_EN) {
            EXPECT_EQ(store->GetString(row.key), dil == Diller::tr ? row.tr : row.en) << Identifier(dil) << " " << row.key;
        }
    }
}

TEST_F(YaziTest, EachAccessorReadsItsOwnKeyAndNothingIsCached) {
    // Must come before any write: the store is still empty, which shows that an accessor gives ""
    // for a missing key.
    for (const auto& a : ACCESSORS) EXPECT_EQ(a.accessor(), "") << "absent key " << a.key;
    // Every key gets a value built from its own name, and all are written before any is read. An
    // accessor bound to a neighbour's key would then return that neighbour's value.
    for (const auto& a : ACCESSORS) store->SetString(a.key, std::string("value of ") + a.key);
    for (const auto& a : ACCESSORS) EXPECT_EQ(a.accessor(), std::string("value of ") + a.key);
    // ANLADIM() has been called twice by now, so an accessor that kept its first result would
    // still return the old text.
    store->SetString("AANLADIM", "changed");
    EXPECT_EQ(YAZI::ANLADIM(), "changed");
}

TEST_F(YaziTest, IndonesianTextsIncludeItsLoadingText) {
    YAZI::SetYazilar(Diller::ind);
    EXPECT_EQ(YAZI::Loading(), "Memuat...");
    for (const auto& a : ACCESSORS) EXPECT_EQ(a.accessor(), store->GetString(a.key)) << a.key;
}

TEST_F(YaziTest, ArabicLeavesTwoBiographyLinesStoredButEmptyAndPadsNothing) {
    // English goes in first on purpose, to leave text under ARTISTTEXT1 and ARTISTTEXT12. Were
    // empty Arabic cells skipped instead of written, the English lines would remain and the checks
    // below would find them.
    YAZI::SetYazilar(Diller::en);
    YAZI::SetYazilar(Diller::arp);
    // The closing sentence fills line 11; lines 1 and 12 stay empty.
    EXPECT_EQ(YAZI::Text11Artist(), "اعثر على الأزواج وأنشئ معرضك الخاص!");
    for (const char* key : {"ARTISTTEXT1", "ARTISTTEXT12"}) {
        ASSERT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetString(key), "") << "the English text must be overwritten: " << key;
    }
    EXPECT_EQ(YAZI::Text1Artist(), "");
    EXPECT_FALSE(YAZI::Text2Artist().empty());
    EXPECT_FALSE(YAZI::Text10Artist().empty());

    // The quit and erase questions are centred by the layout: no line of spaces, no padding.
    std::vector<std::string> lines = Lines(YAZI::Oyundancikmakistedixxx());
    // Counted before the erase question's lines are appended to the same list, so this speaks of
    // the quit question alone.
    EXPECT_EQ(lines.size(), 1u);
    for (const auto& line : Lines(YAZI::Butunayarlarveilerlxxx())) lines.push_back(line);
    for (const auto& line : lines) {
        // Fatal, to protect front() and back() below, and also a check in itself: a blank line
        // used as vertical padding fails here.
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ') << "[" << line << "]";
        EXPECT_NE(line.back(), ' ') << "[" << line << "]";
    }
}

TEST_F(YaziTest, UnknownLanguageWritesNothing) {
    // First on an empty store, where an unknown language must add nothing; then, further down, on
    // a filled one, where it must neither change nor remove the Russian texts.
    YAZI::SetYazilar(static_cast<Diller>(7));
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(YAZI::Yazilar(static_cast<Diller>(7)).empty());

    YAZI::SetYazilar(Diller::ru);
    const auto before = Snapshot();
    for (const int value : {7, -1, 100}) YAZI::SetYazilar(static_cast<Diller>(value));
    EXPECT_EQ(Snapshot(), before);
}

// Ukrainian and Russian share "ru", and Indonesian uses "eng" as English does. Path() is the name
// asked for, while File() is the file finally reached, so the two can differ.
TEST_F(YaziTest, GetMevcutDilinFollowsTheStoredLanguage) {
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
    // Written directly into the store because SetHangiDil takes a Diller, and "de" has to be a
    // value that matches none of them.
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
        // Compares pointers, not contents: the second request must return the very same Font
        // object.
        EXPECT_EQ(GetFont::Hangi(font), loaded) << "the resource cache hands out one font per path";
    }
    // Two fonts of one script must not end up at one file. No such check is made for tr, ru and
    // eng, which are expected to share theirs.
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
    // TextleriDuzenle rewrites the label's text in place, so the source text must be copied before
    // the call to work out the expected result afterwards.
    const std::string secondBefore = second.text;

    // The null entry stands between two real labels, so the checks on second also show that a
    // missing label is skipped without ending the loop.
    DoThis::TextleriDuzenle(font, 25, {&first, nullptr, &second});

    // All three options are needed to match the result, arabicIndicDigits being the one that turns
    // 100 into ١٠٠. Comparing with ShapeArabic shows that the step shapes each label with these
    // options; it does not test the shaping itself.
    const engine::ArabicShapeOptions all{.keepVowelMarks = true, .combineVowelMarks = true, .arabicIndicDigits = true};
    for (const engine::Label* label : {&first, &second}) {
        EXPECT_EQ(label->font, font);
        EXPECT_EQ(label->fontSize, 25);
        EXPECT_NE(label->text.find("١٠٠"), std::string::npos) << "100 in Arabic-Indic digits";
        EXPECT_EQ(label->text.find_first_of("0123456789"), std::string::npos) << label->text;
    }
    EXPECT_EQ(first.text, engine::ShapeArabic(arabic, all));
    EXPECT_EQ(second.text, engine::ShapeArabic(secondBefore, all));
    EXPECT_EQ(Lines(second.text).size(), 2u) << "line breaks survive shaping";
}

TEST_F(YaziTest, TextleriDuzenleInOtherLanguagesKeepsTextsAndTheAskedSize) {
    // Arabic letters, digits and a Latin word ending in the bytes D1 81, which are Cyrillic es
    // (0x11 << 6 | 0x01 = 0x441). The text must come back byte for byte, so the stored language
    // decides about shaping, not the script found in the label.
    const std::string mixed = "سلام 100 Musi\xD1\x81";
    for (const Diller dil : {Diller::tr, Diller::en, Diller::jp, Diller::ua, Diller::ru, Diller::ind}) {
        KayitOyun::SetHangiDil(dil);
        for (const int size : {25, 30, 40}) {
            engine::Label label;
            label.text = mixed;
            // Differs from all sizes asked for below, so a call that left the size alone would
            // fail.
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
    // With Arabic stored, the overload without alignment would shape this text and change its
    // digits. The unchanged text below therefore shows that this overload leaves shaping out even
    // then.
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
    // The label is in neither list, so it must still carry the font and size 27 of the earlier
    // call; the null font and 99 may not reach it.
    DoThis::TextleriDuzenle(nullptr, 99, engine::TextAnchor::LowerLeft, {});
    EXPECT_EQ(label.font, font);
    EXPECT_EQ(label.fontSize, 27);
}
