// The level-select screen in a running world: what a first visit shows, paging by buttons and
// swipes, locks, stars, best times and marks from the store, bad stored values, tiles that open
// levels and the buttons that leave the screen.
#include <numeric>

#include "core/koleksiyon.h"
#include "engine/shaper.h"
#include "levels/sayfa_noktalari.h"
#include "levels_fixture.h"

namespace {

// Drives the level-select screen in a simulated world that advances only when stepped. A test
// usually seeds the store, opens a scene through Ac or SecimVeAc, and then reads the screen and
// its tiles or touches them. Seeding has to come first, because the screen takes its difficulty,
// category, page and records from the store as it opens. Buttons and tiles change the scene after
// a delay, so those tests step past it and fetch the screen again with Ekran(). The sound history
// accumulates, so tests clear it just before the touches whose effects they compare.
std::vector<int> Aralik(int ilk, int son) {
    // Both ends are included: Aralik(13, 16) holds 16 - 13 + 1 = 4 numbers. son must not be below
    // ilk - 1, since a negative count would turn into a huge size_t.
    std::vector<int> v(static_cast<size_t>(son - ilk + 1));
    std::iota(v.begin(), v.end(), ilk);
    return v;
}

// A null component counts as not shown, so callers can pass a tile's optional picture without
// checking it first.
bool Gorunur(const engine::Component* c) { return c != nullptr && c->GetObject().ActiveInHierarchy(); }

// The pictures of the dots, left to right.
std::vector<std::string> Noktalar(const CanvasBolumSecimYoneticisi* e) {
    // Names such as "acik2" carry both the state and the position of a dot, so comparing the whole
    // list checks the number of dots, their order and which one is lit.
    std::vector<std::string> out;
    for (Nokta* n : e->sayfaNoktlari->GetObject().GetComponentsInChildren<Nokta>()) out.push_back(n->myImg->PictureName());
    return out;
}

// Which star display of a tile is shown: 0 for none, n for the n-star display.
int GorunenYildiz(const Tablo* t) {
    int gorunen = 0;
    for (int n = 1; n <= 3; ++n) {
        // A second visible display turns the result into -1, and it stays -1 because gorunen is no
        // longer 0. Displays 1 and 2 together give 1, then -1, which matches no expected star
        // count.
        if (t->yildizlar[static_cast<size_t>(n - 1)]->ActiveSelf()) gorunen = gorunen == 0 ? n : -1;
    }
    return gorunen;
}

using LevelSelectTest = LevelsTest;

TEST_F(LevelSelectTest, FirstVisitShowsEasyLandscapesWithOnlyLevelOneOpen) {
    Dil(Diller::en);
    // Opened with Ac rather than SecimVeAc, which would store a difficulty and a category and so
    // hide the defaults this test is about.
    Ac(SahneDegistirici::MenuKolay);
    CanvasBolumSecimYoneticisi* e = Ekran();
    ASSERT_NE(e, nullptr);

    EXPECT_EQ(e->_mevcutKategori, Kategori::MANZARA);
    EXPECT_EQ(e->_mevcutZorluk, Zorluk::KOLAY);
    EXPECT_EQ(store->GetInt("OyunKategori"), 2);
    // The key is checked apart from its value, because the expected 0 alone might not tell a
    // stored choice from an absent one.
    EXPECT_TRUE(store->HasKey("OyunZorluk"));
    EXPECT_EQ(store->GetInt("OyunZorluk"), 0);
    EXPECT_EQ(store->GetInt("kategori"), 1) << "the main menu reopens the chooser after this screen";

    EXPECT_EQ(Numaralar(), Aralik(1, 12));
    for (Tablo* t : Tablolar()) {
        // The expected value is computed per tile, so one loop proves both that level 1 is open
        // and that the other eleven are shut.
        EXPECT_EQ(t->btnTablo->IsInteractable(), t->bolum == 1) << "tile " << t->bolum;
        EXPECT_EQ(Gorunur(t->imgKilit), t->bolum != 1) << "tile " << t->bolum;
    }
    EXPECT_FALSE(e->btnGeri->IsInteractable());
    // The number of landscapes comes from the picture box, so the expectation follows the page
    // count instead of assuming a second page.
    EXPECT_EQ(e->btnIleri->IsInteractable(), e->_kacSayfa > 1);
    EXPECT_EQ(e->txtHeaderZorluk->text, "EASY");
    EXPECT_EQ(e->txtKategori->text, "Landscapes");
    EXPECT_EQ(e->txtMevcutYildiz->text, "0");
    // Three stars are possible per level, and LevelCount is one less than the number of pictures
    // in the box.
    EXPECT_EQ(e->txtToplamYildiz->text, std::to_string(3 * LevelCount(NamesOfResimKutusu::RKManzaraOyun)));
    EXPECT_FALSE(PerdeKapali()) << "the screen opens the curtain";
}

// Each case opens a level set on a remembered page and checks the tiles, the buttons, the dots and
// the stars possible.
struct SayfaDurumu {
    Kategori kategori;
    // Counted from 1 and written to the store before the screen opens.
    int sayfa;
    std::vector<int> bolumler;
    int kacSayfa;
    // Whether the previous-page button accepts presses: false on page 1. ileri is the same for the
    // next-page button and false on the last page.
    bool geri;
    bool ileri;
    // Three for each level of the whole set, not of the shown page: 16 levels give 48 on both
    // animal pages.
    int toplamYildiz;
};

class PagingTest : public LevelsTest, public ::testing::WithParamInterface<SayfaDurumu> {};

TEST_P(PagingTest, PageShowsItsLevelsButtonsAndDots) {
    const SayfaDurumu& d = GetParam();
    // The page is remembered per difficulty and category, so it must be stored under the same pair
    // that SecimVeAc selects, and before the scene opens.
    KayitOyun::SetMenuKacinciSayfadaKalidi(d.sayfa, Zorluk::NORMAL, d.kategori);
    // SecimVeAc loads the MenuKolay scene whatever the difficulty; the screen follows the stored
    // choice, here NORMAL.
    SecimVeAc(Zorluk::NORMAL, d.kategori);
    CanvasBolumSecimYoneticisi* e = Ekran();
    ASSERT_NE(e, nullptr);

    EXPECT_EQ(e->_kacSayfa, d.kacSayfa);
    EXPECT_EQ(Numaralar(), d.bolumler);
    EXPECT_EQ(e->btnGeri->IsInteractable(), d.geri);
    EXPECT_EQ(e->btnIleri->IsInteractable(), d.ileri);
    EXPECT_EQ(e->txtToplamYildiz->text, std::to_string(d.toplamYildiz));

    std::vector<std::string> beklenen;
    // Exactly one dot is lit. For page 2 of 2 this builds "kapali1", "acik2".
    for (int i = 1; i <= d.kacSayfa; ++i) beklenen.push_back((i == d.sayfa ? "acik" : "kapali") + std::to_string(i));
    EXPECT_EQ(Noktalar(e), beklenen);
    for (Nokta* n : e->sayfaNoktlari->GetObject().GetComponentsInChildren<Nokta>()) {
        // The lit dot is held to the same scale as the others, so the current page is told by its
        // picture and not by its size.
        EXPECT_FLOAT_EQ(n->GetObject().localScale.x, SayfaNoktlari::NOKTA_OLCEGI);
    }
}

// Pages hold twelve tiles, so page p starts at 12 * (p - 1) + 1: page 3 of the portraits covers 25
// to 36, and 59 levels need five pages, the last starting at 49.
INSTANTIATE_TEST_SUITE_P(
    LevelSets, PagingTest,
    ::testing::Values(
        // Animals: 16 levels on two pages.
        SayfaDurumu{Kategori::HAYVAN, 1, Aralik(1, 12), 2, false, true, 48},
        SayfaDurumu{Kategori::HAYVAN, 2, Aralik(13, 16), 2, true, false, 48},
        // Still lifes: the second page holds what is left after twelve.
        SayfaDurumu{Kategori::NATURMORT, 2, Aralik(13, GetResimKutusu::GetResimSayisi(NamesOfResimKutusu::RKNaturmortOyun) - 1),
                    2, true, false, 3 * (GetResimKutusu::GetResimSayisi(NamesOfResimKutusu::RKNaturmortOyun) - 1)},
        // Portraits and mixed: 59 levels, the fifth page has eleven tiles.
        SayfaDurumu{Kategori::PORTRE, 5, Aralik(49, 59), 5, true, false, 177},
        SayfaDurumu{Kategori::PORTRE, 3, Aralik(25, 36), 5, true, true, 177},
        SayfaDurumu{Kategori::KARISIK, 5, Aralik(49, 59), 5, true, false, 177}),
    [](const ::testing::TestParamInfo<SayfaDurumu>& info) {
        // GoogleTest needs a unique name for each case. The page number is part of it because
        // animals and portraits each appear twice with the same category.
        return Identifier(info.param.kategori) + "_page" + std::to_string(info.param.sayfa);
    });

TEST_F(LevelSelectTest, PageButtonsTurnPagesRememberThemAndSound) {
    SecimVeAc(Zorluk::KOLAY, Kategori::HAYVAN);
    CanvasBolumSecimYoneticisi* e = Ekran();
    ASSERT_NE(e, nullptr);
    // Drops what opening the screen may have played, so the lists below hold the button presses
    // alone.
    device.ClearHistory();

    Dokun(e->btnIleri->GetObject());
    EXPECT_EQ(Numaralar(), Aralik(13, 16));
    EXPECT_EQ(e->_kacinciSayfa, 2);
    // The page is stored at the moment it turns, under a key made of the difficulty and the
    // category, so leaving the screen needs no extra save.
    EXPECT_EQ(store->GetInt("KacinciSayfa-KOLAYHAYVAN"), 2);
    EXPECT_TRUE(e->btnGeri->IsInteractable());
    EXPECT_FALSE(e->btnIleri->IsInteractable());
    EXPECT_EQ(Noktalar(e), (std::vector<std::string>{"kapali1", "acik2"}));
    EXPECT_EQ(Efektler(), std::vector<int>{1});
    // The page slides in and settles in place.
    Kareler(SayfaKaydirma::SURE + 0.1);
    // The slide moves and fades the grid itself. After its full duration both values must be back
    // at rest, or the tiles would stay displaced or faint.
    EXPECT_FLOAT_EQ(e->gridLayout->localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(e->gridLayout->opacity, 1.0f);

    Dokun(e->btnGeri->GetObject());
    EXPECT_EQ(Numaralar(), Aralik(1, 12));
    EXPECT_EQ(store->GetInt("KacinciSayfa-KOLAYHAYVAN"), 1);
    // The history was not cleared between the presses, so the second sound joins the first.
    EXPECT_EQ(Efektler(), (std::vector<int>{1, 1}));
    // A disabled button at the end of the set does nothing.
    Dokun(e->btnGeri->GetObject());
    EXPECT_EQ(e->_kacinciSayfa, 1);
}

TEST_F(LevelSelectTest, SwipesTurnPagesWithoutOpeningTheTileUnderTheFinger) {
    // 17 is one past the last of the 16 animals, so every tile is open. The tile under the finger
    // could therefore be opened, and its staying shut is due to the swipe and not to a lock.
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 17);
    SecimVeAc(Zorluk::KOLAY, Kategori::HAYVAN);
    CanvasBolumSecimYoneticisi* e = Ekran();
    ASSERT_NE(e, nullptr);
    // The rectangle is kept as a value, so the later drags can use it without asking for tile 5
    // again once the page has changed.
    const engine::Rect tablo = world->CanvasRect(TabloNo(5)->GetObject());
    const engine::Vec2 tabloOrtasi = tablo.Center();
    device.ClearHistory();

    // Right on page 1: there is no previous page.
    Surukle(tabloOrtasi, {tabloOrtasi.x + 300.0f, tabloOrtasi.y});
    EXPECT_EQ(e->_kacinciSayfa, 1);

    // A sideways drag that ends on the tile it began on still turns the page and opens nothing.
    Surukle({tablo.x + tablo.w - 24.0f, tabloOrtasi.y}, {tablo.x + 24.0f, tabloOrtasi.y + 5.0f});
    // The drag runs from 24 units inside the tile's right edge to 24 inside its left one, drifting
    // only 5 down. Press and release thus fall on the same tile, which would otherwise look like a
    // tap, and moving left asks for the next page.
    EXPECT_EQ(e->_kacinciSayfa, 2);
    EXPECT_EQ(Numaralar(), Aralik(13, 16));
    EXPECT_EQ(Efektler(), std::vector<int>{1}) << "the page sound only: the tile under the finger stays shut";
    // A tile loads its level after a delay, so the scene name means something only once time has
    // passed.
    Kareler(1.0);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::MenuKolay);

