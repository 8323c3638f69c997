// The settings screen and its erase dialog, driven through stepped frames and injected touches on
// an in-memory store and the silent audio device (whose history shows which effects sounded).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/enums.h"
#include "core/kayit.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/shaper.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/ayarlar.h"
#include "shell/hakkimizda.h"
#include "shell/intro_gecis.h"
#include "shell/ses_kutusu.h"
#include "shell/uyari_sil.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace {

// One frame of stepped time. Waits and tolerances below are counted in it, so three frames make
// 0.05 s.
constexpr double KARE = 1.0 / 60.0;
// Length given to the effect clips. A test that needs the player silent again has to wait longer
// than this, as the sound slider test does with 0.05 s to spare.
constexpr double EFEKT_SURESI = 0.4;
// These three are the indices under which SetUp registers the scenes, and the values that
// LoadSceneNow and ActiveSceneIndex are used with.
constexpr int INTRO = 0;
constexpr int ANA = 1;
constexpr int AYARLAR = 2;

// A resource root of its own: the build's fonts, and the nine effect clips.
scenetest::TempResourceRoot KaynakKoku() {
    scenetest::TempResourceRoot root("ayarlar");
    root.LinkBuildFonts();
    root.EffectClips(EFEKT_SURESI);
    return root;
}

// Plays the device's language setting once installed with SetDeviceLanguageProvider. The erase
// test stores Turkish, so finding Japanese afterwards can only come from here.
std::string Japonca() { return "ja_JP.UTF-8"; }

// The text SetYazilar writes under a key for a language.
std::string Metin(Diller dil, const std::string& anahtar) {
    // Takes the first entry whose key matches, straight from the language's table and not from the
    // texts currently set, so expectations do not depend on SetYazilar having run.
    for (const auto& [key, text] : YAZI::Yazilar(dil)) {
        if (key == anahtar) return text;
    }
    // Non-fatal on purpose: googletest's fatal assertions need a void function, and this one
    // returns text. The empty result lets the caller's comparison run on.
    ADD_FAILURE() << "no text key " << anahtar;
    return {};
}

// What a label shows for a text in a language: shaped in Arabic, as it is otherwise.
std::string Gorunen(Diller dil, const std::string& metin) {
    return dil == Diller::arp ? engine::ShapeArabic(metin) : metin;
}

// One row per language: the name of its button's object, the code stored under HANGI_DIL and the
// font its labels use. Fonts may be shared, as by en and ind or by ua and ru, so a font alone does
// not tell the language.
struct DilDurumu {
    Diller dil;
    const char* buton;
    const char* kod;
    Fontlar font;
};

// The order matters in one place: LeavingArabicUndoesTheShaping takes index 1 as the English row.
const DilDurumu DIL_DURUMLARI[] = {
    {Diller::tr, "btnTr", "tr", Fontlar::tr},      {Diller::en, "btnEng", "en", Fontlar::eng},
    {Diller::jp, "btnJp", "jp", Fontlar::jp1},     {Diller::arp, "btnArb", "arp", Fontlar::arab1},
    {Diller::ua, "btnUkr", "ua", Fontlar::ru},     {Diller::ru, "btnRu", "ru", Fontlar::ru},
    {Diller::ind, "btnInd", "ind", Fontlar::eng},
};

// googletest finds this by argument-dependent lookup and prints the short code in failure messages
// instead of the raw bytes of the row.
void PrintTo(const DilDurumu& d, std::ostream* os) { *os << d.kod; }

