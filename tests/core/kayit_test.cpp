// The saved progress holders against a fresh in-memory store: defaults, stored keys,
// out-of-range stored values, monotonic records, first-launch flags and the star total.
#include <gtest/gtest.h>

#include <functional>

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/kayit.h"
#include "store_fixture.h"

namespace {

// The two first-launch keys, spelled byte by byte: "ilk açılış" and "ilk açılış2" in UTF-8.
const std::string ILK_ACILIS_BYTES = "ilk a\xc3\xa7\xc4\xb1l\xc4\xb1\xc5\x9f";
// Both strings are built at program start in the order they are defined in this file, so this one
// must stay below the string it extends.
const std::string ILK_ACILIS2_BYTES = ILK_ACILIS_BYTES + "2";

}  // namespace

using KayitEmptyStore = StoreTest;

// The last check is the point of the test: after all these reads the store is still empty.
// GetKacinciBolum and the two audio getters are left out because they do write their default, as
// the next test shows. A missing category reads as MANZARA, unlike a stored value out of range,
// which reads as HAYVAN.
TEST_F(KayitEmptyStore, PlainGettersGiveTheirDefaultsAndWriteNothing) {
    EXPECT_EQ(KayitOyun::GetOyunZorluk(), Zorluk::KOLAY);
    EXPECT_EQ(KayitOyun::GetOyunKategori(), Kategori::MANZARA);
    EXPECT_EQ(KayitOyun::GetMenuKacinciSayfadaKaldi(Zorluk::NORMAL, Kategori::PORTRE), 1);
    // 0 stands for "no record yet" and is never a real best time; the record setter relies on
    // that.
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::ZOR, Kategori::CICEK, 3), 0);
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::en);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 1), 0);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::KOLAY, Kategori::HAYVAN), 0);
    EXPECT_FALSE(KayitUI::GetKategoriAcikMi());
    EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), Kategori::HAYVAN);
    EXPECT_TRUE(store().Entries().empty());
}

// These three getters have a side effect: on a missing key they store the default they return.
// Code that tests HasKey after such a read will find the key present.
TEST_F(KayitEmptyStore, ReadingStoresTheDefaultUnderItsKey) {
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN), 1);
    EXPECT_TRUE(store().HasKey("KacinciBolum-KOLAYHAYVAN"));
    EXPECT_EQ(store().GetInt("KacinciBolum-KOLAYHAYVAN"), 1);

    EXPECT_FLOAT_EQ(KayitAyarlar::GetSesDerecesi(), 1.0f);
    ASSERT_TRUE(store().HasKey("SesDerecesi"));
    // The kind matters as well as the number, because a level stored as an int is not accepted
    // when read back and gives the default instead.
    EXPECT_EQ(store().KindOf("SesDerecesi"), engine::Store::Kind::Float);
    EXPECT_FLOAT_EQ(store().GetFloat("SesDerecesi"), 1.0f);

    EXPECT_FLOAT_EQ(KayitAyarlar::GetMuzikDerecesi(), 0.8f);
    ASSERT_TRUE(store().HasKey("MuzikDerecesi"));
    EXPECT_EQ(store().KindOf("MuzikDerecesi"), engine::Store::Kind::Float);
    EXPECT_FLOAT_EQ(store().GetFloat("MuzikDerecesi"), 0.8f);

    // Progress, sound and music make three entries, so none of the reads left anything else
    // behind.
    EXPECT_EQ(store().Entries().size(), 3u);
}

// A stored 0.0 means silence and has to survive. A getter that took zero for "missing" would bring
// muted sound back at 1.0.
TEST_F(KayitEmptyStore, ReadStoringGettersKeepAStoredValue) {
    store().SetInt("KacinciBolum-ZORPORTRE", 7);
    store().SetFloat("SesDerecesi", 0.0f);
    store().SetFloat("MuzikDerecesi", 0.25f);
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::ZOR, Kategori::PORTRE), 7);
    EXPECT_FLOAT_EQ(KayitAyarlar::GetSesDerecesi(), 0.0f);
    EXPECT_FLOAT_EQ(KayitAyarlar::GetMuzikDerecesi(), 0.25f);
    EXPECT_EQ(store().GetInt("KacinciBolum-ZORPORTRE"), 7);
    EXPECT_FLOAT_EQ(store().GetFloat("SesDerecesi"), 0.0f);
}

