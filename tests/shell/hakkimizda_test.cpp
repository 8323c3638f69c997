// The about screen, opened from the settings screen as a player would: texts and fonts per
// language, the two pages, the close, and the addresses its links hand to the system.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/shaper.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/ayarlar.h"
#include "shell/hakkimizda.h"
#include "shell/ses_kutusu.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace {

// One frame at 60 frames per second, about 16.7 ms. Kare and Bekle both step the world by it, and
// the timing checks state their margins in multiples of it.
constexpr double KARE = 1.0 / 60.0;

// The build's fonts and the nine effect clips, under a root of this test's own.
scenetest::TempResourceRoot HakkimizdaKoku() {
    // The root has to be complete before it is returned, because the fixture passes it straight to
    // the SceneWorld constructor.
    scenetest::TempResourceRoot root("hakkimizda");
    root.LinkBuildFonts();
    root.EffectClips(0.3);
    return root;
}

// Expected text of a label: Arabic goes through engine::ShapeArabic, since the screen holds the
// shaped form and the raw string would not match it. Every other language is compared as it is.
std::string Gorunen(Diller dil, const std::string& metin) {
    return dil == Diller::arp ? engine::ShapeArabic(metin) : metin;
}

// The fonts and final sizes a language gives the three groups of localised texts.
struct FontBeklentisi {
    Diller dil;
    const char* ad;
    Fontlar baslik;
    Fontlar biyografi;
    Fontlar gelistirici;
    int baslikBoyutu;
    int biyografiBoyutu;
    int gelistiriciBoyutu;
};

// Only the jp and arp rows give the biography a font of its own (jp2, arab2). Elsewhere one font
// serves all three groups, with ind sharing eng and ua sharing ru.
const FontBeklentisi FONT_BEKLENTILERI[] = {
    // One size in every language: the renderer matches the scripts' letter sizes.
    {Diller::tr, "tr", Fontlar::tr, Fontlar::tr, Fontlar::tr, 25, 25, 25},
    {Diller::en, "en", Fontlar::eng, Fontlar::eng, Fontlar::eng, 25, 25, 25},
    {Diller::ind, "ind", Fontlar::eng, Fontlar::eng, Fontlar::eng, 25, 25, 25},
    {Diller::ua, "ua", Fontlar::ru, Fontlar::ru, Fontlar::ru, 25, 25, 25},
    {Diller::ru, "ru", Fontlar::ru, Fontlar::ru, Fontlar::ru, 25, 25, 25},
    {Diller::jp, "jp", Fontlar::jp1, Fontlar::jp2, Fontlar::jp1, 25, 25, 25},
    {Diller::arp, "arp", Fontlar::arab1, Fontlar::arab2, Fontlar::arab1, 25, 25, 25},
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing parameter prints as
// its code, such as "jp", and not as raw bytes. It must stay in the same namespace as the struct.
void PrintTo(const FontBeklentisi& b, std::ostream* os) { *os << b.ad; }

class HakkimizdaTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    HakkimizdaTest() : SceneWorld(HakkimizdaKoku()) {}

    void SetUp() override {
        ASSERT_NE(resources.LoadFont("_Fonts/eng"), nullptr) << "fonts missing under " << MARVESSA_RESOURCE_ROOT;
        engine::SetActiveWorld(world.get());
        RegisterSettingsTemplates(resources);
        world->RegisterScene(0, "Ayarlar", BuildSettingsScene);
        // The opener is a static member that outlives this fixture, so the previous one is kept
        // here for TearDown to put back.
        onceki = CanvasHakkimizda::adresAcici;
        // Stands in for the system: it records each address in order and answers with acilir, so a
        // test can choose success or failure. The lambda captures this, so it must not stay
        // installed after the fixture is gone.
        CanvasHakkimizda::adresAcici = [this](const std::string& adres) {
            adresler.push_back(adres);
            return acilir;
        };
    }

    void TearDown() override {
        CanvasHakkimizda::adresAcici = onceki;
        engine::SetActiveWorld(nullptr);
    }

    void Kare(int n = 1) { StepFrames(n, KARE); }

    void Bekle(double saniye) { StepUntil(saniye, KARE); }

    void Dokun(const engine::Object& obj) { QuickTapOn(obj); }

    // Enters the settings in a language, presses its about button and lets the screen open.
    CanvasHakkimizda* Ac(Diller dil) {
        // The language is set before the scene loads, so that the screen is built with it. The
        // tests also rely on SetYazilar here, because they read their expected texts from the YAZI
        // getters after Ac returns.
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
        world->LoadSceneNow(0);
        Kare();
        ayarlar = world->FindObjectOfType<CanvasAyarlar>();
        Dokun(ayarlar->btnHakkimizda->GetObject());
        // The settings screen opens the about screen only after its own delay, so the wait is read
        // from that object, with two frames of margin.
        Bekle(ayarlar->sureGecikmeHakkimizda + 2 * KARE);
        Bekle(0.5);  // the opening animation
        // Drops the sound of the settings button, so Efektler counts only what happens on the open
        // about screen.
        device.ClearHistory();
        // Null when the screen did not open, which is why callers assert on the result before
        // using it.
        return world->FindObjectOfType<CanvasHakkimizda>();
    }

    std::vector<int> Efektler() const { return ClipNumbers(); }

    // Null until Ac has run, which fills it from the freshly loaded scene.
    CanvasAyarlar* ayarlar = nullptr;
    std::function<bool(const std::string&)> onceki;
    std::vector<std::string> adresler;
    bool acilir = true;
};

