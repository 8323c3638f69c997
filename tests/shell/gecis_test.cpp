// The transition curtain: one instance across scene loads, its closing and opening animation,
// and the loading label refreshed in the current language and font on every call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/shaper.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/canvas_gecis.h"
#include "shell/linkler_resources.h"
#include "shell/tek_secim.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace {

constexpr double KARE = 1.0 / 60.0;
const engine::Vec2 ORTA{engine::DEFAULT_CANVAS_SIZE.x * 0.5f, engine::DEFAULT_CANVAS_SIZE.y * 0.5f};

// A resource root of its own: stand-in files for every font and the curtain's picture.
scenetest::TempResourceRoot KaynakKoku() {
    scenetest::TempResourceRoot root("gecis");
    root.FontStubs();
    root.Picture(CanvasGecis::PERDE_RESMI, 1080, 1920);
    return root;
}

// A scene with a full-screen picture of its own, with or without its own curtain.
void Sahne(engine::World& w, const char* ad, bool perdeli) {
    engine::Object* ekran = w.CreateObject(ad);
    ekran->localScale = {1.0f / engine::PIXELS_PER_UNIT, 1.0f / engine::PIXELS_PER_UNIT, 1.0f};
    ekran->size = {engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    ekran->AddComponent<engine::Image>();
    if (perdeli) BuildCurtain(w);
}

class CanvasGecisTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    CanvasGecisTest() : SceneWorld(KaynakKoku()) {
        world->RegisterScene(0, "A", [](engine::World& w) { Sahne(w, "A", true); });
        world->RegisterScene(1, "B", [](engine::World& w) { Sahne(w, "B", true); });
        world->RegisterScene(2, "C", [](engine::World& w) { Sahne(w, "C", false); });
        KayitOyun::SetHangiDil(Diller::tr);
        YAZI::SetYazilar(Diller::tr);
    }

    void Kareler(double seconds) { StepFor(seconds, KARE, 0.0); }
    void Yukle(int sahne) {
        world->LoadScene(sahne);
        world->Step(KARE);  // the load happens at the end of this frame
        world->Step(KARE);  // and a removed copy goes at the end of this one
    }
    std::vector<CanvasGecis*> Perdeler() const { return world->FindObjectsOfType<CanvasGecis>(); }
    int PerdeNesnesi() const {
        int n = 0;
        for (engine::Object* kok : world->Roots()) n += kok->Name() == "CanvasGecis" ? 1 : 0;
        return n;
    }
    static engine::Animator* Anim(CanvasGecis* p) { return p->GetObject().GetComponent<engine::Animator>(); }
    static engine::Object* Parca(CanvasGecis* p, const char* ad) { return p->GetObject().FindChild(ad); }
    engine::Rect Alan(CanvasGecis* p, const char* ad) const { return world->CanvasRect(*Parca(p, ad)); }
    bool PerdeDokunuyor(CanvasGecis* p) const {
        engine::Object* hit = world->HitTest(ORTA);
        return hit != nullptr && hit->GetComponentInParent<CanvasGecis>() == p;
    }
};

TEST_F(CanvasGecisTest, OneCurtainSurvivesSceneLoadsAndKeepsItsState) {
    world->LoadSceneNow(0);
    world->Step(KARE);
    ASSERT_EQ(Perdeler().size(), 1u);
    CanvasGecis* ilk = Perdeler()[0];
    EXPECT_TRUE(ilk->GetObject().KeptAcrossScenes());
    ASSERT_TRUE(SecimKilidi::Ayril(*world));  // a screen closes the curtain as it leaves
    ilk->SetCikis(true);
    Kareler(CanvasGecis::ANIMASYON_SURESI + 0.1);
    const std::string yazi = ilk->txtLoading->text;
    ASSERT_EQ(yazi, "Yükleniyor...");

    // B carries a copy of its own, C none, and A's copy is met again on the way back.
    for (int sahne : {1, 2, 0}) {
        SCOPED_TRACE(sahne);
        Yukle(sahne);
        ASSERT_EQ(Perdeler().size(), 1u);
        EXPECT_EQ(Perdeler()[0], ilk);
        EXPECT_EQ(PerdeNesnesi(), 1);
        EXPECT_FALSE(Anim(ilk)->GetBool(CanvasGecis::GIRIS));
        EXPECT_FALSE(Anim(ilk)->IsMoving());
        EXPECT_EQ(Alan(ilk, CanvasGecis::PERDE_SOL).x, 0.0f);
        EXPECT_EQ(ilk->txtLoading->text, yazi);
        EXPECT_TRUE(PerdeDokunuyor(ilk));  // still covering the new scene
    }

    // A copy added by a running scene removes itself at once as well.
    BuildCurtain(*world);
    ASSERT_EQ(Perdeler().size(), 1u);
    EXPECT_EQ(Perdeler()[0], ilk);
    world->Step(KARE);
    EXPECT_EQ(PerdeNesnesi(), 1);
}

