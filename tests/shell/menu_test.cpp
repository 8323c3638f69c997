// The main menu and its how-to-play and quit dialogs, run through stepped frames with an in-memory
// store and the silent audio device (whose history shows which effects sounded, and when).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/world.h"
#include "shell/ana_menu.h"
#include "shell/canvas_gecis.h"
#include "shell/cikis_uyari.h"
#include "shell/nasil_oynanir.h"
#include "shell/scene_list.h"
#include "shell/ses_kutusu.h"
#include "engine/shaper.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace {

constexpr double KARE = 1.0 / 60.0;
constexpr double PAY = 0.05;  // seconds either side of a deadline

const char* const SECICI = "CanvasKategoriSecimi";  // the stand-in chooser's root name

// A resource root of its own with the nine effect clips (pictures and fonts are not needed:
// every look has a stand-in).
scenetest::TempResourceRoot KaynakKoku() {
    scenetest::TempResourceRoot root("menu");
    root.EffectClips(0.2);
    return root;
}

class MenuTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    MenuTest() : SceneWorld(KaynakKoku()) {
        engine::SetLogToStderr(false);  // the stand-in looks report their missing pictures
        RegisterMenuTemplates(resources);
        RegisterPlaceholderTemplates(resources);  // the chooser: an empty root named after its template
        SceneBuilders builders;
        builders.named[SahneDegistirici::Ana] = BuildMainMenuScene;
        RegisterSceneList(*world, builders);
        YAZI::SetYazilar(Diller::en);
    }
    ~MenuTest() override {
        world.reset();
        engine::SetLogToStderr(true);
    }

    // Starts the menu scene and runs its first frame (the scene start).
    void MenuyuAc() {
        world->LoadSceneNow(world->SceneIndexOf(SahneDegistirici::Ana));
        world->Step(KARE);
    }
    // A later showing: the first-launch mark is already set.
    void MenuyuTekrarAc() {
        KayitOyun::IsIlkAcilis2();
        MenuyuAc();
    }
    void Bekle(double seconds) { StepFor(seconds, KARE); }
    int Kac(const std::string& ad) const {
        int n = 0;
        for (engine::Object* kok : world->Roots()) n += (kok->Name() == ad && !kok->IsRemoved()) ? 1 : 0;
        return n;
    }
    // The effect numbers sounded so far, in order.
    std::vector<int> Efektler() const { return Effects(); }
    engine::Button* Buton(const char* ad) const {
        engine::Object* obj = world->FindObject(ad);
        return obj != nullptr ? obj->GetComponent<engine::Button>() : nullptr;
    }
    CanvasAnaMenuYoneticisi* Menu() const { return world->FindObjectOfType<CanvasAnaMenuYoneticisi>(); }
    CanvasGecis* Perde() const { return world->FindObjectOfType<CanvasGecis>(); }
    bool PerdeAcik() const { return Perde()->GetObject().GetComponent<engine::Animator>()->GetBool(CanvasGecis::GIRIS); }
    // What a tap at the centre of an object would reach.
    engine::Object* Dokunulan(const engine::Object& obj) const {
        return world->HitTest(world->CanvasRect(obj).Center());
    }
    // The button a tap at the centre of an object would press, or null.
    engine::Button* DokunulanButon(const engine::Object& obj) const {
        engine::Object* hit = Dokunulan(obj);
        return hit != nullptr ? hit->GetComponentInParent<engine::Button>() : nullptr;
    }
};

// ---------------------------------------------------------------- menu start

TEST_F(MenuTest, FirstShowingOpensTheCurtainAndThenHowToPlayOnceUntilAnErase) {
    // Come in with the curtain closed, as from a screen that closed it before loading the menu.
    MenuyuAc();
    Perde()->SetCikis(true);
    device.ClearHistory();
    store->DeleteAll();  // a fresh install again; the surviving curtain stays closed
    MenuyuAc();
    EXPECT_FALSE(PerdeAcik());
    Bekle(CanvasAnaMenuYoneticisi::SURE_GIRIS - PAY);
    EXPECT_FALSE(PerdeAcik());
    Bekle(2 * PAY);
    EXPECT_TRUE(PerdeAcik());

    Bekle(CanvasAnaMenuYoneticisi::SURE_ILK_NASIL - CanvasAnaMenuYoneticisi::SURE_GIRIS - 2 * PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 0);
    EXPECT_TRUE(Efektler().empty());
    Bekle(2 * PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasNasilOynanir::SES_ACILIS});

    // Later showings do not bring it back...
    MenuyuAc();
    Bekle(2.0);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 0);
    // ...until progress is erased.
    store->DeleteAll();
    MenuyuAc();
    Bekle(CanvasAnaMenuYoneticisi::SURE_ILK_NASIL + PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
}