// Tests enter the screen through Gir, act on it by taps, drags or direct calls, then compare
// labels, store entries and the device's history. Nothing moves on by itself: delays, removals and
// scene changes need stepped frames.
class AyarlarTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    AyarlarTest() : SceneWorld(KaynakKoku()) {}

    void SetUp() override {
        // Checked first because a fatal failure in SetUp makes googletest skip the test body, so
        // missing fonts give one clear message instead of many failed label checks.
        ASSERT_NE(resources.LoadFont("_Fonts/eng"), nullptr) << "fonts missing under " << MARVESSA_RESOURCE_ROOT;
        engine::SetActiveWorld(world.get());
        RegisterSettingsTemplates(resources);
        world->RegisterScene(INTRO, "Intro", BuildIntroScene);
        // A single named object is enough here, since the tests only check that this scene becomes
        // the active one.
        world->RegisterScene(ANA, "Ana", [](engine::World& w) { w.CreateObject("AnaMenu"); });
        world->RegisterScene(AYARLAR, "Ayarlar", BuildSettingsScene);
    }

    void TearDown() override {
        // Both settings outlive a test. Clearing them here, before the fixture and its world are
        // destroyed, keeps the next test from seeing the Japanese provider or a pointer to a dead
        // world.
        engine::SetDeviceLanguageProvider(nullptr);
        engine::SetActiveWorld(nullptr);
    }

    // Enters the settings with the language and its texts stored, as the intro leaves them.
    CanvasAyarlar* Gir(Diller dil) {
        // The language and its texts have to be in place before the load, because the screen marks
        // its button and fills its labels from them on entry. Each call loads the scene anew, so
        // tests take the returned pointer again after calling it.
        KayitOyun::SetHangiDil(dil);
        YAZI::SetYazilar(dil);
        world->LoadSceneNow(AYARLAR);
        Kare();
        return world->FindObjectOfType<CanvasAyarlar>();
    }

    void Kare(int n = 1) { StepFrames(n, KARE); }

    void Bekle(double saniye) { StepUntil(saniye, KARE); }

    // A tap on the middle of an object, through the world's hit-testing.
    void Dokun(const engine::Object& obj) { QuickTapOn(obj); }

    // A finger put on a slider at a share of its width, then moved to another share.
    void Surukle(const engine::Slider& slider, float bas, float son) {
        // The shares are measured on this rectangle, taken once before the press. A share above 1
        // puts the finger to the right of the slider: 1.3 is 30% of its width past the end.
        const engine::Rect r = world->CanvasRect(slider.GetObject());
        const float y = r.y + r.h * 0.5f;
        world->GetInput().PushDown(2, {r.x + r.w * bas, y});
        // Press, move and release each get a frame of their own, so the slider sees three separate
        // touch states.
        Kare();
        world->GetInput().PushMove(2, {r.x + r.w * son, y});
        Kare();
        world->GetInput().PushUp(2, {r.x + r.w * son, y});
        Kare();
    }

    // Effect numbers that sounded, in order.
    std::vector<int> Efektler() const { return ClipNumbers(); }

    // Looks the player up on every call, so after another Gir it gives the new visit's player.
    engine::AudioSource* Cikis() const { return world->FindObjectOfType<SesKutusu>()->GetAudioSource(); }

    engine::Button* Buton(CanvasAyarlar* a, const std::string& ad) const {
        for (engine::Button* b : {a->btnTr, a->btnEng, a->btnJp, a->btnArb, a->btnUkr, a->btnRu, a->btnInd}) {
            if (b->GetObject().Name() == ad) return b;
        }
        ADD_FAILURE() << "no language button " << ad;
        return nullptr;
    }

    // Every stored entry, to compare whole stores.
    std::vector<std::tuple<std::string, int, int32_t, float, std::string>> Kayitlar() const {
        // A vector compares element by element, so two snapshots are equal only if the entries
        // also come in the same order.
        std::vector<std::tuple<std::string, int, int32_t, float, std::string>> out;
        for (const auto& e : store->Entries()) {
            out.emplace_back(e.key, static_cast<int>(e.kind), e.intValue, e.floatValue, e.textValue);
        }
        return out;
    }

    // The eight labels hold the language's texts, and all ten its font at 40.
    void EtiketlerDilde(CanvasAyarlar* a, const DilDurumu& d) {
        // The keys are Turkish whatever the language; Metin turns each into that language's text.
        const std::pair<engine::Label*, const char*> etiketler[] = {
            {a->txtHeaderAyarlar, "AYARLAR"},
            {a->txtHeaderSes, "Ses"},
            {a->txtHeaderMuzik, "Müzik"},
            {a->txtHeaderDil, "Dil"},
            {a->txtHeaderButunAyarlariSil, "Butun ayarlar ve rekorlari sil"},
            {a->txtButtonSil, "Sil"},
            {a->txtButtonHakkimizda, "HAKKIMIZDA"},
            {a->txtButtonAnaMenu, "ANA MENU"},
        };
        const engine::Font* font = GetFont::Hangi(d.font);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_NE(font, nullptr);
        for (const auto& [label, anahtar] : etiketler) {
            EXPECT_EQ(label->text, Gorunen(d.dil, Metin(d.dil, anahtar))) << d.kod << " " << anahtar;
            EXPECT_EQ(label->font, font) << d.kod << " " << anahtar;
            EXPECT_EQ(label->fontSize, 40) << d.kod << " " << anahtar;
        }
        // The two percentage labels have no text key. Their numbers depend on the level and the
        // format, so the tests check those themselves.
        for (engine::Label* derece : {a->txtSesDerece, a->txtMuzikDerece}) {
            EXPECT_EQ(derece->font, font) << d.kod;
            EXPECT_EQ(derece->fontSize, 40) << d.kod;
        }
    }

    // Exactly the named language button cannot be pressed, and only it wears the gold ring.
    void YalnizcaSecili(CanvasAyarlar* a, const std::string& ad) {
        // Steps one frame before looking, so calling this also moves the world's time on.
        world->Step(scenetest::FRAME);
        for (engine::Button* b : {a->btnTr, a->btnEng, a->btnJp, a->btnArb, a->btnUkr, a->btnRu, a->btnInd}) {
            EXPECT_EQ(b->IsInteractable(), b->GetObject().Name() != ad) << b->GetObject().Name();
            // Every button needs a ring child, active or not; the chosen one differs only in the
            // ring being switched on.
            const engine::Object* halka = b->GetObject().FindChild("SeciliHalka");
            ASSERT_NE(halka, nullptr) << b->GetObject().Name();
            EXPECT_EQ(halka->ActiveSelf(), b->GetObject().Name() == ad) << b->GetObject().Name();
        }
    }
};

