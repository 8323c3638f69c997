// Screens where nothing moves draw nothing: every scene of the game, once settled, is stepped for a
// second of frames and the frames the renderer is asked to draw are counted (a backend draws only
// when the world says something changed). A changed label or a moved object must still draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "exhibition/sergi_sahnesi.h"
#include "game/level_table.h"
#include "game/play_scene.h"
#include "levels/level_scenes.h"
#include "shell/ana_menu.h"
#include "shell/ayarlar.h"
#include "shell/intro_gecis.h"
#include "shell/scene_list.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The game's scene list on the build's resources and an in-memory save that the intro has filled.
class StaticScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::SetLogToStderr(false); }

    StaticScreens() : store(engine::Store::OpenInMemory()), resources(MARVESSA_RESOURCE_ROOT) {
        engine::SetGameStore(store.get());
        RegisterAllTemplates(resources);
        world = std::make_unique<engine::World>(resources, audio);
        RegisterGameScenes(*world);
    }
    ~StaticScreens() override {
        world.reset();
        engine::SetGameStore(nullptr);
    }

    // Runs the intro until it hands over to the main menu (it writes the text table on the way).
    void PlayIntro() {
        ASSERT_TRUE(world->LoadSceneNow(0));
        for (int i = 0; i < 60 * 30 && world->ActiveSceneName() != "Ana"; ++i) Frame();
        ASSERT_EQ(world->ActiveSceneName(), "Ana");
    }
    // One frame as the window backend runs it: a step, and a draw only when something changed.
    void Frame() {
        world->Step(FRAME);
        if (world->NeedsRedraw()) world->Draw(renderer);
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) Frame();
    }
    // Frames drawn during a second of stepping.
    int DrawsInASecond() {
        const int before = renderer.frames;
        Frames(1.0);
        return renderer.frames - before;
    }
    void Open(const std::string& scene) {
        ASSERT_TRUE(world->LoadScene(scene)) << scene;
        Frame();
        ASSERT_EQ(world->ActiveSceneName(), scene);
    }
    engine::Button* ButtonNamed(const std::string& name) {
        engine::Object* o = world->FindObject(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }

    std::unique_ptr<engine::Store> store;
    engine::SilentAudioDevice audio;
    engine::Resources resources;
    std::unique_ptr<engine::World> world;
    engine::NullRenderer renderer;
};

TEST_F(StaticScreens, SettledNamedScenesDrawNothing) {
    PlayIntro();
    for (const char* scene : {"Sergi", "Ayarlar", "MenuKolay", "MenuNormal", "MenuZor"}) {
        Open(scene);
        Frames(4.0);  // the curtain opens and the entry settles
        EXPECT_EQ(DrawsInASecond(), 0) << scene;
    }
}

TEST_F(StaticScreens, TheMainMenuHaloBreathesAtALowRateAndRestsWithoutFocus) {
    PlayIntro();
    Frames(4.0);
    // A breath of 2.6 s shows at most 15 looks a second while it grows over 1.5 s.
    int breathing = 0;
    for (int s = 0; s < 3; ++s) breathing += DrawsInASecond();
    EXPECT_GT(breathing, 0);
    EXPECT_LE(breathing, 3 * 15);
    world->SetFocus(false);
    Frame();
    EXPECT_EQ(DrawsInASecond(), 0);
    world->SetFocus(true);
    EXPECT_GT(DrawsInASecond() + DrawsInASecond() + DrawsInASecond(), 0);
}

TEST_F(StaticScreens, APausedLevelDrawsNothingOnEveryBoard) {
    PlayIntro();
    KayitOyun::SetOyunZorluk(Zorluk::NORMAL);
    KayitOyun::SetOyunKategori(Kategori::PORTRE);
    const int levels = EnBuyukBolumSayisi();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level) {
        ASSERT_TRUE(world->LoadScene(level));
        Frame();
        Frames(6.5);  // past the preview: the clock runs
        engine::Button* pause = ButtonNamed("btnPause");
        ASSERT_NE(pause, nullptr) << level;
        pause->Click();
        Frames(2.0);  // the pause dialog opens
        EXPECT_EQ(DrawsInASecond(), 0) << "level " << level;
    }
}

TEST_F(StaticScreens, AChangedLabelAMovedObjectAndAShownObjectDraw) {
    PlayIntro();
    Open("Ayarlar");
    Frames(4.0);
    ASSERT_EQ(DrawsInASecond(), 0);
    auto* label = world->FindObjectOfType<engine::Label>();
    ASSERT_NE(label, nullptr);
    auto* image = world->FindObjectOfType<engine::Image>();
    ASSERT_NE(image, nullptr);
    engine::Object& moved = image->GetObject();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"label text", [&] { label->text += "!"; }},
        {"label colour", [&] { label->color.r *= 0.5f; }},
        {"moved", [&] { moved.localPosition.x += 3.0f; }},
        {"scaled", [&] { moved.localScale.y *= 0.9f; }},
        {"faded", [&] { moved.opacity *= 0.5f; }},
        {"tinted", [&] { image->color.g *= 0.5f; }},
        {"picture", [&] { image->picture = nullptr; }},
        {"hidden", [&] { moved.SetActive(false); }},
        {"shown", [&] { moved.SetActive(true); }},
        {"added", [&] { world->CreateObject("Yeni")->AddComponent<engine::Image>(); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(DrawsInASecond(), 1) << c.what;  // one frame, then still again
    }
}

}  // namespace
