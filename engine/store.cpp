// The typed key-value store on one SQLite file: every row is read into memory when the file is
// opened, reads come from memory, and every write is committed before the call returns.
#include "engine/store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/log.h"

namespace engine {

namespace {

// Marks the file as ours (PRAGMA application_id), so that another program's database at our
// path is recognised as not being a store.
constexpr int32_t APPLICATION_ID = 0x4D766D6D;
constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 1000;

// Kinds as stored in the file; fixed forever, independent of the enum's order.
constexpr int KIND_INT = 0;
constexpr int KIND_FLOAT = 1;
constexpr int KIND_TEXT = 2;

const char* const CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " ivalue INTEGER,"   // the integer, or the bit pattern of a float (exact, keeps -0 and NaN)
    " fvalue REAL,"      // the float as a number, for people reading the file
    " tvalue TEXT"
    ") WITHOUT ROWID";

enum class Outcome { Ok, Damaged, Failed };

struct Failure {
    Outcome outcome = Outcome::Failed;
    std::string message;
};

Store* gameStore = nullptr;

bool IsDamageCode(int code)
{
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Failure FromCode(sqlite3* db, int code, const std::string& what)
{
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {IsDamageCode(code) ? Outcome::Damaged : Outcome::Failed, what + ": " + detail};
}

uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatFromBits(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int KindCode(Store::Kind kind)
{
    switch (kind) {
    case Store::Kind::Int: return KIND_INT;
    case Store::Kind::Float: return KIND_FLOAT;
    case Store::Kind::Text: return KIND_TEXT;
    }
    return KIND_INT;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
}

// Runs one statement to its end; the rows it yields go to onRow (may be empty).
template <class F>
int Run(sqlite3* db, const char* sql, F onRow)
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        onRow(statement);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int Run(sqlite3* db, const char* sql)
{
    return Run(db, sql, [](sqlite3_stmt*) {});
}

// Creates the missing folders of dir, each readable by the player only.
bool MakeDirectories(const std::filesystem::path& dir, std::string* error)
{
    if (dir.empty()) {
        return true;
    }
    std::error_code code;
    if (std::filesystem::is_directory(dir, code)) {
        return true;
    }
    if (dir.has_parent_path() && dir.parent_path() != dir && !MakeDirectories(dir.parent_path(), error)) {
        return false;
    }
    if (::mkdir(dir.c_str(), 0700) != 0 && !(errno == EEXIST && std::filesystem::is_directory(dir, code))) {
        *error = "cannot create folder " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char buffer[32] = {};
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// "<file>.damaged-<time>", with "-2", "-3", ... when a file of that name is already there.
std::filesystem::path BackupName(const std::filesystem::path& file)
{
    const std::string base = file.string() + ".damaged-" + Timestamp();
    std::filesystem::path candidate = base;
    std::error_code code;
    for (int n = 2; std::filesystem::exists(candidate, code) || std::filesystem::exists(candidate.string() + "-wal", code); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

struct Store::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::map<std::string, Entry> entries;

    // Opens, checks and loads one store file. Damaged: the file is there but is not a readable store.
    static Failure TryOpen(const std::filesystem::path& file, std::unique_ptr<Impl>& out);

    ~Impl()
    {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
        if (db != nullptr) {
            sqlite3_close_v2(db);
        }
    }

    const Entry* Find(const std::string& key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }

    // Steps a prepared write; a failure is logged and the memory keeps the new state all the same.
    void Commit(sqlite3_stmt* statement, const std::string& what)
    {
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) {
            Log("Store: could not save " + what + " to " + file.string() + " (" + sqlite3_errmsg(db)
                + "); the change holds until the game ends");
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    void Put(Entry entry)
    {
        if (db != nullptr) {
            sqlite3_bind_text(upsert, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, KindCode(entry.kind));
            switch (entry.kind) {
            case Kind::Int:
                sqlite3_bind_int64(upsert, 3, entry.intValue);
                break;
            case Kind::Float:
                sqlite3_bind_int64(upsert, 3, FloatBits(entry.floatValue));
                sqlite3_bind_double(upsert, 4, entry.floatValue);
                break;
            case Kind::Text:
                sqlite3_bind_text(upsert, 5, entry.textValue.data(), static_cast<int>(entry.textValue.size()), SQLITE_STATIC);
                break;
            }
            Commit(upsert, "\"" + entry.key + "\"");
        }
        std::string key = entry.key;
        entries[std::move(key)] = std::move(entry);
    }

    // Reads every row into memory; rows the game cannot use stay in the file untouched.
    int Load()
    {
        return Run(db, "SELECT key, kind, ivalue, fvalue, tvalue FROM entries", [this](sqlite3_stmt* row) {
            Entry entry;
            entry.key = ColumnText(row, 0);
            const int kind = sqlite3_column_int(row, 1);
            const bool hasInteger = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
            const int64_t integer = sqlite3_column_int64(row, 2);
            if (kind == KIND_INT) {
                if (integer < INT32_MIN || integer > INT32_MAX) {
                    Log("Store: ignored \"" + entry.key + "\": " + std::to_string(integer) + " is outside the 32-bit range");
                    return;
                }
                entry.kind = Kind::Int;
                entry.intValue = static_cast<int32_t>(integer);
            } else if (kind == KIND_FLOAT) {
                entry.kind = Kind::Float;
                if (hasInteger && integer >= 0 && integer <= UINT32_MAX) {
                    entry.floatValue = FloatFromBits(static_cast<uint32_t>(integer));
                } else {
                    entry.floatValue = static_cast<float>(sqlite3_column_double(row, 3));
                }
            } else if (kind == KIND_TEXT) {
                entry.kind = Kind::Text;
                entry.textValue = ColumnText(row, 4);
            } else {
                Log("Store: ignored \"" + entry.key + "\": unknown kind " + std::to_string(kind));
                return;
            }
            std::string key = entry.key;
            entries[std::move(key)] = std::move(entry);
        });
    }
};

Failure Store::Impl::TryOpen(const std::filesystem::path& file, std::unique_ptr<Impl>& out)
{
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    int code = sqlite3_open_v2(file.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        return FromCode(impl->db, code, "cannot open " + file.string());
    }
    sqlite3* db = impl->db;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    int64_t applicationId = 0;
    code = Run(db, "PRAGMA application_id", [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int64(row, 0); });
    if (code != SQLITE_OK) {
        return FromCode(db, code, "cannot read " + file.string());
    }
    int tables = 0;
    bool hasEntries = false;
    code = Run(db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* row) {
        ++tables;
        hasEntries = hasEntries || ColumnText(row, 0) == "entries";
    });
    if (code != SQLITE_OK) {
        return FromCode(db, code, "cannot read " + file.string());
    }
    if ((applicationId != 0 && applicationId != APPLICATION_ID) || (tables > 0 && !hasEntries)) {
        return {Outcome::Damaged, file.string() + " is a database of another kind"};
    }
    if (hasEntries) {
        int columns = 0;
        code = Run(db, "PRAGMA table_info(entries)", [&](sqlite3_stmt* row) {
            const std::string name = ColumnText(row, 1);
            columns += name == "key" || name == "kind" || name == "ivalue" || name == "fvalue" || name == "tvalue";
        });
        if (code != SQLITE_OK) {
            return FromCode(db, code, "cannot read " + file.string());
        }
        if (columns != 5) {
            return {Outcome::Damaged, file.string() + " has a table of entries of another shape"};
        }
    }
    std::string check;
    code = Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) { if (check.empty()) check = ColumnText(row, 0); });
    if (code != SQLITE_OK) {
        return FromCode(db, code, "cannot check " + file.string());
    }
    if (check != "ok") {
        return {Outcome::Damaged, file.string() + " failed its integrity check (" + check + ")"};
    }

    // Only now the file is switched to the write-ahead log: a damaged file keeps its bytes.
    std::string journal;
    code = Run(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journal = ColumnText(row, 0); });
    if (code != SQLITE_OK) {
        return FromCode(db, code, "cannot read " + file.string());
    }
    if (journal != "wal") {
        Log("Store: " + file.string() + " runs without a write-ahead log (journal mode \"" + journal + "\")");
    }
    code = Run(db, "PRAGMA synchronous=NORMAL");
    if (code != SQLITE_OK) {
        return FromCode(db, code, "cannot configure " + file.string());
    }

    // Creating the table (or an empty transaction when it exists) proves that writes go through.
    const std::string setup = std::string("BEGIN IMMEDIATE; ") + CREATE_TABLE + "; PRAGMA application_id = "
        + std::to_string(APPLICATION_ID) + "; PRAGMA user_version = " + std::to_string(SCHEMA_VERSION) + "; COMMIT";
    char* error = nullptr;
    code = sqlite3_exec(db, (hasEntries ? "BEGIN IMMEDIATE; COMMIT" : setup.c_str()), nullptr, nullptr, &error);
    const std::string detail = error != nullptr ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    if (code != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return {IsDamageCode(code) ? Outcome::Damaged : Outcome::Failed, "cannot write " + file.string() + ": " + detail};
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {Outcome::Failed, file.string() + " can only be read"};
    }

    code = impl->Load();
    if (code != SQLITE_OK) {
        return FromCode(db, code, "cannot read the entries of " + file.string());
    }
    const char* upsert = "INSERT OR REPLACE INTO entries (key, kind, ivalue, fvalue, tvalue) VALUES (?1, ?2, ?3, ?4, ?5)";
    const char* remove = "DELETE FROM entries WHERE key = ?1";
    const char* removeAll = "DELETE FROM entries";
    for (auto [sql, statement] : {std::pair{upsert, &impl->upsert}, std::pair{remove, &impl->remove}, std::pair{removeAll, &impl->removeAll}}) {
        code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            return FromCode(db, code, "cannot prepare the writes of " + file.string());
        }
    }
    out = std::move(impl);
    return {Outcome::Ok, ""};
}

namespace {

// Moves the damaged file, and the log files beside it, to the backup name; never deletes anything.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& backup, std::string* error)
{
    std::error_code code;
    std::filesystem::rename(file, backup, code);
    if (code) {
        *error = "cannot move " + file.string() + " aside: " + code.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, code)) {
            std::filesystem::rename(companion, backup.string() + suffix, code);
            if (code) {
                *error = "cannot move " + companion.string() + " aside: " + code.message();
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

Store::~Store() = default;

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, OpenReport* report)
{
    OpenReport local;
    OpenReport& result = report != nullptr ? *report : local;
    result = OpenReport{};
    const auto fail = [&](const std::string& message) {
        result.ok = false;
        result.message = "Store: " + message + "; progress will not be saved";
        Log(result.message);
        return std::unique_ptr<Store>();
    };

    std::string error;
    if (!MakeDirectories(file.parent_path(), &error)) {
        return fail(error);
    }
    std::unique_ptr<Impl> impl;
    Failure attempt = Impl::TryOpen(file, impl);
    if (attempt.outcome == Outcome::Damaged) {
        const std::filesystem::path backup = BackupName(file);
        if (!MoveAside(file, backup, &error)) {
            return fail(attempt.message + "; " + error);
        }
        result.recovered = true;
        result.backup = backup;
        result.message = "Store: " + attempt.message + "; moved it to " + backup.string() + " and started an empty store";
        Log(result.message);
        attempt = Impl::TryOpen(file, impl);
    }
    if (attempt.outcome != Outcome::Ok) {
        const std::string recovery = result.recovered ? result.message + "; then " : "";
        return fail(recovery + attempt.message);
    }
    result.ok = true;
    return std::unique_ptr<Store>(new Store(std::move(impl)));
}

std::unique_ptr<Store> Store::OpenInMemory()
{
    return std::unique_ptr<Store>(new Store(std::make_unique<Impl>()));
}

int32_t Store::GetInt(const std::string& key) const
{
    const Entry* entry = impl_->Find(key);
    return entry != nullptr && entry->kind == Kind::Int ? entry->intValue : 0;
}

float Store::GetFloat(const std::string& key) const
{
    const Entry* entry = impl_->Find(key);
    return entry != nullptr && entry->kind == Kind::Float ? entry->floatValue : 0.0f;
}

std::string Store::GetString(const std::string& key) const
{
    const Entry* entry = impl_->Find(key);
    return entry != nullptr && entry->kind == Kind::Text ? entry->textValue : std::string();
}

bool Store::HasKey(const std::string& key) const
{
    return impl_->Find(key) != nullptr;
}

Store::Kind Store::KindOf(const std::string& key) const
{
    const Entry* entry = impl_->Find(key);
    return entry != nullptr ? entry->kind : Kind::Int;
}

void Store::SetInt(const std::string& key, int32_t value)
{
    Entry entry;
    entry.key = key;
    entry.kind = Kind::Int;
    entry.intValue = value;
    impl_->Put(std::move(entry));
}

void Store::SetFloat(const std::string& key, float value)
{
    Entry entry;
    entry.key = key;
    entry.kind = Kind::Float;
    entry.floatValue = value;
    impl_->Put(std::move(entry));
}

void Store::SetString(const std::string& key, const std::string& value)
{
    Entry entry;
    entry.key = key;
    entry.kind = Kind::Text;
    entry.textValue = value;
    impl_->Put(std::move(entry));
}

void Store::DeleteKey(const std::string& key)
{
    if (impl_->db != nullptr) {
        sqlite3_bind_text(impl_->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        impl_->Commit(impl_->remove, "the removal of \"" + key + "\"");
    }
    impl_->entries.erase(key);
}

void Store::DeleteAll()
{
    if (impl_->db != nullptr) {
        impl_->Commit(impl_->removeAll, "the removal of every key");
    }
    impl_->entries.clear();
}

std::vector<Store::Entry> Store::Entries() const
{
    std::vector<Entry> out;
    out.reserve(impl_->entries.size());
    for (const auto& [key, entry] : impl_->entries) {
        out.push_back(entry);
    }
    return out;
}

const std::filesystem::path& Store::File() const
{
    return impl_->file;
}

void Store::Checkpoint()
{
    if (impl_->db == nullptr) {
        return;
    }
    const int code = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Log("Store: checkpoint of " + impl_->file.string() + " failed (" + sqlite3_errmsg(impl_->db) + ")");
    }
}

std::filesystem::path DefaultStoreDirectory()
{
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "marvessa-memory";
    }
    const char* home = std::getenv("HOME");
    std::string homeDir = home != nullptr ? home : "";
    if (homeDir.empty()) {
        const passwd* entry = ::getpwuid(::getuid());
        if (entry != nullptr && entry->pw_dir != nullptr) {
            homeDir = entry->pw_dir;
        }
    }
    if (homeDir.empty()) {
        return std::filesystem::path("marvessa-memory");  // no home at all: beside the game
    }
    return std::filesystem::path(homeDir) / ".local" / "share" / "marvessa-memory";
}

Store& GameStore()
{
    if (gameStore != nullptr) {
        return *gameStore;
    }
    static const std::unique_ptr<Store> fallback = [] {
        Log("Store: no game store was set; using one in memory (nothing will be saved)");
        return Store::OpenInMemory();
    }();
    return *fallback;
}

void SetGameStore(Store* store)
{
    gameStore = store;
}

}  // namespace engine