class AyarlarDilTest : public AyarlarTest, public ::testing::WithParamInterface<DilDurumu> {};

}  // namespace

TEST_P(AyarlarDilTest, EnteringMarksTheStoredLanguageSilently) {
    const DilDurumu& d = GetParam();
    CanvasAyarlar* a = Gir(d.dil);
    ASSERT_NE(a, nullptr);
    // The sliders take their stored values during entry, and that must not sound effect 2 the way
    // a later SetValue does.
    EXPECT_TRUE(device.History().empty()) << "entering plays no sound";
    EXPECT_EQ(store->GetString(KayitOyun::HANGI_DIL), d.kod);
    YalnizcaSecili(a, d.buton);
    EtiketlerDilde(a, d);
    // Entering shows the general format, in the language's own digits.
    const bool arapca = d.dil == Diller::arp;
    // The store held no levels, so the defaults show: 1.0 gives 100 and 0.8 gives 80. Arabic uses
    // its own digits, here one, zero, zero.
    EXPECT_EQ(a->txtSesDerece->text, arapca ? "\u0661\u0660\u0660" : "100");
    EXPECT_EQ(a->txtMuzikDerece->text, arapca ? "\u0668\u0660" : "80");
    engine::Object* yuzde = a->txtSesDerece->GetObject().Parent()->FindChild("Yuzde");
    ASSERT_NE(yuzde, nullptr);
    EXPECT_EQ(yuzde->GetComponent<engine::Label>()->text, arapca ? "\u066A" : "%");
}

// The decimal separator of each language, after a language button rewrote the screen.
const char* KesirliYuzde(Diller dil) {
    // All of these write the level 0.456 in the general format. Only the separator differs, except
    // in Arabic, where the digits change too; English and Japanese fall to the default with a
    // point.
    switch (dil) {
        case Diller::arp: return "\u0664\u0665\u066B\u0666";
        case Diller::tr:
        case Diller::ua:
        case Diller::ru:
        case Diller::ind: return "45,6";
        default: return "45.6";
    }
}

