// Donustur: storage keys, the two time texts, and the category-to-box and language-to-font tables.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/donustur.h"

// Compares the Donustur conversions with literal results: the tests build a list of inputs and
// expected outputs, walk it in a loop and need no stored data. The key cases fix the exact text
// under which progress is saved, so a changed expectation there means existing saves are no longer
// found. The time cases take whole and fractional seconds through the same function name and share
// one placeholder for "no time". The table cases also pass values outside the enumerations, where
// a lookup has to land on a default. The reversal cases work on UTF-8 text with letters of two
// bytes.
TEST(DonusturKey, DifficultyThenCategoryThenLevelWithoutSeparators) {
    struct Case {
        std::string key;
        std::string expected;
    };
    const std::vector<Case> cases{
        {Donustur::DoKey("KacinciSayfa-", Zorluk::NORMAL), "KacinciSayfa-NORMAL"},
        {Donustur::DoKey("KacinciBolum-", Zorluk::KOLAY, Kategori::HAYVAN), "KacinciBolum-KOLAYHAYVAN"},
        {Donustur::DoKey("RekorSure-", Zorluk::ZOR, Kategori::CICEK, 12), "RekorSure-ZORCICEK12"},
        {Donustur::DoKey("RekorYildiz-", Zorluk::KOLAY, Kategori::KARISIK, 1), "RekorYildiz-KOLAYKARISIK1"},
        {Donustur::DoKey("RekorSure-", Zorluk::NORMAL, Kategori::NATURMORT, 100), "RekorSure-NORMALNATURMORT100"},
        {Donustur::DoKey("", Zorluk::ZOR, Kategori::PORTRE), "ZORPORTRE"},
        // Values outside the lists still give a well-formed key naming nothing.
        {Donustur::DoKey("KacinciBolum-", Zorluk::KOLAY, static_cast<Kategori>(7)), "KacinciBolum-KOLAY7"},
        {Donustur::DoKey("KacinciSayfa-", static_cast<Zorluk>(-1)), "KacinciSayfa--1"},
        {Donustur::DoKey("RekorSure-", static_cast<Zorluk>(4), static_cast<Kategori>(12), 3), "RekorSure-4123"},
        {Donustur::DoKey("RekorSure-", Zorluk::ZOR, Kategori::CICEK, 0), "RekorSure-ZORCICEK0"},
        {Donustur::DoKey("RekorSure-", Zorluk::ZOR, Kategori::CICEK, -2), "RekorSure-ZORCICEK-2"},
    };
    // The keys were already built while the list was filled, so a mismatch prints both texts and
    // needs no extra label.
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
    // Level 12 and level 1 of the same set never share a key.
    EXPECT_NE(Donustur::DoKey("RekorSure-", Zorluk::ZOR, Kategori::CICEK, 12),
              Donustur::DoKey("RekorSure-", Zorluk::ZOR, Kategori::CICEK, 1));
}

// Zero and anything below it give the placeholder, down to the smallest int. Minutes are padded to
// two digits but never roll over into hours: 6009 is 100 * 60 + 9, hence "100:09".
TEST(DonusturTime, WholeSeconds) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, "--:--"},     {-5, "--:--"},    {std::numeric_limits<int>::min(), "--:--"},
        {1, "00:01"},     {5, "00:05"},     {10, "00:10"},
        {59, "00:59"},    {60, "01:00"},    {61, "01:01"},
        {70, "01:10"},    {599, "09:59"},   {600, "10:00"},
        {3600, "60:00"},  {6000, "100:00"}, {6009, "100:09"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Donustur::GetStringSayidan(seconds), text) << seconds;
}