using KayitStoredValues = StoreTest;

// Numbers outside the enumerations must not be cast and passed on, since they would end up in keys
// and table lookups. Reading only substitutes the default; the stored number stays as it was.
TEST_F(KayitStoredValues, DifficultyAndCategoryOutOfRangeReadAsTheirDefaults) {
    const std::vector<std::pair<int, Zorluk>> zorluklar{
        {0, Zorluk::KOLAY}, {1, Zorluk::NORMAL}, {2, Zorluk::ZOR}, {3, Zorluk::KOLAY}, {7, Zorluk::KOLAY}, {-1, Zorluk::KOLAY},
    };
    for (const auto& [stored, expected] : zorluklar) {
        store().SetInt("OyunZorluk", stored);
        EXPECT_EQ(KayitOyun::GetOyunZorluk(), expected) << stored;
        EXPECT_EQ(store().GetInt("OyunZorluk"), stored) << "reading must not repair the stored value";
    }
    // 6, 9 and -3 read as HAYVAN, the first category, although a missing key reads as MANZARA. The
    // two fallbacks differ and both are fixed by tests.
    const std::vector<std::pair<int, Kategori>> kategoriler{
        {0, Kategori::HAYVAN},    {1, Kategori::PORTRE},  {2, Kategori::MANZARA}, {3, Kategori::KARISIK},
        {4, Kategori::NATURMORT}, {5, Kategori::CICEK},   {6, Kategori::HAYVAN},  {9, Kategori::HAYVAN},
        {-3, Kategori::HAYVAN},
    };
    for (const auto& [stored, expected] : kategoriler) {
        store().SetInt("OyunKategori", stored);
        EXPECT_EQ(KayitOyun::GetOyunKategori(), expected) << stored;
        EXPECT_EQ(store().GetInt("OyunKategori"), stored);
    }
}

// The comparison is on the whole text: "TR" differs in case, "tr " has a trailing blank and "ar"
// is only the start of "arp", so all three read as English.
TEST_F(KayitStoredValues, LanguageCodeMatchesExactlyOrReadsEnglish) {
    const std::vector<std::pair<std::string, Diller>> cases{
        {"tr", Diller::tr},  {"en", Diller::en},   {"jp", Diller::jp}, {"arp", Diller::arp}, {"ua", Diller::ua},
        {"ru", Diller::ru},  {"ind", Diller::ind}, {"TR", Diller::en}, {"", Diller::en},     {"tr ", Diller::en},
        {"de", Diller::en},  {"ar", Diller::en},
    };
    for (const auto& [code, expected] : cases) {
        store().SetString("hangi dil", code);
        EXPECT_EQ(KayitOyun::GetHangiDil(), expected) << '"' << code << '"';
    }
}

// The page is clamped to the pages the category has, not reset to the first: 59 levels fill four
// pages of twelve and leave 11 for a fifth, so 57 becomes 5, while 0 and -2 become 1.
TEST_F(KayitStoredValues, PageFlagAndExhibitionRoom) {
    // Portraits have 59 levels: five pages of twelve.
    const std::vector<std::pair<int, int>> pages{{0, 1}, {1, 1}, {2, 2}, {5, 5}, {57, 5}, {-2, 1}};
    for (const auto& [stored, expected] : pages) {
        store().SetInt("KacinciSayfa-NORMALPORTRE", stored);
        EXPECT_EQ(KayitOyun::GetMenuKacinciSayfadaKaldi(Zorluk::NORMAL, Kategori::PORTRE), expected) << stored;
    }
    // Only 1 means open. A test for "not zero" would wrongly accept 2 and -1.
    const std::vector<std::pair<int, bool>> flags{{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : flags) {
        store().SetInt("kategori", stored);
        EXPECT_EQ(KayitUI::GetKategoriAcikMi(), expected) << stored;
    }
    // Each room is stored as its category number. 3 is KARISIK, which has no room, so it reads as
    // CICEK just like 6 and -1.
    const std::vector<std::pair<int, Kategori>> rooms{
        {0, Kategori::HAYVAN}, {1, Kategori::PORTRE},    {2, Kategori::MANZARA}, {3, Kategori::CICEK},
        {4, Kategori::NATURMORT}, {5, Kategori::CICEK}, {6, Kategori::CICEK},   {-1, Kategori::CICEK},
    };
    for (const auto& [stored, expected] : rooms) {
        store().SetInt("kategori Sergi", stored);
        EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), expected) << stored;
    }
}

