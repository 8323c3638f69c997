// The SDL_mixer audio device: opening the mixer (with the dummy-driver fallback), voices as
// channel + generation, and clip chunks cached in the clips' backend slots.
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <system_error>
#include <thread>

#include "engine/log.h"
#include "engine/sdl/threads_here.h"
#include "engine/system.h"

namespace {

// Serials start at 1 because a slot owner of 0 marks an orphan. Each device takes the next one, so
// a slot can be matched to its device even after that device is gone.
std::atomic<uint64_t> nextSerial{1};

// A voice id: the channel's generation above 16 bits of channel index (never 0: generations start at 1).
constexpr int CHANNEL_BITS = 16;
constexpr uint64_t CHANNEL_MASK = (uint64_t{1} << CHANNEL_BITS) - 1;
constexpr int MAX_CHANNELS = 1 << CHANNEL_BITS;
// The output's format, the same at every opening (chunks loaded for it stay valid across a rest).
constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int OUTPUT_BUFFER = 1024;

// Maps 0..1 onto the mixer's 0..128, rounding to the nearest step: 0.5 gives 64, while 0.003 gives
// 0.384 and so 0. The first test is written negated because a comparison with NaN is false, which
// keeps NaN away from lround.
int ToMixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // negatives and NaN
    if (volume >= 1.0f) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

bool MixerAudioDevice::OpenMixer(Driver driver, std::string* driverName, std::string* error) {
    if (driver == Driver::Dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, OUTPUT_BUFFER) != 0) {
        *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    *driverName = name ? name : "";
    return true;
}

std::unique_ptr<engine::AudioDevice> MixerAudioDevice::Create() {
    std::string message;
    std::unique_ptr<engine::AudioDevice> device = Create(&message);
    if (!message.empty()) engine::Log(message);
    return device;
}

// Tries the system driver, then the dummy one, then settles for a silent device, so the result is
// not null. It hands its message back instead of logging, which lets LateAudioDevice run it on a
// worker and log later from TakeOver.
std::unique_ptr<engine::AudioDevice> MixerAudioDevice::Create(std::string* message) {
    message->clear();
    std::string name;
    std::string systemError;
    if (OpenMixer(Driver::System, &name, &systemError)) {
        // SDL's own choice can turn out to be the dummy driver too, for instance when the
        // environment asks for it, so the name decides whether anything can be heard.
        return std::unique_ptr<engine::AudioDevice>(new MixerAudioDevice(name, name != "dummy"));
    }
    std::string dummyError;
    if (OpenMixer(Driver::Dummy, &name, &dummyError)) {
        *message = "Sound: no audio output (" + systemError + "); mixing on the dummy driver, nothing is heard";
        return std::unique_ptr<engine::AudioDevice>(new MixerAudioDevice(name, false));
    }
    *message = "Sound: no mixer could be opened (" + systemError + "; dummy driver: " + dummyError +
               "); playing silently";
    return std::make_unique<engine::SilentAudioDevice>();
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::CreateHeadless() {
    std::string name;
    std::string error;
    if (!OpenMixer(Driver::Dummy, &name, &error)) {
        engine::Log("Sound: the dummy mixer could not be opened (" + error + ")");
        return nullptr;
    }
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(name, false));
}

// The generation table is sized by what the mixer really allocated, not by what was asked for,
// because ChannelCount and the bounds check in ChannelOf both rely on its size. All generations
// start at 0, meaning no voice yet.
MixerAudioDevice::MixerAudioDevice(std::string driverName, bool hasSound)
    : serial_(nextSerial++), driverName_(std::move(driverName)), hasSound_(hasSound) {
    const int channels = Mix_AllocateChannels(INITIAL_CHANNELS);
    generations_.assign(static_cast<size_t>(std::max(channels, 0)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    EndClosing();
    while (!loads_.empty()) FinishLoad(loads_.begin()->first, true);
    // Mix_FreeChunk halts the channels that play the chunk first. Clips keep pointing at their
    // slots; orphaned slots are taken over by the next device or freed by any ReleaseAll.
    for (ClipSlot* slot : slots_) {
        if (slot->chunk) Mix_FreeChunk(slot->chunk);
        *slot = ClipSlot{};
    }
    slots_.clear();
    for (auto& [clip, slot] : foreign_) {
        if (slot.chunk) Mix_FreeChunk(slot.chunk);
    }
    foreign_.clear();
    if (!resting_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Rest() {
    if (resting_) return true;
    if (!loads_.empty() || Mix_Playing(-1) != 0) return false;
    resting_ = true;
    // Closing ends the mixing thread, which first plays out two more buffers (about 50 ms): on a
    // thread of its own, so that the frame does not wait. Until it is done nothing here touches
    // the mixer (EndClosing).
    if (BackendCanStartThreads()) {
        try {
            closer_ = std::thread([] {
                Mix_CloseAudio();
                SDL_TLSCleanup();
            });
            return true;
        } catch (const std::system_error&) {
        }
    }
    Mix_CloseAudio();
    return true;
}

void MixerAudioDevice::EndClosing() {
    if (closer_.joinable()) closer_.join();
}

bool MixerAudioDevice::Resume() {
    if (!resting_) return true;
    EndClosing();
    if (Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, OUTPUT_BUFFER) != 0) {
        if (!resumeFailed_) engine::Log(std::string("Sound: the output cannot be opened again (") + Mix_GetError() + "); it stays silent");
        resumeFailed_ = true;
        return false;
    }
    // Opening gives the mixer's default channels: as many as before the rest, every one free. The
    // generations stay, so the ids of voices from before the rest stay stale.
    const int channels = Mix_AllocateChannels(ChannelCount());
    generations_.resize(static_cast<size_t>(std::max(channels, 0)), 0);
    resting_ = false;
    quiet_ = 0.0;
    ++resumes_;
    return true;
}

void MixerAudioDevice::ExpectSound() {
    quiet_ = 0.0;
    Resume();
}

// Finds the place where this device caches a clip's chunk. An empty or orphaned backend slot is
// claimed and listed in slots_; one owned by another live device is left alone, and a private
// entry in foreign_ is used instead. That matters because each device frees its own chunks.
MixerAudioDevice::ClipSlot* MixerAudioDevice::SlotFor(const engine::AudioClip& clip) {
    auto* slot = static_cast<ClipSlot*>(clip.backendData);
    if (slot == nullptr) {
        slot = new ClipSlot;
        slot->owner = serial_;
        clip.backendData = slot;
        slots_.push_back(slot);
        return slot;
    }
    if (slot->owner == serial_) return slot;
    if (slot->owner == 0) {
        *slot = ClipSlot{};
        slot->owner = serial_;
        slots_.push_back(slot);
        return slot;
    }
    // Map nodes do not move when other entries come or go, so this address can serve as a key in
    // loads_ until Release erases the entry.
    ClipSlot& mine = foreign_[&clip];
    mine.owner = serial_;
    return &mine;
}

// Returns an idle channel, or -1 when none can be had. With all 32 busy it asks for 64 and returns
// 32, the first new one; at 65536 the doubling is capped, nothing grows and the result is -1. The
// cap keeps channel indices within the 16 bits of a voice id.
int MixerAudioDevice::FreeChannel() {
    const int count = ChannelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    // Every channel sounds: open more rather than cutting a voice off.
    const int wanted = std::min(std::max(count * 2, INITIAL_CHANNELS), MAX_CHANNELS);
    if (wanted <= count) return -1;
    const int allocated = Mix_AllocateChannels(wanted);
    if (allocated <= count) return -1;
    generations_.resize(static_cast<size_t>(allocated), 0);
    return count;
}

// State shared with one loading thread. The thread works on this object alone, not on the clip,
// slot or map, so no lock is needed: the release store to done publishes chunk and error, and the
// owner reads them after an acquire load or a join.
struct MixerAudioDevice::Load {
    std::thread thread;
    std::atomic<bool> done{false};
    std::string path;  // the clip's, for the log
    std::string file;
    Mix_Chunk* chunk = nullptr;  // written by the thread before done
    std::string error;
};

void MixerAudioDevice::Preload(const engine::AudioClip& clip) {
    if (!BackendCanStartThreads()) return;  // Play loads it
    ClipSlot* slot = SlotFor(clip);
    if (slot->failed || slot->chunk != nullptr || loads_.count(slot) > 0) return;
    if (!Resume()) return;  // a chunk is made for the open output's format
    const std::string file = clip.File().string();
    if (file.empty()) return;  // Play says why
    auto load = std::make_unique<Load>();
    load->path = clip.Path();
    load->file = file;
    Load* l = load.get();
    try {
        l->thread = std::thread([l] {
            l->chunk = Mix_LoadWAV(l->file.c_str());
            if (l->chunk == nullptr) l->error = Mix_GetError();
            l->done.store(true, std::memory_order_release);
            SDL_TLSCleanup();  // SDL's thread-local error text, which only SDL's own threads free
        });
    } catch (const std::system_error&) {
        return;  // Play loads it then
    }
    loads_.emplace(slot, std::move(load));
}

// Does nothing when the slot has no load. Without wait, a load still running is left for a later
// call; with wait, the join blocks until the file is decoded. A failure is logged here and marks
// the slot, so later plays return 0 without trying the file again.
void MixerAudioDevice::FinishLoad(ClipSlot* slot, bool wait) {
    auto it = loads_.find(slot);
    if (it == loads_.end()) return;
    Load& l = *it->second;
    if (!wait && !l.done.load(std::memory_order_acquire)) return;
    // The join is needed even when done is set, since destroying a joinable std::thread ends the
    // program.
    l.thread.join();
    if (l.chunk != nullptr) {
        if (slot->chunk != nullptr) Mix_FreeChunk(slot->chunk);
        slot->chunk = l.chunk;
    } else {
        slot->failed = true;
        engine::Log("Sound " + l.path + ": cannot load '" + l.file + "' (" + l.error + "); it is not played");
    }
    loads_.erase(it);
}

void MixerAudioDevice::Advance(double seconds) {
    for (auto it = loads_.begin(); it != loads_.end();) {
        ClipSlot* slot = (it++)->first;
        FinishLoad(slot, false);
    }
    if (resting_) return;
    if (!loads_.empty() || Mix_Playing(-1) != 0) {
        quiet_ = 0.0;
        return;
    }
    if (seconds > 0.0) quiet_ += seconds;
    if (quiet_ >= REST_AFTER_SECONDS) Rest();
}

uint64_t MixerAudioDevice::Play(const engine::AudioClip& clip, float volume) {
    ClipSlot* slot = SlotFor(clip);
    FinishLoad(slot, true);
    if (slot->failed) return 0;
    quiet_ = 0.0;
    if (!Resume()) return 0;
    if (slot->chunk == nullptr) {
        const std::string file = clip.File().string();
        slot->chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
        if (slot->chunk == nullptr) {
            slot->failed = true;
            engine::Log("Sound " + clip.Path() + ": cannot load '" + file + "' (" +
                        (file.empty() ? std::string("no file") : std::string(Mix_GetError())) + "); it is not played");
            return 0;
        }
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        engine::Log("Sound " + clip.Path() + ": no mixer channel is free; it is not played");
        return 0;
    }
    Mix_Volume(channel, ToMixerVolume(volume));  // before it starts, so no sample sounds at the old volume
    if (Mix_PlayChannel(channel, slot->chunk, 0) < 0) {
        engine::Log("Sound " + clip.Path() + ": cannot be played (" + std::string(Mix_GetError()) + ")");
        return 0;
    }
    const uint64_t generation = ++generations_[static_cast<size_t>(channel)];
    return (generation << CHANNEL_BITS) | static_cast<uint64_t>(channel);
}

// Splits an id and checks it against the channel's current generation. Id 196613 means channel 5,
// generation 3; once generations_[5] is 4 the result is -1, so a caller holding an old id cannot
// change or stop the voice that took over the channel.
int MixerAudioDevice::ChannelOf(uint64_t voice) const {
    if (voice == 0) return -1;
    const uint64_t channel = voice & CHANNEL_MASK;
    if (channel >= generations_.size()) return -1;
    if (generations_[channel] != (voice >> CHANNEL_BITS)) return -1;  // the channel plays a newer voice
    return static_cast<int>(channel);
}

// A resting device plays nothing, and the mixer's channels are gone until it opens again: none of
// these may reach them then.
bool MixerAudioDevice::IsPlaying(uint64_t voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && !resting_ && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::SetVolume(uint64_t voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && !resting_ && Mix_Playing(channel)) Mix_Volume(channel, ToMixerVolume(volume));
}

void MixerAudioDevice::Stop(uint64_t voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && !resting_) Mix_HaltChannel(channel);
}

int MixerAudioDevice::MixerVolume(uint64_t voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0 || resting_ || !Mix_Playing(channel)) return -1;
    return Mix_Volume(channel, -1);
}

void MixerAudioDevice::Release(const engine::AudioClip& clip) {
    EndClosing();  // freeing a chunk looks at the mixer's channels
    auto foreign = foreign_.find(&clip);
    if (foreign != foreign_.end()) {
        FinishLoad(&foreign->second, true);
        if (foreign->second.chunk) Mix_FreeChunk(foreign->second.chunk);
        foreign_.erase(foreign);
    }
    auto* slot = static_cast<ClipSlot*>(clip.backendData);
    if (slot == nullptr || (slot->owner != serial_ && slot->owner != 0)) return;  // another device's
    FinishLoad(slot, true);
    if (slot->owner == serial_ && slot->chunk) Mix_FreeChunk(slot->chunk);
    std::erase(slots_, slot);
    delete slot;
    clip.backendData = nullptr;
}

void MixerAudioDevice::ReleaseAll(engine::Resources& resources) {
    resources.ForEachClip([this](const engine::AudioClip& clip) { Release(clip); });
}

int MixerAudioDevice::VoiceChannel(uint64_t voice) {
    return static_cast<int>(voice & CHANNEL_MASK);
}

// ---------------------------------------------------------------- LateAudioDevice

struct LateAudioDevice::Worker {
    std::thread thread;
    std::atomic<bool> done{false};
    std::unique_ptr<engine::AudioDevice> device;  // written by the thread before done
    std::string message;
};

LateAudioDevice::LateAudioDevice() = default;

LateAudioDevice::~LateAudioDevice() {
    // The worker thread writes into the Worker object, so it must end before worker_ is destroyed.
    if (worker_ && worker_->thread.joinable()) worker_->thread.join();
}

// Works once: later calls return while a worker exists or a device is in use. Without a thread the
// hand-over happens before this returns; with one it waits for an Advance that finds the worker
// done.
void LateAudioDevice::Open(bool onThread) {
    if (worker_ || device_) return;
    worker_ = std::make_unique<Worker>();
    Worker* w = worker_.get();
    auto open = [w] {
        w->device = MixerAudioDevice::Create(&w->message);
        w->done.store(true, std::memory_order_release);
    };
    if (onThread && BackendCanStartThreads()) {
        // SDL keeps a thread's error text in thread-local storage that only its own threads
        // free on exit: this one frees it itself.
        w->thread = std::thread([open] {
            open();
            SDL_TLSCleanup();
        });
    } else {
        open();
        TakeOver();
    }
}

// Runs on the caller's thread, so the log line and every change to device_ and early_ stay off the
// worker. Voices still sounding start from the beginning of their clip at their latest volume;
// those that had ended or could not start keep late at 0 and are forgotten.
void LateAudioDevice::TakeOver() {
    if (!worker_ || !worker_->done.load(std::memory_order_acquire)) return;
    if (worker_->thread.joinable()) worker_->thread.join();
    if (!worker_->message.empty()) engine::Log(worker_->message);
    device_ = std::move(worker_->device);
    worker_.reset();
    if (!device_) return;
    // What still sounds on the silent device starts again where it can be heard.
    for (Early& e : early_) {
        if (silent_.IsPlaying(e.voice)) e.late = device_->Play(*e.clip, e.volume);
    }
    std::erase_if(early_, [](const Early& e) { return e.late == 0; });
}

LateAudioDevice::Early* LateAudioDevice::EarlyOf(uint64_t voice) {
    // Ids without the top bit come from the opened device and have no record here. For the others
    // the bit is stripped before the search, because early_ stores the silent device's plain ids.
    if ((voice & EARLY_BIT) == 0) return nullptr;
    for (Early& e : early_) {
        if (e.voice == (voice & ~EARLY_BIT)) return &e;
    }
    return nullptr;
}

const LateAudioDevice::Early* LateAudioDevice::EarlyOf(uint64_t voice) const {
    return const_cast<LateAudioDevice*>(this)->EarlyOf(voice);
}

void LateAudioDevice::Preload(const engine::AudioClip& clip) {
    if (device_) device_->Preload(clip);
}

void LateAudioDevice::ExpectSound() {
    if (device_) device_->ExpectSound();
}

// The top bit tells callers' ids from before the hand-over apart from the opened device's, so both
// kinds stay usable afterwards. The clip is kept by pointer and must outlive its record, as
// TakeOver plays it again.
uint64_t LateAudioDevice::Play(const engine::AudioClip& clip, float volume) {
    if (device_) return device_->Play(clip, volume);
    const uint64_t voice = silent_.Play(clip, volume);
    if (voice == 0) return 0;
    early_.push_back({&clip, voice, volume});
    return voice | EARLY_BIT;
}

bool LateAudioDevice::IsPlaying(uint64_t voice) const {
    if ((voice & EARLY_BIT) == 0) return device_ && device_->IsPlaying(voice);
    const Early* e = EarlyOf(voice);
    if (!e) return false;
    return device_ ? device_->IsPlaying(e->late) : silent_.IsPlaying(e->voice);
}

void LateAudioDevice::SetVolume(uint64_t voice, float volume) {
    if ((voice & EARLY_BIT) == 0) {
        if (device_) device_->SetVolume(voice, volume);
        return;
    }
    if (Early* e = EarlyOf(voice)) {
        // Recorded even while silent, because TakeOver starts the voice with this value.
        e->volume = volume;
        if (device_) device_->SetVolume(e->late, volume);
        else silent_.SetVolume(e->voice, volume);
    }
}

void LateAudioDevice::Stop(uint64_t voice) {
    if ((voice & EARLY_BIT) == 0) {
        if (device_) device_->Stop(voice);
        return;
    }
    if (Early* e = EarlyOf(voice)) {
        if (device_) device_->Stop(e->late);
        else silent_.Stop(e->voice);
        // The id is copied out because erase_if shifts elements within early_, and e points into
        // that vector.
        const uint64_t id = e->voice;
        std::erase_if(early_, [id](const Early& x) { return x.voice == id; });
    }
}

// The silent device advances first and ended voices are dropped before TakeOver, so a sound that
// finished in this step is not started again on the mixer.
void LateAudioDevice::Advance(double seconds) {
    silent_.Advance(seconds);
    if (device_) {
        device_->Advance(seconds);
        // Hand-over voices that ended are forgotten.
        std::erase_if(early_, [this](const Early& e) { return !device_->IsPlaying(e.late); });
        return;
    }
    std::erase_if(early_, [this](const Early& e) { return !silent_.IsPlaying(e.voice); });
    TakeOver();
}

void LateAudioDevice::ReleaseAll(engine::Resources& resources) {
    // The cast gives null both before the hand-over and when the fallback is a silent device;
    // neither has chunks to free.
    if (auto* mixer = dynamic_cast<MixerAudioDevice*>(device_.get())) mixer->ReleaseAll(resources);
}
