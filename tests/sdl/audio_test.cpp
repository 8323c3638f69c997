// Tests of the SDL_mixer device on the dummy driver: overlapping voices, stale voice ids, volumes,
// more voices than channels, clips that end, bad files, resting while quiet.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/system.h"
#include "sdl/support/sdl_test_files.h"

namespace {

// Every test gets a fresh fixture: its own temporary folder, resources reading from it and a
// headless device. The 2 s tone is long enough to be still sounding when a test checks it, while
// the 0.05 s blip is there to run out. Clips that a test builds by hand are not in the resources,
// so the teardown does not reach them and the test has to release them itself.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdltest::WriteWav(folder / "tone.wav", 2.0));
        ASSERT_TRUE(sdltest::WriteWav(folder / "blip.wav", 0.05));
        device = MixerAudioDevice::CreateHeadless();
        ASSERT_NE(device, nullptr) << "the dummy mixer did not open";
    }
    // GoogleTest runs this even when an assertion in SetUp failed, so the device can still be null
    // here.
    void TearDown() override {
        if (device) device->ReleaseAll(resources);
    }
    const engine::AudioClip& Clip(const std::string& name) {
        const engine::AudioClip* clip = resources.LoadClip(name);
        EXPECT_NE(clip, nullptr) << name;
        return *clip;
    }

    // The order matters: the resources are built from the folder's path, so the folder comes
    // first. Destruction runs backwards, so the device goes while the clips it played still exist.
    sdltest::TempFolder folder;
    engine::Resources resources{folder.Path()};
    std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerTest, HeadlessDeviceMixesWithoutSound) {
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_FALSE(device->HasSound());
    EXPECT_GE(device->ChannelCount(), MixerAudioDevice::INITIAL_CHANNELS);
}

TEST_F(MixerTest, VoicesOverlapAndStopOneByOne) {
    const engine::AudioClip& tone = Clip("tone");
    const uint64_t first = device->Play(tone, 1.0f);
    const uint64_t second = device->Play(tone, 1.0f);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    // Both voices play the same clip, so stopping must go by voice id; going by clip would silence
    // the second one too.
    device->Stop(first);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    device->Stop(second);
    EXPECT_FALSE(device->IsPlaying(second));
}

TEST_F(MixerTest, StaleVoiceNeverControlsItsReusedChannel) {
    const engine::AudioClip& tone = Clip("tone");
    const uint64_t old = device->Play(tone, 1.0f);
    device->Stop(old);
    const uint64_t fresh = device->Play(tone, 0.5f);
    ASSERT_NE(fresh, 0u);
    // The rest of the test proves something only if the new voice sits on the channel the old one
    // had, hence an assertion and not an expectation.
    ASSERT_EQ(MixerAudioDevice::VoiceChannel(old), MixerAudioDevice::VoiceChannel(fresh)) << "channel not reused";
    EXPECT_NE(old, fresh);
    EXPECT_FALSE(device->IsPlaying(old));
    // If the old id still reached the channel, the fresh voice would drop to 0 instead of keeping
    // 0.5 * 128 = 64.
    device->SetVolume(old, 0.0f);
    EXPECT_EQ(device->MixerVolume(fresh), 64);
    device->Stop(old);
    EXPECT_TRUE(device->IsPlaying(fresh));
    // A stale voice answers -1, which cannot be mistaken for 0, the volume of a silent voice that
    // is still playing.
    EXPECT_EQ(device->MixerVolume(old), -1);
}

TEST_F(MixerTest, VolumesMapOntoTheMixerRange) {
    const engine::AudioClip& tone = Clip("tone");
    struct Case {
        float volume;
        int mixer;
    };
    // Volume 0 still yields a real voice, which can be turned up later.
    const uint64_t voice = device->Play(tone, 0.0f);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(device->MixerVolume(voice), 0);
    // Inside 0 to 1 the volume is scaled by 128, so 0.25 gives 32. Outside it is clamped: 2.0
    // gives 128 and not 256, and -1.0 gives 0.
    for (const Case c : {Case{1.0f, 128}, Case{0.5f, 64}, Case{0.25f, 32}, Case{2.0f, 128}, Case{-1.0f, 0}}) {
        device->SetVolume(voice, c.volume);
        EXPECT_EQ(device->MixerVolume(voice), c.mixer) << "volume " << c.volume;
    }
    const uint64_t quiet = device->Play(tone, 0.25f);
    EXPECT_EQ(device->MixerVolume(quiet), 32) << "the volume given to Play";
}