// A save edited by hand or left by an older version: every stored value the game cannot use reads
// as what the game would have had without it, and the value stays in the save untouched.
TEST_F(KayitStoredValues, DamagedValuesReadAsTheirDefaults) {
    // NaN is not equal even to itself and fails ordered comparisons, so a range check has to be
    // written in a way that rejects it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A value with a tag: kind tells which of the three members the loop writes to the store. The
    // rows fill the members by position, so {Float, 0, 7.5f} has to pass a dummy 0 for i, and
    // changing the member order would change the meaning of the rows.
    struct Stored {
        enum { Int, Float, Text } kind;
        int32_t i = 0;
        float f = 0.0f;
        const char* t = "";
    };
    struct Case {
        const char* what;
        std::string key;
        Stored stored;
        // The getter is kept as a callable so that it runs after the loop has prepared the store,
        // not while the table is built. Returning double lets int and float getters share one
        // table, and both convert to it exactly.
        std::function<double()> read;
        // Music rows expect 0.8f and not 0.8: the getter's float is widened to double, and the two
        // literals differ by far more than EXPECT_DOUBLE_EQ tolerates.
        double expected;
    };
    // Each reader is tied to one difficulty, category and level, and these must match the key
    // texts below. If they drifted apart, a damaged row would still pass, because the getter would
    // find no key and return the same default.
    const auto bolum = [] { return KayitOyun::GetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN); };
    const auto sure = [] { return KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 3); };
    const auto sayfa = [] { return KayitOyun::GetMenuKacinciSayfadaKaldi(Zorluk::ZOR, Kategori::PORTRE); };
    const auto yildiz = [] { return KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 3); };
    const auto ses = [] { return KayitAyarlar::GetSesDerecesi(); };
    const auto muzik = [] { return KayitAyarlar::GetMuzikDerecesi(); };
    const std::string B = "KacinciBolum-KOLAYHAYVAN", R = "RekorSure-KOLAYHAYVAN3", P = "KacinciSayfa-ZORPORTRE",
                      Y = "RekorYildiz-KOLAYHAYVAN3";
    // The policies differ by value. Stars above 3 and pages past the end are clamped, so 4 stars
    // read as 3, but an audio level outside 0 to 1 gives the default, so -0.5 reads as 1.0 and not
    // as 0. Rows with usable values, such as "progress 6" and "time 40", prove that the getter
    // really reads the key in that row.
    const std::vector<Case> cases{
        {"progress 0", B, {Stored::Int, 0}, bolum, 1},
        {"progress -4", B, {Stored::Int, -4}, bolum, 1},
        {"progress INT_MIN", B, {Stored::Int, INT32_MIN}, bolum, 1},
        {"progress float", B, {Stored::Float, 0, 7.5f}, bolum, 1},
        {"progress text", B, {Stored::Text, 0, 0, "9"}, bolum, 1},
        {"progress 6", B, {Stored::Int, 6}, bolum, 6},
        {"time 0", R, {Stored::Int, 0}, sure, 0},
        {"time -12", R, {Stored::Int, -12}, sure, 0},
        {"time NaN", R, {Stored::Float, 0, nan}, sure, 0},
        {"time float", R, {Stored::Float, 0, 12.5f}, sure, 0},
        {"time text", R, {Stored::Text, 0, 0, "12"}, sure, 0},
        {"time 40", R, {Stored::Int, 40}, sure, 40},
        {"page INT_MAX", P, {Stored::Int, INT32_MAX}, sayfa, 5},
        {"page INT_MIN", P, {Stored::Int, INT32_MIN}, sayfa, 1},
        {"page -1", P, {Stored::Int, -1}, sayfa, 1},
        {"page 3", P, {Stored::Int, 3}, sayfa, 3},
        {"page 999999", P, {Stored::Int, 999999}, sayfa, 5},
        {"stars -1", Y, {Stored::Int, -1}, yildiz, 0},
        {"stars 4", Y, {Stored::Int, 4}, yildiz, 3},
        {"stars INT_MAX", Y, {Stored::Int, INT32_MAX}, yildiz, 3},
        {"stars float", Y, {Stored::Float, 0, 2.0f}, yildiz, 0},
        {"sound text", "SesDerecesi", {Stored::Text, 0, 0, "0.5"}, ses, 1.0},
        {"sound int", "SesDerecesi", {Stored::Int, 0}, ses, 1.0},
        {"sound NaN", "SesDerecesi", {Stored::Float, 0, nan}, ses, 1.0},
        {"sound 5", "SesDerecesi", {Stored::Float, 0, 5.0f}, ses, 1.0},
        {"sound -0.5", "SesDerecesi", {Stored::Float, 0, -0.5f}, ses, 1.0},
        {"sound 0", "SesDerecesi", {Stored::Float, 0, 0.0f}, ses, 0.0},
        {"music text", "MuzikDerecesi", {Stored::Text, 0, 0, "x"}, muzik, 0.8f},
        {"music NaN", "MuzikDerecesi", {Stored::Float, 0, nan}, muzik, 0.8f},
        {"music 0.25", "MuzikDerecesi", {Stored::Float, 0, 0.25f}, muzik, 0.25f},
    };
    for (const Case& c : cases) {
        // Each row needs an empty store: the checks below count the entries and take before[0] as
        // the one just written.
        store().DeleteAll();
        switch (c.stored.kind) {
            case Stored::Int: store().SetInt(c.key, c.stored.i); break;
            case Stored::Float: store().SetFloat(c.key, c.stored.f); break;
            case Stored::Text: store().SetString(c.key, c.stored.t); break;
        }
        // The snapshot is taken between the write and the read, so that anything the getter adds
        // or changes shows up as a difference.
        const std::vector<engine::Store::Entry> before = store().Entries();
        EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.what;
        // The getters that store a default for a missing key must not do so for a damaged one. The
        // number of entries and the kind under the key both have to stay the same.
        ASSERT_EQ(store().Entries().size(), before.size()) << c.what;
        EXPECT_EQ(store().KindOf(c.key), before[0].kind) << c.what << ": the stored value is left as it is";
    }
}