    // 300 units to the right, this time from page 2, where a previous page exists.
    Surukle({700.0f, 900.0f}, {1000.0f, 900.0f});
    EXPECT_EQ(e->_kacinciSayfa, 1);
    // A mostly vertical drag is no swipe.
    Surukle({500.0f, 600.0f}, {560.0f, 1100.0f});
    EXPECT_EQ(e->_kacinciSayfa, 1);
}

TEST_F(LevelSelectTest, EachDifficultyAndCategoryKeepsItsOwnPage) {
    SecimVeAc(Zorluk::ZOR, Kategori::PORTRE);
    // Remembered by name because the scene opened is MenuKolay although the stored difficulty is
    // ZOR; the check after the press compares with it.
    const std::string acilan = world->ActiveSceneName();
    Dokun(Ekran()->btnIleri->GetObject());
    Dokun(Ekran()->btnIleri->GetObject());
    // Two presses from page 1. This page belongs to ZOR with PORTRE and is looked for again at the
    // end of the test.
    EXPECT_EQ(Ekran()->_kacinciSayfa, 3);

    device.ClearHistory();
    Dokun(Ekran()->btnNormal->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{0});
    EXPECT_EQ(store->GetInt("OyunZorluk"), 1);
    EXPECT_TRUE(PerdeKapali());
    EXPECT_EQ(world->ActiveSceneName(), acilan) << "the scene waits for its delay";
    // The delay is read from the old screen before the world is stepped. The load happens within
    // these frames, so later lines must call Ekran() anew.
    Kareler(Ekran()->_sureGecisNormal + 0.1);
    ASSERT_EQ(world->ActiveSceneName(), SahneDegistirici::MenuNormal);
    // One more frame lets the new scene's components start before they are read, as Ac does after
    // its own load.
    world->Step(KARE);
    EXPECT_EQ(Ekran()->_mevcutKategori, Kategori::PORTRE) << "the category stays";
    // No page was stored for NORMAL with PORTRE, so the set opens on its first page and does not
    // inherit page 3.
    EXPECT_EQ(Ekran()->_kacinciSayfa, 1);
    EXPECT_EQ(Numaralar(), Aralik(1, 12));
    EXPECT_FALSE(PerdeKapali());

    Kareler(CanvasGecis::ANIMASYON_SURESI + 0.05);  // the opening curtain keeps touches off until it is gone
    Dokun(Ekran()->btnZor->GetObject());
    Kareler(Ekran()->_sureGecisZor + 0.1);
    ASSERT_EQ(world->ActiveSceneName(), SahneDegistirici::MenuZor);
    world->Step(KARE);
    // Page 3 was stored before the difficulty changed twice, and it comes back as levels 2 * 12 +
    // 1 = 25 to 36.
    EXPECT_EQ(Ekran()->_kacinciSayfa, 3);
    EXPECT_EQ(Numaralar(), Aralik(25, 36));
}

