// The intro: first-launch language choice from the device, the chooser flag, the main menu after 2.5 s.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/kayit.h"
#include "engine/store.h"
#include "engine/system.h"
#include "engine/world.h"
#include "shell/intro_gecis.h"
#include "shell/scene_list.h"
#include "shell/yazi.h"
#include "support/scene_fixture.h"

namespace {

const char* g_device = "ru_RU";
std::string Device() { return g_device; }

class IntroTest : public ::testing::Test, public scenetest::SceneWorld {
protected:
    IntroTest() : SceneWorld(std::filesystem::temp_directory_path()) {
        engine::SetDeviceLanguageProvider(&Device);
        SceneBuilders builders;
        builders.intro = BuildIntroScene;
        RegisterSceneList(*world, builders);
    }
    ~IntroTest() override { engine::SetDeviceLanguageProvider(nullptr); }
    // Runs the intro scene from its start for the given seconds at 60 fps.
    void Launch(double seconds) {
        world->LoadSceneNow(0);
        StepFor(seconds, 1.0 / 60.0);
    }
};

TEST_F(IntroTest, FreshInstallTakesTheDeviceLanguageAndOpensTheMenuAfterTwoAndAHalfSeconds) {
    g_device = "ru_RU";
    Launch(2.45);
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::ru);
    EXPECT_EQ(YAZI::Loading(), "Загрузка...");
    EXPECT_EQ(world->ActiveSceneName(), "Intro");
    for (int i = 0; i < 5; ++i) world->Step(1.0 / 60.0);
    EXPECT_EQ(world->ActiveSceneName(), "Ana");
}

TEST_F(IntroTest, DeviceLanguagesMapInTheirOrderAndAnythingElseIsEnglish) {
    const std::pair<const char*, Diller> cases[] = {
        {"tr_TR.UTF-8", Diller::tr}, {"id", Diller::ind}, {"ja_JP", Diller::jp}, {"uk_UA", Diller::ua},
        {"ru", Diller::ru},          {"ar_EG", Diller::arp}, {"fr_FR", Diller::en}, {"de", Diller::en},
        {"zh_CN", Diller::en},       {"", Diller::en},
    };
    for (const auto& [code, dil] : cases) EXPECT_EQ(IntroGecis::DilFromDevice(code), dil) << code;
}

TEST_F(IntroTest, LaterLaunchesKeepTheChosenLanguageAndAnEraseStartsOver) {
    g_device = "ja_JP";
    Launch(0.1);
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::jp);
    // The player picks Turkish in the settings; the device still says Japanese.
    KayitOyun::SetHangiDil(Diller::tr);
    YAZI::SetYazilar(Diller::tr);
    Launch(0.1);
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::tr);
    EXPECT_EQ(YAZI::Loading(), "Yükleniyor...");
    // Erasing everything makes the next intro a first launch again.
    store->DeleteAll();
    Launch(0.1);
    EXPECT_EQ(KayitOyun::GetHangiDil(), Diller::jp);
}

TEST_F(IntroTest, TheChooserFlagIsClearedOnEveryPass) {
    KayitUI::SetKategoriAcikMi(true);
    Launch(0.1);
    EXPECT_FALSE(KayitUI::GetKategoriAcikMi());
}

}  // namespace