// The setters have to judge the old value by the same rules as the getters. If they compared with
// the raw number, one damaged entry could block a record for good.
TEST_F(KayitStoredValues, DamagedValuesNeitherBlockNorLockProgress) {
    // Stars of damaged sizes add up as 3 each.
    store().SetInt("RekorYildiz-NORMALCICEK1", INT32_MAX);
    // Adding the two raw values would overflow an int. Each counts as 3, and level 3 with -7 reads
    // as no stars and ends the sum, which gives 3 + 3 = 6.
    store().SetInt("RekorYildiz-NORMALCICEK2", INT32_MAX);
    store().SetInt("RekorYildiz-NORMALCICEK3", -7);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::NORMAL, Kategori::CICEK), 6);
    // A stored 0 can be beaten; a time that rounds to 0 stores nothing.
    store().SetInt("RekorSure-KOLAYHAYVAN2", 0);
    // A plain "lower is better" test would compare 25 with 0 and refuse it for ever. Since 0 means
    // no record, 25 is stored.
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 2, 25);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 2), 25);
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 5, 0);
    EXPECT_FALSE(store().HasKey("RekorSure-KOLAYHAYVAN5"));
    store().SetString("RekorSure-KOLAYHAYVAN6", "fast");
    // Text under a time key reads as no record, so the new time replaces it.
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 6, 30);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 6), 30);
    // A progress of -5 opens level 1, and a win of level 1 unlocks level 2.
    store().SetInt("KacinciBolum-ZORMANZARA", -5);
    // The stored -5 counts as progress 1, and 2 is above that, so one win is enough to repair the
    // entry.
    KayitOyun::SetKacinciBolum(Zorluk::ZOR, Kategori::MANZARA, 2);
    EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::ZOR, Kategori::MANZARA), 2);
    // Stars over 3 are not beaten by 3, stars below 0 are by 1.
    store().SetInt("RekorYildiz-ZORMANZARA1", 9);
    // 9 counts as 3 stars, and 3 offered is not more than 3. Nothing is written, so the raw 9
    // remains in the save.
    KayitYildizSayisi::SetRekorYildiz(Zorluk::ZOR, Kategori::MANZARA, 1, 3);
    EXPECT_EQ(store().GetInt("RekorYildiz-ZORMANZARA1"), 9);
    store().SetInt("RekorYildiz-ZORMANZARA2", -2);
    // -2 counts as no stars, so a single star is an improvement and overwrites it.
    KayitYildizSayisi::SetRekorYildiz(Zorluk::ZOR, Kategori::MANZARA, 2, 1);
    EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::ZOR, Kategori::MANZARA, 2), 1);
}