TEST_F(LevelSelectTest, PressingTheShownDifficultyReloadsTheScreen) {
    SecimVeAc(Zorluk::KOLAY, Kategori::CICEK);
    // Valid only until the reload: the delay is read through this pointer as the argument of
    // Kareler, and the checks afterwards look the screen up again.
    CanvasBolumSecimYoneticisi* eski = Ekran();
    Dokun(eski->btnKolay->GetObject());
    Kareler(eski->_sureGecisKolay + 0.1);
    world->Step(KARE);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::MenuKolay);
    EXPECT_EQ(store->GetInt("OyunZorluk"), 0);
    ASSERT_NE(Ekran(), nullptr);
    EXPECT_EQ(Ekran()->_mevcutKategori, Kategori::CICEK);
}

TEST_F(LevelSelectTest, StoredUnlockingDecidesLocks) {
    // The stored number is the highest open level, so 3 opens tiles 1, 2 and 3 and leaves 4 to 12
    // locked.
    KayitOyun::SetKacinciBolum(Zorluk::NORMAL, Kategori::HAYVAN, 3);
    SecimVeAc(Zorluk::NORMAL, Kategori::HAYVAN);
    for (Tablo* t : Tablolar()) {
        const bool acik = t->bolum <= 3;
        SCOPED_TRACE("tile " + std::to_string(t->bolum));
        EXPECT_EQ(t->btnTablo->IsInteractable(), acik);
        EXPECT_EQ(Gorunur(t->imgKilit), !acik);
        // The digit in the frame's name is 0 for a locked tile and otherwise follows the page,
        // which is 1 here.
        EXPECT_EQ(t->imgCerceve->PictureName(), acik ? "cerceve1" : "cerceve0");
        EXPECT_EQ(t->imgRekorHeader->PictureName(), acik ? "rekor1" : "rekor0");
        // Locked or not, the tile shows its number and its painting, untinted.
        EXPECT_EQ(t->txtSiraNumarasi->text, std::to_string(t->bolum));
        // Levels count from 1 and pictures from 0, so level 12 shows picture 11.
        EXPECT_EQ(t->imgResim->picture, GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun)->GetResim(t->bolum - 1));
        EXPECT_EQ(t->imgResim->color, engine::Color::White());
    }
    // After the last level is won every tile is open, and the frame follows the page.
    KayitOyun::SetKacinciBolum(Zorluk::NORMAL, Kategori::HAYVAN, 17);
    // Stored before the scene is opened again, since the screen picks its page on opening.
    KayitOyun::SetMenuKacinciSayfadaKalidi(2, Zorluk::NORMAL, Kategori::HAYVAN);
    Ac(SahneDegistirici::MenuNormal);
    ASSERT_EQ(Numaralar(), Aralik(13, 16));
    for (Tablo* t : Tablolar()) {
        EXPECT_TRUE(t->btnTablo->IsInteractable()) << "tile " << t->bolum;
        EXPECT_EQ(t->imgCerceve->PictureName(), "cerceve2") << "page 2 wears the second finish";
    }
}

