// The effect player and the exhibition music player, run through stepped frames on the silent
// audio device (whose history shows what sounded) with an in-memory store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/kayit.h"
#include "engine/audio.h"
#include "engine/store.h"
#include "engine/world.h"
#include "shell/linkler_resources.h"
#include "shell/muzik_kutusu.h"
#include "shell/ses_kutusu.h"
#include "support/scene_fixture.h"

namespace {

// Clip lengths in seconds, which the timings in the tests are worked out from. With music delays
// of 1.5 s and 0 s, one full round of the two tracks takes 1.5 + 3.0 + 0.0 + 2.0 = 6.5 s.
constexpr double EFEKT_SURESI = 0.3;
constexpr double PARCA1_SURESI = 3.0;
constexpr double PARCA2_SURESI = 2.0;
constexpr double KARE = 0.05;  // seconds per stepped frame
// Tolerance for times added up from many steps: 0.05 has no exact binary form, so sums of it drift
// slightly.
constexpr double PAY = 1e-6;

// A resource root of its own per test, with or without the clips.
scenetest::TempResourceRoot KaynakKoku(bool kliplerle) {
    scenetest::TempResourceRoot root("audio");
    // Without the clips the root still exists, so the players are built as usual and find nothing
    // to play.
    if (kliplerle) {
        root.EffectClips(EFEKT_SURESI);
        root.Clip(LinklerResources::GetLinkSergiMuzik(1), PARCA1_SURESI);
        root.Clip(LinklerResources::GetLinkSergiMuzik(2), PARCA2_SURESI);
    }
    return root;
}

class AudioWorld : public scenetest::SceneWorld {
public:
    explicit AudioWorld(bool kliplerle) : SceneWorld(KaynakKoku(kliplerle)) {}
    // Steps the world in frames of KARE rather than in one jump, so delays and track ends are
    // noticed frame by frame as in a running game.
    void Kareler(double seconds) { StepFor(seconds, KARE, PAY); }
};

// ---------------------------------------------------------------- effect player

// Plays an effect from its own Started, which runs before the effect player's Started.
class ErkenCalan : public engine::Component {
public:
    void Started() override {
        if (auto* ses = GetWorld().FindObjectOfType<SesKutusu>()) ses->PlaySesOver(4);
    }
};

// Each test gets its own world, store and silent device. The scene is only registered here, so a
// test can write to the store before Baslat loads it.
class SesKutusuTest : public ::testing::Test {
protected:
    SesKutusuTest() : ortam(true) {
        ortam.world->RegisterScene(0, "Ana", [](engine::World& w) { BuildSesKutusu(w); });
    }
    SesKutusu* Baslat() {
        ortam.world->LoadSceneNow(0);
        // The player takes its level from the store as the scene starts, so one frame has to run
        // before the level is settled. The returned pointer is good only until the next load.
        ortam.world->Step(KARE);
        return ortam.world->FindObjectOfType<SesKutusu>();
    }
    AudioWorld ortam;
};

TEST_F(SesKutusuTest, EachEffectNumberPlaysItsOwnClipAndOthersPlayNothing) {
    SesKutusu* ses = Baslat();
    ASSERT_NE(ses, nullptr);
    for (int n = 0; n < SesKutusu::EFEKT_SAYISI; ++n) {
        ses->PlaySesOver(n);
        // The history must grow by exactly one per call: after effect 0 it holds 1 entry, after
        // effect 1 it holds 2.
        ASSERT_EQ(ortam.device.History().size(), static_cast<size_t>(n + 1));
        EXPECT_EQ(ortam.device.History().back().clip, "Sesler/Efekt/" + std::to_string(n));
    }
    // The two numbers just outside the valid range, -1 and EFEKT_SAYISI, must add nothing to the
    // history.
    ses->PlaySesOver(-1);
    ses->PlaySesOver(SesKutusu::EFEKT_SAYISI);
    EXPECT_EQ(ortam.device.History().size(), static_cast<size_t>(SesKutusu::EFEKT_SAYISI));
}

TEST_F(SesKutusuTest, EffectsOverlapInFullWithoutCuttingEachOtherOff) {
    SesKutusu* ses = Baslat();
    ASSERT_NE(ses, nullptr);
    // Two different effects and a repeat of one, all in the same frame.
    ses->PlaySesOver(2);
    ses->PlaySesOver(7);
    ses->PlaySesOver(7);
    EXPECT_EQ(ortam.device.PlayingCount(), 3);
    ortam.world->Step(0.1);
    ses->PlaySesOver(1);  // a later effect does not end the earlier ones
    EXPECT_EQ(ortam.device.PlayingCount(), 4);
    // The first three start at 0 and the fourth at 0.1 s. This runs to 0.25 s, when all four still
    // sound. Two more frames reach 0.35 s, past the 0.3 s end of the first three but before the
    // fourth ends at 0.4 s.
    ortam.Kareler(EFEKT_SURESI - 0.1 - KARE);
    EXPECT_EQ(ortam.device.PlayingCount(), 4);
    ortam.Kareler(2 * KARE);
    EXPECT_EQ(ortam.device.PlayingCount(), 1);  // the first three have run their full length
}

TEST_F(SesKutusuTest, VolumeIsTheStoredSoundLevelWhenTheSceneStarts) {
    struct Durum {
        bool kayitli;
        float derece;
    };
    // With nothing stored the level is full, 1.0. A stored 0.0 must stay silence and not be
    // mistaken for a missing value.
    for (const Durum durum : {Durum{false, 1.0f}, Durum{true, 0.25f}, Durum{true, 0.0f}}) {
        SCOPED_TRACE(durum.derece);
        // All rows share one world and store, so the level of the previous row has to go first.
        ortam.store->DeleteAll();
        if (durum.kayitli) KayitAyarlar::SetSesDerecesi(durum.derece);
        SesKutusu* ses = Baslat();
        ASSERT_NE(ses, nullptr);
        ses->PlaySesOver(0);
        EXPECT_FLOAT_EQ(ortam.device.History().back().volume, durum.derece);
        // The store must read the same level after the start, even in the row that saved nothing
        // beforehand.
        EXPECT_FLOAT_EQ(ortam.store->GetFloat(KayitAyarlar::SES_DERECESI), durum.derece);
    }
}

TEST_F(SesKutusuTest, ALevelChangedLaterAppliesFromTheNextSceneStart) {
    KayitAyarlar::SetSesDerecesi(0.3f);
    SesKutusu* ses = Baslat();
    ASSERT_NE(ses, nullptr);
    KayitAyarlar::SetSesDerecesi(0.6f);
    ses->PlaySesOver(3);
    EXPECT_FLOAT_EQ(ortam.device.History().back().volume, 0.3f);
    // Loading again replaces the scene's objects, so the old pointer must not be used and a new
    // one is fetched.
    ses = Baslat();
    ASSERT_NE(ses, nullptr);
    ses->PlaySesOver(3);
    EXPECT_FLOAT_EQ(ortam.device.History().back().volume, 0.6f);
}

TEST_F(SesKutusuTest, AnEffectAskedForBeforeThePlayerStartedUsesTheStoredLevel) {
    KayitAyarlar::SetSesDerecesi(0.2f);
    ortam.world->RegisterScene(1, "Erken", [](engine::World& w) {
        // The order of creation matters: "ekran" comes before "kok", so its component starts first
        // and asks for effect 4 while the player has not yet started.
        w.CreateObject("ekran")->AddComponent<ErkenCalan>();
        BuildSesKutusu(w.CreateObject("kok"));
    });
    ortam.world->LoadSceneNow(1);
    ortam.world->Step(KARE);
    ASSERT_EQ(ortam.device.History().size(), 1u);
    EXPECT_EQ(ortam.device.History()[0].clip, "Sesler/Efekt/4");
    EXPECT_FLOAT_EQ(ortam.device.History()[0].volume, 0.2f);
}

TEST(SesKutusuSessiz, MissingClipsPlayNothingAndTheSceneRunsOn) {
    AudioWorld ortam(false);
    ortam.world->RegisterScene(0, "Ana", [](engine::World& w) { BuildSesKutusu(w); });
    ortam.world->LoadSceneNow(0);
    ortam.world->Step(KARE);
    SesKutusu* ses = ortam.world->FindObjectOfType<SesKutusu>();
    ASSERT_NE(ses, nullptr);
    for (int n = 0; n < SesKutusu::EFEKT_SAYISI; ++n) ses->PlaySesOver(n);
    ortam.Kareler(0.5);
    // An empty history shows that a missing clip never reaches the device, not even as a play of
    // no length.
    EXPECT_TRUE(ortam.device.History().empty());
}

// ---------------------------------------------------------------- music player

const std::string PARCA1 = "Sesler/_SERGI/background1";
// These are clip paths as the device history reports them. The names kept in the store are spelled
// differently, "backgroun1" and "backgroun2", and the tests compare each with its own kind.
const std::string PARCA2 = "Sesler/_SERGI/background2";

class MuzikKutusuTest : public ::testing::Test {
protected:
    MuzikKutusuTest() : ortam(true) { SahneleriKaydet(ortam); }
    static void SahneleriKaydet(AudioWorld& o) {
        o.world->RegisterScene(0, "Sergi", [](engine::World& w) { BuildMuzikKutusu(w.CreateObject("Sergi")); });
        // A scene without a music player, so loading it amounts to leaving the exhibition.
        o.world->RegisterScene(1, "Ana", [](engine::World& w) { w.CreateObject("Ana"); });
    }
    // Enters the exhibition and runs its first frame; returns the device time of that frame.
    double Ziyaret() {
        ortam.world->LoadSceneNow(0);
        // The track is chosen and its name stored within this first frame, but even a track with
        // no delay is heard only in the next one.
        ortam.world->Step(KARE);
        return ortam.device.Now();
    }
    std::string Kayitli() const { return ortam.store->GetString(MuzikKutusu::MUZIK); }
    MuzikKutusu* Muzik() const { return ortam.world->FindObjectOfType<MuzikKutusu>(); }
    // Valid only while the exhibition scene is loaded, since Muzik() is null elsewhere and is not
    // checked here.
    engine::AudioSource* Cikis() const { return Muzik()->GetObject().GetComponent<engine::AudioSource>(); }
    AudioWorld ortam;
};

// One case: the name stored before the visit, the clip that should then play, its delay in
// seconds, and the name stored afterwards.
struct IlkParca {
    const char* kayitli;  // nullptr: never stored
    std::string parca;
    double gecikme;
    const char* yeniKayit;
};

TEST_F(MuzikKutusuTest, AVisitStartsTheTrackNotChosenLast) {
    const IlkParca durumlar[] = {
        {nullptr, PARCA1, 1.5, "backgroun1"},
        {"backgroun1", PARCA2, 0.0, "backgroun2"},
        {"backgroun2", PARCA1, 1.5, "backgroun1"},
        {"background1", PARCA1, 1.5, "backgroun1"},  // the clip's name is not a stored name
    };
    for (const IlkParca& d : durumlar) {
        SCOPED_TRACE(d.kayitli ? d.kayitli : "(none)");
        // Store and history are wiped for each row, so the choice depends on that row's name alone
        // and the history counts from zero.
        ortam.store->DeleteAll();
        ortam.device.ClearHistory();
        if (d.kayitli) ortam.store->SetString(MuzikKutusu::MUZIK, d.kayitli);
        const double basla = Ziyaret();
        EXPECT_EQ(Kayitli(), d.yeniKayit);
        // Stops one frame short of the delay: 1.45 s for a delay of 1.5. For a delay of 0 this
        // asks for -0.05 s, which must not run a frame, or the track would already have sounded.
        ortam.Kareler(d.gecikme - KARE);
        EXPECT_TRUE(ortam.device.History().empty()) << "played before its delay";
        ortam.Kareler(2 * KARE);
        ASSERT_EQ(ortam.device.History().size(), 1u);
        EXPECT_EQ(ortam.device.History()[0].clip, d.parca);
        // A track without delay still starts one frame after the visit's first frame, so the
        // smallest gap is KARE and not 0.
        EXPECT_NEAR(ortam.device.History()[0].at - basla, std::max(d.gecikme, KARE), 1e-3);
        EXPECT_FLOAT_EQ(ortam.device.History()[0].volume, 0.8f);  // the default music level
    }
}

TEST_F(MuzikKutusuTest, ConsecutiveVisitsAlternateAndLeavingEndsTheMusic) {
    Ziyaret();
    // Long enough to pass the 1.5 s delay, so the first track is really sounding when the scene is
    // left.
    ortam.Kareler(1.6);
    ortam.world->LoadScene(1);
    ortam.world->Step(KARE);
    EXPECT_EQ(Muzik(), nullptr);
    EXPECT_EQ(ortam.device.PlayingCount(), 0);

    const double ikinci = Ziyaret();
    EXPECT_EQ(Kayitli(), "backgroun2");
    ortam.Kareler(KARE);
    // The history is not cleared between visits, so entry 1 belongs to the second visit and entry
    // 2 to the third.
    ASSERT_EQ(ortam.device.History().size(), 2u);
    EXPECT_EQ(ortam.device.History()[1].clip, PARCA2);
    EXPECT_NEAR(ortam.device.History()[1].at - ikinci, KARE, PAY);

    ortam.world->LoadScene(1);
    ortam.world->Step(KARE);
    Ziyaret();
    EXPECT_EQ(Kayitli(), "backgroun1");
    ortam.Kareler(1.6);
    ASSERT_EQ(ortam.device.History().size(), 3u);
    EXPECT_EQ(ortam.device.History()[2].clip, PARCA1);
}

TEST_F(MuzikKutusuTest, TracksAlternateWithinAVisitEachAfterItsOwnDelayNeverOverlapping) {
    KayitAyarlar::SetMuziksDerecesi(0.5f);
    Ziyaret();
    size_t gorulen = 0;
    // About 320 frames. Starts fall near 1.5, 4.5, 8, 11 and 14.5 s, each slightly later for frame
    // rounding, which leaves room for the four plays required below.
    for (int kare = 0; kare < static_cast<int>(16.0 / KARE); ++kare) {
        ortam.world->Step(KARE);
        ASSERT_LE(ortam.device.PlayingCount(), 1) << "two tracks at once at " << ortam.device.Now();
        const auto& gecmis = ortam.device.History();
        if (gecmis.size() > gorulen) {
            // With at most one new play per frame, the last history entry is the one that just
            // began. The stored name is compared now, because the next choice overwrites it.
            ASSERT_EQ(gecmis.size(), gorulen + 1) << "two plays in one frame";
            // The name stored with each choice is that of the track now starting.
            EXPECT_EQ(Kayitli(), gecmis.back().clip == PARCA1 ? "backgroun1" : "backgroun2");
            gorulen = gecmis.size();
        }
    }
    const auto& gecmis = ortam.device.History();
    ASSERT_GE(gecmis.size(), 4u);
    for (size_t i = 0; i < gecmis.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gecmis[i].clip, i % 2 == 0 ? PARCA1 : PARCA2);
        EXPECT_FLOAT_EQ(gecmis[i].volume, 0.5f);
        if (i == 0) continue;
        // The next track waits for its own delay after the end of the last one, and no longer
        // than the frame in which the end is noticed plus the frame of the delayed start.
        const double bitti = gecmis[i - 1].at + (gecmis[i - 1].clip == PARCA1 ? PARCA1_SURESI : PARCA2_SURESI);
        // The delay belongs to the track about to start, not the one that ended: PARCA1 follows
        // PARCA2 after 1.5 to 1.6 s, PARCA2 follows PARCA1 after 0 to 0.1 s.
        const double gecikme = gecmis[i].clip == PARCA1 ? 1.5 : 0.0;
        EXPECT_GE(gecmis[i].at - bitti, gecikme - PAY);
        EXPECT_LE(gecmis[i].at - bitti, gecikme + 2 * KARE + PAY);
    }
}