TEST_P(AyarlarDilTest, ALanguageButtonStoresTheLanguageAndRewritesTheScreen) {
    const DilDurumu& d = GetParam();
    // The starting language must differ from the one under test, because the button of the current
    // language cannot be pressed. Turkish starts from English, the others from Turkish.
    const Diller onceki = d.dil == Diller::tr ? Diller::en : Diller::tr;
    // Stored before entry, when the level is read. Its fraction, 45.6 percent, is what makes the
    // separator visible; the default 80 would not show one.
    KayitAyarlar::SetSesDerecesi(0.456f);
    CanvasAyarlar* a = Gir(onceki);

    Dokun(Buton(a, d.buton)->GetObject());

    EXPECT_EQ(Efektler(), std::vector<int>{2});
    EXPECT_EQ(store->GetString(KayitOyun::HANGI_DIL), d.kod);
    EXPECT_EQ(YAZI::AYARLAR(), Metin(d.dil, "AYARLAR"));
    EXPECT_EQ(YAZI::Loading(), Metin(d.dil, "Loading"));
    YalnizcaSecili(a, d.buton);
    EtiketlerDilde(a, d);
    EXPECT_EQ(a->txtSesDerece->text, KesirliYuzde(d.dil));
    EXPECT_EQ(a->txtMuzikDerece->text, d.dil == Diller::arp ? "\u0668\u0660" : "80");
}

// The language codes become the test name suffixes, so they must stay unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Diller, AyarlarDilTest, ::testing::ValuesIn(DIL_DURUMLARI),
                         [](const ::testing::TestParamInfo<DilDurumu>& info) { return std::string(info.param.kod); });

TEST_F(AyarlarTest, TheArabicCaptionIsShapedOnceOnEveryVisit) {
    const std::string arapca = "العربية";
    const engine::ArabicShapeOptions harekesiz{.keepVowelMarks = false, .combineVowelMarks = true, .arabicIndicDigits = true};
    // In reading order (the drawing joins the letters); a second pass would change nothing either.
    const std::string beklenen = engine::ShapeArabic(arapca, harekesiz);
    // The word carries no vowel marks and no digits, so these options leave it as it was.
    ASSERT_EQ(beklenen, arapca);
    for (int ziyaret = 0; ziyaret < 2; ++ziyaret) {
        CanvasAyarlar* a = Gir(Diller::en);
        const engine::Label* yazi = a->btnArb->GetObject().GetComponentInChildren<engine::Label>();
        ASSERT_NE(yazi, nullptr);
        EXPECT_EQ(yazi->text, beklenen) << "visit " << ziyaret;
    }
}

TEST_F(AyarlarTest, LeavingArabicUndoesTheShaping) {
    CanvasAyarlar* a = Gir(Diller::arp);
    Dokun(a->btnEng->GetObject());
    // The English row of the table.
    EtiketlerDilde(a, DIL_DURUMLARI[1]);
    EXPECT_EQ(a->txtHeaderAyarlar->text, "SETTINGS");
}

TEST_F(AyarlarTest, StoredLevelsAreShownOnEntry) {
    struct Durum {
        bool sesVar;
        float ses;
        bool muzikVar;
        float muzik;
        const char* sesYazisi;
        const char* muzikYazisi;
    };
    // A false flag leaves that level out of the store, so the default is expected. The third row
    // stores a real 0, which must show as 0 and not be taken for a missing level.
    const Durum durumlar[] = {
        {false, 0.0f, false, 0.0f, "100", "80"},
        {true, 0.456f, false, 0.0f, "45.6", "80"},
        {true, 0.0f, true, 0.25f, "0", "25"},
        {true, 1.0f, true, 0.125f, "100", "12.5"},
    };
    for (const Durum& d : durumlar) {
        // Entering writes the defaults back, so without this a row would find the levels left by
        // the row before it.
        store->DeleteAll();
        if (d.sesVar) KayitAyarlar::SetSesDerecesi(d.ses);
        if (d.muzikVar) KayitAyarlar::SetMuziksDerecesi(d.muzik);
        CanvasAyarlar* a = Gir(Diller::en);
        const float ses = d.sesVar ? d.ses : 1.0f;
        const float muzik = d.muzikVar ? d.muzik : 0.8f;
        EXPECT_FLOAT_EQ(a->sldSes->Value(), ses);
        EXPECT_FLOAT_EQ(a->sldMuzik->Value(), muzik);
        EXPECT_EQ(a->txtSesDerece->text, d.sesYazisi);
        EXPECT_EQ(a->txtMuzikDerece->text, d.muzikYazisi);
        // Reading the levels stores their defaults.
        EXPECT_FLOAT_EQ(store->GetFloat(KayitAyarlar::SES_DERECESI), ses);
        EXPECT_FLOAT_EQ(store->GetFloat(KayitAyarlar::MUZIK_DERECESI), muzik);
        // The history is not cleared between rows, so this covers every visit made so far.
        EXPECT_TRUE(device.History().empty());
    }
}