TEST_F(LevelSelectTest, StarsAndBestTimesComeFromTheRecords) {
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::CICEK, 5);
    const int yildiz[] = {3, 3, 1};
    for (int n = 1; n <= 3; ++n) KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::CICEK, n, yildiz[n - 1]);
    // A recorded 0 for a reached level adds nothing to the total and shows no star display.
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::CICEK, 4, 0);
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::CICEK, 6, 2);  // never reached: not counted
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::CICEK, 1, 75);
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::CICEK, 2, 605);
    KayitYildizSayisi::SetRekorYildiz(Zorluk::KOLAY, Kategori::CICEK, 7, 2);
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::CICEK, 7, 30);  // locked: records are not shown
    SecimVeAc(Zorluk::KOLAY, Kategori::CICEK);

    // 3 + 3 + 1 + 0 from levels 1 to 4. The two stars each stored for levels 6 and 7 are left out
    // because only 5 levels are open.
    EXPECT_EQ(Ekran()->txtMevcutYildiz->text, "7");
    struct Beklenen {
        int bolum;
        int yildiz;
        const char* sure;
    };
    // Times are minutes and seconds in two digits: 75 is 1 * 60 + 15 and 605 is 10 * 60 + 5. Level
    // 3 has a star but no time, so the two records are independent of each other, while level 7
    // has both and shows neither because it is locked.
    const Beklenen beklenen[] = {{1, 3, "01:15"}, {2, 3, "10:05"}, {3, 1, "--:--"}, {4, 0, "--:--"},
                                 {5, 0, "--:--"}, {6, 0, "--:--"}, {7, 0, "--:--"}};
    for (const Beklenen& b : beklenen) {
        Tablo* t = TabloNo(b.bolum);
        // An assertion that stops the test, because the lines below read through the pointer.
        ASSERT_NE(t, nullptr) << b.bolum;
        EXPECT_EQ(GorunenYildiz(t), b.yildiz) << "tile " << b.bolum;
        EXPECT_EQ(t->txtRekorSure->text, b.sure) << "tile " << b.bolum;
    }
}

