// The text line log: one line per call, to standard error, and to a capture for tests.
#pragma once

#include <string>
#include <vector>

namespace engine {

void Log(const std::string& line);

// While alive, every logged line is also kept here (tests read it).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
private:
    friend void Log(const std::string& line);
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

// Silences standard error output of the log (headless runs that print their own output keep it on).
void SetLogToStderr(bool enabled);

}  // namespace engine
