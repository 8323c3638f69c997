// Calm motion on the play screen: cards cross-fade instead of turning, a found pair glows without
// swelling, the result dialog fades in and its stars appear where they stand.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/kayit.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/dialogs.h"
#include "game/game_fixture.h"
#include "game/game_manager.h"
#include "game/kart.h"
#include "shell/linkler_resources.h"

namespace {

class CalmMotionTest : public PlayTest {
protected:
    ~CalmMotionTest() override { engine::SetSystemReducedMotion(false); }

    static engine::Object& Gorsel(Kart& k) { return *k.gorsel; }
    static engine::Object& KapaliYuz(Kart& k) { return k.imgCerceveKapali->GetObject(); }
};

TEST_F(CalmMotionTest, CardsCrossFadeWithoutTurning) {
    KayitAyarlar::SetSakinHareket(true);
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 2, {2, 4, 2, 1.0f, '1'});
    SkipPreview();
    Kart& kart = *Cards().at(0);
    // The closed faces come in over the pictures: half-way they are half there, never narrowed.
    Run(Kart::CAPRAZ_GECIS + 0.05);
    EXPECT_FLOAT_EQ(KapaliYuz(kart).opacity, 1.0f);
    EXPECT_FALSE(kart.IsDonuyor());

    Open(kart);
    ASSERT_FALSE(kart.IsKapali());
    bool yarida = false;
    for (int i = 0; i < 20 && kart.IsDonuyor(); ++i) {
        Frame(0.02);
        EXPECT_FLOAT_EQ(Gorsel(kart).localScale.x, 1.0f) << "frame " << i;
        const float o = KapaliYuz(kart).opacity;
        yarida = yarida || (o > 0.0f && o < 1.0f && KapaliYuz(kart).ActiveSelf());
    }
    EXPECT_TRUE(yarida) << "the closed face fades out over the picture";
    EXPECT_FALSE(kart.IsDonuyor()) << "a cross-fade of " << Kart::CAPRAZ_GECIS << " s";
    EXPECT_FALSE(KapaliYuz(kart).ActiveSelf()) << "the picture shows alone once the fade is over";

    // A found pair: the glow, and no swelling.
    Kart* partner = Partner(kart);
    ASSERT_NE(partner, nullptr);
    Open(*partner);
    bool parladi = false;
    for (int i = 0; i < 40; ++i) {
        Frame(0.02);
        EXPECT_FLOAT_EQ(kart.nabiz->localScale.x, 1.0f) << "frame " << i;
        parladi = parladi || kart.vurgu->opacity > 0.5f;
    }
    EXPECT_TRUE(parladi);
}

TEST_F(CalmMotionTest, WithoutItCardsTurnAndFoundCardsSwell) {
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 2, {2, 4, 2, 1.0f, '1'});
    SkipPreview();
    Run(0.5);
    Kart& kart = *Cards().at(0);
    Open(kart);
    float enDar = 1.0f;
    for (int i = 0; i < 20; ++i) {
        Frame(0.02);
        enDar = std::min(enDar, Gorsel(kart).localScale.x);
    }
    EXPECT_LT(enDar, 0.5f);
    Open(*Partner(kart));
    float enBuyuk = 1.0f;
    for (int i = 0; i < 40; ++i) {
        Frame(0.02);
        enBuyuk = std::max(enBuyuk, kart.nabiz->localScale.x);
    }
    EXPECT_GT(enBuyuk, 1.05f);
}

// The system's request alone calms the result dialog: it fades in at its size, and the stars
// come in by fading, never by growing.
TEST_F(CalmMotionTest, TheResultDialogAndItsStarsFadeInPlace) {
    engine::SetSystemReducedMotion(true);
    StartLevel(Zorluk::KOLAY, Kategori::HAYVAN, 2, {2, 4, 2, 1.0f, '1'});
    engine::Object* obj = world->Instantiate(*GetGameObj::Hangi(PrefabsUyariKutulari::CanvasSonucEkrani),
                                             engine::Vec3{0.0f, 0.0f, 0.0f});
    obj->GetComponent<CanvasSonucEkrani>()->SetSonucEkrani(true, 12.0f, 3, false);
    engine::Object* panel = obj->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    engine::Object* dolu = panel->FindChild("Yildiz1")->FindChild("Dolu");
    ASSERT_NE(dolu, nullptr);
    bool yarida = false;
    for (int i = 0; i < 150; ++i) {
        Frame(0.02);
        EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f) << "frame " << i;
        EXPECT_FLOAT_EQ(dolu->localScale.x, 1.0f) << "frame " << i;
        yarida = yarida || (dolu->opacity > 0.0f && dolu->opacity < 1.0f);
    }
    EXPECT_TRUE(yarida);
    EXPECT_FLOAT_EQ(dolu->opacity, 1.0f);
    EXPECT_FLOAT_EQ(panel->opacity, 1.0f);
}

}  // namespace