TEST_F(LevelSelectTest, StarsWearTheDifficultysPicture) {
    KayitYildizSayisi::SetRekorYildiz(Zorluk::ZOR, Kategori::HAYVAN, 1, 2);
    SecimVeAc(Zorluk::ZOR, Kategori::HAYVAN);
    Tablo* t = TabloNo(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(GorunenYildiz(t), 2) << "two stars show only the two-star display";
    for (Tablo* tile : Tablolar()) {
        // All the displays of a tile are visited, not just the one shown, and tiles without stars
        // count too. The 2 in the picture's name therefore stands for the difficulty and not for
        // the two stars of tile 1.
        for (engine::Object* gosterge : tile->yildizlar) {
            for (engine::Image* image : gosterge->GetComponentsInChildren<engine::Image>(true)) {
                EXPECT_EQ(image->PictureName(), "yildiz2") << "tile " << tile->bolum;
            }
        }
    }
    EXPECT_EQ(Ekran()->imgYildiz->PictureName(), "yildiz2");
}

TEST_F(LevelSelectTest, MarkShowsPaintingsStillToBeFound) {
    // Easy animals award levels 4, 8 and 16; level 4's painting has been found.
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 9);
    KoleksiyonVarMi::SetKoleksiyonSimdiBulundu(Kategori::HAYVAN, Zorluk::KOLAY, 4);
    SecimVeAc(Zorluk::KOLAY, Kategori::HAYVAN);
    for (Tablo* t : Tablolar()) {
        // Of the awards on page 1, level 4 is already found, which leaves 8 as the single marked
        // tile.
        EXPECT_EQ(Gorunur(t->imgKoleksiyon), t->bolum == 8) << "tile " << t->bolum;
    }
    // Locked tiles show it too.
    Dokun(Ekran()->btnIleri->GetObject());
    EXPECT_FALSE(TabloNo(16)->btnTablo->IsInteractable());
    EXPECT_TRUE(Gorunur(TabloNo(16)->imgKoleksiyon));
    // Level 13 is as locked as 16 but awards no painting, so the mark follows the award and not
    // the lock.
    EXPECT_FALSE(Gorunur(TabloNo(13)->imgKoleksiyon));
}