TEST(DonusturTime, FractionalSecondsRoundHalfToEven) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "--:--"},   {-1.0f, "--:--"},  {-0.3f, "--:--"},
        {0.3f, "00:00"},   {0.5f, "00:00"},   {0.51f, "00:01"},
        {1.5f, "00:02"},   {2.5f, "00:02"},   {3.5f, "00:04"},
        {59.0f, "00:59"},  {59.5f, "01:00"},  {60.5f, "01:00"},
        {599.4f, "09:59"}, {599.5f, "10:00"}, {6000.0f, "100:00"},
        {std::numeric_limits<float>::quiet_NaN(), "--:--"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Donustur::GetStringSayidan(seconds), text) << seconds;
    // Unsuffixed literals are doubles, so these calls check that a double argument compiles
    // without ambiguity and rounds like the float cases.
    EXPECT_EQ(Donustur::GetStringSayidan(2.5), "00:02");
    EXPECT_EQ(Donustur::GetStringSayidan(0.3), "00:00");
}

// There are six categories but five boxes: KARISIK borrows the HAYVAN box, which is also the
// default for values outside the list.
TEST(DonusturTables, CategoryToPictureBox) {
    const std::vector<std::pair<Kategori, NamesOfResimKutusu>> cases{
        {Kategori::HAYVAN, NamesOfResimKutusu::RKHayvanOyun},
        {Kategori::PORTRE, NamesOfResimKutusu::RKPortreOyun},
        {Kategori::MANZARA, NamesOfResimKutusu::RKManzaraOyun},
        {Kategori::KARISIK, NamesOfResimKutusu::RKHayvanOyun},
        {Kategori::NATURMORT, NamesOfResimKutusu::RKNaturmortOyun},
        {Kategori::CICEK, NamesOfResimKutusu::RKCicekOyun},
        {static_cast<Kategori>(6), NamesOfResimKutusu::RKHayvanOyun},
        {static_cast<Kategori>(-1), NamesOfResimKutusu::RKHayvanOyun},
    };
    for (const auto& [kategori, kutu] : cases) {
        EXPECT_EQ(Donustur::GetKategoriAdindanResimKutusuAdi(kategori), kutu) << Identifier(kategori);
    }
}

// The mapping is not one to one. ua and ru share a font, and ind shares eng with the unknown
// values -1 and 7.
TEST(DonusturTables, LanguageToFont) {
    const std::vector<std::pair<Diller, Fontlar>> cases{
        {Diller::tr, Fontlar::tr},    {Diller::en, Fontlar::eng},  {Diller::jp, Fontlar::jp1},
        {Diller::arp, Fontlar::arab1}, {Diller::ua, Fontlar::ru},   {Diller::ru, Fontlar::ru},
        {Diller::ind, Fontlar::eng},   {static_cast<Diller>(7), Fontlar::eng},
        {static_cast<Diller>(-1), Fontlar::eng},
    };
    for (const auto& [dil, font] : cases) EXPECT_EQ(Donustur::GetDildenFonta(dil), font) << Identifier(dil);
}

// Reversing byte by byte would put the second byte of a letter before its first and break the
// UTF-8. The expected literal is split before its last letter because a hex escape would otherwise
// take that "a" as one more digit.
TEST(DonusturReverse, ReversesLettersAndKeepsMultiByteLettersWhole) {
    EXPECT_EQ(Donustur::ReverseString(""), "");
    EXPECT_EQ(Donustur::ReverseString("abc"), "cba");
    // "açış" reversed letter by letter is "şıça".
    EXPECT_EQ(Donustur::ReverseString("a\xc3\xa7\xc4\xb1\xc5\x9f"), "\xc5\x9f\xc4\xb1\xc3\xa7" "a");
    // Two reversals must restore the input. The text has the same bytes as the first-launch key
    // spelled out in kayit_test.cpp.
    EXPECT_EQ(Donustur::ReverseString(Donustur::ReverseString("ilk a\xc3\xa7\xc4\xb1l\xc4\xb1\xc5\x9f")),
              "ilk a\xc3\xa7\xc4\xb1l\xc4\xb1\xc5\x9f");
}