TEST_F(MenuTest, TheFirstLaunchDialogIsNotDoubledWhenThePlayerOpenedItAlready) {
    MenuyuAc();
    Bekle(0.9);  // after the entry animation, before the first-launch dialog
    Buton("btnNasilOynanir")->Click();
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
    Bekle(1.0);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
}

// The first showing counts only once the how-to-play dialog has been shown: a player who leaves
// the menu within its delay gets it on the next showing.
TEST_F(MenuTest, LeavingBeforeTheFirstLaunchDialogKeepsItForTheNextShowing) {
    MenuyuAc();
    Bekle(0.5);
    Buton("btnAyarlar")->Click();
    Bekle(CanvasAnaMenuYoneticisi::SURE_ILK_NASIL + PAY);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::Ayarlar);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 0);
    EXPECT_FALSE(store->HasKey(KayitOyun::ILK_ACILIS2));

    MenuyuAc();
    Bekle(CanvasAnaMenuYoneticisi::SURE_ILK_NASIL + PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
    EXPECT_TRUE(store->HasKey(KayitOyun::ILK_ACILIS2));
}

TEST_F(MenuTest, TheRememberedChooserFlagReopensTheChooserBeforeTheCurtainOpens) {
    for (bool bayrak : {true, false}) {
        SCOPED_TRACE(bayrak);
        KayitUI::SetKategoriAcikMi(bayrak);
        MenuyuTekrarAc();
        EXPECT_EQ(Kac(SECICI), bayrak ? 1 : 0);
        Bekle(1.0);
        EXPECT_EQ(Kac(SECICI), bayrak ? 1 : 0);
    }
}

TEST_F(MenuTest, EveryMenuButtonCanBeTappedOnceTheEntryAnimationHasRun) {
    MenuyuTekrarAc();
    Bekle(2.0);
    for (const char* ad : {"btnPlay", "btnSergi", "btnAyarlar", "btnCikis", "btnNasilOynanir"}) {
        SCOPED_TRACE(ad);
        engine::Button* buton = Buton(ad);
        ASSERT_NE(buton, nullptr);
        EXPECT_EQ(DokunulanButon(buton->GetObject()), buton);
    }
    // A real tap (down and up through the input) reaches the play button.
    const engine::Vec2 orta = world->CanvasRect(Buton("btnPlay")->GetObject()).Center();
    world->GetInput().PushDown(1, orta);
    world->Step(KARE);
    world->GetInput().PushUp(1, orta);
    world->Step(KARE);
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasAnaMenuYoneticisi::SES_PLAY});
}