TEST_F(LevelSelectTest, BadStoredChoicesReadAsDefaultsAndAreStoredBack) {
    // Both numbers lie outside their lists. An invalid category falls back to HAYVAN, stored as 0,
    // unlike a missing one, which gives MANZARA, stored as 2.
    store->SetInt("OyunKategori", 9);
    store->SetInt("OyunZorluk", 7);
    // The scene is the hard one on purpose: the difficulty still reads KOLAY, so it comes from the
    // corrected store value and not from the scene.
    Ac(SahneDegistirici::MenuZor);
    EXPECT_EQ(Ekran()->_mevcutKategori, Kategori::HAYVAN);
    EXPECT_EQ(Ekran()->_mevcutZorluk, Zorluk::KOLAY);
    EXPECT_EQ(store->GetInt("OyunKategori"), 0);
    EXPECT_EQ(store->GetInt("OyunZorluk"), 0);
    EXPECT_EQ(Numaralar(), Aralik(1, 12));
}

TEST_F(LevelSelectTest, RememberedPageOutsideTheSetOpensTheNearestPage) {
    // Animals have 16 levels, two pages: a page beyond them opens the last, one below them the first.
    KayitOyun::SetMenuKacinciSayfadaKalidi(9, Zorluk::KOLAY, Kategori::HAYVAN);
    SecimVeAc(Zorluk::KOLAY, Kategori::HAYVAN);
    EXPECT_EQ(Numaralar(), Aralik(13, 16));
    EXPECT_EQ(Noktalar(Ekran()), (std::vector<std::string>{"kapali1", "acik2"}));
    EXPECT_TRUE(Ekran()->btnGeri->IsInteractable());
    EXPECT_FALSE(Ekran()->btnIleri->IsInteractable());

    // The extremes matter because a page multiplied by twelve would overflow an int if it were not
    // limited first. INT32_MAX below tests the other end.
    for (const int page : {INT32_MIN, -1, 0}) {
        KayitOyun::SetMenuKacinciSayfadaKalidi(page, Zorluk::KOLAY, Kategori::HAYVAN);
        Ac(SahneDegistirici::MenuKolay);
        EXPECT_EQ(Numaralar(), Aralik(1, 12)) << page;
        EXPECT_FALSE(Ekran()->btnGeri->IsInteractable()) << page;
        EXPECT_TRUE(Ekran()->btnIleri->IsInteractable()) << page;
    }
    KayitOyun::SetMenuKacinciSayfadaKalidi(INT32_MAX, Zorluk::KOLAY, Kategori::HAYVAN);
    Ac(SahneDegistirici::MenuKolay);
    EXPECT_EQ(Numaralar(), Aralik(13, 16));
}