using KayitSetters = StoreTest;

// Looks at raw keys and not at the getters, because a getter and setter sharing the same wrong key
// would still agree with each other. The literals here are the saved format.
TEST_F(KayitSetters, EachSetterWritesItsOwnKey) {
    KayitOyun::SetOyunZorluk(Zorluk::ZOR);
    EXPECT_EQ(store().GetInt("OyunZorluk"), 2);
    KayitOyun::SetOyunKategori(Kategori::NATURMORT);
    EXPECT_EQ(store().GetInt("OyunKategori"), 4);
    // The page is the first argument here, ahead of difficulty and category, while the progress
    // and record setters take their value last.
    KayitOyun::SetMenuKacinciSayfadaKalidi(3, Zorluk::NORMAL, Kategori::CICEK);
    EXPECT_EQ(store().GetInt("KacinciSayfa-NORMALCICEK"), 3);
    KayitOyun::SetKacinciBolum(Zorluk::ZOR, Kategori::MANZARA, 11);
    EXPECT_EQ(store().GetInt("KacinciBolum-ZORMANZARA"), 11);
    KayitOyun::SetRekorSure(Zorluk::ZOR, Kategori::CICEK, 12, 95);
    EXPECT_EQ(store().GetInt("RekorSure-ZORCICEK12"), 95);
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::KARISIK, 1, 3);
    EXPECT_EQ(store().GetInt("RekorYildiz-KOLAYKARISIK1"), 3);
    KayitAyarlar::SetSesDerecesi(0.5f);
    EXPECT_FLOAT_EQ(store().GetFloat("SesDerecesi"), 0.5f);
    KayitAyarlar::SetMuziksDerecesi(0.25f);
    EXPECT_FLOAT_EQ(store().GetFloat("MuzikDerecesi"), 0.25f);
    KayitUI::SetKategoriAcikMi(true);
    EXPECT_EQ(store().GetInt("kategori"), 1);
    KayitUI::SetKategoriAcikMi(false);
    EXPECT_EQ(store().GetInt("kategori"), 0);
    KayitUI::SetSergiHangiKategoride(Kategori::PORTRE);
    EXPECT_EQ(store().GetInt("kategori Sergi"), 1);
    // The language is saved as its identifier text, unlike difficulty and category, which are
    // saved as numbers.
    KayitOyun::SetHangiDil(Diller::ua);
    EXPECT_EQ(store().GetString("hangi dil"), "ua");
    // Twelve calls, eleven keys: "kategori" was written twice. A higher count would mean that a
    // setter also touched some other key.
    EXPECT_EQ(store().Entries().size(), 11u);
}

// The setters react differently to a value outside the list. Difficulty and category ignore the
// call, while the language setter writes "en".
TEST_F(KayitSetters, OutOfRangeChoicesStoreNothingOrTheFallback) {
    KayitOyun::SetOyunZorluk(static_cast<Zorluk>(3));
    KayitOyun::SetOyunKategori(static_cast<Kategori>(6));
    KayitOyun::SetOyunKategori(static_cast<Kategori>(-1));
    EXPECT_FALSE(store().HasKey("OyunZorluk"));
    EXPECT_FALSE(store().HasKey("OyunKategori"));

    KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
    // A rejected value must not reset the choice made before it, so NORMAL is still read.
    KayitOyun::SetOyunZorluk(static_cast<Zorluk>(-1));
    EXPECT_EQ(KayitOyun::GetOyunZorluk(), Zorluk::NORMAL);

    KayitOyun::SetHangiDil(static_cast<Diller>(9));
    EXPECT_EQ(store().GetString("hangi dil"), "en");
}

