// The exhibition's scene-free rules: rooms by category, the grid inset, the wall hanging, the
// readable size of a painting and the viewer's drag, pinch and bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/enums.h"
#include "exhibition/sergi_kurallari.h"

namespace {

TEST(SergiOdasiTest, EachCategoryOpensItsRoomAndEverythingElseTheFlowers) {
    struct Durum {
        Kategori kategori;
        Kategori oda;
        int numara;
        std::string klasor;
    };
    const Durum durumlar[] = {
        {Kategori::CICEK, Kategori::CICEK, 0, "Cicek/"},
        {Kategori::MANZARA, Kategori::MANZARA, 1, "Manzara/"},
        {Kategori::PORTRE, Kategori::PORTRE, 2, "Portre/"},
        {Kategori::HAYVAN, Kategori::HAYVAN, 3, "Hayvan/"},
        {Kategori::NATURMORT, Kategori::NATURMORT, 4, "Naturmort/"},
        {Kategori::KARISIK, Kategori::CICEK, 0, "Cicek/"},
        {static_cast<Kategori>(9), Kategori::CICEK, 0, "Cicek/"},
        {static_cast<Kategori>(-1), Kategori::CICEK, 0, "Cicek/"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(static_cast<int>(d.kategori));
        const SergiOdasi oda = SergiOdasiOf(d.kategori);
        EXPECT_EQ(oda.kategori, d.oda);
        EXPECT_EQ(oda.kategoriNumarasi, d.numara);
        EXPECT_EQ(oda.klasor, d.klasor);
    }
}

TEST(SergiOdasiTest, WallAndClosedFramePicturesFollowTheRoomFolders) {
    EXPECT_EQ(GetLinkSergiCerceve(Kategori::PORTRE, 5), "img/_SERGI/Cerceve/Portre/5");
    EXPECT_EQ(GetLinkSergiCerceve(Kategori::NATURMORT, 12), "img/_SERGI/Cerceve/Naturmort/12");
    EXPECT_EQ(GetLinkSergiCerceve(Kategori::KARISIK, 1), "img/_SERGI/Cerceve/Cicek/1");
    EXPECT_EQ(GetLinkKapaliCerceve(3), "img/_SERGI/Kapali/3");
}

TEST(GridUstBoslukTest, OnlyTallNarrowScreensWithFewFramesStartLower) {
    struct Durum {
        float h, w;
        int n;
        float bosluk;
    };
    const Durum durumlar[] = {
        {2400, 1080, 9, 100},   // tall screen, 9 frames
        {2400, 1080, 12, 0},    // tall screen, 12 frames
        {2400, 1080, 10, 0},    // "fewer than 10" is strict
        {1920, 1080, 9, 0},     // the design canvas
        {2160, 1080, 9, 0},     // exactly twice as high: not taller than 2.0
        {2161, 1080, 9, 100},
        {2400, 0, 9, 0},        // no width: no inset rather than a division by zero
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.h) + "x" + std::to_string(d.w) + " n=" + std::to_string(d.n));
        EXPECT_EQ(GridUstBosluk(d.h, d.w, d.n), d.bosluk);
    }
}

TEST(DuvarDuzeniTest, TwelveFramesShrinkToFitAndNineSpreadOverTheWall) {
    const engine::Vec2 alan{1080.0f, 1300.0f};
    const engine::Vec2 hucre{345.0f, 404.0f};

    const DuvarDuzeni oniki = DuvarDuzeniOf(12, 3, alan, 0.0f, hucre);
    EXPECT_LT(oniki.olcek, 1.0f);
    EXPECT_NEAR(4.0f * oniki.hucre.y * oniki.olcek, alan.y, 0.5f);  // four rows fill the height exactly
    EXPECT_LE(3.0f * oniki.hucre.x * oniki.olcek, alan.x);

    const DuvarDuzeni dokuz = DuvarDuzeniOf(9, 3, alan, 0.0f, hucre);
    EXPECT_FLOAT_EQ(dokuz.olcek, 1.0f);
    EXPECT_NEAR(dokuz.hucre.y, alan.y / 3.0f, 0.01f);  // rows spread: more room than a natural cell
    EXPECT_FLOAT_EQ(dokuz.hucre.x, hucre.x);

    // The top inset is taken off the height before the rows share it.
    const DuvarDuzeni icerde = DuvarDuzeniOf(9, 3, alan, 100.0f, hucre);
    EXPECT_NEAR(3.0f * icerde.hucre.y * icerde.olcek, alan.y - 100.0f, 0.5f);

    // Nothing to hang leaves the natural cell at full scale.
    const DuvarDuzeni bos = DuvarDuzeniOf(0, 3, alan, 0.0f, hucre);
    EXPECT_FLOAT_EQ(bos.olcek, 1.0f);
    EXPECT_FLOAT_EQ(bos.hucre.y, hucre.y);
}

TEST(OkunurBoyutTest, NarrowPicturesGrowInTenPercentStepsUntilWiderThan750) {
    struct Durum {
        engine::Vec2 dogal;
        engine::Vec2 beklenen;
    };
    const Durum durumlar[] = {
        {{600.0f, 800.0f}, {798.6f, 1064.8f}},        // three steps
        {{400.0f, 500.0f}, {779.4868f, 974.3585f}},   // seven steps
        {{750.0f, 1000.0f}, {825.0f, 1100.0f}},       // exactly 750 still grows once
        {{1200.0f, 1600.0f}, {1200.0f, 1600.0f}},     // wide pictures keep their size
        {{751.0f, 100.0f}, {751.0f, 100.0f}},
        {{0.0f, 300.0f}, {0.0f, 300.0f}},             // no width: no growth (and no endless loop)
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dogal.x);
        const engine::Vec2 boyut = OkunurBoyut(d.dogal);
        EXPECT_NEAR(boyut.x, d.beklenen.x, 0.01f);
        EXPECT_NEAR(boyut.y, d.beklenen.y, 0.01f);
    }
}