TEST_F(LevelSelectTest, PictureBoxOfEachCategory) {
    Ac(SahneDegistirici::MenuKolay);  // a running world for the box loader
    // Set up before the first call, so that the message of that call is captured.
    engine::LogCapture log;
    const ResimKutusuSecimi yabanci = CanvasBolumSecimYoneticisi::ResimKutusuOlusturma(static_cast<Kategori>(9));
    EXPECT_TRUE(log.Contains("Hata Resim kutusu olu?turma!"));
    EXPECT_EQ(yabanci.kutu, GetResimKutusu::Hangi(NamesOfResimKutusu::RKHayvanOyun));
    // sahip holds a box only when the selection owns it. The fallback is the shared animal box, so
    // it stays null.
    EXPECT_EQ(yabanci.sahip, nullptr);

    const ResimKutusuSecimi cicek = CanvasBolumSecimYoneticisi::ResimKutusuOlusturma(Kategori::CICEK);
    EXPECT_EQ(cicek.kutu, GetResimKutusu::Hangi(NamesOfResimKutusu::RKCicekOyun));
    EXPECT_EQ(cicek.sahip, nullptr) << "stored boxes are shared, not owned";
    // The count covers both calls so far: one message from category 9 and none from CICEK.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), std::string("Hata Resim kutusu olu?turma!")), 1)
        << "only the category outside the list is reported";

    // Mixed: a box of its own, a new draw each time.
    const ResimKutusuSecimi a = CanvasBolumSecimYoneticisi::ResimKutusuOlusturma(Kategori::KARISIK);
    // Both selections stay alive to the end of the test, because a mixed box belongs to its sahip
    // and kutu merely points into it.
    const ResimKutusuSecimi b = CanvasBolumSecimYoneticisi::ResimKutusuOlusturma(Kategori::KARISIK);
    ASSERT_NE(a.sahip, nullptr);
    EXPECT_EQ(a.kutu, a.sahip.get());
    EXPECT_NE(a.kutu, GetResimKutusu::Hangi(NamesOfResimKutusu::RKPortreOyun));
    // Two draws are expected to differ in their picture lists. The fixture seeds the game's random
    // numbers with a fixed value, so the outcome repeats from run to run.
    EXPECT_NE(a.kutu->GetListSprite(), b.kutu->GetListSprite());
}

TEST_F(LevelSelectTest, UnlockedTileOpensItsLevelAfterItsDelay) {
    // 7 is the highest open level, so the last unlocked tile is the one tapped.
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::MANZARA, 7);
    Ac(SahneDegistirici::MenuKolay);
    Tablo* t = TabloNo(7);
    ASSERT_NE(t, nullptr);
    // Copied before the tap, since the tile goes away with its scene once the level loads.
    const float gecikme = t->gecikmeSuresi;
    device.ClearHistory();

    Dokun(t->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{2});
    EXPECT_FALSE(PerdeKapali()) << "a tile does not close the curtain";
    // Stops three frames short of the delay, because the tap has already used up a few frames. The
    // next step covers those three frames and 0.05 seconds more, which carries it past the load.
    Kareler(gecikme - 3 * KARE);
    EXPECT_EQ(world->ActiveSceneIndex(), world->SceneIndexOf(SahneDegistirici::MenuKolay));
    Kareler(3 * KARE + 0.05);
    // Level scenes are checked by index: level 7 of the easy landscapes is scene 7.
    EXPECT_EQ(world->ActiveSceneIndex(), 7);
}

TEST_F(LevelSelectTest, LockedTileIgnoresTaps) {
    // With 2 stored, tile 3 is the first locked one, right at the boundary.
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::MANZARA, 2);
    Ac(SahneDegistirici::MenuKolay);
    device.ClearHistory();
    Dokun(TabloNo(3)->GetObject());
    // Waits a second so that a wrongly accepted tap would have time to load its level.
    Kareler(1.0);
    EXPECT_TRUE(Efektler().empty());
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::MenuKolay);
}

TEST_F(LevelSelectTest, MainMenuButtonClosesTheCurtainThenLoadsTheMenu) {
    Ac(SahneDegistirici::MenuNormal);
    CanvasBolumSecimYoneticisi* e = Ekran();
    device.ClearHistory();
    Dokun(e->btnAnaMenu->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{1});
    EXPECT_TRUE(PerdeKapali());
    // Four frames are held back for those the tap has already spent, so the scene is still the old
    // one just before the delay ends.
    Kareler(e->_sureGecisAnaMenu - 4 * KARE);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::MenuNormal);
    Kareler(4 * KARE + 0.05);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::Ana);
    EXPECT_TRUE(PerdeKapali()) << "the curtain stays closed for the next screen to open";
}

TEST_F(LevelSelectTest, WorksWithoutACurtain) {
    // Builds the ordinary easy screen and removes the curtain root while the scene is being built,
    // so the screen never finds one when it starts.
    world->RegisterScene(900, "PerdesizSecim", [](engine::World& w) {
        BuildLevelSelectScene(w, Zorluk::KOLAY);
        for (engine::Object* kok : w.Roots()) {
            if (kok->GetComponent<CanvasGecis>() != nullptr) kok->Remove();
        }
    });
    Ac("PerdesizSecim");
    ASSERT_NE(Ekran(), nullptr);
    EXPECT_FALSE(Ekran()->canvasGecis);
    Dokun(Ekran()->btnAnaMenu->GetObject());
    // The delay must run and the menu must load even though there is no curtain to close.
    Kareler(Ekran()->_sureGecisAnaMenu + 0.1);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::Ana);
}