TEST_F(CanvasGecisTest, TheLoadingTextGoesAsSoonAsTheCurtainStartsToOpen) {
    world->LoadSceneNow(0);
    world->Step(KARE);
    CanvasGecis* perde = Perdeler()[0];
    ASSERT_TRUE(SecimKilidi::Ayril(*world));
    perde->SetCikis(true);
    Kareler(CanvasGecis::ANIMASYON_SURESI + 0.1);
    const engine::Object& yazi = perde->txtLoading->GetObject();
    ASSERT_GT(yazi.EffectiveOpacity(), 0.99f) << "shown while the curtain is closed";
    perde->SetCikis(false);
    world->Step(KARE);
    EXPECT_LT(yazi.EffectiveOpacity(), 0.01f) << "not over the screen the halves uncover";
    EXPECT_GT(Parca(perde, CanvasGecis::PERDE_SOL)->EffectiveOpacity(), 0.5f) << "while the halves still slide";
}

TEST_F(CanvasGecisTest, AFirstCurtainMetInALaterSceneIsKept) {
    world->LoadSceneNow(2);
    world->Step(KARE);
    EXPECT_TRUE(Perdeler().empty());
    Yukle(1);
    ASSERT_EQ(Perdeler().size(), 1u);
    CanvasGecis* perde = Perdeler()[0];
    EXPECT_TRUE(perde->GetObject().KeptAcrossScenes());
    Yukle(2);
    ASSERT_EQ(Perdeler().size(), 1u);
    EXPECT_EQ(Perdeler()[0], perde);
}

TEST_F(CanvasGecisTest, ClosingSlidesTheHalvesInAndOpeningSlidesThemOut) {
    world->LoadSceneNow(0);
    world->Step(KARE);
    CanvasGecis* perde = Perdeler().at(0);
    const float w = engine::DEFAULT_CANVAS_SIZE.x, h = engine::DEFAULT_CANVAS_SIZE.y;

    // Open from the start, without any animation: the halves wait off screen, transparent.
    EXPECT_FALSE(Anim(perde)->IsMoving());
    EXPECT_LE(Alan(perde, CanvasGecis::PERDE_SOL).x + Alan(perde, CanvasGecis::PERDE_SOL).w, 0.0f);
    EXPECT_GE(Alan(perde, CanvasGecis::PERDE_SAG).x, w);
    EXPECT_FALSE(PerdeDokunuyor(perde));

    ASSERT_TRUE(SecimKilidi::Ayril(*world));
    perde->SetCikis(true);
    Kareler(CanvasGecis::ANIMASYON_SURESI * 0.5);
    const engine::Rect yarida = Alan(perde, CanvasGecis::PERDE_SOL);
    EXPECT_GT(yarida.x + yarida.w, 0.0f);
    EXPECT_LT(yarida.x, 0.0f);
    const float solukluk = Parca(perde, CanvasGecis::PERDE_SOL)->opacity;
    EXPECT_GT(solukluk, 0.0f);
    EXPECT_LT(solukluk, 1.0f);

    Kareler(CanvasGecis::ANIMASYON_SURESI * 0.5 + 0.05);
    EXPECT_FALSE(Anim(perde)->IsMoving());
    const engine::Rect sol = Alan(perde, CanvasGecis::PERDE_SOL);
    const engine::Rect sag = Alan(perde, CanvasGecis::PERDE_SAG);
    EXPECT_NEAR(sol.x, 0.0f, 1e-3f);
    EXPECT_NEAR(sol.w, w * 0.5f, 1e-3f);
    EXPECT_NEAR(sag.x, w * 0.5f, 1e-3f);
    EXPECT_NEAR(sag.h, h, 1e-3f);
    // Each half frames its side of the one picture.
    for (const char* yari : {CanvasGecis::PERDE_SOL, CanvasGecis::PERDE_SAG}) {
        engine::Object* resim = Parca(perde, yari)->Child(0);
        ASSERT_NE(resim, nullptr);
        EXPECT_EQ(resim->GetComponent<engine::Image>()->PictureName(), "perde");
        const engine::Rect r = world->CanvasRect(*resim);
        EXPECT_NEAR(r.x, 0.0f, 1e-3f);
        EXPECT_NEAR(r.w, w, 1e-3f);
        EXPECT_FLOAT_EQ(Parca(perde, yari)->EffectiveOpacity(), 1.0f);
    }
    EXPECT_FLOAT_EQ(Parca(perde, CanvasGecis::TXT_LOADING)->EffectiveOpacity(), 1.0f);
    EXPECT_TRUE(PerdeDokunuyor(perde));

    perde->SetCikis(false);
    EXPECT_TRUE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    Kareler(CanvasGecis::ANIMASYON_SURESI + 0.05);
    EXPECT_LE(Alan(perde, CanvasGecis::PERDE_SOL).x + Alan(perde, CanvasGecis::PERDE_SOL).w, 0.0f);
    EXPECT_GE(Alan(perde, CanvasGecis::PERDE_SAG).x, w);
    EXPECT_FLOAT_EQ(Parca(perde, CanvasGecis::TXT_LOADING)->EffectiveOpacity(), 0.0f);
    EXPECT_FALSE(PerdeDokunuyor(perde));
}

