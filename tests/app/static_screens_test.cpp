// Screens where nothing moves draw nothing: every scene of the game, once settled, is stepped for a
// second of frames and the frames the renderer is asked to draw are counted (a backend draws only
// when the world says something changed). A changed label or a moved object must still draw.
// Run as the window runs them (a pass, then a sleep until something is due), still screens make a
// pass a second at most, and a level with a wrong pair waiting makes no pass that draws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/pacing.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "exhibition/sergi_sahnesi.h"
#include "game/game_manager.h"
#include "game/kart.h"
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
    // Passes and drawn frames of the window's loop over some seconds of a simulated clock: a pass
    // steps by the time since the last one and draws when something changed, then the loop sleeps
    // as the window would (engine/pacing.h). A pass costs PASS_SECONDS of the clock, so a world
    // that is always due "now" makes thousands of passes a second, as the window would.
    struct Passes {
        int passes = 0;
        int draws = 0;
    };
    static constexpr double PASS_SECONDS = 1e-4;
    Passes RunLikeTheWindow(double seconds) {
        Passes n;
        double since = FRAME;
        double slept = 0.0;
        for (double t = 0.0; t < seconds && n.passes < 100000;) {
            world->Step(since, engine::LongestStepAfter(slept));
            ++n.passes;
            const bool drew = world->NeedsRedraw();
            if (drew) {
                world->Draw(renderer);
                ++n.draws;
            }
            const double wait = engine::SecondsUntilNextPass(*world, drew, FRAME, PASS_SECONDS);
            slept = drew ? 0.0 : wait;
            since = PASS_SECONDS + wait;
            t += since;
        }
        return n;
    }
    // Opens the first two face-down cards that show different pictures; false when there are none.
    bool OpenAWrongPair() {
        auto* manager = world->FindObjectOfType<GameManager>();
        if (manager == nullptr) return false;
        const std::vector<Kart*> cards = manager->GetAllCards();
        for (Kart* a : cards) {
            for (Kart* b : cards) {
                if (a->GetKartAdi() == b->GetKartAdi() || a->GetKartBulundu() || b->GetKartBulundu()) continue;
                if (!a->myButton->IsInteractable() || !b->myButton->IsInteractable()) continue;
                a->myButton->Click();
                b->myButton->Click();
                return true;
            }
        }
        return false;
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

// The halo breathes a few times once the menu is there, then rests as a still glow: nothing to
// draw and nothing due. Input lets it breathe again, and it rests again after as many breaths.
TEST_F(StaticScreens, TheMainMenuHaloRestsAfterAFewBreathsUntilTheNextInput) {
    PlayIntro();
    engine::Object* hale = world->FindObject("Hale");
    ASSERT_NE(hale, nullptr);
    Frames(14.0);  // the entry, then three breaths of 2.6 s
    EXPECT_EQ(DrawsInASecond(), 0);
    EXPECT_TRUE(std::isinf(world->NextDueTime())) << "due in " << world->NextDueTime() - world->Time() << " s";
    EXPECT_GT(hale->opacity, 0.0f) << "a still glow, not nothing";
    const float glow = hale->opacity;

    world->GetInput().PushDown(7, {100.0f, 1800.0f});  // a touch away from every button
    Frame();
    world->GetInput().PushUp(7, {100.0f, 1800.0f});
    int breathing = 0;
    for (int s = 0; s < 3; ++s) breathing += DrawsInASecond();
    EXPECT_GT(breathing, 10) << "breathes again";
    Frames(6.0);
    EXPECT_EQ(DrawsInASecond(), 0);
    EXPECT_TRUE(std::isinf(world->NextDueTime()));
    EXPECT_FLOAT_EQ(hale->opacity, glow);
}

// Calm motion: the menu's parts only fade in where they stand, and the halo rests as its still
// glow at once, touched or not.
TEST_F(StaticScreens, WithCalmMotionTheMenuFadesInAndTheHaloNeverBreathes) {
    KayitAyarlar::SetSakinHareket(true);
    PlayIntro();
    engine::Object* hale = world->FindObject("Hale");
    engine::Object* play = world->FindObject("btnPlay");
    ASSERT_NE(hale, nullptr);
    ASSERT_NE(play, nullptr);
    const float y = play->localPosition.y;
    bool faded = false;
    for (int i = 0; i < 120; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(play->localPosition.y, y) << "frame " << i;
        EXPECT_FLOAT_EQ(play->localScale.x, 1.0f) << "frame " << i;
        faded = faded || (play->opacity > 0.0f && play->opacity < 1.0f);
    }
    EXPECT_TRUE(faded) << "the button still fades in";
    EXPECT_EQ(DrawsInASecond(), 0);
    EXPECT_TRUE(std::isinf(world->NextDueTime()));
    EXPECT_FLOAT_EQ(hale->opacity, 0.3f);
    const float scale = hale->localScale.x;
    world->GetInput().PushDown(7, {100.0f, 1800.0f});
    Frame();
    world->GetInput().PushUp(7, {100.0f, 1800.0f});
    Frame();
    EXPECT_EQ(DrawsInASecond() + DrawsInASecond(), 0) << "no breath after the input";
    EXPECT_FLOAT_EQ(hale->localScale.x, scale);
}

// Every screen that has come to rest, run as the window runs it: no frame, and a pass a second at
// most (the window's longest sleep), whatever waits there (the paused level's wrong pair too).
TEST_F(StaticScreens, StillScreensSleepBetweenPasses) {
    PlayIntro();
    const auto still = [&](const std::string& what) {
        const Passes n = RunLikeTheWindow(4.0);
        EXPECT_EQ(n.draws, 0) << what;
        EXPECT_LE(n.passes, 5) << what;
    };
    Frames(14.0);  // the halo rests
    still("Ana");
    for (const char* scene : {"Sergi", "Ayarlar", "MenuKolay", "MenuNormal", "MenuZor"}) {
        Open(scene);
        Frames(4.0);
        still(scene);
    }
    KayitOyun::SetOyunZorluk(Zorluk::KOLAY);
    KayitOyun::SetOyunKategori(Kategori::PORTRE);
    ASSERT_TRUE(world->LoadScene(8));
    Frame();
    Frames(6.5);
    ASSERT_TRUE(OpenAWrongPair());
    ButtonNamed("btnPause")->Click();
    Frames(2.0);
    still("paused level 8 with a wrong pair open");
}

// A wrong pair waiting to turn back keeps nothing due "now": the window sleeps between the frames
// the cards' turning and the clock draw, so every pass draws (one more for the routine's own
// wake-up at most), and the pair still closes on time, also after a pause in the middle.
TEST_F(StaticScreens, AWrongPairWaitsWithoutIdlePasses) {
    PlayIntro();
    KayitOyun::SetOyunKategori(Kategori::PORTRE);
    struct Case {
        Zorluk zorluk;
        int level;
    };
    const int last = EnBuyukBolumSayisi();
    for (const Case c : {Case{Zorluk::KOLAY, 8}, Case{Zorluk::NORMAL, last}}) {
        KayitOyun::SetOyunZorluk(c.zorluk);
        ASSERT_TRUE(world->LoadScene(c.level));
        Frame();
        Frames(6.5);  // past the preview
        auto* manager = world->FindObjectOfType<GameManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(OpenAWrongPair()) << c.level;
        const double opened = world->Time();
        EXPECT_GE(world->NextDueTime() - world->Time(), 0.0);
        const Passes n = RunLikeTheWindow(manager->sureKartKapanma + 0.5);
        EXPECT_LE(n.passes, n.draws + 3) << "level " << c.level << ": " << n.draws << " frames";
        EXPECT_LE(n.passes, static_cast<int>((manager->sureKartKapanma + 0.5) * 60.0) + 3) << c.level;
        int open = 0;
        for (Kart* k : manager->GetAllCards()) open += k->myButton->IsInteractable() ? 0 : 1;
        EXPECT_EQ(open, 0) << "level " << c.level << ": the pair closed within " << world->Time() - opened << " s";

        // Paused half-way: the pair stays open for the pause, then waits out the rest of its time.
        ASSERT_TRUE(OpenAWrongPair());
        Frames(manager->sureKartKapanma / 2.0);
        ButtonNamed("btnPause")->Click();
        RunLikeTheWindow(3.0);
        int stillOpen = 0;
        for (Kart* k : manager->GetAllCards()) stillOpen += k->myButton->IsInteractable() ? 0 : 1;
        EXPECT_EQ(stillOpen, 2) << "level " << c.level << ": open through the pause";
        manager->DevamEt();
        Frames(manager->sureKartKapanma / 2.0 - 0.1);
        stillOpen = 0;
        for (Kart* k : manager->GetAllCards()) stillOpen += k->myButton->IsInteractable() ? 0 : 1;
        EXPECT_EQ(stillOpen, 2) << "level " << c.level << ": the time before the pause counts, the pause does not";
        Frames(0.2);
        stillOpen = 0;
        for (Kart* k : manager->GetAllCards()) stillOpen += k->myButton->IsInteractable() ? 0 : 1;
        EXPECT_EQ(stillOpen, 0) << "level " << c.level << ": closed after the rest of its time";
    }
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
