// The category chooser over the main menu: what opening it stores and shows, each category button
// storing its category and opening the level select of the stored difficulty after its delay,
// and the back button closing it.
#include "levels/kategori_secimi.h"
#include "levels_fixture.h"
#include "shell/linkler_resources.h"

namespace {

class KategoriSecimiTest : public LevelsTest {
protected:
    // The main menu with a freshly opened chooser (created, then started on the next frame).
    CanvasKategoriSec* Ac() {
        LevelsTest::Ac(SahneDegistirici::Ana);
        world->Step(KARE);
        engine::Object* dialog =
            world->Instantiate(LinklerResources::GetLinkUyariKutusu(PrefabsUyariKutulari::CanvasKategoriSecimi));
        if (dialog == nullptr) return nullptr;
        world->Step(KARE);
        return dialog->GetComponent<CanvasKategoriSec>();
    }
    static std::string Yazisi(engine::Button* b) {
        const engine::Label* label = b->GetObject().GetComponentInChildren<engine::Label>(true);
        return label != nullptr ? label->text : "<no label>";
    }
};

TEST_F(KategoriSecimiTest, OpeningStoresTheFlagAndFillsTheLabels) {
    Dil(Diller::en);
    CanvasKategoriSec* secici = Ac();
    ASSERT_NE(secici, nullptr);
    EXPECT_EQ(store->GetInt("kategori"), 1) << "set even if the player leaves without choosing";
    EXPECT_EQ(secici->txtKategoriler->text, "CATEGORIES");
    EXPECT_EQ(Yazisi(secici->btnCicek), "Flowers");
    EXPECT_EQ(Yazisi(secici->btnManzara), "Landscapes");
    EXPECT_EQ(Yazisi(secici->btnNaturmort), "Still lifes");
    EXPECT_EQ(Yazisi(secici->btnHayvan), "Animals");
    EXPECT_EQ(Yazisi(secici->btnPortre), "Portraits");
    EXPECT_EQ(Yazisi(secici->btnKarisik), "Mixed");
    EXPECT_FLOAT_EQ(secici->sureGecis, 1.5f);
    EXPECT_EQ(secici->canvasGecis.size(), 1u);
    EXPECT_NE(secici->myAnim, nullptr);
}

// A category button with a stored difficulty (-1: none stored), and what it must lead to.
struct Secim {
    const char* buton;
    int zorluk;
    int kategori;
    const char* sahne;
};

class KategoriButonuTest : public KategoriSecimiTest, public ::testing::WithParamInterface<Secim> {};

TEST_P(KategoriButonuTest, StoresTheCategoryClosesTheCurtainAndOpensTheLevelSelect) {
    const Secim& s = GetParam();
    if (s.zorluk >= 0) store->SetInt("OyunZorluk", s.zorluk);
    CanvasKategoriSec* secici = Ac();
    ASSERT_NE(secici, nullptr);
    engine::Object* buton = secici->GetObject().FindChild(s.buton);
    ASSERT_NE(buton, nullptr) << s.buton;
    device.ClearHistory();

    Dokun(*buton);
    EXPECT_EQ(store->GetInt("OyunKategori"), s.kategori);
    EXPECT_EQ(Efektler(), std::vector<int>{3});
    EXPECT_TRUE(PerdeKapali());
    Kareler(secici->sureGecis - 4 * KARE);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::Ana) << "waits for its delay";
    Kareler(4 * KARE + 0.05);
    ASSERT_EQ(world->ActiveSceneName(), s.sahne);
    // The screen that opens shows the chosen category.
    world->Step(KARE);
    ASSERT_NE(Ekran(), nullptr);
    EXPECT_EQ(static_cast<int>(Ekran()->_mevcutKategori), s.kategori);
    EXPECT_EQ(store->GetInt("kategori"), 1) << "the flag stays set on this path";
}

INSTANTIATE_TEST_SUITE_P(Buttons, KategoriButonuTest,
                         ::testing::Values(Secim{"btnCicek", 1, 5, SahneDegistirici::MenuNormal},
                                           Secim{"btnManzara", -1, 2, SahneDegistirici::MenuKolay},
                                           Secim{"btnNaturmort", 0, 4, SahneDegistirici::MenuKolay},
                                           Secim{"btnHayvan", 2, 0, SahneDegistirici::MenuZor},
                                           Secim{"btnPortre", -1, 1, SahneDegistirici::MenuKolay},
                                           Secim{"btnKarisik", -1, 3, SahneDegistirici::MenuKolay}),
                         [](const ::testing::TestParamInfo<Secim>& info) { return std::string(info.param.buton); });

// One choice: a second category pressed while the first one's scene change waits is ignored.
TEST_F(KategoriSecimiTest, FirstPressWithinTheDelayWinsTheCategory) {
    CanvasKategoriSec* secici = Ac();
    ASSERT_NE(secici, nullptr);
    device.ClearHistory();
    Dokun(secici->btnHayvan->GetObject());
    Kareler(0.5);
    // The closing curtain covers the dialog by now, so the second press comes from code.
    secici->btnPortre->Click();
    EXPECT_EQ(KayitOyun::GetOyunKategori(), Kategori::HAYVAN);
    Kareler(secici->sureGecis + 0.1);
    world->Step(KARE);
    ASSERT_NE(Ekran(), nullptr);
    EXPECT_EQ(Ekran()->_mevcutKategori, Kategori::HAYVAN);
    EXPECT_EQ(Efektler(), std::vector<int>{3});
}

TEST_F(KategoriSecimiTest, BackClosesTheDialogAndClearsTheFlag) {
    CanvasKategoriSec* secici = Ac();
    ASSERT_NE(secici, nullptr);
    engine::Object* dialog = &secici->GetObject();
    engine::Ref<engine::Object> ref(dialog);
    device.ClearHistory();

    Dokun(secici->btnGeri->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{4});
    EXPECT_TRUE(secici->myAnim->GetBool(CanvasKategoriSec::CIKIS));
    Kareler(0.4 - 4 * KARE);
    ASSERT_TRUE(ref) << "removed before its closing animation had time";
    EXPECT_EQ(store->GetInt("kategori"), 1);
    Kareler(4 * KARE + 0.05);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(store->HasKey("kategori"));
    EXPECT_EQ(store->GetInt("kategori"), 0);
    EXPECT_EQ(world->ActiveSceneName(), SahneDegistirici::Ana) << "the menu stays";
    EXPECT_FALSE(PerdeKapali());
}

TEST_F(KategoriSecimiTest, DialogCoversTheMenuAndOpensWithAnAnimation) {
    CanvasKategoriSec* secici = Ac();
    ASSERT_NE(secici, nullptr);
    // The backdrop catches touches that would reach the menu.
    Kareler(0.5);
    engine::Object* hit = world->HitTest({60.0f, 60.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetComponentInParent<CanvasKategoriSec>(), secici);
    engine::Object* panel = secici->GetObject().FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(panel->opacity, 1.0f);
}

}  // namespace