class HakkimizdaDilTest : public HakkimizdaTest, public ::testing::WithParamInterface<FontBeklentisi> {};

}  // namespace

TEST_P(HakkimizdaDilTest, TextsAndFontsFollowTheLanguage) {
    const FontBeklentisi& b = GetParam();
    CanvasHakkimizda* h = Ac(b.dil);
    ASSERT_NE(h, nullptr);

    struct Grup {
        std::vector<std::pair<engine::Label*, std::string>> etiketler;
        Fontlar font;
        int boyut;
    };
    std::vector<std::pair<engine::Label*, std::string>> biyografi;
    using Erisici = std::string (*)();
    // The getters stand in line order, so satirlar[i] belongs to txt[i]. There are twelve, and
    // BIYOGRAFI_SATIRI must not exceed that or the loop reads past the array.
    const Erisici satirlar[] = {YAZI::Text1Artist, YAZI::Text2Artist, YAZI::Text3Artist,  YAZI::Text4Artist,
                                YAZI::Text5Artist, YAZI::Text6Artist, YAZI::Text7Artist,  YAZI::Text8Artist,
                                YAZI::Text9Artist, YAZI::Text10Artist, YAZI::Text11Artist, YAZI::Text12Artist};
    for (int i = 0; i < CanvasHakkimizda::BIYOGRAFI_SATIRI; ++i) biyografi.emplace_back(h->txt[i], satirlar[i]());
    // Each group pairs labels with one font and size from the row. For jp, the biography expects
    // jp2 while the header and developer groups expect jp1.
    const Grup gruplar[] = {
        {{{h->txtHeader, YAZI::HAKKIMIZDA()},
          {h->txtHeaderArtist, YAZI::HeaderArtist()},
          {h->txtName, YAZI::Marvessa()},
          {h->txtSurname, YAZI::Tolbrenko()}},
         b.baslik, b.baslikBoyutu},
        {biyografi, b.biyografi, b.biyografiBoyutu},
        {{{h->txtHeaderDev, YAZI::DEVELOPER()},
          {h->txtDev, YAZI::DORVANHALVIK()},
          {h->txtDevname, YAZI::MarvessaArtGameZentoSoftxx()},
          {h->txtGizlilik, YAZI::GizlilikPolitikasi()}},
         b.gelistirici, b.gelistiriciBoyutu},
    };
    for (const Grup& grup : gruplar) {
        const engine::Font* font = GetFont::Hangi(grup.font);
        ASSERT_NE(font, nullptr);
        for (const auto& [label, metin] : grup.etiketler) {
            EXPECT_EQ(label->text, Gorunen(b.dil, metin)) << b.ad << " " << label->GetObject().Name();
            // Compares pointers, so the label must hold the very font object that GetFont::Hangi
            // returns.
            EXPECT_EQ(label->font, font) << b.ad << " " << label->GetObject().Name();
            EXPECT_EQ(label->fontSize, grup.boyut) << b.ad << " " << label->GetObject().Name();
        }
    }
    // The comparisons above would also pass if a getter and its label were both empty, so this
    // shows that texts were really loaded.
    EXPECT_FALSE(h->txtHeader->text.empty());

    // The addresses and the brand are the same in every language, in the template's font.
    const engine::Font* sablonFontu = GetFont::Hangi(Fontlar::eng);
    const std::pair<engine::Label*, const char*> sabitler[] = {{h->txtDevMail, "dorvan.halvik@zento-software.example"},
                                                               {h->txtSoft, "ZENTO-SOFTWARE"},
                                                               {h->txtSite, "www.zento-software.example"},
                                                               {h->txtSiteMail, "info@zento-software.example"}};
    for (const auto& [label, metin] : sabitler) {
        EXPECT_EQ(label->text, metin) << b.ad;
        EXPECT_EQ(label->font, sablonFontu) << b.ad;
        EXPECT_EQ(label->fontSize, 25) << b.ad;
    }
}