// A restart (the browser taking a downloaded update) may come only while the menu rests: from
// the curtain opening until anything is chosen or opened, and never once the menu is gone.
TEST_F(MenuTest, TheMenuIsAMomentToRestartOnlyWhileItRests) {
    engine::SetSafeToRestart(false);
    MenuyuTekrarAc();
    EXPECT_FALSE(engine::SafeToRestart()) << "before the curtain opened";
    Bekle(CanvasAnaMenuYoneticisi::SURE_GIRIS + PAY);
    EXPECT_TRUE(engine::SafeToRestart());

    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"play", [&] { Buton("btnPlay")->Click(); }},
        {"exhibition", [&] { Buton("btnSergi")->Click(); }},
        {"settings", [&] { Buton("btnAyarlar")->Click(); }},
        {"how to play", [&] { Buton("btnNasilOynanir")->Click(); }},
        {"the back key", [&] { world->GetInput().PushBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuyuTekrarAc();
        Bekle(CanvasAnaMenuYoneticisi::SURE_GIRIS + PAY);
        ASSERT_TRUE(engine::SafeToRestart());
        c.act();
        world->Step(KARE);
        EXPECT_FALSE(engine::SafeToRestart());
        Bekle(3.0);  // nothing later makes it one again
        EXPECT_FALSE(engine::SafeToRestart());
    }

    // The menu left for another scene (here: a new showing of itself) takes it back at once.
    MenuyuTekrarAc();
    Bekle(CanvasAnaMenuYoneticisi::SURE_GIRIS + PAY);
    ASSERT_TRUE(engine::SafeToRestart());
    MenuyuAc();
    EXPECT_FALSE(engine::SafeToRestart());

    // A first showing brings up the how-to-play dialog: that is no rest either.
    store->DeleteAll();
    MenuyuAc();
    Bekle(CanvasAnaMenuYoneticisi::SURE_ILK_NASIL + PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
    EXPECT_FALSE(engine::SafeToRestart());
}

// Where the application cannot end itself (a browser tab), the quit button is hidden and the
// three others stand centred, each still tappable.
TEST_F(MenuTest, WithoutQuittingTheQuitButtonIsHiddenAndTheRowIsCentred) {
    engine::SetCanQuit(false);
    MenuyuTekrarAc();
    engine::SetCanQuit(true);
    Bekle(2.0);
    ASSERT_NE(Menu()->btnCikis, nullptr);
    EXPECT_FALSE(Menu()->btnCikis->GetObject().ActiveInHierarchy());
    EXPECT_EQ(Buton("btnCikis"), nullptr);  // not among the shown objects
    float enSol = 1e9f;
    float enSag = -1e9f;
    for (const char* ad : {"btnNasilOynanir", "btnSergi", "btnAyarlar"}) {
        SCOPED_TRACE(ad);
        engine::Button* buton = Buton(ad);
        ASSERT_NE(buton, nullptr);
        EXPECT_EQ(DokunulanButon(buton->GetObject()), buton);
        const engine::Rect r = world->CanvasRect(buton->GetObject());
        enSol = std::min(enSol, r.x);
        enSag = std::max(enSag, r.x + r.w);
    }
    EXPECT_NEAR(enSol + enSag, static_cast<float>(engine::DEFAULT_CANVAS_SIZE.x), 60.0f);
}

// ---------------------------------------------------------------- menu buttons

struct ButonDurumu {
    const char* buton;
    std::vector<int> basinca;    // effects at the press
    bool perdeKapanir;           // the curtain closes at the press
    std::vector<int> sonra;      // effects once the delay has run
    const char* sahne;           // scene loaded after the delay ("Ana": none)
    const char* yeniKok;         // root created after the delay, or null
};

TEST_F(MenuTest, EachButtonActsAfterItsOwnDelayWithItsSoundAtThePressOrAfter) {
    const ButonDurumu durumlar[] = {
        {"btnPlay", {2}, false, {2}, "Ana", SECICI},
        {"btnSergi", {1}, true, {1}, "Sergi", nullptr},
        {"btnAyarlar", {0}, false, {0}, "Ayarlar", nullptr},
        {"btnCikis", {}, false, {7}, "Ana", "CanvasUyariKutusuCikis"},
    };
    for (const ButonDurumu& d : durumlar) {
        SCOPED_TRACE(d.buton);
        MenuyuTekrarAc();
        Bekle(1.0);
        device.ClearHistory();
        CanvasAnaMenuYoneticisi* menu = Menu();
        const std::string ad = d.buton;
        const float gecikme = ad == "btnPlay"    ? menu->gecikmeSuresiPlay
                              : ad == "btnSergi" ? menu->gecikmeSuresiSergi
                              : ad == "btnAyarlar" ? menu->gecikmeSuresiAyarlar
                                                   : menu->gecikmeSuresiCikis;
        ASSERT_GT(gecikme, 2 * PAY);

        Buton(d.buton)->Click();
        EXPECT_EQ(Efektler(), d.basinca);
        EXPECT_EQ(PerdeAcik(), !d.perdeKapanir);
        Bekle(gecikme - PAY);
        EXPECT_EQ(world->ActiveSceneName(), "Ana");
        if (d.yeniKok != nullptr) {
            EXPECT_EQ(Kac(d.yeniKok), 0);
        }
        EXPECT_EQ(Efektler(), d.basinca);

        Bekle(2 * PAY);
        EXPECT_EQ(world->ActiveSceneName(), d.sahne);
        if (d.yeniKok != nullptr) {
            EXPECT_EQ(Kac(d.yeniKok), 1);
        }
        EXPECT_EQ(Efektler(), d.sonra);
        EXPECT_EQ(PerdeAcik(), !d.perdeKapanir);
        Perde()->SetCikis(false);
    }
}

TEST_F(MenuTest, PressingPlayAgainWhileItWaitsOpensOneChooser) {
    MenuyuTekrarAc();
    Bekle(1.0);
    device.ClearHistory();
    Buton("btnPlay")->Click();
    Bekle(0.1);
    Buton("btnPlay")->Click();
    Bekle(Menu()->gecikmeSuresiPlay + PAY);
    EXPECT_EQ(Kac(SECICI), 1);
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasAnaMenuYoneticisi::SES_PLAY});
}

