// Pictures decoded ahead of their first draw: jobs go to worker threads, or, where the backend
// cannot start threads, are decoded a few per pass on the caller's thread (Pump). The surfaces
// wait in the queue until the main thread takes them for upload.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/sdl/picture_decode.h"

class DecodeQueue {
public:
    using Job = uint64_t;  // never 0

    // workers 0: no threads, Pump does the decoding.
    explicit DecodeQueue(int workers);
    // Stops the workers (a decode under way ends first) and frees every surface not taken.
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // The workers a queue gets on this platform: none without threads, else one or two.
    static int WorkersHere();

    // Queues a decode (DecodePicture's arguments).
    Job Submit(const std::string& file, int needW, int needH, bool fullSize);
    // The result once the job has finished, and the job is gone; nothing while it is queued or under
    // way (or unknown).
    std::optional<DecodedPicture> TakeIfDone(Job job);
    // The result now: a job still queued is decoded on the calling thread, one under way is waited
    // for. An unknown job gives a picture without a surface.
    DecodedPicture TakeNow(Job job);
    // Forgets a job; a surface it makes is freed.
    void Cancel(Job job);
    // Without workers: decodes queued jobs on this thread, at least one, until `seconds` have
    // passed; the number decoded. With workers: 0, nothing done.
    int Pump(double seconds);
    // Jobs queued, under way or finished and not taken yet.
    size_t Open() const;
    int Workers() const { return static_cast<int>(threads_.size()); }

private:
    enum class Stage { Queued, Running, Done };
    struct Entry {
        std::string file;
        int needW = 0;
        int needH = 0;
        bool fullSize = false;
        Stage stage = Stage::Queued;
        bool cancelled = false;  // under way when cancelled: its worker frees the surface
        DecodedPicture result;
    };
    void Work();
    // Runs the oldest queued job on this thread; false when none is queued. Lock held on entry
    // and on return.
    bool RunOne(std::unique_lock<std::mutex>& lock);
    void Finish(Job job, DecodedPicture&& result);

    mutable std::mutex mutex_;
    std::condition_variable work_;  // a job was queued, or the queue stops
    std::condition_variable done_;  // a job finished
    std::deque<Job> queued_;
    std::unordered_map<Job, Entry> entries_;
    Job next_ = 1;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