// Calm motion (the setting, or the system's request): the halves never move; they fade in where
// they close and fade out there, and the open curtain catches no touch.
TEST_F(CanvasGecisTest, CalmMotionFadesTheCurtainInPlace) {
    for (const bool sistem : {false, true}) {
        SCOPED_TRACE(sistem ? "the system asks" : "the setting");
        engine::SetSystemReducedMotion(sistem);
        KayitAyarlar::SetSakinHareket(!sistem);
        world->LoadSceneNow(0);
        world->Step(KARE);
        CanvasGecis* perde = Perdeler().at(0);
        const float w = engine::DEFAULT_CANVAS_SIZE.x;
        const auto yerinde = [&] {
            const engine::Rect sol = Alan(perde, CanvasGecis::PERDE_SOL);
            const engine::Rect sag = Alan(perde, CanvasGecis::PERDE_SAG);
            EXPECT_NEAR(sol.x, 0.0f, 1e-3f);
            EXPECT_NEAR(sag.x, w * 0.5f, 1e-3f);
        };

        ASSERT_TRUE(SecimKilidi::Ayril(*world));
        perde->SetCikis(true);
        Kareler(CanvasGecis::ANIMASYON_SURESI * 0.5);
        yerinde();
        const float yarida = Parca(perde, CanvasGecis::PERDE_SOL)->opacity;
        EXPECT_GT(yarida, 0.0f);
        EXPECT_LT(yarida, 1.0f);
        Kareler(CanvasGecis::ANIMASYON_SURESI * 0.5 + 0.05);
        yerinde();
        EXPECT_FLOAT_EQ(Parca(perde, CanvasGecis::PERDE_SAG)->EffectiveOpacity(), 1.0f);
        EXPECT_TRUE(PerdeDokunuyor(perde));

        perde->SetCikis(false);
        Kareler(CanvasGecis::ANIMASYON_SURESI * 0.5);
        yerinde();
        EXPECT_GT(Parca(perde, CanvasGecis::PERDE_SOL)->opacity, 0.0f);
        EXPECT_LT(Parca(perde, CanvasGecis::PERDE_SOL)->opacity, 1.0f);
        Kareler(CanvasGecis::ANIMASYON_SURESI * 0.5 + 0.05);
        EXPECT_FLOAT_EQ(Parca(perde, CanvasGecis::PERDE_SOL)->EffectiveOpacity(), 0.0f);
        EXPECT_FALSE(PerdeDokunuyor(perde)) << "the faded curtain must let the screen's touches through";
        SecimKilidi::Birak(*world);
    }
    engine::SetSystemReducedMotion(false);
}