TEST_F(MenuTest, HowToPlayButtonOpensTheDialogAtOnceAtTheMenuObjectsPlace) {
    MenuyuTekrarAc();
    Bekle(1.0);
    device.ClearHistory();
    Buton("btnNasilOynanir")->Click();
    ASSERT_EQ(Kac("CanvasNasilOynanir"), 1);
    EXPECT_TRUE(Efektler().empty());  // the button has no sound; the dialog sounds when it starts
    world->Step(KARE);
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasNasilOynanir::SES_ACILIS});
    engine::Object* dialog = world->FindObjectOfType<CanvasNasilOynanir>()->GetObject().Parent();
    EXPECT_EQ(dialog, nullptr);  // a root of its own, not under the menu's object
    EXPECT_EQ(Menu()->GetObject().ChildCount(), 0);
    EXPECT_EQ(world->FindObjectOfType<CanvasNasilOynanir>()->GetObject().WorldPosition(),
              Menu()->GetObject().WorldPosition());
}

// ---------------------------------------------------------------- back key

TEST_F(MenuTest, BackKeyOpensOneQuitDialogAtOnceAndSilently) {
    MenuyuTekrarAc();
    Bekle(1.0);
    device.ClearHistory();
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);
    EXPECT_TRUE(Efektler().empty());

    // A second press while it is open adds none.
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);

    // Once it has been cancelled and is gone, the key opens a new one.
    Buton("btnIptal")->Click();
    Bekle(world->FindObjectOfType<CanvasUyariKutusuCikis>()->gecikmeSuresiIptal + PAY);
    ASSERT_EQ(Kac("CanvasUyariKutusuCikis"), 0);
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);
}

// The quit button's choice is under way: the back key pressed meanwhile adds nothing, and the one
// dialog comes with the button's sound after its delay.
TEST_F(MenuTest, QuitButtonWaitingTakesNoBackKeyAndOpensOneDialog) {
    MenuyuTekrarAc();
    Bekle(1.0);
    device.ClearHistory();
    Buton("btnCikis")->Click();
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 0);
    Bekle(Menu()->gecikmeSuresiCikis + PAY);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasAnaMenuYoneticisi::SES_CIKIS});
}

TEST_F(MenuTest, BackKeyDoesNothingWhenDisabledOrWhenTheMenuObjectHasChildren) {
    MenuyuTekrarAc();
    Bekle(1.0);
    Menu()->escAktif = false;
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 0);

    Menu()->escAktif = true;
    engine::Object* cocuk = Menu()->GetObject().CreateChild("Cocuk");
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 0);

    cocuk->Remove();
    world->Step(KARE);
    world->GetInput().PushBack();
    world->Step(KARE);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);
}

// ---------------------------------------------------------------- how-to-play dialog

class NasilOynanirTest : public MenuTest {
protected:
    CanvasNasilOynanir* Ac() {
        MenuyuTekrarAc();
        Bekle(1.0);
        Buton("btnNasilOynanir")->Click();
        world->Step(KARE);
        return world->FindObjectOfType<CanvasNasilOynanir>();
    }
    int Sahne(CanvasNasilOynanir* d) const {
        return d->GetObject().GetComponent<engine::Animator>()->GetInteger(CanvasNasilOynanir::SAHNE);
    }
};