// The generator names each case by its language code, so a failure reads as ".../jp" and not as an
// index. The codes must stay unique and free of punctuation, as GoogleTest requires of test names.
INSTANTIATE_TEST_SUITE_P(Diller, HakkimizdaDilTest, ::testing::ValuesIn(FONT_BEKLENTILERI),
                         [](const ::testing::TestParamInfo<FontBeklentisi>& info) { return std::string(info.param.ad); });

TEST_F(HakkimizdaTest, TheArabicBiographyFillsLinesTwoToEleven) {
    CanvasHakkimizda* h = Ac(Diller::arp);
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < CanvasHakkimizda::BIYOGRAFI_SATIRI; ++i) {
        const bool bos = i == 0 || i == 11;
        EXPECT_EQ(h->txt[i]->text.empty(), bos) << "txt" << i + 1;
    }
}

TEST_F(HakkimizdaTest, PageButtonsSwitchThePages) {
    CanvasHakkimizda* h = Ac(Diller::en);
    ASSERT_NE(h, nullptr);
    engine::Object* artist = h->GetObject().FindChild("SayfaArtist");
    engine::Object* dev = h->GetObject().FindChild("SayfaDev");
    ASSERT_NE(artist, nullptr);
    ASSERT_NE(dev, nullptr);
    EXPECT_FLOAT_EQ(artist->localPosition.x, 0.0f) << "the screen opens on the artist page";

    Dokun(h->btnOyun->GetObject());
    // The flags are checked straight after the tap, before the slide has run; the positions are
    // checked only after half a second.
    EXPECT_TRUE(h->animator->GetBool(CanvasHakkimizda::GECIS_TO_DEV));
    EXPECT_FALSE(h->animator->GetBool(CanvasHakkimizda::GECIS_TO_ARTIST));
    Bekle(0.5);
    EXPECT_FLOAT_EQ(dev->localPosition.x, 0.0f);
    // The artist page leaves to the left by at least nine tenths of the canvas width; on a canvas
    // 1000 wide, x would be -900 or less. On the way back, the developer page leaves to the right
    // by the same measure.
    EXPECT_LE(artist->localPosition.x, -engine::DEFAULT_CANVAS_SIZE.x * 0.9f);

    // The second tap asks for the page already chosen. It must leave the flags as they are, yet it
    // still plays its sound, hence three 7s below: one for btnOyun and two for btnPalet.
    Dokun(h->btnPalet->GetObject());
    Dokun(h->btnPalet->GetObject());
    EXPECT_TRUE(h->animator->GetBool(CanvasHakkimizda::GECIS_TO_ARTIST));
    EXPECT_FALSE(h->animator->GetBool(CanvasHakkimizda::GECIS_TO_DEV));
    Bekle(0.5);
    EXPECT_FLOAT_EQ(artist->localPosition.x, 0.0f);
    EXPECT_GE(dev->localPosition.x, engine::DEFAULT_CANVAS_SIZE.x * 0.9f);
    EXPECT_EQ(Efektler(), (std::vector<int>{7, 7, 7}));
}

