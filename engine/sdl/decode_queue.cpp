// The decode queue: a job table under one lock, worker threads (or Pump) taking the oldest job.
#include "engine/sdl/decode_queue.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "engine/sdl/threads_here.h"
#include "engine/system.h"

namespace {

// Clears the pointer after freeing, so a second call on the same result does nothing.
void FreeResult(DecodedPicture& picture) {
    if (picture.surface != nullptr) SDL_FreeSurface(picture.surface);
    picture.surface = nullptr;
}

}  // namespace

DecodeQueue::DecodeQueue(int workers) {
    // Runs before the first thread starts, so no worker can reach DecodePicture ahead of the
    // setup.
    InitPictureDecoding();
    for (int i = 0; i < workers; ++i) {
        try {
            threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error& e) {
            // Fewer workers, or none: Pump decodes then.
            engine::Log(std::string("Pictures: cannot start a decoding thread (") + e.what() + ")");
            // Threads already started stay in use. Pump takes over only when threads_ is empty, so
            // one worker out of two still means Pump does nothing.
            break;
        }
    }
}

DecodeQueue::~DecodeQueue() {
    {
        // The flag changes under the lock so that a worker between testing its wait condition and
        // falling asleep cannot miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    // Joining comes before the table is emptied, because a worker in the middle of a decode still
    // takes the lock and looks up its entry in Finish.
    for (std::thread& t : threads_) t.join();
    for (auto& [job, entry] : entries_) FreeResult(entry.result);
    entries_.clear();
}

int DecodeQueue::WorkersHere() {
    if (!BackendCanStartThreads()) return 0;
    // hardware_concurrency may return 0 when the count is unknown: 0 - 1 gives -1, raised to 1.
    // Two cores give 1, eight give 7, cut to 2.
    const unsigned cores = std::thread::hardware_concurrency();
    // One core stays with the main thread; two workers are plenty for a scene's pictures.
    return std::clamp(static_cast<int>(cores) - 1, 1, 2);
}

DecodeQueue::Job DecodeQueue::Submit(const std::string& file, int needW, int needH, bool fullSize) {
    Job job = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job = next_++;
        Entry& e = entries_[job];
        e.file = file;
        e.needW = needW;
        e.needH = needH;
        e.fullSize = fullSize;
        queued_.push_back(job);
    }
    // Signalled after the lock is released, so the woken worker does not at once block on it.
    work_.notify_one();
    return job;
}

void DecodeQueue::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stop_ || !queued_.empty(); });
        // Tested before the queue, so jobs still queued at shutdown are dropped undecoded.
        if (stop_) return;
        RunOne(lock);
    }
}

bool DecodeQueue::RunOne(std::unique_lock<std::mutex>& lock) {
    if (queued_.empty()) return false;
    const Job job = queued_.front();
    queued_.pop_front();
    auto it = entries_.find(job);
    if (it == entries_.end()) return true;
    it->second.stage = Stage::Running;
    // The arguments are copied out because the lock is released for the decode. A Submit meanwhile
    // may rehash the table and invalidate the iterator, which is why Finish looks the job up again
    // by number.
    const std::string file = it->second.file;
    const int needW = it->second.needW;
    const int needH = it->second.needH;
    const bool fullSize = it->second.fullSize;
    lock.unlock();
    DecodedPicture result = DecodePicture(file, needW, needH, fullSize);
    lock.lock();
    Finish(job, std::move(result));
    return true;
}

void DecodeQueue::Finish(Job job, DecodedPicture&& result) {
    auto it = entries_.find(job);
    // A job cancelled while running keeps its entry until this point, where the surface nobody
    // will take is freed and the entry goes.
    if (it == entries_.end() || it->second.cancelled) {
        FreeResult(result);
        if (it != entries_.end()) entries_.erase(it);
    } else {
        it->second.result = std::move(result);
        it->second.stage = Stage::Done;
    }
    // Wakes every waiter, since TakeNow calls for different jobs share this one condition and each
    // has to check its own.
    done_.notify_all();
}

std::optional<DecodedPicture> DecodeQueue::TakeIfDone(Job job) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(job);
    if (it == entries_.end() || it->second.stage != Stage::Done) return std::nullopt;
    DecodedPicture result = std::move(it->second.result);
    entries_.erase(it);
    return result;
}

DecodedPicture DecodeQueue::TakeNow(Job job) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = entries_.find(job);
    if (it == entries_.end() || it->second.cancelled) {
        DecodedPicture none;
        none.error = "no such decode";
        return none;
    }
    // Leaving both the deque and the table under the lock means no worker can pick the job up as
    // well. The decode itself then runs unlocked, so workers carry on meanwhile.
    if (it->second.stage == Stage::Queued) {
        // Not started: decoded here rather than waiting behind the others.
        std::erase(queued_, job);
        const Entry e = std::move(it->second);
        entries_.erase(it);
        lock.unlock();
        return DecodePicture(e.file, e.needW, e.needH, e.fullSize);
    }
    // Looks the job up afresh on each wake, as the table may have changed during the wait. A
    // missing entry also ends the wait: that is how a job cancelled meanwhile shows once Finish
    // has erased it.
    done_.wait(lock, [&] {
        auto found = entries_.find(job);
        return found == entries_.end() || found->second.stage == Stage::Done;
    });
    it = entries_.find(job);
    if (it == entries_.end()) {
        DecodedPicture none;
        none.error = "no such decode";
        return none;
    }
    DecodedPicture result = std::move(it->second.result);
    entries_.erase(it);
    return result;
}

void DecodeQueue::Cancel(Job job) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(job);
    if (it == entries_.end()) return;
    switch (it->second.stage) {
        case Stage::Queued:
            std::erase(queued_, job);
            entries_.erase(it);
            break;
        case Stage::Running:
            // There is no surface to free yet, so the entry is only marked and Finish cleans up.
            it->second.cancelled = true;
            break;
        case Stage::Done:
            FreeResult(it->second.result);
            entries_.erase(it);
            break;
    }
}

int DecodeQueue::Pump(double seconds) {
    if (!threads_.empty()) return 0;
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    int decoded = 0;
    while (RunOne(lock)) {
        ++decoded;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The time is checked after a decode, never during one, so a pass can overrun: with 5 ms
        // allowed and pictures of 4 ms each, two are decoded in 8 ms.
        if (spent.count() >= seconds) break;
    }
    return decoded;
}

size_t DecodeQueue::Open() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& [job, entry] : entries_) n += entry.cancelled ? 0 : 1;
    return n;
}