TEST_F(NasilOynanirTest, ArrowsTurnThePagesAndOnlyArrowsToAPageCanBeTapped) {
    CanvasNasilOynanir* d = Ac();
    ASSERT_NE(d, nullptr);
    device.ClearHistory();
    Bekle(0.5);
    EXPECT_EQ(Sahne(d), 0);
    // The first page offers only the next arrow.
    EXPECT_NE(DokunulanButon(d->btnSol->GetObject()), d->btnSol);
    EXPECT_EQ(DokunulanButon(d->btnSag->GetObject()), d->btnSag);

    d->btnSag->Click();
    Bekle(0.5);
    d->btnSag->Click();
    Bekle(0.5);
    EXPECT_EQ(Sahne(d), 2);
    // The last page offers only the previous arrow, and a tap on the hidden one does nothing.
    EXPECT_EQ(DokunulanButon(d->btnSol->GetObject()), d->btnSol);
    EXPECT_NE(DokunulanButon(d->btnSag->GetObject()), d->btnSag);

    d->btnSol->Click();
    EXPECT_EQ(Sahne(d), 1);
    EXPECT_EQ(d->GetSahne(), 1);
    EXPECT_EQ(Efektler(), (std::vector<int>{3, 3, 3}));
}

TEST_F(NasilOynanirTest, ConfirmationClosesWithTheClosingValueAndRemovesTheDialogHalfASecondLater) {
    CanvasNasilOynanir* d = Ac();
    ASSERT_NE(d, nullptr);
    device.ClearHistory();
    d->btnAnladim->Click();
    EXPECT_EQ(Sahne(d), CanvasNasilOynanir::KAPANIS);
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasNasilOynanir::SES_ACILIS});
    d->btnAnladim->Click();  // a second press on the way out changes nothing
    d->btnSag->Click();
    EXPECT_EQ(Sahne(d), CanvasNasilOynanir::KAPANIS);
    EXPECT_EQ(Efektler().size(), 1u);
    Bekle(CanvasNasilOynanir::SURE_KALDIR - PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 1);
    Bekle(2 * PAY);
    EXPECT_EQ(Kac("CanvasNasilOynanir"), 0);
}

TEST_F(NasilOynanirTest, TextsComeInTheCurrentLanguageAndArabicIsShapedAtTheSameSize) {
    struct Dil {
        Diller dil;
        int boyut;
        bool sekillenir;
    };
    for (const Dil& dil : {Dil{Diller::en, 25, false}, Dil{Diller::jp, 25, false}, Dil{Diller::arp, 25, true}}) {
        SCOPED_TRACE(Identifier(dil.dil));
        KayitOyun::SetHangiDil(dil.dil);
        YAZI::SetYazilar(dil.dil);
        CanvasNasilOynanir* d = Ac();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->txtSayfalar.size(), static_cast<size_t>(CanvasNasilOynanir::SAYFA_SAYISI));
        const std::string baslik = YAZI::NASILOYNANIR();
        ASSERT_FALSE(baslik.empty());
        // Arabic goes through the Arabic step (digits, marks); the letters stay in reading order.
        const auto sekilli = [&dil](const std::string& s) { return dil.sekillenir ? engine::ShapeArabic(s) : s; };
        EXPECT_EQ(d->txtHeader->text, sekilli(baslik));
        EXPECT_EQ(d->txtAnladim->text, sekilli(YAZI::ANLADIM()));
        for (int k = 0; k < CanvasNasilOynanir::SAYFA_SAYISI; ++k) {
            const std::string yazi = CanvasNasilOynanir::SayfaYazisi(dil.dil, k);
            ASSERT_FALSE(yazi.empty());
            EXPECT_EQ(d->txtSayfalar[static_cast<size_t>(k)]->text, sekilli(yazi)) << k;
            EXPECT_FALSE(d->txtSayfalar[static_cast<size_t>(k)]->text.empty());
            EXPECT_EQ(d->txtSayfalar[static_cast<size_t>(k)]->fontSize, dil.boyut);
        }
        EXPECT_EQ(d->txtHeader->fontSize, dil.boyut);
        EXPECT_EQ(d->txtAnladim->fontSize, dil.boyut);
    }
}

