// The typed key-value store: everything the game remembers between runs.
// One SQLite file; reads come from memory; writes go to memory at once and to the file in whole
// transactions. A file that cannot be written keeps its contents visible (opened read-only) and
// the changes wait in memory, retried later, never blocking a frame. No threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Store {
public:
    enum class Kind { Int, Float, Text };

    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        int32_t intValue = 0;
        float floatValue = 0.0f;
        std::string textValue;
    };

    // How an integer write meets the value already stored (in memory and, when it is saved, in
    // the file, which another copy of the game may have changed meanwhile).
    enum class Merge {
        Replace,            // the new value wins
        KeepHigher,         // the higher of the two; a stored value of another kind counts as absent
        KeepLowerPositive,  // the lower of the two; a stored value of another kind or <= 0 counts as absent
    };

    // Why changes cannot reach the file at the moment (None: everything is saved or on its way).
    enum class Problem { None, ReadOnly, DiskFull, Busy, NewerVersion, Unreadable, Failed };

    // What happened when a store file was opened.
    struct OpenReport {
        bool ok = false;              // false: the store could not be opened or created at all
        bool recovered = false;       // the old file was not a readable store and was moved aside
        bool readOnly = false;        // the file was read but cannot be written now (problem says why)
        Problem problem = Problem::None;
        std::filesystem::path backup; // where the damaged file went, when recovered
        std::string message;          // one human-readable line (error or recovery), empty when all was well
    };

    // Opens the store file, creating it (and its directory, user-only) when absent.
    // A file that is not a readable store is renamed aside with a timestamp, never deleted, and an
    // empty store is started in its place. A file that can be read but not written (read-only
    // file, folder or mount, full disk, locked by another program, written by a newer version) is
    // read, and changes wait in memory. Returns null only when there is no file to read and none
    // can be made; every outcome is logged once (report->message).
    static std::unique_ptr<Store> Open(const std::filesystem::path& file, OpenReport* report = nullptr);
    // A store that lives in memory only (tests, dry runs).
    static std::unique_ptr<Store> OpenInMemory();

    // Tries once more to save what waits, folds the log into the main file and closes it.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Absent keys (or keys holding another kind) read 0, 0.0 and "".
    int32_t GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    // The kind stored under key; only meaningful when HasKey(key).
    Kind KindOf(const std::string& key) const;

    void SetInt(const std::string& key, int32_t value, Merge merge = Merge::Replace);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // A player action's writes: every write made while at least one scope is alive is committed
    // in one transaction when the outermost scope ends (a killed process keeps all or none).
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    private:
        Store& store_;
    };

    // Every entry, ordered by key (byte order).
    std::vector<Entry> Entries() const;
    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& File() const;
    // Folds the write-ahead log into the main file (a quiet moment, going to the background).
    void Checkpoint();

    // Why the last try to save failed; None when nothing waits or the last commit went through.
    Problem CurrentProblem() const;
    // True while changes wait in memory for the file.
    bool HasPending() const;
    // Tries to save waiting changes when the next try is due (a few times a second at most);
    // never waits for a lock. True when nothing waits any more.
    bool RetryIfDue();
    // Tries now, whatever the time.
    bool RetryNow();
    // Where a damaged save (or a copy of a damaged log) was put aside since the store opened, once:
    // the call after gives an empty path until another one is put aside. For the player's notice.
    std::filesystem::path TakeDamageNotice();
    // Called after every transaction that reached the file (the browser copies the file to its
    // own storage there). Null clears it.
    void SetAfterCommit(std::function<void()> hook);

    // Every write the store's files receive (pages, log frames) is counted; the hook, when set,
    // runs before each with the count including it and may fail it as a full disk would (return
    // false). For tests that stop a process at a chosen write or fill the disk.
    static int64_t FileWriteCount();
    static void SetFileWriteHook(std::function<bool(int64_t)> hook);

private:
    struct Impl;
    explicit Store(std::unique_ptr<Impl> impl);
    void EndTransaction();
    std::unique_ptr<Impl> impl_;
};

// One running copy of the game per save folder: holds an advisory lock on a file in the folder for
// as long as it lives.
class FolderLock {
public:
    enum class Result { Held, HeldElsewhere, NotPossible };
    // Takes the lock on dir/LOCK_FILE_NAME (creating it when it can); never waits.
    static std::unique_ptr<FolderLock> Take(const std::filesystem::path& dir, Result* result, std::string* message);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The default location of the save file: $XDG_DATA_HOME/marvessa-memory/ or ~/.local/share/marvessa-memory/.
std::filesystem::path DefaultStoreDirectory();
// The file name of the save file inside its directory.
inline constexpr const char* STORE_FILE_NAME = "progress.sqlite3";
// The lock file beside it (not part of the save).
inline constexpr const char* LOCK_FILE_NAME = "running.lock";

// The process-wide store the game's stored-state holders work on. Set once at start (and by tests).
Store& GameStore();
void SetGameStore(Store* store);

}  // namespace engine