TEST_F(MixerTest, MoreVoicesThanChannelsAllKeepPlaying) {
    const engine::AudioClip& tone = Clip("tone");
    std::vector<uint64_t> voices;
    // Nine more than the device starts with, so it has to add channels while voices sound. The
    // voices are checked only after the last Play, which shows that growing cut none of the
    // earlier ones off.
    const int count = MixerAudioDevice::INITIAL_CHANNELS + 9;
    for (int i = 0; i < count; ++i) voices.push_back(device->Play(tone, 0.1f));
    EXPECT_GE(device->ChannelCount(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_NE(voices[i], 0u) << i;
        EXPECT_TRUE(device->IsPlaying(voices[i])) << i;
    }
}

TEST_F(MixerTest, ShortClipEndsOnItsOwn) {
    const uint64_t voice = device->Play(Clip("blip"), 1.0f);
    ASSERT_NE(voice, 0u);
    // The deadline is far beyond the clip's 0.05 s; a voice that never ends fails the test instead
    // of hanging it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (device->IsPlaying(voice) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(device->IsPlaying(voice));
}

TEST_F(MixerTest, BadClipFilesLogOnceAndPlayNothing) {
    ASSERT_TRUE(sdltest::WriteGarbage(folder / "broken.wav"));
    const engine::AudioClip broken("sfx/broken", folder / "broken.wav", 1.0);
    const engine::AudioClip missing("sfx/missing", folder / "missing.wav", 1.0);
    for (const engine::AudioClip* clip : {&broken, &missing}) {
        // A new capture for each clip, so the count below is per clip: two failed plays must leave
        // one line, which means the failure is remembered.
        engine::LogCapture log;
        EXPECT_EQ(device->Play(*clip, 1.0f), 0u) << clip->Path();
        EXPECT_EQ(device->Play(*clip, 1.0f), 0u) << clip->Path();
        EXPECT_EQ(log.Lines().size(), 1u) << clip->Path();
        EXPECT_TRUE(log.Contains(clip->Path()));
    }
    // 0 is what a failed Play returns, so it must never pass for a voice.
    EXPECT_FALSE(device->IsPlaying(0));
    device->Release(broken);  // not in the resources
    device->Release(missing);
    EXPECT_EQ(broken.backendData, nullptr);
}

// A track loads during its delay, on a thread of its own: it is there when it plays; a file that
// cannot load still logs once and plays nothing; a device or clip going mid-load loses nothing.
TEST_F(MixerTest, APreloadedClipLoadsOffTheCallerAndPlays) {
    const engine::AudioClip& tone = Clip("tone");
    device->Preload(tone);
    device->Preload(tone);  // once is enough
    EXPECT_EQ(device->LoadsUnderWay(), 1);
    // Bounded at 5000 sleeps of 1 ms, so a load that never lands ends in a failed check.
    for (int i = 0; i < 5000 && device->LoadsUnderWay() > 0; ++i) {
        device->Advance(0.0);  // takes it once loaded, never waits
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(device->LoadsUnderWay(), 0);
    const uint64_t voice = device->Play(tone, 1.0f);
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(device->IsPlaying(voice));

    const engine::AudioClip& blip = Clip("blip");
    device->Preload(blip);
    // No Advance comes between Preload and Play, so Play itself has to take the load, which leaves
    // none under way.
    EXPECT_NE(device->Play(blip, 1.0f), 0u) << "played at once: waits for its load";
    EXPECT_EQ(device->LoadsUnderWay(), 0);

    ASSERT_TRUE(sdltest::WriteGarbage(folder / "broken.wav"));
    const engine::AudioClip broken("sfx/broken", folder / "broken.wav", 1.0);
    engine::LogCapture log;
    device->Preload(broken);
    EXPECT_EQ(device->Play(broken, 1.0f), 0u);
    EXPECT_EQ(device->Play(broken, 1.0f), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("sfx/broken"));
    device->Release(broken);

    // A separate clip on the same file: it has no data yet, unlike the tone, so its preload has
    // real work to do.
    const engine::AudioClip again("music/again", folder / "tone.wav", 2.0);
    device->Preload(again);
    device->Release(again);  // mid-load: its data is freed with it
    EXPECT_EQ(again.backendData, nullptr);
    device->Preload(tone);  // already loaded: nothing to do
    // Zero here covers both steps: the released clip's load is gone and the tone started no new
    // one.
    EXPECT_EQ(device->LoadsUnderWay(), 0);
    const engine::AudioClip late("music/late", folder / "tone.wav", 2.0);
    device->Preload(late);
    device.reset();  // gone mid-load (the sanitized pass checks that nothing leaks)
    device = MixerAudioDevice::CreateHeadless();
    ASSERT_NE(device, nullptr);
    // The clip outlives the device that was loading it and must load afresh on the next one.
    EXPECT_NE(device->Play(late, 1.0f), 0u);
    device->Release(late);
}

TEST_F(MixerTest, WithoutThreadsAPreloadWaitsForPlay) {
    engine::SetCanStartThreads(false);
    const engine::AudioClip& tone = Clip("tone");
    device->Preload(tone);
    EXPECT_EQ(device->LoadsUnderWay(), 0);
    // The switch is global, so it is turned back on for the tests that follow. The preload started
    // nothing, which leaves the loading to Play.
    engine::SetCanStartThreads(true);
    EXPECT_NE(device->Play(tone, 1.0f), 0u);
}

TEST_F(MixerTest, ClipPlaysAgainOnALaterDeviceAndReleaseClearsIt) {
    const engine::AudioClip& tone = Clip("tone");
    ASSERT_NE(device->Play(tone, 1.0f), 0u);
    device.reset();  // gone without ReleaseAll: the clip's slot is left behind
    device = MixerAudioDevice::CreateHeadless();
    ASSERT_NE(device, nullptr);
    // What the first device left in the clip must not be taken for data of this one.
    const uint64_t voice = device->Play(tone, 1.0f);
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->ReleaseAll(resources);
    EXPECT_EQ(tone.backendData, nullptr);
    EXPECT_FALSE(device->IsPlaying(voice));
}

// SDL's mixing threads of this process (they wake every buffer while an output is open, even
// when only silence is mixed), once their count is the one expected or a few seconds have passed
// (a new thread takes its name, and a closing one ends, a moment later).
int MixingThreads(int expected) {
    int count = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    do {
        count = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            if (name.rfind("SDLAudio", 0) == 0) ++count;
        }
        if (count == expected) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < until);
    return count;
}

// Nothing playing for a while closes the output (its thread goes); what plays, loads or has just
// played keeps it open; the next sound or input opens it again with the channels as before.
TEST_F(MixerTest, AQuietDeviceRestsAndWakesForTheNextSound) {
    ASSERT_EQ(MixingThreads(1), 1) << "no mixing thread to watch";
    const engine::AudioClip& tone = Clip("tone");
    const engine::AudioClip& blip = Clip("blip");
    const int channels = device->ChannelCount();

    const uint64_t playing = device->Play(tone, 0.5f);
    ASSERT_TRUE(device->IsPlaying(playing));
    device->Advance(MixerAudioDevice::REST_AFTER_SECONDS * 2);
    EXPECT_FALSE(device->Resting()) << "a voice plays";
    EXPECT_FALSE(device->Rest());
    device->Stop(playing);

    device->Advance(MixerAudioDevice::REST_AFTER_SECONDS * 0.6);
    EXPECT_FALSE(device->Resting()) << "quiet for less than the rest time";
    ASSERT_NE(device->Play(blip, 1.0f), 0u);
    device->Advance(0.0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (Mix_Playing(-1) != 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    device->Advance(MixerAudioDevice::REST_AFTER_SECONDS * 0.6);
    EXPECT_FALSE(device->Resting()) << "the quiet time starts again after each sound";
    device->Advance(MixerAudioDevice::REST_AFTER_SECONDS * 0.6);
    ASSERT_TRUE(device->Resting());
    EXPECT_EQ(MixingThreads(0), 0);

    // Resting: the old voice is nothing, and asking about it touches no mixer channel.
    EXPECT_FALSE(device->IsPlaying(playing));
    EXPECT_EQ(device->MixerVolume(playing), -1);
    device->SetVolume(playing, 1.0f);
    device->Stop(playing);
    EXPECT_TRUE(device->Resting());

    const uint64_t voice = device->Play(tone, 0.25f);
    EXPECT_FALSE(device->Resting());
    EXPECT_EQ(device->Resumes(), 1);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device->IsPlaying(voice));
    EXPECT_EQ(device->MixerVolume(voice), 32);
    EXPECT_EQ(device->ChannelCount(), channels);
    EXPECT_EQ(MixingThreads(1), 1);
    device->Stop(voice);

    ASSERT_TRUE(device->Rest());
    device->ExpectSound();
    EXPECT_FALSE(device->Resting()) << "input opens the output ahead of its sound";
    EXPECT_EQ(device->Resumes(), 2);
    device->ExpectSound();
    EXPECT_EQ(device->Resumes(), 2) << "an open output stays as it is";

    // A track loaded while the device rests is made for the open output, and plays.
    ASSERT_TRUE(device->Rest());
    const engine::AudioClip track("music/track", folder / "tone.wav", 2.0);
    device->Preload(track);
    EXPECT_FALSE(device->Resting());
    EXPECT_FALSE(device->Rest()) << "a load is under way";
    const uint64_t music = device->Play(track, 1.0f);
    EXPECT_TRUE(device->IsPlaying(music));
    device->Release(track);
}

TEST(MixerCreate, FallsBackToADeviceThatRunsVoices) {
    // As in the test environment: the dummy driver. Create opens the mixer there and says nothing is heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<engine::AudioDevice> device = MixerAudioDevice::Create();
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->HasSound());
    // Create returns the base type, so the cast tells the mixer from any other device that also
    // has no sound.
    EXPECT_NE(dynamic_cast<MixerAudioDevice*>(device.get()), nullptr);
}

}  // namespace