TEST_F(HakkimizdaTest, TheLinksOpenTheShownAddresses) {
    CanvasHakkimizda* h = Ac(Diller::tr);
    ASSERT_NE(h, nullptr);
    // While the artist page shows, the links sit outside the clipped frame and take no tap.
    Dokun(h->btnTxtSite->GetObject());
    EXPECT_TRUE(adresler.empty());

    Dokun(h->btnOyun->GetObject());
    Bekle(0.5);
    Dokun(h->btnTxtMailDorvan->GetObject());
    Dokun(h->btnTxtSite->GetObject());
    Dokun(h->btnTxtGizlilik->GetObject());
    // Fatal, because the lines below index the list.
    ASSERT_EQ(adresler.size(), 3u);
    // The expected addresses are built from the labels' own text, so a link that differs from what
    // is shown fails.
    EXPECT_EQ(adresler[0], "mailto:" + h->txtDevMail->text);
    EXPECT_EQ(adresler[1], "https://" + h->txtSite->text);
    EXPECT_EQ(adresler[2], "https://" + h->txtSite->text + "/privacy.html");
    // The single 7 comes from the tap on btnOyun.
    EXPECT_EQ(Efektler(), std::vector<int>{7}) << "links make no sound";
}

TEST_F(HakkimizdaTest, AnAddressTheSystemCannotOpenIsLogged) {
    CanvasHakkimizda* h = Ac(Diller::en);
    ASSERT_NE(h, nullptr);
    acilir = false;
    engine::LogCapture log;
    // Called directly, because the screen is still on the artist page, where a tap would not reach
    // the link.
    h->HandleTxtSite();
    EXPECT_TRUE(log.Contains("could not open https://www.zento-software.example")) << "one clear line";
}

TEST_F(HakkimizdaTest, CloseFadesOutAndLeavesTheSettingsAsTheyWere) {
    CanvasHakkimizda* h = Ac(Diller::en);
    ASSERT_NE(h, nullptr);
    const engine::Object* kok = &h->GetObject();
    EXPECT_EQ(kok->WorldPosition(), ayarlar->GetObject().WorldPosition());

    // The screen covers the settings: the main-menu button under it takes no tap.
    Dokun(ayarlar->btnAnaMenu->GetObject());
    // Waits past the delay of the main-menu button, so a tap that had got through would have
    // changed the scene by now.
    Bekle(ayarlar->sureGecikmeAnamenu + 0.1);
    EXPECT_EQ(world->ActiveSceneName(), "Ayarlar");
    EXPECT_TRUE(Efektler().empty());

    // Raises GECIS_TO_ARTIST, so the check after the close shows that closing lowers it again. The
    // sound of this tap is then cleared from the history.
    Dokun(h->btnPalet->GetObject());
    device.ClearHistory();
    Dokun(h->btnCikis->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{6});
    EXPECT_TRUE(h->animator->GetBool(CanvasHakkimizda::CIKIS));
    EXPECT_FALSE(h->animator->GetBool(CanvasHakkimizda::GECIS_TO_ARTIST));
    EXPECT_FALSE(h->animator->GetBool(CanvasHakkimizda::GECIS_TO_DEV));
    // Brackets the moment of removal: three frames before SURE_CIKIS the screen still exists, and
    // four frames later, one past it, it is gone. From then on h and kok must not be used.
    Bekle(CanvasHakkimizda::SURE_CIKIS - 3 * KARE);
    ASSERT_NE(world->FindObjectOfType<CanvasHakkimizda>(), nullptr);
    Bekle(4 * KARE);
    EXPECT_EQ(world->FindObjectOfType<CanvasHakkimizda>(), nullptr);

    // The same pointer means the settings were kept and not rebuilt, so ayarlar is still valid for
    // the tap below.
    EXPECT_EQ(world->FindObjectOfType<CanvasAyarlar>(), ayarlar);
    // The button of the current language is disabled while another stays enabled, so the settings
    // still reflect English.
    EXPECT_FALSE(ayarlar->btnEng->IsInteractable());
    EXPECT_TRUE(ayarlar->btnTr->IsInteractable());
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::en);
    // And the settings answer taps again.
    Dokun(ayarlar->btnAnaMenu->GetObject());
    // The history was not cleared after the close, so its 6 comes first and the main-menu button
    // adds the 1.
    EXPECT_EQ(Efektler(), (std::vector<int>{6, 1}));
}