TEST_F(AyarlarTest, PercentagesInBothFormats) {
    struct Durum {
        float derece;
        const char* tam;
        const char* genel;
    };
    // 0.456 is 45.6 percent: the whole-number format rounds it to 46, the general one keeps the
    // fraction. 0.125 is exact in binary, so 12.5 is a true tie, and it goes up to 13, not to the
    // even 12.
    for (const Durum& d : {Durum{0.8f, "80", "80"}, Durum{0.456f, "46", "45.6"}, Durum{1.0f, "100", "100"},
                           Durum{0.0f, "0", "0"}, Durum{0.125f, "13", "12.5"}}) {
        EXPECT_EQ(CanvasAyarlar::YuzdeTam(d.derece), d.tam) << d.derece;
        EXPECT_EQ(CanvasAyarlar::YuzdeGenel(d.derece), d.genel) << d.derece;
    }
}

TEST_F(AyarlarTest, TheSoundSliderStoresShowsAndSetsTheLiveVolume) {
    KayitAyarlar::SetSesDerecesi(0.456f);
    CanvasAyarlar* a = Gir(Diller::en);
    ASSERT_EQ(a->txtSesDerece->text, "45.6");

    a->sldSes->SetValue(0.5f);
    a->sldSes->SetValue(0.456f);  // back to where it was: now in the whole-number format
    EXPECT_EQ(a->txtSesDerece->text, "46");
    EXPECT_FLOAT_EQ(store->GetFloat(KayitAyarlar::SES_DERECESI), 0.456f);
    EXPECT_FLOAT_EQ(Cikis()->Volume(), 0.456f);
    // The first move found the player silent; the second came while that effect still sounded.
    ASSERT_EQ(Efektler(), std::vector<int>{2});
    // The history keeps the volume at which the effect started, 0.5, although the second move has
    // since set the live volume to 0.456.
    EXPECT_FLOAT_EQ(device.History()[0].volume, 0.5f);

    // Outlasts the clip, so the next move finds the player silent and sounds effect 2 again.
    Bekle(EFEKT_SURESI + 0.05);
    a->sldSes->SetValue(0.3f);
    EXPECT_EQ(Efektler(), (std::vector<int>{2, 2}));
    EXPECT_FLOAT_EQ(device.History()[1].volume, 0.3f);
    EXPECT_EQ(a->txtSesDerece->text, "30");
    EXPECT_FLOAT_EQ(KayitAyarlar::GetMuzikDerecesi(), 0.8f) << "the music level is left alone";
}

TEST_F(AyarlarTest, TheMusicSliderDrivesTheEffectPlayerUntilTheSoundSliderMoves) {
    CanvasAyarlar* a = Gir(Diller::en);
    // Stores only the music level, yet also sets the volume of the player that sounds the screen's
    // effects.
    a->sldMuzik->SetValue(0.2f);
    EXPECT_FLOAT_EQ(store->GetFloat(KayitAyarlar::MUZIK_DERECESI), 0.2f);
    EXPECT_FLOAT_EQ(store->GetFloat(KayitAyarlar::SES_DERECESI), 1.0f);
    EXPECT_EQ(a->txtMuzikDerece->text, "20");
    EXPECT_FLOAT_EQ(Cikis()->Volume(), 0.2f);
    ASSERT_EQ(Efektler(), std::vector<int>{2});
    EXPECT_FLOAT_EQ(device.History()[0].volume, 0.2f);

    // Other effects of the screen play at the music level now.
    a->btnTr->Click();
    // No frame passed since the slider's effect, so unlike a slider the language button sounds
    // even while the player is busy.
    ASSERT_EQ(Efektler(), (std::vector<int>{2, 2}));
    EXPECT_FLOAT_EQ(device.History()[1].volume, 0.2f);

    a->sldSes->SetValue(0.7f);
    EXPECT_FLOAT_EQ(Cikis()->Volume(), 0.7f);

    // The next visit's effect player starts at the stored sound level.
    Gir(Diller::en);
    EXPECT_FLOAT_EQ(Cikis()->Volume(), 0.7f);
}

