// Audio outputs over a device, and the silent device used when there is no sound card.
#include "engine/audio.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

// Turns play requests into numbered voices and keeps track of which still sound. The silent device
// has no samples to run out, so a voice ends when the device's clock reaches its start plus the
// clip's length. An AudioSource holds only voice ids, one for its own clip and a list for
// one-shots, and asks the world's device about them.
uint64_t SilentAudioDevice::Play(const AudioClip& clip, float volume) {
    const uint64_t id = nextId_++;
    voices_.push_back({id, now_ + clip.Seconds(), volume});
    history_.push_back({clip.Path(), volume, now_});
    return id;
}

bool SilentAudioDevice::IsPlaying(uint64_t voice) const {
    for (const Voice& v : voices_) {
        // The end is exclusive: a 2 s clip started at 1.0 plays until the clock reads 3.0.
        if (v.id == voice) return now_ < v.endsAt;
    }
    return false;
}

void SilentAudioDevice::SetVolume(uint64_t voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

void SilentAudioDevice::Stop(uint64_t voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

int SilentAudioDevice::PlayingCount() const {
    int n = 0;
    for (const Voice& v : voices_) {
        // Ended voices stay in the list until stopped, so its size would count too many.
        if (now_ < v.endsAt) ++n;
    }
    return n;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& device = GetWorld().Audio();
    if (main_) device.SetVolume(main_, volume_);
    for (uint64_t v : oneShots_) device.SetVolume(v, volume_);
}

void AudioSource::Play() {
    AudioDevice& device = GetWorld().Audio();
    if (main_) device.Stop(main_);
    // Without a clip, the old voice is still stopped and 0 marks that nothing plays.
    main_ = clip ? device.Play(*clip, volume_) : 0;
    // Whoever watches for the end (IsPlaying) hears of it without the window polling meanwhile.
    if (main_ != 0 && clip->Seconds() > 0.0) GetWorld().WakeAt(GetWorld().Time() + clip->Seconds() + END_WAKE_SECONDS);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    if (!oneShot) return;
    AudioDevice& device = GetWorld().Audio();
    // Ended one-shots are dropped here, or the list would grow with each sound.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](uint64_t v) { return !device.IsPlaying(v); }),
                    oneShots_.end());
    if (const uint64_t v = device.Play(*oneShot, volume_)) oneShots_.push_back(v);
}

void AudioSource::Stop() {
    AudioDevice& device = GetWorld().Audio();
    if (main_) device.Stop(main_);
    main_ = 0;
    for (uint64_t v : oneShots_) device.Stop(v);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioDevice& device = GetWorld().Audio();
    if (main_ && device.IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](uint64_t v) { return device.IsPlaying(v); });
}

void AudioSource::Update() {
    // An ended voice keeps its nonzero id, while Stop zeroes it, so a stopped loop stays silent.
    if (loop && clip && main_ && !GetWorld().Audio().IsPlaying(main_)) Play();
}

void AudioSource::Removed() { Stop(); }

}  // namespace engine