// Walks DILLER itself, so a language added to that list is tested without a new row. The rooms are
// listed by hand because not every category comes back as itself.
TEST_F(KayitSetters, EveryLanguageAndEveryRoomRoundTrips) {
    for (Diller dil : DILLER) {
        KayitOyun::SetHangiDil(dil);
        EXPECT_EQ(store().GetString("hangi dil"), Identifier(dil));
        EXPECT_EQ(KayitOyun::GetHangiDil(), dil) << Identifier(dil);
    }
    // Each row holds the category passed in, the number expected in the store and the category
    // read back. KARISIK is written as 5, the number of CICEK, and not as its own 3; values
    // outside the list take the same path.
    const std::vector<std::tuple<Kategori, int, Kategori>> rooms{
        {Kategori::HAYVAN, 0, Kategori::HAYVAN},       {Kategori::PORTRE, 1, Kategori::PORTRE},
        {Kategori::MANZARA, 2, Kategori::MANZARA},     {Kategori::NATURMORT, 4, Kategori::NATURMORT},
        {Kategori::CICEK, 5, Kategori::CICEK},         {Kategori::KARISIK, 5, Kategori::CICEK},
        {static_cast<Kategori>(8), 5, Kategori::CICEK}, {static_cast<Kategori>(-1), 5, Kategori::CICEK},
    };
    for (const auto& [kategori, stored, readBack] : rooms) {
        KayitUI::SetSergiHangiKategoride(kategori);
        EXPECT_EQ(store().GetInt("kategori Sergi"), stored) << Identifier(kategori);
        EXPECT_EQ(KayitUI::GetSergiHangiKategoride(), readBack) << Identifier(kategori);
    }
}

// One table of setter and key runs both levels through the same steps, since they follow the same
// rule. Values out of range are dropped, not clamped, so 1.2 leaves 0.4 in place and does not
// raise it to 1.0.
TEST_F(KayitSetters, AudioLevelsOutsideZeroToOneAreIgnored) {
    using Setter = void (*)(float);
    const std::vector<std::pair<Setter, const char*>> levels{
        {&KayitAyarlar::SetSesDerecesi, "SesDerecesi"},
        {&KayitAyarlar::SetMuziksDerecesi, "MuzikDerecesi"},
    };
    for (const auto& [set, key] : levels) {
        SCOPED_TRACE(key);
        set(0.4f);
        // 1.0001 sits just past the limit. NaN is the hard case: a check written as "below 0 or
        // above 1" is false for it and would let it into the save.
        for (float bad : {1.2f, -0.1f, 1.0001f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()}) {
            set(bad);
            EXPECT_FLOAT_EQ(store().GetFloat(key), 0.4f) << bad;
        }
        set(0.0f);
        // Both ends of the range are valid, so the check has to include 0.0 and 1.0.
        EXPECT_FLOAT_EQ(store().GetFloat(key), 0.0f);
        set(1.0f);
        EXPECT_FLOAT_EQ(store().GetFloat(key), 1.0f);
    }
    // With no earlier value, a rejected call has to leave the store empty; it may not write the
    // default either.
    store().DeleteAll();
    KayitAyarlar::SetSesDerecesi(-1.0f);
    KayitAyarlar::SetMuziksDerecesi(1.5f);
    EXPECT_TRUE(store().Entries().empty());
}

using KayitRecords = StoreTest;

// A record setter over a per-level key, with the value already stored (or none) and the one offered.
struct RecordCase {
    const char* name;
    // An empty optional means the key is missing, which is not the same as a stored 0: the
    // progress setter creates a missing key, and the tables need to tell the two apart.
    std::optional<int> stored;
    int offered;
    // Compared both with what the getter returns and with the raw number in the store.
    int expected;
};

