// The level-select rules without a scene: page counts, the first tile of a page, the page buttons,
// tile frames and the header texts.
#include <gtest/gtest.h>

#include <memory>

#include "core/kayit.h"
#include "engine/store.h"
#include "levels/bolum_kurallari.h"
#include "shell/yazi.h"

namespace {

TEST(BolumKurallari, PagesOfALevelSet) {
    struct Durum {
        int seviye;
        int sayfa;
    };
    const Durum durumlar[] = {{0, 1}, {1, 1}, {12, 1}, {13, 2}, {16, 2}, {24, 2}, {25, 3}, {48, 4}, {49, 5}, {59, 5}};
    for (const Durum& d : durumlar) EXPECT_EQ(bolum::HesaplaKacSayfaVar(d.seviye), d.sayfa) << d.seviye << " levels";
}

TEST(BolumKurallari, FirstTileIsComputedForPagesTwoToFiveOnly) {
    struct Durum {
        int sayfa;
        int ilk;
    };
    const Durum durumlar[] = {{1, 0}, {2, 12}, {3, 24}, {4, 36}, {5, 48}, {6, 0}, {0, 0}, {-2, 0}, {9, 0}};
    for (const Durum& d : durumlar) EXPECT_EQ(bolum::IlkTabloSirasi(d.sayfa), d.ilk) << "page " << d.sayfa;
}

TEST(BolumKurallari, PageButtonsFollowThePosition) {
    struct Durum {
        int kacSayfa;
        int sayfa;
        bool geri;
        bool ileri;
    };
    const Durum durumlar[] = {
        {1, 1, false, false},  // one page: nowhere to go
        {2, 1, false, true},   // first of two
        {2, 2, true, false},   // last of two
        {5, 3, true, true},    // in between
        {5, 5, true, false},
        {1, 3, false, false},  // a single page wins over a strange page number
        {2, 9, true, true},    // a remembered page beyond the set counts as "in between"
    };
    for (const Durum& d : durumlar) {
        const bolum::SayfaButonlari b = bolum::SayfaButonDurumu(d.kacSayfa, d.sayfa);
        EXPECT_EQ(b.geri, d.geri) << d.kacSayfa << " pages, page " << d.sayfa;
        EXPECT_EQ(b.ileri, d.ileri) << d.kacSayfa << " pages, page " << d.sayfa;
    }
}

TEST(BolumKurallari, FrameEntryOfATile) {
    constexpr int LISTE = 8;  // locked, unused, pages 1 to 6
    EXPECT_EQ(bolum::CerceveSirasi(1, false, LISTE), 0);
    EXPECT_EQ(bolum::CerceveSirasi(3, false, LISTE), 0);
    EXPECT_EQ(bolum::CerceveSirasi(1, true, LISTE), 2);
    EXPECT_EQ(bolum::CerceveSirasi(3, true, LISTE), 4);
    EXPECT_EQ(bolum::CerceveSirasi(5, true, LISTE), 6);
    // Page numbers the list has no frame for wear the frame of page 1.
    EXPECT_EQ(bolum::CerceveSirasi(9, true, LISTE), 2);
    EXPECT_EQ(bolum::CerceveSirasi(0, true, LISTE), 2);
    EXPECT_EQ(bolum::CerceveSirasi(-4, true, LISTE), 2);
}

TEST(BolumKurallari, HeaderNamesTheDifficultyOrAnError) {
    auto store = engine::Store::OpenInMemory();
    engine::SetGameStore(store.get());
    YAZI::SetYazilar(Diller::en);
    EXPECT_EQ(bolum::ZorlukBasligi(Zorluk::KOLAY), "EASY");
    EXPECT_EQ(bolum::ZorlukBasligi(Zorluk::NORMAL), "NORMAL");
    EXPECT_EQ(bolum::ZorlukBasligi(Zorluk::ZOR), "HARD");
    EXPECT_EQ(bolum::ZorlukBasligi(static_cast<Zorluk>(7)), "ERROR!!");
    EXPECT_EQ(bolum::KategoriAdi(Kategori::CICEK), "Flowers");
    EXPECT_EQ(bolum::KategoriAdi(static_cast<Kategori>(9)), "");
    engine::SetGameStore(nullptr);
}

}  // namespace