// Only a screen that is leaving keeps the curtain closed: a scene that arrives under it and does not
// open it itself gets it opened, so no scene stays covered for good.
TEST_F(CanvasGecisTest, AClosedCurtainOverASceneThatIsNotBeingLeftOpensItself) {
    world->LoadSceneNow(0);
    world->Step(KARE);
    CanvasGecis* perde = Perdeler().at(0);
    ASSERT_TRUE(SecimKilidi::Ayril(*world));
    perde->SetCikis(true);
    Kareler(2.0);
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS)) << "closed for as long as the scene is being left";

    Yukle(2);  // C neither carries a curtain nor opens one
    EXPECT_FALSE(SecimKilidi::VarMi(*world)) << "the leave ended with its scene";
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    Kareler(CanvasGecis::KENDILIGINDEN_ACILMA - 0.1);
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS)) << "a scene of its own may open it a moment later";
    Kareler(0.2);
    EXPECT_TRUE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    Kareler(CanvasGecis::ANIMASYON_SURESI + 0.05);
    EXPECT_FALSE(PerdeDokunuyor(perde));
}

TEST_F(CanvasGecisTest, TheLabelFollowsTheLanguageStoredAtEachCall) {
    struct Dil {
        Diller dil;
        const char* font;
        int boyut;
        bool kapat;
    };
    const Dil diller[] = {
        {Diller::tr, "_Fonts/tr", 25, true},   {Diller::en, "_Fonts/eng", 25, true},
        {Diller::ru, "_Fonts/ru", 25, false},  {Diller::jp, "_Fonts/jp1", 25, true},
        {Diller::arp, "_Fonts/arab1", 25, true}, {Diller::ind, "_Fonts/eng", 25, false},
    };
    world->LoadSceneNow(0);
    world->Step(KARE);
    CanvasGecis* perde = Perdeler().at(0);
    std::string onceki;
    for (const Dil& d : diller) {
        SCOPED_TRACE(Identifier(d.dil));
        KayitOyun::SetHangiDil(d.dil);
        YAZI::SetYazilar(d.dil);
        perde->SetCikis(d.kapat);
        EXPECT_EQ(Anim(perde)->GetBool(CanvasGecis::GIRIS), !d.kapat);
        const engine::Label* label = perde->txtLoading;
        ASSERT_NE(label->font, nullptr);
        EXPECT_EQ(label->font->Path(), d.font);
        EXPECT_EQ(label->fontSize, d.boyut);
        const std::string beklenen = d.dil == Diller::arp ? engine::ShapeArabic(YAZI::Loading()) : YAZI::Loading();
        EXPECT_EQ(label->text, beklenen);
        EXPECT_FALSE(label->text.empty());
        EXPECT_NE(label->text, onceki);
        onceki = label->text;
        Kareler(0.1);
    }
}

// In a window the new scene's pictures are decoded while the curtain covers it: the curtain says
// the screen is covered, and asked to open it waits for the pictures, RESIM_BEKLEME at the most.
// The world hears from the backend after each draw; here the test plays the backend.
class PerdeResimleriBekler : public CanvasGecisTest {
protected:
    // Frames of KARE, each followed by a draw that leaves `bekleyen` pictures out.
    void Cizerek(double seconds, int bekleyen) {
        for (double t = 0.0; t < seconds - 1e-9; t += KARE) {
            world->Step(KARE);
            world->ReportPicturesWaiting(bekleyen);
        }
    }
    // The curtain closed over scene A, then B loaded under it (and drawn once, pictures on their way).
    CanvasGecis* KapaliYukle() {
        world->LoadSceneNow(0);
        world->Step(KARE);
        world->ReportPicturesWaiting(0);
        CanvasGecis* perde = Perdeler().at(0);
        EXPECT_FALSE(world->ScreenCovered()) << "open: the scene can be seen";
        EXPECT_TRUE(SecimKilidi::Ayril(*world));
        perde->SetCikis(true);
        Cizerek(CanvasGecis::ANIMASYON_SURESI * 0.5, 0);
        EXPECT_FALSE(world->ScreenCovered()) << "still closing: the old scene shows between the halves";
        Cizerek(CanvasGecis::ANIMASYON_SURESI * 0.5 + 0.1, 0);
        EXPECT_TRUE(world->ScreenCovered());
        world->LoadScene(1);
        world->Step(KARE);
        EXPECT_FALSE(world->PicturesReady()) << "the new scene has not been drawn yet";
        world->ReportPicturesWaiting(4);
        EXPECT_TRUE(world->ScreenCovered());
        return perde;
    }
};

