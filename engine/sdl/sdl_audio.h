// The SDL_mixer audio device: every voice on a mixer channel of its own, more channels made when
// all are busy, so no voice ever cuts another off.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

class MixerAudioDevice : public engine::AudioDevice {
public:
    // A mixer device on the system driver, else the dummy driver; a SilentAudioDevice when no mixer
    // opens at all (one logged line).
    static std::unique_ptr<engine::AudioDevice> Create();
    // The same, with the line to log given back instead of logged (for a worker thread); "" when none.
    static std::unique_ptr<engine::AudioDevice> Create(std::string* message);
    // A mixer device on the dummy driver (headless runs, tests); null when even that cannot open.
    static std::unique_ptr<MixerAudioDevice> CreateHeadless();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // ---- engine::AudioDevice ----
    uint64_t Play(const engine::AudioClip& clip, float volume) override;
    bool IsPlaying(uint64_t voice) const override;
    void SetVolume(uint64_t voice, float volume) override;
    void Stop(uint64_t voice) override;
    // Loads the clip's sound data on a thread of its own (when threads can start); Play takes it,
    // waiting for the load if it has not ended yet. Advance takes finished loads.
    void Preload(const engine::AudioClip& clip) override;
    // Also lets the device rest once nothing has played for REST_AFTER_SECONDS.
    void Advance(double seconds) override;
    // Wakes a resting device.
    void ExpectSound() override;
    // Clips being loaded now.
    int LoadsUnderWay() const { return static_cast<int>(loads_.size()); }
    // True on a real output; false on the dummy driver (voices still run their length).
    bool HasSound() const override { return hasSound_; }

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& DriverName() const { return driverName_; }
    // Mixer channels open now (more are made when all are busy).
    int ChannelCount() const { return static_cast<int>(generations_.size()); }
    // The mixer volume (0..128) of a voice, -1 when the voice is not playing.
    int MixerVolume(uint64_t voice) const;
    // Frees the sound data of every clip of the resources (their voices stop) and clears their slots.
    void ReleaseAll(engine::Resources& resources);
    // Frees one clip's sound data (its voices stop) and clears its slot (clips made outside the resources).
    void Release(const engine::AudioClip& clip);
    // The mixer channel a voice id names (whether or not the voice still plays there).
    static int VoiceChannel(uint64_t voice);

    // Channels opened at the start.
    static constexpr int INITIAL_CHANNELS = 32;

    // A device that has played nothing for this long closes its output (SDL's mixing thread would
    // otherwise wake every 23 ms to mix silence); the next sound, or input, opens it again. It
    // falls silent only after a whole buffer of silence, so closing it makes no click.
    static constexpr double REST_AFTER_SECONDS = 1.0;
    // True while the output is closed.
    bool Resting() const { return resting_; }
    // Closes the output now when nothing plays and nothing loads (tests; Advance does it on its
    // own); false when it cannot rest yet.
    bool Rest();
    // How often the output has been opened again after a rest.
    int Resumes() const { return resumes_; }

    // What a clip's cache slot points to (engine::AudioClip::backendData).
    struct ClipSlot {
        uint64_t owner = 0;          // serial of the device whose chunk this is; 0 when orphaned
        Mix_Chunk* chunk = nullptr;
        bool failed = false;         // the file could not be loaded (logged once)
    };

private:
    // How the device reaches the mixer.
    enum class Driver {
        System,  // SDL's own choice (the sound card); else Create falls back to Dummy
        Dummy,   // SDL's dummy driver: voices are mixed and end in real time, but nothing is heard
    };

    MixerAudioDevice(std::string driverName, bool hasSound);
    static bool OpenMixer(Driver driver, std::string* driverName, std::string* error);
    ClipSlot* SlotFor(const engine::AudioClip& clip);
    int ChannelOf(uint64_t voice) const;  // -1 when the voice is stale or unknown
    int FreeChannel();
    struct Load;
    // Takes a load's sound data into its slot: only an ended one, or with wait any (waiting for it).
    void FinishLoad(ClipSlot* slot, bool wait);
    // Opens the output again after a rest (same format, same channels); false when it cannot.
    bool Resume();
    // Waits for a closing output to be closed.
    void EndClosing();

    uint64_t serial_ = 0;
    std::string driverName_;
    bool hasSound_ = false;
    std::vector<uint64_t> generations_;  // per channel: the generation of its latest voice
    std::vector<ClipSlot*> slots_;
    std::map<const engine::AudioClip*, ClipSlot> foreign_;  // clips another live device caches
    std::map<ClipSlot*, std::unique_ptr<Load>> loads_;
    bool resting_ = false;
    std::thread closer_;         // closes the output at a rest
    bool resumeFailed_ = false;  // logged once
    double quiet_ = 0.0;         // seconds nothing has played
    int resumes_ = 0;
};

// A device that opens the mixer late, off the frame path: silent (and recording, as the silent
// device does) until Open's worker thread has opened the mixer, or failed and fallen back, which
// is where the time goes on a machine without a sound card. Voices still sounding at the hand-over
// start again on the mixer; later ones play on it directly.
class LateAudioDevice : public engine::AudioDevice {
public:
    LateAudioDevice();
    ~LateAudioDevice() override;  // waits for the worker
    LateAudioDevice(const LateAudioDevice&) = delete;
    LateAudioDevice& operator=(const LateAudioDevice&) = delete;

    // Starts opening the mixer: on a worker thread, or at once when threads are not to be used
    // (or the backend cannot start any: engine::CanStartThreads).
    void Open(bool onThread = true);
    // True once the mixer (or its fallback) is in use.
    bool Opened() const { return device_ != nullptr; }
    // Frees the clips' sound data of the mixer device, when there is one.
    void ReleaseAll(engine::Resources& resources);

    // ---- engine::AudioDevice ----
    uint64_t Play(const engine::AudioClip& clip, float volume) override;
    bool IsPlaying(uint64_t voice) const override;
    void SetVolume(uint64_t voice, float volume) override;
    void Stop(uint64_t voice) override;
    // Passed on to the opened device (before then there is nothing to load for).
    void Preload(const engine::AudioClip& clip) override;
    void ExpectSound() override;
    // Also takes the opened device over when the worker is done.
    void Advance(double seconds) override;
    bool HasSound() const override { return device_ ? device_->HasSound() : false; }

private:
    struct Early {
        const engine::AudioClip* clip;
        uint64_t voice;   // id on the silent device
        float volume;
        uint64_t late = 0;  // id on the opened device, once started there
    };
    void TakeOver();
    Early* EarlyOf(uint64_t voice);
    const Early* EarlyOf(uint64_t voice) const;
    static constexpr uint64_t EARLY_BIT = uint64_t{1} << 63;  // ids of voices started before the hand-over

    engine::SilentAudioDevice silent_;
    std::vector<Early> early_;
    std::unique_ptr<engine::AudioDevice> device_;
    struct Worker;
    std::unique_ptr<Worker> worker_;
};
