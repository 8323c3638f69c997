// Each player action of the shell reaches the save whole: the first launch, a language change, an
// erase and a setting, each run in a child process killed before every write it makes; and a text
// table cut short is written again at start.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/kayit.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shell/ayarlar.h"
#include "shell/intro_gecis.h"
#include "shell/uyari_sil.h"
#include "shell/yazi.h"
#include "support/kill_harness.h"
#include "support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int INTRO = 0;
constexpr int ANA = 1;
constexpr int AYARLAR = 2;

scenetest::TempResourceRoot KaynakKoku() {
    scenetest::TempResourceRoot root("kayit-butunlugu");
    root.LinkBuildFonts();
    root.EffectClips(0.2);
    return root;
}

std::string Rusca() { return "ru_RU.UTF-8"; }

class ActionSaveTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    ActionSaveTest() : SceneWorld(KaynakKoku()) {}

    void SetUp() override {
        engine::SetActiveWorld(world.get());
        engine::SetDeviceLanguageProvider(&Rusca);
        RegisterSettingsTemplates(resources);
        world->RegisterScene(ANA, "Ana", [](engine::World& w) { w.CreateObject("AnaMenu"); });
        world->RegisterScene(AYARLAR, "Ayarlar", BuildSettingsScene);
    }
    void TearDown() override {
        engine::SetDeviceLanguageProvider(nullptr);
        engine::SetActiveWorld(nullptr);
    }

    fs::path Dir(const char* what) const {
        return fs::temp_directory_path() / ("marvessa-actions-" + std::to_string(::getpid()) + "-" + what);
    }
    // The settings screen over a save that went through a first launch in English.
    void Ayarlarda() {
        KayitOyun::IsIlkAcilis();
        KayitOyun::SetHangiDil(Diller::en);
        YAZI::SetYazilar(Diller::en);
        KayitAyarlar::SetSesDerecesi(0.5f);
        world->LoadSceneNow(AYARLAR);
        StepFrames(2);
    }
    engine::Object& Nesne(const std::string& ad) {
        engine::Object* o = world->FindObject(ad);
        if (o == nullptr) {
            ADD_FAILURE() << "no object " << ad;
            std::abort();
        }
        return *o;
    }
};

TEST_F(ActionSaveTest, TheFirstLaunchIsSavedWhole) {
    world->RegisterScene(INTRO, "Intro", BuildIntroScene);
    const auto launch = [this] {
        world->LoadSceneNow(INTRO);
        StepFrames(1);
    };
    const killtest::Runs runs = killtest::KillAtEveryWrite(Dir("first"), [](engine::Store&) {}, launch);
    killtest::ExpectWhole(runs, "the first launch");
    EXPECT_NE(runs.after.find("hangi dil = text ru"), std::string::npos);
    for (const auto& [key, text] : YAZI::Yazilar(Diller::ru)) {
        EXPECT_NE(runs.after.find(key + " = text " + text + "\n"), std::string::npos) << key;
    }
}

TEST_F(ActionSaveTest, ALanguageChangeIsSavedWhole) {
    const auto prepare = [this](engine::Store&) { Ayarlarda(); };
    const auto change = [this] { QuickTapOn(Nesne("btnRu")); };
    const killtest::Runs runs = killtest::KillAtEveryWrite(Dir("language"), prepare, change);
    killtest::ExpectWhole(runs, "a language change");
    EXPECT_NE(runs.after.find("hangi dil = text ru"), std::string::npos);
}

TEST_F(ActionSaveTest, AnEraseIsSavedWhole) {
    // The intro that follows an erase is a first launch of its own: here it is left out.
    world->RegisterScene(INTRO, "Intro", [](engine::World& w) { w.CreateObject("Intro"); });
    const auto prepare = [this](engine::Store& store) {
        Ayarlarda();
        store.SetInt("KacinciBolum-KOLAYHAYVAN", 7);
        store.SetString("Koleksiyon-HAYVANKOLAY4", "buluntu");
        QuickTapOn(Nesne("btnSil"));
        StepFor(0.5);
    };
    const auto erase = [this] {
        QuickTapOn(Nesne("btnOnay"));
        StepFor(0.7);
    };
    const killtest::Runs runs = killtest::KillAtEveryWrite(Dir("erase"), prepare, erase);
    killtest::ExpectWhole(runs, "an erase");
    EXPECT_EQ(runs.after, "");
}

TEST_F(ActionSaveTest, ASettingIsSavedWhole) {
    const auto prepare = [this](engine::Store&) { Ayarlarda(); };
    const auto setting = [this] {
        auto* ses = Nesne("sldSes").GetComponent<engine::Slider>();
        const engine::Rect r = world->CanvasRect(ses->GetObject());
        TapAt({r.x + r.w * 0.9f, r.y + r.h * 0.5f});
    };
    const killtest::Runs runs = killtest::KillAtEveryWrite(Dir("setting"), prepare, setting);
    killtest::ExpectWhole(runs, "a setting");
}

TEST_F(ActionSaveTest, ATextTableCutShortIsWrittenAgainAtStart) {
    // A first launch killed half-way by an older game: the flag and the language, some texts.
    KayitOyun::IsIlkAcilis();
    KayitOyun::SetHangiDil(Diller::tr);
    const auto turkce = YAZI::Yazilar(Diller::tr);
    const auto ingilizce = YAZI::Yazilar(Diller::en);
    for (size_t i = 0; i < 20; ++i) store->SetString(turkce[i].first, turkce[i].second);
    for (size_t i = 20; i < 30; ++i) store->SetString(ingilizce[i].first, ingilizce[i].second);
    EXPECT_TRUE(YAZI::EksikseYenidenYaz());
    for (const auto& [key, text] : turkce) EXPECT_EQ(store->GetString(key), text) << key;
    EXPECT_FALSE(YAZI::EksikseYenidenYaz()) << "a whole table is left alone";

    // Killed at every write of the rebuild: all the texts or none of the rebuilt ones.
    const auto prepare = [&](engine::Store& s) {
        KayitOyun::IsIlkAcilis();
        KayitOyun::SetHangiDil(Diller::tr);
        for (size_t i = 0; i < 20; ++i) s.SetString(turkce[i].first, turkce[i].second);
    };
    killtest::ExpectWhole(killtest::KillAtEveryWrite(Dir("rebuild"), prepare, [] { YAZI::EksikseYenidenYaz(); }),
                          "the rebuild of the texts");
}

TEST_F(ActionSaveTest, AFreshSaveShowsTextsWithoutTheIntro) {
    EXPECT_TRUE(YAZI::EksikseYenidenYaz());
    EXPECT_EQ(YAZI::KOLAY(), "EASY");
    EXPECT_TRUE(KayitOyun::IsIlkAcilis()) << "the intro still makes the first launch";
}

}  // namespace
