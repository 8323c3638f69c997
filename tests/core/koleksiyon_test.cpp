// The exhibition collection: the awarding levels, the found-painting keys and the room slots.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/kayit.h"
#include "core/koleksiyon.h"
#include "store_fixture.h"

namespace {

// The awarding levels per category and difficulty, written out independently of the slot tables.
const std::map<Kategori, std::map<Zorluk, std::set<int>>>& AwardingLevels() {
    // Kept apart from the production tables on purpose: deriving it from them would make the
    // comparison agree with itself. PORTRE and CICEK have four levels per difficulty, the others
    // three. KARISIK has no row, which the tests read as "awards nothing". The table is built on
    // the first call and shared by reference.
    static const std::map<Kategori, std::map<Zorluk, std::set<int>>> table{
        {Kategori::HAYVAN, {{Zorluk::KOLAY, {4, 8, 16}}, {Zorluk::NORMAL, {1, 2, 10}}, {Zorluk::ZOR, {12, 13, 14}}}},
        {Kategori::PORTRE,
         {{Zorluk::KOLAY, {1, 2, 4, 32}}, {Zorluk::NORMAL, {37, 38, 43, 47}}, {Zorluk::ZOR, {5, 36, 39, 59}}}},
        {Kategori::MANZARA, {{Zorluk::KOLAY, {1, 12, 20}}, {Zorluk::NORMAL, {4, 9, 11}}, {Zorluk::ZOR, {5, 14, 19}}}},
        {Kategori::NATURMORT, {{Zorluk::KOLAY, {2, 3, 4}}, {Zorluk::NORMAL, {6, 8, 10}}, {Zorluk::ZOR, {5, 13, 14}}}},
        {Kategori::CICEK,
         {{Zorluk::KOLAY, {7, 20, 22, 30}}, {Zorluk::NORMAL, {2, 5, 6, 25}}, {Zorluk::ZOR, {26, 27, 33, 35}}}},
    };
    return table;
}

// The categories that have an exhibition room. KARISIK is left out because its slot count is 0.
const std::vector<Kategori> ROOMS{Kategori::HAYVAN, Kategori::PORTRE, Kategori::MANZARA, Kategori::NATURMORT,
                                  Kategori::CICEK};

}  // namespace

// Checks both directions: awarding levels must answer true and all others false. The range starts
// at -1 and ends at 61, beyond the largest level count of 59, to cover numbers that are no level
// at all.
TEST(KoleksiyonAwards, AwardingLevelsAgreeWithTheSlotTables) {
    for (Kategori kategori : KATEGORILER) {
        for (Zorluk zorluk : ZORLUKLAR) {
            std::set<int> expected;
            const auto room = AwardingLevels().find(kategori);
            // A category without a row keeps the empty set, so every level is then expected to
            // answer false.
            if (room != AwardingLevels().end()) expected = room->second.at(zorluk);
            for (int bolum = -1; bolum <= 61; ++bolum) {
                EXPECT_EQ(KoleksiyonVarMi::GetKoleksiyonVarMi(zorluk, kategori, bolum), expected.count(bolum) == 1)
                    << Identifier(zorluk) << ' ' << Identifier(kategori) << ' ' << bolum;
            }
        }
    }
}

// These levels do award something in real sets: 4 and 16 for HAYVAN on easy, 22 for CICEK on easy.
// If an unknown value fell back to one of those tables, the answer would be true and the test
// would fail.
TEST(KoleksiyonAwards, NothingOutsideTheEnumerations) {
    for (int bolum : {1, 4, 5, 16, 22}) {
        EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonVarMi(static_cast<Zorluk>(3), Kategori::HAYVAN, bolum));
        EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, static_cast<Kategori>(6), bolum));
        EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonVarMi(Zorluk::KOLAY, static_cast<Kategori>(-1), bolum));
    }
}

// A slot asking for a level beyond the category's count could never be opened by winning, so each
// slot's level is held between 1 and that count.
TEST(KoleksiyonAwards, EverySlotIsAwardedByALevelThatExists) {
    for (Kategori kategori : ROOMS) {
        const int slots = KoleksiyonVarMi::GetSergiSlotSayisi(kategori);
        const int levels = KayitOyun::GetSayiToplamKategoriResim(kategori);
        // Four awards on each of three difficulties make 12 slots, three make 9.
        EXPECT_EQ(slots, (kategori == Kategori::PORTRE || kategori == Kategori::CICEK) ? 12 : 9);
        for (int slot = 1; slot <= slots; ++slot) {
            const int bolum = KoleksiyonVarMi::GetSlotBolumu(kategori, slot);
            EXPECT_GE(bolum, 1) << Identifier(kategori) << " slot " << slot;
            EXPECT_LE(bolum, levels) << Identifier(kategori) << " slot " << slot;
        }
    }
    EXPECT_EQ(KoleksiyonVarMi::GetSergiSlotSayisi(Kategori::KARISIK), 0);
}

using KoleksiyonFinds = StoreTest;

// Collection keys put the category before the difficulty, the reverse of the record keys:
// "Koleksiyon-PORTREZOR59" here, but "RekorSure-ZORCICEK12" there. Using the record order would
// lose every saved find.
TEST_F(KoleksiyonFinds, AFindIsStoredUnderCategoryThenDifficulty) {
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::PORTRE, Zorluk::ZOR, 59);
    EXPECT_EQ(store().GetString("Koleksiyon-PORTREZOR59"), "buluntu");
    EXPECT_EQ(store().Entries().size(), 1u);
    EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonBulunduMu(Kategori::PORTRE, Zorluk::ZOR, 59));
    // Slot 12 is the last of the four hard slots of PORTRE, and its level is 59.
    EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(Kategori::PORTRE, 12));
    EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonBulunduMu(Kategori::PORTRE, Zorluk::NORMAL, 59));
    EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonBulunduMu(Kategori::PORTRE, Zorluk::ZOR, 5));

    // Recording does not check the level; presence alone counts, whatever the stored text.
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::KARISIK, Zorluk::KOLAY, 3);
    EXPECT_TRUE(store().HasKey("Koleksiyon-KARISIKKOLAY3"));
    // An empty text still opens the painting, because only the presence of the key is asked for.
    store().SetString("Koleksiyon-CICEKNORMAL25", "");
    EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonBulunduMu(Kategori::CICEK, Zorluk::NORMAL, 25));
}