TEST(HareketTest, DragFollowsTheFingerFromWhereTheDragBegan) {
    const engine::Vec3 konum = SurukleKonum({1.0f, 2.0f, 0.0f}, {0.5f, 0.5f, 0.0f}, {1.5f, 0.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(konum.x, 2.0f);
    EXPECT_FLOAT_EQ(konum.y, 1.5f);
    const engine::Vec3 hizli = SurukleKonum({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, 2.0f);
    EXPECT_FLOAT_EQ(hizli.x, 2.0f);
    EXPECT_FLOAT_EQ(hizli.y, -2.0f);
}

TEST(HareketTest, PinchScalesByTheChangeOfFingerDistanceWithinTheZoomRange) {
    EXPECT_FLOAT_EQ(PinchOlcek(2.0f, 1.0f, 1.5f), 3.0f);   // spread by half a unit from 2.0
    EXPECT_FLOAT_EQ(PinchOlcek(1.0f, 0.7f, 1.7f), 2.0f);   // one unit more doubles
    EXPECT_FLOAT_EQ(PinchOlcek(1.5f, 2.0f, 2.0f), 1.5f);   // fingers that keep their distance keep the scale
    EXPECT_LE(PinchOlcek(1.0f, 2.0f, 0.5f), 0.0f);          // closing by more than a unit goes through zero...
    EXPECT_FLOAT_EQ(OlcekSiniri(PinchOlcek(1.0f, 2.0f, 0.5f)), sergi::EN_KUCUK_OLCEK);  // ...which the range stops
    EXPECT_FLOAT_EQ(OlcekSiniri(7.0f), sergi::EN_BUYUK_OLCEK);
    EXPECT_FLOAT_EQ(OlcekSiniri(1.25f), 1.25f);
    EXPECT_FLOAT_EQ(OlcekSiniri(NAN), sergi::EN_KUCUK_OLCEK);
}

TEST(HareketTest, BoundsKeepALargePictureOverTheViewAndCentreASmallOne) {
    const engine::Rect gorunum{0.0f, 180.0f, 1080.0f, 1560.0f};  // centre (540, 960)
    struct Durum {
        const char* ad;
        engine::Rect tablo;
        engine::Vec2 merkez;
    };
    const Durum durumlar[] = {
        // 2100 x 2800 may move its centre 510 and 620 px either way.
        {"large, in bounds", {-510.0f + 100.0f, -440.0f, 2100.0f, 2800.0f}, {640.0f, 960.0f}},
        {"large, dragged right", {700.0f, -440.0f, 2100.0f, 2800.0f}, {1050.0f, 960.0f}},
        {"large, dragged up", {-510.0f, -2000.0f, 2100.0f, 2800.0f}, {540.0f, 340.0f}},
        // 525 x 700 is centred on the view wherever it was put.
        {"small, at a corner", {0.0f, 180.0f, 525.0f, 700.0f}, {540.0f, 960.0f}},
        {"small, pushed out", {-400.0f, 1800.0f, 525.0f, 700.0f}, {540.0f, 960.0f}},
        // Wider than the view but not as tall: free across, centred up and down.
        {"wide and low", {-700.0f, 100.0f, 2160.0f, 900.0f}, {380.0f, 960.0f}},
        // Exactly the view's size: no play at all.
        {"same size", {30.0f, 200.0f, 1080.0f, 1560.0f}, {540.0f, 960.0f}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const engine::Vec2 m = SinirliMerkez(d.tablo, gorunum);
        EXPECT_NEAR(m.x, d.merkez.x, 0.01f);
        EXPECT_NEAR(m.y, d.merkez.y, 0.01f);
    }
}

TEST(HareketTest, ZoomingAboutAPointKeepsThatSpotOfThePaintingUnderIt) {
    struct Durum {
        engine::Vec2 merkez, sabit;
        float eski, yeni;
        engine::Vec2 beklenen;
    };
    const Durum durumlar[] = {
        {{540.0f, 960.0f}, {540.0f, 960.0f}, 1.0f, 2.0f, {540.0f, 960.0f}},  // about its own centre: stays
        {{640.0f, 960.0f}, {540.0f, 960.0f}, 1.0f, 2.0f, {740.0f, 960.0f}},  // 100 px off grows to 200
        {{640.0f, 860.0f}, {540.0f, 960.0f}, 2.0f, 0.5f, {565.0f, 935.0f}},  // and shrinks to a quarter
        {{640.0f, 860.0f}, {540.0f, 960.0f}, 0.0f, 2.0f, {640.0f, 860.0f}},  // no scale to start from
    };
    for (const Durum& d : durumlar) {
        const engine::Vec2 m = SabitNoktaliMerkez(d.merkez, d.sabit, d.eski, d.yeni);
        EXPECT_NEAR(m.x, d.beklenen.x, 0.01f);
        EXPECT_NEAR(m.y, d.beklenen.y, 0.01f);
        // The spot under the fixed point, in the painting's own units, is the same before and after.
        if (d.eski > 0.0f) {
            EXPECT_NEAR((d.sabit.x - d.merkez.x) / d.eski, (d.sabit.x - m.x) / d.yeni, 0.01f);
        }
    }
}

}  // namespace