TEST(NasilOynanirYazilari, EveryLanguageHasItsOwnCaptionForEveryPageAndOthersHaveNone) {
    for (Diller dil : DILLER) {
        for (int k = 0; k < CanvasNasilOynanir::SAYFA_SAYISI; ++k) {
            EXPECT_FALSE(CanvasNasilOynanir::SayfaYazisi(dil, k).empty()) << Identifier(dil) << " " << k;
            if (dil != Diller::en) {
                EXPECT_NE(CanvasNasilOynanir::SayfaYazisi(dil, k), CanvasNasilOynanir::SayfaYazisi(Diller::en, k))
                    << Identifier(dil) << " " << k;
            }
        }
    }
    EXPECT_EQ(CanvasNasilOynanir::SayfaYazisi(static_cast<Diller>(7), 0), "");
    EXPECT_EQ(CanvasNasilOynanir::SayfaYazisi(Diller::en, CanvasNasilOynanir::SAYFA_SAYISI), "");
    EXPECT_EQ(CanvasNasilOynanir::SayfaYazisi(Diller::en, -1), "");
}

// ---------------------------------------------------------------- quit dialog

class CikisTest : public MenuTest {
protected:
    CanvasUyariKutusuCikis* Ac() {
        MenuyuTekrarAc();
        Bekle(1.0);
        world->GetInput().PushBack();
        world->Step(KARE);  // the key goes down: the dialog is made
        world->Step(KARE);  // it starts and attaches its handlers
        device.ClearHistory();
        return world->FindObjectOfType<CanvasUyariKutusuCikis>();
    }
};

TEST_F(CikisTest, TheDialogAsksInTheCurrentLanguageAndCoversTheMenu) {
    CanvasUyariKutusuCikis* d = Ac();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtHeader->text, "WARNING!");
    EXPECT_EQ(d->txtMetin->text, "Are you sure you want to quit the game?");
    // Even during its opening, taps on the menu's buttons land on the dialog.
    for (const char* ad : {"btnPlay", "btnSergi", "btnCikis"}) {
        engine::Object* hit = Dokunulan(Buton(ad)->GetObject());
        ASSERT_NE(hit, nullptr) << ad;
        EXPECT_EQ(hit->GetComponentInParent<CanvasUyariKutusuCikis>(), d) << ad;
    }
}

TEST_F(CikisTest, CancelSoundsClosesAtOnceAndRemovesTheDialogAfterItsDelay) {
    CanvasUyariKutusuCikis* d = Ac();
    ASSERT_NE(d, nullptr);
    const double gecikme = d->gecikmeSuresiIptal;
    d->btnIptal->Click();
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasUyariKutusuCikis::SES_IPTAL});
    EXPECT_TRUE(d->GetObject().GetComponent<engine::Animator>()->GetBool(CanvasUyariKutusuCikis::CIKIS));
    d->btnOnay->Click();  // too late: cancel was chosen
    Bekle(gecikme - PAY);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 1);
    Bekle(2 * PAY);
    EXPECT_EQ(Kac("CanvasUyariKutusuCikis"), 0);
    EXPECT_FALSE(world->QuitRequested());
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasUyariKutusuCikis::SES_IPTAL});
}

TEST_F(CikisTest, ConfirmSoundsAndEndsTheApplicationAfterItsDelay) {
    CanvasUyariKutusuCikis* d = Ac();
    ASSERT_NE(d, nullptr);
    const double gecikme = d->gecikmeSuresiOnay;
    d->btnOnay->Click();
    EXPECT_EQ(Efektler(), std::vector<int>{CanvasUyariKutusuCikis::SES_ONAY});
    Bekle(gecikme - PAY);
    EXPECT_FALSE(world->QuitRequested());
    Bekle(2 * PAY);
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(CikisTest, ArabicQuestionIsShapedAndShownAtTheDialogsSize) {
    KayitOyun::SetHangiDil(Diller::arp);
    YAZI::SetYazilar(Diller::arp);
    CanvasUyariKutusuCikis* d = Ac();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->txtMetin->text.empty());
    EXPECT_EQ(d->txtMetin->text, engine::ShapeArabic(YAZI::Oyundancikmakistedixxx()));
    EXPECT_EQ(d->txtMetin->fontSize, 25);
    EXPECT_EQ(d->txtHeader->fontSize, 25);
}

}  // namespace