// The end-of-track watch needs a step when the track ends: the world is due then, so a window
// that sleeps while nothing moves wakes for it.
TEST_F(MuzikKutusuTest, APlayingTrackKeepsTheWorldDueAtItsEnd) {
    Ziyaret();
    ortam.Kareler(1.6);
    ASSERT_EQ(ortam.device.History().size(), 1u);
    // Measured from the actual start, so a start delayed by frame rounding does not matter. At 1.6
    // s into the visit roughly 2.9 s remain.
    const double kalan = PARCA1_SURESI - (ortam.device.Now() - ortam.device.History()[0].at);
    // The due time is a point on the world's clock, while the remaining time comes from the
    // device's clock. Taking the difference on each makes the two comparable.
    const double due = ortam.world->NextDueTime() - ortam.world->Time();
    EXPECT_GE(due, kalan);
    EXPECT_LE(due, kalan + 0.1);
}

TEST_F(MuzikKutusuTest, LeavingFadesInStepsOfATenthWithoutStoppingTheClip) {
    struct Solma {
        float derece;
        std::vector<float> adimlar;
    };
    // Each row lists the volumes expected after the starting level. From 0.35 the last step has
    // only 0.05 left and must stop at 0, not go below it; from 0 nothing changes.
    const Solma durumlar[] = {
        {0.8f, {0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}},
        {0.35f, {0.25f, 0.15f, 0.05f, 0.0f}},
        {0.3f, {0.2f, 0.1f, 0.0f}},  // float steps leave a trace above 0 here, still silent after three
        {0.0f, {}},
    };
    for (const Solma& d : durumlar) {
        SCOPED_TRACE(d.derece);
        // An empty store also makes PARCA1 the choice in each row, so the 1.6 s below always gets
        // past its delay.
        ortam.store->DeleteAll();
        KayitAyarlar::SetMuziksDerecesi(d.derece);
        Ziyaret();
        ortam.Kareler(1.6);
        ASSERT_TRUE(Cikis()->IsPlaying());
        Muzik()->SetCikis();
        std::vector<float> goruldu;
        // The longest fade takes 8 steps; the 4 beyond it would show a volume that kept moving
        // after reaching silence.
        for (int kare = 0; kare < 12; ++kare) {
            const float once = Cikis()->Volume();
            // Stepping by the fade's own interval gives one fade step per frame, so no volume in
            // between is skipped.
            ortam.world->Step(MuzikKutusu::FADE_ADIM_SURESI);
            if (Cikis()->Volume() != once) goruldu.push_back(Cikis()->Volume());
        }
        ASSERT_EQ(goruldu.size(), d.adimlar.size());
        for (size_t i = 0; i < goruldu.size(); ++i) EXPECT_NEAR(goruldu[i], d.adimlar[i], 1e-5f);
        EXPECT_EQ(Cikis()->Volume(), 0.0f);
        EXPECT_TRUE(Cikis()->IsPlaying());
        // The fade lowers only the source's volume. The stored level must survive it, or the next
        // visit would start silent.
        EXPECT_FLOAT_EQ(KayitAyarlar::GetMuzikDerecesi(), d.derece);
    }
}

TEST(MuzikKutusuSessiz, MissingTracksStaySilentAndTheChoiceDoesNotFlipFlop) {
    AudioWorld ortam(false);
    ortam.world->RegisterScene(0, "Sergi", [](engine::World& w) { BuildMuzikKutusu(w); });
    ortam.world->LoadSceneNow(0);
    // Long enough for a full round of both tracks, had they existed. A missing clip must not count
    // as one that has ended, which would keep switching the stored choice.
    ortam.Kareler(10.0);
    EXPECT_TRUE(ortam.device.History().empty());
    EXPECT_EQ(ortam.store->GetString(MuzikKutusu::MUZIK), "backgroun1");
    ASSERT_NE(ortam.world->FindObjectOfType<MuzikKutusu>(), nullptr);
    MuzikKutusu* muzik = ortam.world->FindObjectOfType<MuzikKutusu>();
    // Leaving must also work when nothing ever played: the source still fades to 0.
    muzik->SetCikis();
    ortam.Kareler(1.0);
    EXPECT_EQ(muzik->GetObject().GetComponent<engine::AudioSource>()->Volume(), 0.0f);
}

}  // namespace
