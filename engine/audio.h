// Audio outputs. A device plays voices; an AudioSource is an object's output with its own volume.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/resources.h"

namespace engine {

// What the backends provide. Voices overlap freely; none cuts another off.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a voice; returns its id (0 when nothing could be played).
    virtual uint64_t Play(const AudioClip& clip, float volume) = 0;
    virtual bool IsPlaying(uint64_t voice) const = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
    // Advances virtual time (devices without sound use it to end voices).
    virtual void Advance(double seconds) {}
    // The clip will be played soon (a track after its delay): a device may load it off the main
    // thread meanwhile, so that Play does not stall the frame. Nothing is played.
    virtual void Preload(const AudioClip& clip) { (void)clip; }
    // Input arrived: a sound may follow in a moment. A device that rests while nothing plays gets
    // ready now, so that the sound starts without a delay.
    virtual void ExpectSound() {}
    virtual bool HasSound() const = 0;
};

// A device without sound: every voice "plays" for its clip's length and is recorded, so runs
// without a sound card behave like runs with one, and tests can see what sounded.
class SilentAudioDevice : public AudioDevice {
public:
    struct Played {
        std::string clip;  // the clip's path
        float volume = 0.0f;
        double at = 0.0;   // device time when it started
    };
    uint64_t Play(const AudioClip& clip, float volume) override;
    bool IsPlaying(uint64_t voice) const override;
    void SetVolume(uint64_t voice, float volume) override;
    void Stop(uint64_t voice) override;
    void Advance(double seconds) override { now_ += seconds; }
    bool HasSound() const override { return false; }

    const std::vector<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    int PlayingCount() const;
    double Now() const { return now_; }

private:
    struct Voice {
        uint64_t id;
        double endsAt;
        float volume;
    };
    std::vector<Voice> voices_;
    std::vector<Played> history_;
    double now_ = 0.0;
    uint64_t nextId_ = 1;
};

// An object's audio output: one clip of its own (Play) and any number of one-shots on top.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;  // loops only its own clip

    float Volume() const { return volume_; }
    // Sets the volume (0..1) of the output, playing voices included.
    void SetVolume(float volume);
    // Plays the output's own clip from the beginning (restarting it if it plays), and asks the
    // world for a step just past its end.
    void Play();
    static constexpr double END_WAKE_SECONDS = 0.05;
    // Plays a clip once over whatever the output plays already.
    void PlayOneShot(const AudioClip* oneShot);
    void Stop();
    // True while the output's own clip or any of its one-shots sounds.
    bool IsPlaying() const;

    void Update() override;
    void Removed() override;

private:
    float volume_ = 1.0f;
    uint64_t main_ = 0;
    std::vector<uint64_t> oneShots_;
};

}  // namespace engine
