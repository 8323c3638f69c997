// Kill-at-every-write: runs a player action in a child process on a save file and kills the child
// just before the 1st, 2nd, 3rd ... write the save's files receive during the action (the store
// counts them), until a run gets through the action untouched. What each killed run left in the
// file is read back, to be compared with the save before and after the whole action.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/store.h"

namespace killtest {

namespace fs = std::filesystem;

// Every entry of a store as one line each (kind and value), so two saves compare as texts.
inline std::string Snapshot(const engine::Store& store) {
    std::ostringstream out;
    for (const engine::Store::Entry& e : store.Entries()) {
        out << e.key << " = ";
        switch (e.kind) {
            case engine::Store::Kind::Int: out << "int " << e.intValue; break;
            case engine::Store::Kind::Float: out << "float " << engine::FormatGeneral(e.floatValue); break;
            case engine::Store::Kind::Text: out << "text " << e.textValue; break;
        }
        out << "\n";
    }
    return out.str();
}

// The save file as a later launch reads it.
inline std::string ReadSave(const fs::path& file) {
    engine::SetLogToStderr(false);
    std::unique_ptr<engine::Store> store = engine::Store::Open(file);
    engine::SetLogToStderr(true);
    return Snapshot(*store);
}

struct Runs {
    std::string before;                  // the save after prepare alone
    std::string after;                   // the save after prepare and the whole action
    std::vector<std::string> killed;     // the save after each killed run, killed before write 1, 2, ...
    bool finished = false;               // a run got through the action with no write left to kill at
};

// Runs prepare (on a fresh save in dir, installed as the game store) and then action, in a child.
// killAt 0: no kill; n: the child dies before the n-th file write after prepare. 0 exit: finished.
inline int RunChild(const fs::path& dir, const std::function<void(engine::Store&)>& prepare,
                    const std::function<void()>& action, int64_t killAt) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    const pid_t child = ::fork();
    if (child == 0) {
        engine::SetLogToStderr(false);
        std::unique_ptr<engine::Store> store = engine::Store::Open(dir / engine::STORE_FILE_NAME);
        engine::SetGameStore(store.get());
        prepare(*store);
        if (action) {
            const int64_t base = engine::Store::FileWriteCount();
            if (killAt > 0) {
                engine::Store::SetFileWriteHook([base, killAt](int64_t n) {
                    if (n - base == killAt) std::raise(SIGKILL);
                    return true;
                });
            }
            action();
        }
        engine::SetGameStore(nullptr);
        store.reset();  // the close (its checkpoint) is part of what may be killed
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

inline Runs KillAtEveryWrite(const fs::path& dir, const std::function<void(engine::Store&)>& prepare,
                             const std::function<void()>& action, int maxRuns = 400) {
    Runs runs;
    const fs::path file = dir / engine::STORE_FILE_NAME;
    EXPECT_EQ(RunChild(dir, prepare, nullptr, 0), 0);
    runs.before = ReadSave(file);
    EXPECT_EQ(RunChild(dir, prepare, action, 0), 0);
    runs.after = ReadSave(file);
    for (int n = 1; n <= maxRuns; ++n) {
        const int result = RunChild(dir, prepare, action, n);
        if (result == 0) {
            runs.finished = true;
            break;
        }
        EXPECT_EQ(result, -1) << "the child failed on its own at write " << n;
        runs.killed.push_back(ReadSave(file));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return runs;
}

// Checks that every killed run left the save as it was before or after the action.
inline void ExpectWhole(const Runs& runs, const std::string& what) {
    EXPECT_TRUE(runs.finished) << what << ": the action never ran to its end";
    EXPECT_NE(runs.before, runs.after) << what << ": the action changed nothing";
    EXPECT_FALSE(runs.killed.empty()) << what << ": the action wrote nothing";
    int before = 0;
    int after = 0;
    for (size_t i = 0; i < runs.killed.size(); ++i) {
        const std::string& save = runs.killed[i];
        if (save == runs.before) {
            ++before;
        } else if (save == runs.after) {
            ++after;
        } else {
            ADD_FAILURE() << what << ": killed before write " << (i + 1) << " of " << runs.killed.size()
                          << " left a half-written save:\n" << save << "\nbefore:\n" << runs.before
                          << "\nafter:\n" << runs.after;
            return;
        }
    }
    EXPECT_GT(before, 0) << what;
}

}  // namespace killtest
