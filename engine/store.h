// The typed key-value store: everything the game remembers between runs.
// One SQLite file, write-through (every write is committed before the call returns), reads from memory.
#pragma once

#include <cstdint>
#include <filesystem>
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

    // What happened when a store file was opened.
    struct OpenReport {
        bool ok = false;              // false: the store could not be opened or created at all
        bool recovered = false;       // the old file was not a readable store and was moved aside
        std::filesystem::path backup; // where the damaged file went, when recovered
        std::string message;          // one human-readable line (error or recovery), empty when all was well
    };

    // Opens the store file, creating it (and its directory, user-only) when absent.
    // A file that is not a readable store is renamed aside with a timestamp, never deleted,
    // and an empty store is started in its place. Returns null only when nothing can be written.
    static std::unique_ptr<Store> Open(const std::filesystem::path& file, OpenReport* report = nullptr);
    // A store that lives in memory only (tests, dry runs).
    static std::unique_ptr<Store> OpenInMemory();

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

    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Every entry, ordered by key (byte order).
    std::vector<Entry> Entries() const;
    // The file behind the store; empty for an in-memory store.
    const std::filesystem::path& File() const;
    // Folds the write-ahead log into the main file; call at quiet moments (scene loads).
    void Checkpoint();

private:
    struct Impl;
    explicit Store(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The default location of the save file: $XDG_DATA_HOME/marvessa-memory/ or ~/.local/share/marvessa-memory/.
std::filesystem::path DefaultStoreDirectory();
// The file name of the save file inside its directory.
inline constexpr const char* STORE_FILE_NAME = "progress.sqlite3";

// The process-wide store the game's stored-state holders work on. Set once at start (and by tests).
Store& GameStore();
void SetGameStore(Store* store);

}  // namespace engine