TEST_F(AyarlarTest, DraggingASliderByTouchMovesItsValue) {
    CanvasAyarlar* a = Gir(Diller::en);
    Surukle(*a->sldSes, 0.5f, 0.25f);
    EXPECT_NEAR(a->sldSes->Value(), 0.25f, 0.01f);
    // The whole-number format hides the small error of the touch position that the tolerance of
    // 0.01 allows for.
    EXPECT_EQ(a->txtSesDerece->text, "25");
    EXPECT_NEAR(store->GetFloat(KayitAyarlar::SES_DERECESI), 0.25f, 0.01f);
    // Beyond the ends the value stops at the range.
    Surukle(*a->sldMuzik, 0.5f, 1.3f);
    EXPECT_FLOAT_EQ(a->sldMuzik->Value(), 1.0f);
    EXPECT_EQ(a->txtMuzikDerece->text, "100");
    // The fill and the handle follow the value.
    const engine::Object& slider = a->sldMuzik->GetObject();
    // At the value 1 the fill is as wide as the slider. The handle is placed from the slider's
    // centre, so its right end lies half a width away.
    EXPECT_FLOAT_EQ(a->sldMuzik->fill->size.x, slider.size.x);
    EXPECT_FLOAT_EQ(a->sldMuzik->handle->localPosition.x, slider.size.x * 0.5f);
}

TEST_F(AyarlarTest, EraseConfirmEmptiesTheStoreAndTheGameStartsAfresh) {
    engine::SetDeviceLanguageProvider(Japonca);
    CanvasAyarlar* a = Gir(Diller::tr);
    // Progress, a record time and a sound level join the language in the store, so finding it
    // empty later means more than one kind of entry went.
    KayitOyun::SetKacinciBolum(Zorluk::NORMAL, Kategori::CICEK, 5);
    KayitOyun::SetRekorSure(Zorluk::KOLAY, Kategori::HAYVAN, 1, 42);
    KayitOyun::IsIlkAcilis();
    KayitOyun::IsIlkAcilis2();
    a->sldSes->SetValue(0.3f);
    // Drops the slider's effect 2, so the lists below start with the dialog's own sounds.
    device.ClearHistory();

    Dokun(a->btnSil->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{3});
    std::vector<CanvasUyariKutusuSil*> dialoglar = world->FindObjectsOfType<CanvasUyariKutusuSil>();
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(dialoglar.size(), 1u);
    CanvasUyariKutusuSil* dialog = dialoglar.front();
    EXPECT_EQ(dialog->txtHeader->text, Metin(Diller::tr, "UYARI"));
    EXPECT_EQ(dialog->txtMetin->text, Metin(Diller::tr, "Butun ayarlar ve ilerleme"));
    EXPECT_EQ(dialog->txtHeader->fontSize, 25);
    EXPECT_EQ(dialog->txtMetin->font, GetFont::Hangi(Fontlar::tr));
    Kare(20);

    // The dialog covers the screen: the erase button below no longer answers.
    Dokun(a->btnSil->GetObject());
    // The tap lands where the erase button is, but hit-testing gives it to the dialog above: no
    // second dialog and no further effect 3.
    EXPECT_EQ(world->FindObjectsOfType<CanvasUyariKutusuSil>().size(), 1u);
    EXPECT_EQ(Efektler(), std::vector<int>{3});

    Dokun(dialog->btnOnay->GetObject());
    const double basildi = world->Time();
    EXPECT_EQ(Efektler(), (std::vector<int>{3, 5}));
    // Stops three frames short of the delay, when the scene and the store must both still be
    // untouched.
    Bekle(CanvasUyariKutusuSil::SURE_ONAY - 0.05);
    EXPECT_EQ(world->ActiveSceneIndex(), AYARLAR);
    EXPECT_TRUE(store->HasKey(KayitOyun::HANGI_DIL)) << "nothing goes before the wait";
    while (world->ActiveSceneIndex() != INTRO && world->Time() < basildi + 1.0) Kare();
    // The small allowance absorbs rounding from adding up sixtieths of a second. The upper bound
    // allows three frames, 0.05 s, for the erase and the scene change.
    EXPECT_GE(world->Time() - basildi, CanvasUyariKutusuSil::SURE_ONAY - 1e-6);
    EXPECT_LT(world->Time() - basildi, CanvasUyariKutusuSil::SURE_ONAY + 3 * KARE);
    ASSERT_EQ(world->ActiveSceneIndex(), INTRO);
    // Must be checked before the next frame, in which the intro stores a language again.
    EXPECT_TRUE(store->Entries().empty()) << "every key goes, the language and levels included";

    // The intro finds a fresh install: the device's language comes back, progress is gone.
    Kare();
    // Turkish was stored before the erase, so Japanese shows that the device was asked again.
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::jp);
    EXPECT_EQ(YAZI::AYARLAR(), Metin(Diller::jp, "AYARLAR"));
    EXPECT_FALSE(store->HasKey("KacinciBolum-NORMALCICEK"));
    EXPECT_FALSE(store->HasKey(KayitAyarlar::SES_DERECESI));
    EXPECT_TRUE(KayitOyun::IsIlkAcilis2()) << "the main menu shows the how-to-play dialog again";
}

