// The text line log: one line per call to standard error, and to every live LogCapture.
// Captures form a stack (the newest is on top); each of them keeps every line logged while it lives.
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// A mutex although the game is single-threaded: SDL's audio thread or a test helper may log too.
std::mutex& LogMutex()
{
    static std::mutex mutex;
    return mutex;
}
LogCapture* topCapture = nullptr;
bool logToStderr = true;

}  // namespace

void Log(const std::string& line)
{
    std::lock_guard<std::mutex> lock(LogMutex());
    if (logToStderr) {
        std::string out = line;
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);  // one write per line, so lines never interleave
        std::fflush(stderr);
    }
    for (LogCapture* capture = topCapture; capture != nullptr; capture = capture->previous_) {
        capture->lines_.push_back(line);
    }
}

LogCapture::LogCapture()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    previous_ = topCapture;
    topCapture = this;
}

LogCapture::~LogCapture()
{
    std::lock_guard<std::mutex> lock(LogMutex());
    // Normally the top of the stack; unlink from the middle too, in case captures end out of order.
    LogCapture** link = &topCapture;
    while (*link != nullptr && *link != this) {
        link = &(*link)->previous_;
    }
    if (*link == this) {
        *link = previous_;
    }
}

bool LogCapture::Contains(const std::string& fragment) const
{
    std::lock_guard<std::mutex> lock(LogMutex());
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void SetLogToStderr(bool enabled)
{
    std::lock_guard<std::mutex> lock(LogMutex());
    logToStderr = enabled;
}

}  // namespace engine