// The setter leaves 1 under a missing key even when the offered level does not beat it: offering 0
// to an empty store ends at 1, offering 4 ends at 4. CICEK has 39 levels, yet 40 is stored, so
// callers can read a progress one past the last level and must not use it as a level number
// unchecked.
TEST_F(KayitRecords, UnlockingNeverDecreases) {
    const std::vector<RecordCase> cases{
        {"lower leaves a higher value", 5, 3, 5},
        {"higher replaces", 2, 3, 3},
        {"equal changes nothing", 3, 3, 3},
        {"absent stores 1 first, then raises", std::nullopt, 4, 4},
        {"absent and not above 1 leaves 1", std::nullopt, 0, 1},
        {"not capped at the level count", 39, 40, 40},
    };
    const std::string key = "KacinciBolum-NORMALCICEK";
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture supplies a fresh store for each test, not for each row, so the previous row
        // has to be cleared here.
        store().DeleteAll();
        if (c.stored) store().SetInt(key, *c.stored);
        KayitOyun::SetKacinciBolum(Zorluk::NORMAL, Kategori::CICEK, c.offered);
        // Holds for every row, also the one that offers 0: after this setter the key exists.
        ASSERT_TRUE(store().HasKey(key));
        EXPECT_EQ(store().GetInt(key), c.expected);
        EXPECT_EQ(KayitOyun::GetKacinciBolum(Zorluk::NORMAL, Kategori::CICEK), c.expected);
    }
}

// Lower wins, except that 0 is no time at all: as a stored value it loses to any real time, and as
// an offered value it is ignored. Without the second rule a rounded-down 0 would look like an
// unbeatable record.
TEST_F(KayitRecords, BestTimeOnlyImprovesDownwards) {
    const std::vector<RecordCase> cases{
        {"a tie changes nothing", 40, 40, 40},
        {"lower replaces", 41, 40, 40},
        {"higher is ignored", 39, 40, 39},
        {"absent stores", std::nullopt, 40, 40},
        {"a stored 0 is no record: any time beats it", 0, 5, 5},
        {"a time that rounds to 0 stores nothing", std::nullopt, 0, 0},
    };
    const std::string key = "RekorSure-ZORHAYVAN10";
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        if (c.stored) store().SetInt(key, *c.stored);
        KayitOyun::SetRekorSure(Zorluk::ZOR, Kategori::HAYVAN, 10, c.offered);
        EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::ZOR, Kategori::HAYVAN, 10), c.expected);
        // In the last row the key was never written, so this check also expects the store to
        // answer 0 for a missing key.
        EXPECT_EQ(store().GetInt(key), c.expected);
    }
}

// A missing record counts as 0 stars, so the first 2 stars are stored without a special case.
TEST_F(KayitRecords, BestStarsOnlyImproveUpwards) {
    const std::vector<RecordCase> cases{
        {"fewer leaves more", 3, 2, 3},
        {"more replaces", 1, 2, 2},
        {"equal changes nothing", 2, 2, 2},
        {"absent stores", std::nullopt, 2, 2},
    };
    const std::string key = "RekorYildiz-KOLAYPORTRE1";
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        if (c.stored) store().SetInt(key, *c.stored);
        KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::PORTRE, 1, c.offered);
        EXPECT_EQ(KayitYildizSayisi::GetRekorYildiz(Zorluk::KOLAY, Kategori::PORTRE, 1), c.expected);
        EXPECT_EQ(store().GetInt(key), c.expected);
    }
}

// Level 1 and level 12 of one set have keys with a common beginning, so a lookup by prefix would
// mix them up. The last check reads a set that was never written and must find no record.
TEST_F(KayitRecords, RecordsOfDifferentLevelsAndSetsAreSeparate) {
    KayitOyun::SetRekorSure(Zorluk::ZOR, Kategori::CICEK, 1, 30);
    KayitOyun::SetRekorSure(Zorluk::ZOR, Kategori::CICEK, 12, 50);
    KayitOyun::SetRekorSure(Zorluk::NORMAL, Kategori::CICEK, 1, 70);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::ZOR, Kategori::CICEK, 1), 30);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::ZOR, Kategori::CICEK, 12), 50);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::NORMAL, Kategori::CICEK, 1), 70);
    EXPECT_EQ(KayitOyun::GetRekorSure(Zorluk::ZOR, Kategori::HAYVAN, 1), 0);
}

using KayitStarTotal = StoreTest;