// Fixes single slots by hand, because their order does not follow the level numbers: HAYVAN slot 3
// belongs to level 8 although level 16 is also an easy award and sits before it. Moving entries
// within a table would show a found painting in a different place.
TEST_F(KoleksiyonFinds, SlotsAskForTheirLevelAtTheSlotsDifficulty) {
    struct Case {
        Kategori kategori;
        int slot;
        std::string key;
    };
    const std::vector<Case> cases{
        {Kategori::HAYVAN, 4, "Koleksiyon-HAYVANNORMAL10"},    {Kategori::CICEK, 4, "Koleksiyon-CICEKKOLAY30"},
        {Kategori::PORTRE, 11, "Koleksiyon-PORTREZOR5"},       {Kategori::MANZARA, 9, "Koleksiyon-MANZARAZOR5"},
        {Kategori::NATURMORT, 8, "Koleksiyon-NATURMORTZOR5"},  {Kategori::MANZARA, 2, "Koleksiyon-MANZARAKOLAY20"},
        {Kategori::NATURMORT, 7, "Koleksiyon-NATURMORTZOR14"}, {Kategori::HAYVAN, 3, "Koleksiyon-HAYVANKOLAY8"},
        {Kategori::HAYVAN, 7, "Koleksiyon-HAYVANZOR13"},       {Kategori::PORTRE, 5, "Koleksiyon-PORTRENORMAL47"},
        {Kategori::PORTRE, 9, "Koleksiyon-PORTREZOR36"},       {Kategori::CICEK, 8, "Koleksiyon-CICEKNORMAL25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store().DeleteAll();
        // Asked before the key is written, so the answer below can only come from that one key.
        EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(c.kategori, c.slot));
        store().SetString(c.key, "buluntu");
        EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(c.kategori, c.slot));
    }
}

// A room is split into equal thirds for easy, normal and hard. For a 12-slot room a third is 4, so
// hard starts at 4 * 2 + 1 = 9 and covers slots 9 to 12.
TEST_F(KoleksiyonFinds, EachAwardingLevelOpensExactlyOneSlotInItsDifficultysThird) {
    for (const auto& [kategori, byDifficulty] : AwardingLevels()) {
        const int slots = KoleksiyonVarMi::GetSergiSlotSayisi(kategori);
        const int third = slots / 3;
        for (const auto& [zorluk, levels] : byDifficulty) {
            const int first = third * static_cast<int>(zorluk) + 1;
            for (int bolum : levels) {
                SCOPED_TRACE(Identifier(kategori) + " " + Identifier(zorluk) + " " + std::to_string(bolum));
                store().DeleteAll();
                KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(kategori, zorluk, bolum);
                // Gathers all open slots and does not stop at the first, so a level listed twice
                // in a table is noticed.
                std::vector<int> open;
                for (int slot = 1; slot <= slots; ++slot) {
                    if (KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(kategori, slot)) open.push_back(slot);
                }
                // An ASSERT, because the next lines read open[0], which does not exist if nothing
                // opened.
                ASSERT_EQ(open.size(), 1u);
                EXPECT_GE(open[0], first);
                EXPECT_LT(open[0], first + third);
            }
        }
    }
}

// The setter accepts finds for levels that award nothing, so both wrong finds are in the store.
// The slot stays closed because it looks up its own difficulty in the key.
TEST_F(KoleksiyonFinds, WinningOnAnotherDifficultyOpensNothing) {
    // Portrait level 5 awards on hard only (slot 11).
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::PORTRE, Zorluk::KOLAY, 5);
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::PORTRE, Zorluk::NORMAL, 5);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(Kategori::PORTRE, slot));
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::PORTRE, Zorluk::ZOR, 5);
    EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(Kategori::PORTRE, 11));
}

// All real awards are stored first. A closed slot afterwards can then only be due to the range
// check or the category, not to a missing find.
TEST_F(KoleksiyonFinds, SlotsOutsideTheRoomAndTheMixedCategoryAreNeverOpen) {
    for (const auto& [kategori, byDifficulty] : AwardingLevels()) {
        for (const auto& [zorluk, levels] : byDifficulty) {
            for (int bolum : levels) KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(kategori, zorluk, bolum);
        }
    }
    for (Kategori kategori : ROOMS) {
        const int slots = KoleksiyonVarMi::GetSergiSlotSayisi(kategori);
        for (int slot = 1; slot <= slots; ++slot) EXPECT_TRUE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(kategori, slot));
        // Covers both edges: slots count from 1, so 0 is outside, and slots + 1 is 10 in a
        // nine-slot room.
        for (int slot : {0, -1, slots + 1, 100}) {
            EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(kategori, slot)) << Identifier(kategori) << slot;
        }
    }
    // The mixed category reads the flower table but builds its own keys, which nothing writes.
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(Kategori::KARISIK, slot));
        EXPECT_FALSE(KoleksiyonVarMi::GetKoleksiyonAcikMiSergide(static_cast<Kategori>(9), slot));
    }
}