TEST_F(AyarlarTest, EraseCancelClosesTheDialogAndKeepsEverything) {
    CanvasAyarlar* a = Gir(Diller::en);
    KayitOyun::SetKacinciBolum(Zorluk::ZOR, Kategori::PORTRE, 3);
    // Taken after entry, which stores the default levels itself, and before the dialog opens, so
    // any difference later comes from the dialog.
    const auto once = Kayitlar();
    Dokun(a->btnSil->GetObject());
    CanvasUyariKutusuSil* dialog = world->FindObjectOfType<CanvasUyariKutusuSil>();
    ASSERT_NE(dialog, nullptr);
    Kare(20);
    device.ClearHistory();

    Dokun(dialog->btnIptal->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{4});
    EXPECT_TRUE(dialog->animator->GetBool(CanvasUyariKutusuSil::CIKIS)) << "the closing starts at once";
    EXPECT_EQ(dialog->animator->CurrentState(), "Cikis");
    // Copied while the dialog exists. Once the wait is over the dialog is removed and its pointer
    // must not be used, so the checks below look it up in the world.
    const float sure = dialog->gecikmeSuresiIptal;
    // Two frames before the delay ends the dialog is still there; three frames later, one frame
    // past it, it must be gone.
    Bekle(sure - 2 * KARE);
    EXPECT_NE(world->FindObjectOfType<CanvasUyariKutusuSil>(), nullptr);
    Bekle(3 * KARE);
    EXPECT_EQ(world->FindObjectOfType<CanvasUyariKutusuSil>(), nullptr);
    // Leaves time for an erase or a scene change started by mistake to show before the store and
    // scene are compared.
    Bekle(1.0);

    EXPECT_EQ(Kayitlar(), once);
    EXPECT_EQ(world->ActiveSceneIndex(), AYARLAR);
    // The settings answer again: the erase button opens a new dialog.
    Dokun(a->btnSil->GetObject());
    EXPECT_NE(world->FindObjectOfType<CanvasUyariKutusuSil>(), nullptr);
}

TEST_F(AyarlarTest, AboutAndMainMenuWaitTheirDelays) {
    CanvasAyarlar* a = Gir(Diller::en);
    Dokun(a->btnHakkimizda->GetObject());
    // The effect sounds with the tap, while the about dialog appears only after its delay.
    EXPECT_EQ(Efektler(), std::vector<int>{0});
    EXPECT_EQ(world->FindObjectOfType<CanvasHakkimizda>(), nullptr);
    Bekle(a->sureGecikmeHakkimizda + KARE);
    CanvasHakkimizda* hakkimizda = world->FindObjectOfType<CanvasHakkimizda>();
    ASSERT_NE(hakkimizda, nullptr);
    // The dialog is placed where the settings canvas stands, so it covers that screen.
    EXPECT_EQ(hakkimizda->GetObject().WorldPosition(), a->GetObject().WorldPosition());
    // Taken away by hand so that it does not catch the tap meant for the main menu button; the
    // frame after it lets the removal happen.
    hakkimizda->GetObject().Remove();
    Kare();

    device.ClearHistory();
    Dokun(a->btnAnaMenu->GetObject());
    EXPECT_EQ(Efektler(), std::vector<int>{1});
    // Again two frames short of the delay and then one past it, which pins the scene change to a
    // window of three frames.
    Bekle(a->sureGecikmeAnamenu - 2 * KARE);
    EXPECT_EQ(world->ActiveSceneIndex(), AYARLAR);
    Bekle(3 * KARE);
    EXPECT_EQ(world->ActiveSceneName(), "Ana");
}