// The sum walks up from level 1 and ends at the first level without stars. Level 3 is missing, so
// the result is 3 + 2 = 5 and the three stars of level 4 are not counted yet.
TEST_F(KayitStarTotal, StopsAtTheFirstLevelWithoutStars) {
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 1, 3);
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 2, 2);
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 4, 3);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::KOLAY, Kategori::HAYVAN), 5);

    // A stored 0 ends the walk just as a missing key does.
    store().SetInt("RekorYildiz-KOLAYHAYVAN3", 0);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::KOLAY, Kategori::HAYVAN), 5);
    // Closing the gap lets the walk reach level 4 as well: 3 + 2 + 1 + 3 = 9.
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::HAYVAN, 3, 1);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::KOLAY, Kategori::HAYVAN), 9);
}

// HAYVAN has 16 levels, so stopping at the level count would give 32 and not 40.
TEST_F(KayitStarTotal, CountsPastTheLevelCountAndOnlyItsOwnSet) {
    // 20 levels of two stars: multi-digit levels count, and no bound but the first gap stops it.
    for (int bolum = 1; bolum <= 20; ++bolum) KayitYildizSayisi::SetRekorYildiz(Zorluk::ZOR, Kategori::HAYVAN, bolum, 2);
    // Neighbouring sets, one differing in difficulty and one in category, hold stars that must not
    // leak into the 40.
    KayitYildizSayisi::SetRekorYildiz(Zorluk::NORMAL, Kategori::HAYVAN, 1, 3);
    KayitYildizSayisi::SetRekorYildiz(Zorluk::ZOR, Kategori::PORTRE, 1, 3);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::ZOR, Kategori::HAYVAN), 40);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::NORMAL, Kategori::HAYVAN), 3);
    EXPECT_EQ(KayitYildizSayisi::GetToplananYildizSayisi(Zorluk::KOLAY, Kategori::HAYVAN), 0);
}

using KayitFirstLaunch = StoreTest;

// The question changes the state: the first call stores 1 and returns true, and later calls return
// false. A caller that needs the answer twice has to keep it, since asking again gives the other
// result.
TEST_F(KayitFirstLaunch, AskingIsMarkingAndEraseStartsOver) {
    EXPECT_TRUE(KayitOyun::IsIlkAcilis());
    EXPECT_TRUE(store().HasKey(ILK_ACILIS_BYTES));
    EXPECT_EQ(store().GetInt(ILK_ACILIS_BYTES), 1);
    EXPECT_FALSE(store().HasKey(ILK_ACILIS2_BYTES)) << "the two flags are separate";
    EXPECT_FALSE(KayitOyun::IsIlkAcilis());
    EXPECT_FALSE(KayitOyun::IsIlkAcilis());

    // Still true although the first flag has been asked three times, so marking one does not mark
    // the other.
    EXPECT_TRUE(KayitOyun::IsIlkAcilis2());
    EXPECT_EQ(store().GetInt(ILK_ACILIS2_BYTES), 1);
    EXPECT_FALSE(KayitOyun::IsIlkAcilis2());

    // The flags live in the store alone; after an erase both report a first launch again within
    // the same run.
    store().DeleteAll();
    EXPECT_TRUE(KayitOyun::IsIlkAcilis());
    EXPECT_TRUE(KayitOyun::IsIlkAcilis2());
}

// The presence of the key decides, not its number. Even a stored 0 counts as seen, and the call
// does not change it to 1.
TEST_F(KayitFirstLaunch, AnyStoredValueCountsAsSeen) {
    store().SetInt(ILK_ACILIS_BYTES, 0);
    EXPECT_FALSE(KayitOyun::IsIlkAcilis());
    EXPECT_EQ(store().GetInt(ILK_ACILIS_BYTES), 0);
}

// A plain TEST, since the counts do not depend on the store. Unknown categories have 0 levels, and
// KARISIK has the same 59 as PORTRE.
TEST(KayitLevelCounts, PerCategory) {
    const std::vector<std::pair<Kategori, int>> cases{
        {Kategori::HAYVAN, 16},    {Kategori::PORTRE, 59}, {Kategori::MANZARA, 20},
        {Kategori::KARISIK, 59},   {Kategori::NATURMORT, 14}, {Kategori::CICEK, 39},
        {static_cast<Kategori>(6), 0}, {static_cast<Kategori>(-1), 0},
    };
    for (const auto& [kategori, count] : cases) {
        EXPECT_EQ(KayitOyun::GetSayiToplamKategoriResim(kategori), count) << Identifier(kategori);
    }
}