TEST_F(LevelSelectTest, ArabicLabelsAreShapedAtTheScreensSize) {
    Dil(Diller::arp);
    // Opens level 13 and, with page 2 stored next, shows it first. Its two-digit number lets the
    // test look for two different Arabic digits.
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 13);
    KayitOyun::SetMenuKacinciSayfadaKalidi(2, Zorluk::KOLAY, Kategori::HAYVAN);
    SecimVeAc(Zorluk::KOLAY, Kategori::HAYVAN);
    CanvasBolumSecimYoneticisi* e = Ekran();
    EXPECT_EQ(e->txtHeaderZorluk->fontSize, 25) << "the renderer, not the size, enlarges the Arabic font";
    EXPECT_EQ(e->txtHeaderZorluk->text, engine::ShapeArabic(YAZI::KOLAY())) << "the header went through the Arabic step";
    Tablo* t = TabloNo(13);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->txtSiraNumarasi->fontSize, 25);
    // Arabic-Indic one and three (U+0661, U+0663) instead of "13".
    EXPECT_NE(t->txtSiraNumarasi->text.find("\xD9\xA1"), std::string::npos) << t->txtSiraNumarasi->text;
    // D9 A1 and D9 A3 are the UTF-8 bytes of the two digits. They are searched for separately, so
    // their order inside the shaped label is not fixed here.
    EXPECT_NE(t->txtSiraNumarasi->text.find("\xD9\xA3"), std::string::npos) << t->txtSiraNumarasi->text;
    EXPECT_EQ(e->txtHeaderZorluk->font, GetFont::Hangi(Fontlar::arab1));
    // The Arabic font has no '-' or '/': the time without a record uses a hyphen it draws, the
    // separator keeps the Latin font, and the counts read from the right.
    EXPECT_EQ(t->txtRekorSure->text, "\u2011\u2011:\u2011\u2011");
    EXPECT_EQ(e->txtSure->text, "/");
    EXPECT_EQ(e->txtSure->font, GetFont::Hangi(Fontlar::eng));
    // A larger x is further right, so the stars earned stand to the right of the stars possible.
    EXPECT_GT(world->CanvasRect(e->txtMevcutYildiz->GetObject()).x, world->CanvasRect(e->txtToplamYildiz->GetObject()).x);
    // The whole screen reads from the right: the first tile of the page, the previous-page arrow
    // and the first tab stand at the right, the arrows' pictures point the other way.
    const engine::Rect ilk = world->CanvasRect(TabloNo(13)->GetObject());
    const engine::Rect ikinci = world->CanvasRect(TabloNo(14)->GetObject());
    EXPECT_GT(ilk.x, ikinci.x);
    EXPECT_GT(world->CanvasRect(e->btnGeri->GetObject()).x, world->CanvasRect(e->btnIleri->GetObject()).x);
    EXPECT_GT(world->CanvasRect(e->btnKolay->GetObject()).x, world->CanvasRect(e->btnZor->GetObject()).x);
    EXPECT_TRUE(e->btnGeri->GetObject().GetComponentInChildren<engine::Image>() != nullptr);
    for (const engine::Image* ikon : e->btnGeri->GetObject().GetComponentsInChildren<engine::Image>()) {
        // Only the child named "Ikon" has to turn with the reading direction; the button's other
        // pictures are left unchecked.
        if (ikon->GetObject().Name() == "Ikon") EXPECT_TRUE(ikon->directional);
    }
}

// In every other language the same screen reads from the left.
TEST_F(LevelSelectTest, OtherLanguagesReadFromTheLeft) {
    // Stores a left-to-right language before the scene opens, the counterpart of the Arabic test;
    // the comparisons below are the same ones with the sign reversed.
    Dil(Diller::en);
    KayitOyun::SetKacinciBolum(Zorluk::KOLAY, Kategori::HAYVAN, 13);
    SecimVeAc(Zorluk::KOLAY, Kategori::HAYVAN);
    CanvasBolumSecimYoneticisi* e = Ekran();
    EXPECT_FALSE(world->RightToLeft());
    EXPECT_LT(world->CanvasRect(TabloNo(1)->GetObject()).x, world->CanvasRect(TabloNo(2)->GetObject()).x);
    EXPECT_LT(world->CanvasRect(e->btnGeri->GetObject()).x, world->CanvasRect(e->btnIleri->GetObject()).x);
    EXPECT_LT(world->CanvasRect(e->txtMevcutYildiz->GetObject()).x, world->CanvasRect(e->txtToplamYildiz->GetObject()).x);
}

}  // namespace