// The window's device: silent until the mixer opens off the frame path, then the voices that still
// sound go on there and later ones play there directly.
TEST(LateAudio, VoicesBeforeTheMixerOpensCarryOverAndLaterOnesPlayOnIt) {
    sdltest::TempFolder folder;
    ASSERT_TRUE(sdltest::WriteWav(folder / "tone.wav", 2.0));
    ASSERT_TRUE(sdltest::WriteWav(folder / "blip.wav", 0.05));
    engine::Resources resources{folder.Path()};
    const engine::AudioClip* tone = resources.LoadClip("tone");
    const engine::AudioClip* blip = resources.LoadClip("blip");
    ASSERT_TRUE(tone && blip);
    // Both ways of opening run over the same two clips; ReleaseAll at the end of each pass lets
    // the next start without loaded data.
    for (const bool onThread : {false, true}) {
        SCOPED_TRACE(onThread ? "on a thread" : "at once");
        LateAudioDevice device;
        const uint64_t early = device.Play(*tone, 0.5f);
        const uint64_t ended = device.Play(*blip, 1.0f);
        const uint64_t stopped = device.Play(*tone, 1.0f);
        ASSERT_NE(early, 0u);
        EXPECT_TRUE(device.IsPlaying(early));
        device.Stop(stopped);
        EXPECT_FALSE(device.IsPlaying(stopped));
        // 0.1 s is past the blip's 0.05 s but leaves 1.9 s of the tone, so only the early voice is
        // left to carry over.
        device.Advance(0.1);  // the blip has run its length
        EXPECT_FALSE(device.IsPlaying(ended));
        EXPECT_FALSE(device.Opened());

        device.Open(onThread);
        // Waits at least 2 s in all before giving up. Advancing by 0.0 lets the device take the
        // opened mixer without using up the early voice's time.
        for (int i = 0; i < 400 && !device.Opened(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            device.Advance(0.0);
        }
        ASSERT_TRUE(device.Opened());
        EXPECT_TRUE(device.IsPlaying(early));  // carried over to the mixer
        EXPECT_FALSE(device.IsPlaying(ended));
        EXPECT_FALSE(device.IsPlaying(stopped));
        const uint64_t late = device.Play(*tone, 1.0f);
        ASSERT_NE(late, 0u);
        EXPECT_TRUE(device.IsPlaying(late));
        // An id handed out before the mixer opened must still steer its voice there, and must not
        // touch the later one.
        device.Stop(early);
        EXPECT_FALSE(device.IsPlaying(early));
        EXPECT_TRUE(device.IsPlaying(late));
        device.Stop(late);
        EXPECT_FALSE(device.IsPlaying(late));
        device.ReleaseAll(resources);
    }
}

// A backend without threads (the browser build) gets the mixer opened at once even when a thread
// is asked for.
TEST(LateAudio, WithoutThreadsTheMixerOpensAtOnce) {
    engine::SetCanStartThreads(false);
    LateAudioDevice device;
    device.Open(true);
    // Read straight after Open, with no Advance between, so the mixer must be open by the time
    // Open returns.
    const bool opened = device.Opened();
    engine::SetCanStartThreads(true);
    EXPECT_TRUE(opened);
}