TEST_F(PerdeResimleriBekler, ItOpensTheFrameAfterTheLastPictureIsThere) {
    CanvasGecis* perde = KapaliYukle();
    perde->SetCikis(false);  // the new screen opens it as it starts
    EXPECT_TRUE(perde->AcilmayiBekliyor());
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    EXPECT_GT(perde->txtLoading->GetObject().EffectiveOpacity(), 0.99f) << "the loading text stays while it waits";
    Cizerek(0.3, 2);
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    EXPECT_TRUE(world->ScreenCovered());
    EXPECT_TRUE(PerdeDokunuyor(perde));
    Cizerek(KARE, 0);  // this draw had every picture
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    world->Step(KARE);
    EXPECT_TRUE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    EXPECT_FALSE(perde->AcilmayiBekliyor());
    EXPECT_FALSE(world->ScreenCovered()) << "opening: pictures drawn from now on are decoded at once";
    EXPECT_LT(perde->txtLoading->GetObject().EffectiveOpacity(), 0.01f);
    Cizerek(CanvasGecis::ANIMASYON_SURESI + 0.05, 0);
    EXPECT_FALSE(PerdeDokunuyor(perde));
}

TEST_F(PerdeResimleriBekler, PicturesThatNeverArriveHoldItNoLongerThanTheBound) {
    CanvasGecis* perde = KapaliYukle();
    perde->SetCikis(false);
    Cizerek(CanvasGecis::RESIM_BEKLEME - 0.1, 3);
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    perde->SetCikis(false);  // asked again: the wait is not started over
    Cizerek(0.15, 3);
    EXPECT_TRUE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    EXPECT_FALSE(perde->AcilmayiBekliyor());
}

TEST_F(PerdeResimleriBekler, ACurtainLeftClosedOverASceneWaitsForItsPicturesToo) {
    KapaliYukle();
    CanvasGecis* perde = Perdeler().at(0);
    // B does not open it itself: it opens after KENDILIGINDEN_ACILMA, once the pictures are there.
    Cizerek(CanvasGecis::KENDILIGINDEN_ACILMA + 0.2, 1);
    EXPECT_TRUE(perde->AcilmayiBekliyor());
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
    Cizerek(2 * KARE, 0);
    EXPECT_TRUE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
}

TEST_F(PerdeResimleriBekler, ClosingAgainWhileItWaitsKeepsItClosed) {
    CanvasGecis* perde = KapaliYukle();
    perde->SetCikis(false);
    Cizerek(0.2, 2);
    ASSERT_TRUE(perde->AcilmayiBekliyor());
    ASSERT_TRUE(SecimKilidi::Ayril(*world));  // the new screen leaves at once
    perde->SetCikis(true);
    EXPECT_FALSE(perde->AcilmayiBekliyor());
    Cizerek(CanvasGecis::RESIM_BEKLEME + 0.1, 0);
    EXPECT_FALSE(Anim(perde)->GetBool(CanvasGecis::GIRIS)) << "the scene is being left: no opening";
}

TEST_F(PerdeResimleriBekler, AnOpenCurtainIsAskedToOpenAndNothingWaits) {
    world->LoadSceneNow(0);
    world->Step(KARE);
    world->ReportPicturesWaiting(5);  // pictures on their way, but nothing covers the screen
    EXPECT_FALSE(world->ScreenCovered());
    CanvasGecis* perde = Perdeler().at(0);
    perde->SetCikis(false);
    EXPECT_FALSE(perde->AcilmayiBekliyor());
    EXPECT_TRUE(Anim(perde)->GetBool(CanvasGecis::GIRIS));
}

// The curtain's picture is asked for on every draw, so that a window has it decoded before the
// first closing; only the curtain that stays asks.
TEST_F(CanvasGecisTest, TheCurtainKeepsItsPictureReadyForItsFirstClosing) {
    struct Hazirlanan : engine::NullRenderer {
        void Prepare(const engine::Picture& picture, const engine::Rect& destination) override {
            istenen.emplace_back(picture.Path(), destination);
        }
        std::vector<std::pair<std::string, engine::Rect>> istenen;
    };
    world->LoadSceneNow(0);
    world->Step(KARE);
    Yukle(1);  // B's copy removes itself
    Hazirlanan r;
    world->Draw(r);
    ASSERT_EQ(r.istenen.size(), 1u);
    EXPECT_EQ(r.istenen[0].first, CanvasGecis::PERDE_RESMI);
    EXPECT_EQ(r.istenen[0].second.w, engine::DEFAULT_CANVAS_SIZE.x);
    EXPECT_EQ(r.istenen[0].second.h, engine::DEFAULT_CANVAS_SIZE.y);
    EXPECT_EQ(r.pictures, 0) << "asking draws nothing, and the open curtain draws none of its own";
}

}  // namespace
