// The typed key-value store on one SQLite file. Every row is read into memory when the file is
// opened and reads come from memory. A write changes memory at once and joins the changes that
// wait for the file; they are committed together when the outermost transaction scope ends, or at
// once for a write outside any scope. When a commit fails (read-only place, full disk, a lock held
// by another program) nothing is lost: the changes keep waiting and are tried again later, with no
// busy wait, as one transaction. Nothing here uses threads.
#include "engine/store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace {

// Marks the file as ours (PRAGMA application_id), so that another program's database at our
// path is recognised as not being a store.
constexpr int32_t APPLICATION_ID = 0x4D766D6D;
constexpr int SCHEMA_VERSION = 1;
// Opening waits a little for a lock (before the first frame); writes on the frame path never wait.
constexpr int OPEN_BUSY_TIMEOUT_MS = 100;
// Waiting changes are tried again at most this often (and at the end of every player action).
constexpr std::chrono::milliseconds RETRY_INTERVAL{1000};

// Kinds as stored in the file; fixed forever, independent of the enum's order.
constexpr int KIND_INT = 0;
constexpr int KIND_FLOAT = 1;
constexpr int KIND_TEXT = 2;

// Validate counts these five column names, and Load and the statements prepared in Connect name
// them too, so a change here must be made in all of them.
const char* const CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " ivalue INTEGER,"   // the integer, or the bit pattern of a float (exact, keeps -0 and NaN)
    " fvalue REAL,"      // the float as a number, for people reading the file
    " tvalue TEXT"
    ") WITHOUT ROWID";

// Decides what happens to the file: Damaged gets it moved aside, Newer gets it read but never
// written, and Failed leaves it in place for a later try.
enum class Outcome { Ok, Damaged, Newer, Failed };

// The outcome steers the code, the problem is what callers are told, and the detail goes into the
// log line. Success travels in this type too, with Outcome::Ok.
struct Failure {
    Outcome outcome = Outcome::Failed;
    Store::Problem problem = Store::Problem::Failed;
    std::string detail;
};

// Not owned. While it is null, GameStore hands out a store in memory.
Store* gameStore = nullptr;

// ---------------------------------------------------------------- counting file layer

// A thin layer over the platform's file layer that counts (and lets tests fail or stop at) every
// write the store's files receive.
int64_t fileWrites = 0;
// Gets the running number of the write; returning false makes that write fail. It is shared by all
// stores of the process, like the counter.
std::function<bool(int64_t)> fileWriteHook;

// SQLite allocates one block per open file: this struct, then the real layer's own file object.
// The base must stay the first member, because SQLite's sqlite3_file pointer is cast back to this
// type.
struct CountingFile {
    sqlite3_file base;
    sqlite3_file* real;
};

// Set in CountingVfsName before the layer is registered, so CfOpen always finds it filled.
sqlite3_vfs* realVfs = nullptr;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<CountingFile*>(file)->real; }
const sqlite3_io_methods* RealMethods(sqlite3_file* file) { return Real(file)->pMethods; }

// The real file object lies in the block SQLite allocated, so there is nothing to free here.
int CfClose(sqlite3_file* f) { return RealMethods(f)->xClose(Real(f)); }
int CfRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return RealMethods(f)->xRead(Real(f), buffer, amount, offset);
}
int CfWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Counted before the hook is asked, so a write that the hook refuses has a number too. The
    // first write is number 1.
    const int64_t number = ++fileWrites;
    if (fileWriteHook && !fileWriteHook(number)) {
        // A refused write looks like a full disk, so it takes the same path through ProblemOf as a
        // real one.
        return SQLITE_FULL;
    }
    return RealMethods(f)->xWrite(Real(f), buffer, amount, offset);
}
// Only CfWrite counts. Truncating, syncing and locking are passed on without touching the counter.
int CfTruncate(sqlite3_file* f, sqlite3_int64 size) { return RealMethods(f)->xTruncate(Real(f), size); }
int CfSync(sqlite3_file* f, int flags) { return RealMethods(f)->xSync(Real(f), flags); }
int CfFileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f)->xFileSize(Real(f), size); }
int CfLock(sqlite3_file* f, int level) { return RealMethods(f)->xLock(Real(f), level); }
int CfUnlock(sqlite3_file* f, int level) { return RealMethods(f)->xUnlock(Real(f), level); }
int CfCheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f)->xCheckReservedLock(Real(f), out); }
int CfFileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f)->xFileControl(Real(f), op, arg); }
int CfSectorSize(sqlite3_file* f) { return RealMethods(f)->xSectorSize(Real(f)); }
int CfDeviceCharacteristics(sqlite3_file* f) { return RealMethods(f)->xDeviceCharacteristics(Real(f)); }
int CfShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    const sqlite3_io_methods* m = RealMethods(f);
    // The shared-memory methods exist from version 2 of the table on. The version is tested first,
    // because reading the pointer from an older, shorter table would read past its end.
    return m->iVersion >= 2 && m->xShmMap != nullptr ? m->xShmMap(Real(f), page, size, extend, out) : SQLITE_IOERR;
}
int CfShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    const sqlite3_io_methods* m = RealMethods(f);
    return m->iVersion >= 2 && m->xShmLock != nullptr ? m->xShmLock(Real(f), offset, n, flags) : SQLITE_IOERR;
}
void CfShmBarrier(sqlite3_file* f)
{
    const sqlite3_io_methods* m = RealMethods(f);
    if (m->iVersion >= 2 && m->xShmBarrier != nullptr) m->xShmBarrier(Real(f));
}
int CfShmUnmap(sqlite3_file* f, int deleteFlag)
{
    const sqlite3_io_methods* m = RealMethods(f);
    // Without the method nothing was ever mapped, so there is nothing to undo and OK is the right
    // answer.
    return m->iVersion >= 2 && m->xShmUnmap != nullptr ? m->xShmUnmap(Real(f), deleteFlag) : SQLITE_OK;
}
int CfFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    const sqlite3_io_methods* m = RealMethods(f);
    // Needs version 3 of the table. OK with a null pointer tells SQLite that no mapping is
    // available, and it uses xRead instead.
    if (m->iVersion >= 3 && m->xFetch != nullptr) return m->xFetch(Real(f), offset, amount, out);
    *out = nullptr;
    return SQLITE_OK;
}
int CfUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* pointer)
{
    const sqlite3_io_methods* m = RealMethods(f);
    return m->iVersion >= 3 && m->xUnfetch != nullptr ? m->xUnfetch(Real(f), offset, pointer) : SQLITE_OK;
}

// Claims version 3 whatever the real layer has; the wrappers for the newer methods test the real
// table themselves. The order is fixed by sqlite3_io_methods.
const sqlite3_io_methods COUNTING_METHODS = {
    3, CfClose, CfRead, CfWrite, CfTruncate, CfSync, CfFileSize, CfLock, CfUnlock, CfCheckReservedLock,
    CfFileControl, CfSectorSize, CfDeviceCharacteristics, CfShmMap, CfShmLock, CfShmBarrier, CfShmUnmap,
    CfFetch, CfUnfetch,
};

int CfOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* counting = reinterpret_cast<CountingFile*>(file);
    // The real object starts right behind this struct, in the room that szOsFile in
    // CountingVfsName reserves for it.
    counting->real = reinterpret_cast<sqlite3_file*>(counting + 1);
    // Cleared first, so that the test after xOpen shows whether the real layer installed its
    // methods.
    counting->real->pMethods = nullptr;
    const int code = realVfs->xOpen(realVfs, name, counting->real, flags, outFlags);
    // SQLite calls xClose after a failed open when the methods are set, so ours are set exactly
    // when the real ones are. Otherwise CfClose would call through a null table.
    counting->base.pMethods = counting->real->pMethods != nullptr ? &COUNTING_METHODS : nullptr;
    return code;
}

// Registers the layer on the first call. It returns null when that fails, and sqlite3_open_v2 then
// uses the platform's default layer, without counting.
const char* CountingVfsName()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_initialize();
        realVfs = sqlite3_vfs_find(nullptr);
        // The copy keeps the default layer's other functions and its private data, so only opening
        // a file is intercepted.
        sqlite3_vfs copy = *realVfs;
        // Room for both objects in one block; with less, the real layer would write past the end.
        copy.szOsFile = static_cast<int>(sizeof(CountingFile)) + realVfs->szOsFile;
        copy.zName = "marvessa-counting";
        copy.pNext = nullptr;
        copy.xOpen = CfOpen;
        return copy;
    }();
    // The 0 keeps the platform's layer as the default, so only connections that name this one are
    // counted.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

// ---------------------------------------------------------------- small helpers

bool IsDamageCode(int code)
{
    // The low byte is the primary code, the rest is detail: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xFF is 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// What an SQLite failure means for the player.
Store::Problem ProblemOf(int code, int systemErrno)
{
    switch (code & 0xFF) {
    case SQLITE_FULL: return Store::Problem::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Store::Problem::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return Store::Problem::ReadOnly;
    default: break;
    }
    // SQLite's own code says nothing precise here, so the system's error decides: SQLITE_IOERR
    // with ENOSPC still counts as a full disk.
    switch (systemErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Store::Problem::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return Store::Problem::ReadOnly;
    default: return Store::Problem::Failed;
    }
}

Failure FromCode(sqlite3* db, int code, const std::string& what)
{
    // The message and the system error belong to the connection, so this must run before
    // Disconnect and before any other call on db. Without a connection only the code's general
    // text is left.
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int systemErrno = db != nullptr ? sqlite3_system_errno(db) : 0;
    return {IsDamageCode(code) ? Outcome::Damaged : Outcome::Failed, ProblemOf(code, systemErrno), what + ": " + detail};
}

// Copies the bits unchanged, so the file holds the exact float: 1.0f is 0x3F800000, stored as
// 1065353216.
uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The inverse of FloatBits. A pattern with the sign bit set is above INT32_MAX (-0 is 2147483648),
// which is why Load accepts values up to UINT32_MAX.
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
    // Reached only by a value outside the enum.
    return KIND_INT;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is asked for before its length, because the call may convert the value and change
    // the length. Using the length keeps zero bytes inside the text; NULL becomes an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
}

// Runs one statement to its end; the rows it yields go to onRow (may be empty).
template <class F>
int Run(sqlite3* db, const char* sql, F onRow)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of sql is compiled, so texts with several statements go to
    // sqlite3_exec instead.
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        // The row's column pointers hold only until the next step, so onRow must copy what it
        // keeps. It cannot stop the loop.
        onRow(statement);
    }
    sqlite3_finalize(statement);
    // A normal end is turned into SQLITE_OK, so callers test for one value; an error from a step
    // is returned as it is.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int Run(sqlite3* db, const char* sql)
{
    return Run(db, sql, [](sqlite3_stmt*) {});
}

// Creates the missing folders of dir, each readable by the player only.
bool MakeDirectories(const std::filesystem::path& dir, std::string* error)
{
    // A bare file name has an empty parent path, which means the current folder, so there is
    // nothing to make.
    if (dir.empty()) {
        return true;
    }
    std::error_code code;
    if (std::filesystem::is_directory(dir, code)) {
        return true;
    }
    // Parents come first. The recursion ends at a folder that exists, at an empty path, or at the
    // root, which is its own parent.
    if (dir.has_parent_path() && dir.parent_path() != dir && !MakeDirectories(dir.parent_path(), error)) {
        return false;
    }
    // EEXIST is fine when the thing there is a folder: another process may have made it since the
    // test above.
    if (::mkdir(dir.c_str(), 0700) != 0 && !(errno == EEXIST && std::filesystem::is_directory(dir, code))) {
        *error = "cannot create the folder " + dir.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

// Local time as eight digits, a dash and six digits: 15 characters, well inside the buffer.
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
    // A leftover "-wal" file also rules a name out, because MoveAside would rename the log over
    // it.
    for (int n = 2; std::filesystem::exists(candidate, code) || std::filesystem::exists(candidate.string() + "-wal", code); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Moves the damaged file, and the log files beside it, to the backup name; never deletes anything.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& backup, std::string* error)
{
    std::error_code code;
    // The main file goes first, so a failure here leaves everything where it was. Connect has
    // closed its connection before it reports damage.
    std::filesystem::rename(file, backup, code);
    if (code) {
        *error = "cannot move it aside (" + code.message() + ")";
        return false;
    }
    // SQLite finds a log by the database's name plus the suffix. Moved along, it still belongs to
    // the backup; left behind, it would lie beside the new, empty store.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, code)) {
            std::filesystem::rename(companion, backup.string() + suffix, code);
            if (code) {
                *error = "cannot move " + companion.string() + " aside (" + code.message() + ")";
                return false;
            }
        }
    }
    return true;
}

// The merged value of an integer write against what is stored (nullopt: nothing usable stored).
int32_t MergedInt(Store::Merge merge, std::optional<int32_t> stored, int32_t value)
{
    // Put merges against memory, Reconnect against the reloaded rows and Commit against the row in
    // the file. With KeepHigher, 50 stored and 30 written stay 50; with nothing stored, the
    // written value is taken even if negative.
    switch (merge) {
    case Store::Merge::Replace: return value;
    case Store::Merge::KeepHigher: return stored && *stored > value ? *stored : value;
    case Store::Merge::KeepLowerPositive:
        // Zero and below mean "no value yet" here: stored 40 against 0 stays 40, stored 40 against
        // 35 becomes 35, and stored 0 against 50 becomes 50.
        if (stored && *stored > 0 && (value <= 0 || *stored < value)) return *stored;
        return value;
    }
    return value;
}

// What stands at a path that is not a plain file, in words ("" for a plain file).
std::string WhatItIs(const struct stat& info)
{
    if (S_ISREG(info.st_mode)) return "";
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISFIFO(info.st_mode)) return "a named pipe";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    return "not a plain file";
}

uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads the whole of a plain file (opened without blocking, checked once it is open).
bool ReadPlainFile(const std::filesystem::path& path, std::string* bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info = {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bytes->clear();
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes->append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ok;
}

// The checksum of the write-ahead log: pairs of 32-bit words in the byte order its magic names.
void WalChecksum(bool bigEndian, const unsigned char* data, size_t size, uint32_t* s1, uint32_t* s2)
{
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const uint32_t a = bigEndian ? BigEndian32(data + i)
            : (uint32_t(data[i]) | (uint32_t(data[i + 1]) << 8) | (uint32_t(data[i + 2]) << 16) | (uint32_t(data[i + 3]) << 24));
        const uint32_t b = bigEndian ? BigEndian32(data + i + 4)
            : (uint32_t(data[i + 4]) | (uint32_t(data[i + 5]) << 8) | (uint32_t(data[i + 6]) << 16) | (uint32_t(data[i + 7]) << 24));
        *s1 += a + *s2;
        *s2 += b + *s1;
    }
}

// Why the log beside a save has lost committed changes ("" when it has not). SQLite stops reading
// a log at its first frame whose checksum fails and silently drops everything after it. A frame
// cut short at the end (a process killed while writing) loses nothing committed and is no damage;
// damage is a log whose header is broken while frames follow, or a broken frame followed by a
// frame that still checks out (through the stored checksums) and ends a transaction.
std::string WalDamage(const std::string& wal)
{
    constexpr size_t HEADER = 32;
    constexpr size_t FRAME_HEADER = 24;
    std::string bytes;
    if (!ReadPlainFile(wal, &bytes) || bytes.size() < HEADER) return "";
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t magic = BigEndian32(data);
    const uint32_t pageSize = BigEndian32(data + 8);
    const bool pageSizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if (magic != 0x377f0682 && magic != 0x377f0683) {
        return bytes.size() > HEADER + FRAME_HEADER + 512 ? "its header is not a log header" : "";
    }
    const bool bigEndian = (magic & 1) != 0;
    uint32_t s1 = 0, s2 = 0;
    WalChecksum(bigEndian, data, 24, &s1, &s2);
    if (!pageSizeOk || s1 != BigEndian32(data + 24) || s2 != BigEndian32(data + 28)) {
        return bytes.size() > HEADER + FRAME_HEADER + 512 ? "its header fails its checksum" : "";
    }
    const uint32_t salt1 = BigEndian32(data + 16), salt2 = BigEndian32(data + 20);
    bool broken = false;
    long firstBroken = 0;
    long frame = 0;
    for (size_t at = HEADER; at + FRAME_HEADER + pageSize <= bytes.size(); at += FRAME_HEADER + pageSize, ++frame) {
        const unsigned char* f = data + at;
        if (BigEndian32(f + 8) != salt1 || BigEndian32(f + 12) != salt2) break;  // an older round of the log
        WalChecksum(bigEndian, f, 8, &s1, &s2);
        WalChecksum(bigEndian, f + FRAME_HEADER, pageSize, &s1, &s2);
        const bool intact = s1 == BigEndian32(f + 16) && s2 == BigEndian32(f + 20);
        if (!intact && !broken) {
            broken = true;
            firstBroken = frame + 1;
        }
        if (intact && broken && BigEndian32(f + 4) != 0) {
            return "frame " + std::to_string(firstBroken) + " fails its checksum, and the changes after it would be lost";
        }
        // Carry on from the checksum as written, so that the frames after a broken one can be checked.
        s1 = BigEndian32(f + 16);
        s2 = BigEndian32(f + 20);
    }
    return "";
}

// A path in an SQLite file: address (read-only, immutable: nothing is created beside it).
std::string ImmutableUri(const std::filesystem::path& path)
{
    static const char* const HEX = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        }
    }
    return uri + "?mode=ro&immutable=1";
}

// What the player is told on standard error, once per new problem.
std::string ProblemLine(Store::Problem problem, const std::filesystem::path& file, const std::string& detail)
{
    const std::string f = file.string();
    const std::string why = detail.empty() ? "" : " (" + detail + ")";
    switch (problem) {
    case Store::Problem::None: return "Store: the waiting changes are saved to " + f;
    case Store::Problem::ReadOnly:
        return "Store: cannot save to " + f + ": the file, its folder or its disk can only be read" + why
            + "; the saved progress is shown, and new progress is kept until it can be saved";
    case Store::Problem::DiskFull:
        return "Store: cannot save to " + f + ": the disk is full" + why
            + "; new progress is kept in memory and saved as soon as there is room";
    case Store::Problem::Busy:
        return "Store: cannot save to " + f + ": another program holds it" + why
            + "; new progress is kept in memory and saved when it is free";
    case Store::Problem::NewerVersion:
        return "Store: " + f + " was written by a newer version of the game" + why
            + "; it is shown but left unchanged, and new progress is kept in memory and saved if the file is"
              " given back to this version";
    case Store::Problem::Unreadable:
        return "Store: cannot read " + f + why + "; the game starts from empty progress and saves when it can";
    case Store::Problem::Failed:
        return "Store: cannot save to " + f + why + "; new progress is kept in memory and tried again";
    }
    return "Store: " + f + why;
}

}  // namespace

// ---------------------------------------------------------------- the store

struct Store::Impl {
    // One waiting change of a key: a value to write (with its merge rule) or a removal.
    struct Pending {
        // When set, only the key of the entry counts.
        bool erase = false;
        Entry entry;
        // Kept with the value, because the rule is applied again against the file at commit, where
        // another program may have saved something else meanwhile.
        Merge merge = Merge::Replace;
    };

    std::filesystem::path file;
    // False for a store in memory: nothing is ever queued, and Flush has nothing to do.
    bool fileBacked = false;
    // Null whenever there is no working connection: in memory, after a failure, and for a newer
    // file. Flush opens it again when changes wait.
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* selectOne = nullptr;
    // What every read sees, with the waiting changes already in it.
    std::map<std::string, Entry> entries;

    // The changes not yet in the file: first a removal of everything (wipe), then these keys.
    bool wipe = false;
    // One change per key; a later one takes the place of the earlier one.
    std::map<std::string, Pending> pending;
    // The number of open transaction scopes. While it is above 0, the setters only queue.
    int depth = 0;

    Problem problem = Problem::None;
    Problem loggedProblem = Problem::None;
    bool newer = false;  // written by a newer version: never written by us while it is
    std::filesystem::path damageNotice;  // a damaged save put aside and not yet told to the player
    // The earliest time for an unforced retry. The steady clock is not moved by changes of the
    // system time.
    std::chrono::steady_clock::time_point nextTry{};
    // Called by Commit after each successful save; may be empty.
    std::function<void()> afterCommit;

    // Runs after the body of ~Store, so the last flush and checkpoint still have their connection.
    ~Impl() { Disconnect(); }

    void Disconnect()
    {
        // Statements go before their connection. Finalizing null does nothing and each pointer is
        // cleared, so calling this twice is harmless.
        for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll, &selectOne}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db != nullptr) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    // The pointer holds until the key is erased or Reconnect replaces the map, so callers copy the
    // value at once.
    const Entry* Find(const std::string& key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }

    // The wipe flag counts by itself, since after EraseAll the map of waiting changes is empty.
    bool HasPending() const { return wipe || !pending.empty(); }

    // Logs a change of problem once: a new problem, or the end of one.
    void Report(Problem now, const std::string& detail)
    {
        problem = now;
        if (now != loggedProblem) {
            Log(ProblemLine(now, file, detail));
            loggedProblem = now;
        }
    }

    // Memory keeps the new value at once; the file gets it with the next commit.
    void Put(Entry entry, Merge merge)
    {
        // Merged with memory right away, so a read after the write sees the result. A stored value
        // of another kind counts as nothing stored.
        if (merge != Merge::Replace && entry.kind == Kind::Int) {
            const Entry* current = Find(entry.key);
            const std::optional<int32_t> stored =
                current != nullptr && current->kind == Kind::Int ? std::optional<int32_t>(current->intValue) : std::nullopt;
            entry.intValue = MergedInt(merge, stored, entry.intValue);
        }
        if (fileBacked) {
            Pending& waiting = pending[entry.key];
            // Once a replacement or a removal waits for this key, the file's old value no longer counts.
            const bool fresh = !waiting.erase && waiting.entry.key.empty();
            // The rule survives only while all waiting writes of the key use the same one. After a
            // waiting Replace of 10, KeepHigher 5 gives 10 in memory and stays a Replace, so an
            // older 90 in the file cannot win.
            const Merge effective = fresh || waiting.merge == merge ? merge : Merge::Replace;
            // A write after a removal must replace, or the row that was to be removed would be
            // merged back in.
            waiting = Pending{false, entry, waiting.erase ? Merge::Replace : effective};
        }
        // Copied out first, because the entry that holds the key is moved in the next statement.
        std::string key = entry.key;
        entries[std::move(key)] = std::move(entry);
    }

    void Erase(const std::string& key)
    {
        entries.erase(key);
        // Queued even when memory does not know the key: the file may hold it, for example when it
        // could not be read at the start.
        if (fileBacked) {
            Pending removal;
            removal.erase = true;
            removal.entry.key = key;
            pending[key] = std::move(removal);
        }
    }

    void EraseAll()
    {
        entries.clear();
        if (fileBacked) {
            // The wipe runs before all waiting changes at commit, so older ones are pointless;
            // writes made from now on are queued after it.
            pending.clear();
            wipe = true;
        }
    }

    // Reads every row of db into out; rows the game cannot use stay in the file untouched.
    static int Load(sqlite3* db, std::map<std::string, Entry>& out)
    {
        // Works on any connection, so both the writing one and the reader in LoadReadOnly use it.
        // On an error, out may already hold some rows.
        return Run(db, "SELECT key, kind, ivalue, fvalue, tvalue FROM entries", [&out](sqlite3_stmt* row) {
            Entry entry;
            entry.key = ColumnText(row, 0);
            const int kind = sqlite3_column_int(row, 1);
            // The type is asked for before the value is read, because a conversion would make it
            // meaningless.
            const bool hasInteger = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
            const int64_t integer = sqlite3_column_int64(row, 2);
            if (kind == KIND_INT) {
                if (!hasInteger || integer < INT32_MIN || integer > INT32_MAX) {
                    Log("Store: ignored \"" + entry.key + "\": its value is not a 32-bit integer");
                    return;
                }
                entry.kind = Kind::Int;
                entry.intValue = static_cast<int32_t>(integer);
            } else if (kind == KIND_FLOAT) {
                entry.kind = Kind::Float;
                // The bit pattern is exact, so it goes first; the readable number serves only when
                // there is no usable pattern.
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
            out[std::move(key)] = std::move(entry);
        });
    }

    // Checks that db holds a store of ours (or nothing yet). hasEntries: the table is there.
    static Failure Validate(sqlite3* db, const std::string& name, bool* hasEntries)
    {
        // Only reads. A new, blank file has id 0, version 0 and no tables, and passes with
        // hasEntries false, so that Connect creates the table.
        int64_t applicationId = 0;
        int64_t userVersion = 0;
        int code = Run(db, "PRAGMA application_id", [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int64(row, 0); });
        if (code == SQLITE_OK) {
            code = Run(db, "PRAGMA user_version", [&](sqlite3_stmt* row) { userVersion = sqlite3_column_int64(row, 0); });
        }
        if (code != SQLITE_OK) {
            return FromCode(db, code, "cannot read " + name);
        }
        int tables = 0;
        *hasEntries = false;
        code = Run(db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* row) {
            ++tables;
            *hasEntries = *hasEntries || ColumnText(row, 0) == "entries";
        });
        if (code != SQLITE_OK) {
            return FromCode(db, code, "cannot read " + name);
        }
        // An id of 0 is accepted when the entries table is there; another program's id, or tables
        // without that one, means the file is not ours.
        if ((applicationId != 0 && applicationId != APPLICATION_ID) || (tables > 0 && !*hasEntries)) {
            return {Outcome::Damaged, Problem::Unreadable, name + " is a database of another kind"};
        }
        int columns = 0;
        if (*hasEntries) {
            code = Run(db, "PRAGMA table_info(entries)", [&](sqlite3_stmt* row) {
                const std::string column = ColumnText(row, 1);
                // Each known name adds 1, so 5 means that all of them are there. Further columns
                // are ignored.
                columns += column == "key" || column == "kind" || column == "ivalue" || column == "fvalue" || column == "tvalue";
            });
            if (code != SQLITE_OK) {
                return FromCode(db, code, "cannot read " + name);
            }
        }
        // Tested before the column count, so a newer format with other columns is not moved aside.
        // Connect searches this detail for "cannot be read" to decide whether to load the rows, so
        // the wording must stay in step.
        if (userVersion > SCHEMA_VERSION) {
            // Never taken for damage: the newer game must find its file as it left it.
            return {Outcome::Newer, Problem::NewerVersion, "format " + std::to_string(userVersion) + ", this game reads "
                + std::to_string(SCHEMA_VERSION) + (columns == 5 ? "" : "; its entries cannot be read")};
        }
        if (*hasEntries && columns != 5) {
            return {Outcome::Damaged, Problem::Unreadable, name + " has a table of entries of another shape"};
        }
        std::string check;
        // A sound file gives the single row "ok", otherwise there is a row for each fault, and the
        // first is kept for the message. It comes last, as it reads through the whole file.
        code = Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) { if (check.empty()) check = ColumnText(row, 0); });
        if (code != SQLITE_OK) {
            return FromCode(db, code, "cannot check " + name);
        }
        if (check != "ok") {
            return {Outcome::Damaged, Problem::Unreadable, name + " failed its integrity check (" + check + ")"};
        }
        return {Outcome::Ok, Problem::None, ""};
    }

    // Looks at the save and its log files before SQLite opens anything (opening a pipe would wait
    // for a writer for ever). Damaged: what stands there can never be read as a save (a folder, a
    // pipe, a device, a file this user may not read). ReadOnly: the file or its folder cannot be
    // written now; SQLite is then not asked to open it for writing, since it would create the log
    // files beside it with the save's read-only mode, and they would stay read-only after the save
    // is made writable again.
    Failure Inspect()
    {
        const std::filesystem::path dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
        struct stat info = {};
        if (::stat(file.c_str(), &info) != 0) {
            const int why = errno;
            if (why != ENOENT) {
                return {Outcome::Failed, ProblemOf(SQLITE_CANTOPEN, why), std::string("cannot look at it (") + std::strerror(why) + ")"};
            }
            if (::access(dir.c_str(), W_OK) != 0) {
                return {Outcome::Failed, Problem::ReadOnly, "its folder cannot be written (" + std::string(std::strerror(errno)) + ")"};
            }
            return {Outcome::Ok, Problem::None, ""};
        }
        const std::string what = WhatItIs(info);
        if (!what.empty()) {
            return {Outcome::Damaged, Problem::Unreadable, file.string() + " is " + what + ", not a save file"};
        }
        if (::access(file.c_str(), R_OK) != 0) {
            return {Outcome::Damaged, Problem::Unreadable, file.string() + " cannot be read (" + std::strerror(errno) + ")"};
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string companion = file.string() + suffix;
            struct stat other = {};
            if (::stat(companion.c_str(), &other) == 0 && !WhatItIs(other).empty()) {
                return {Outcome::Damaged, Problem::Unreadable, "its log file " + companion + " is " + WhatItIs(other)};
            }
        }
        if (::access(file.c_str(), W_OK) != 0) {
            return {Outcome::Failed, Problem::ReadOnly, "the file cannot be written (" + std::string(std::strerror(errno)) + ")"};
        }
        if (::access(dir.c_str(), W_OK) != 0) {
            return {Outcome::Failed, Problem::ReadOnly, "its folder cannot be written (" + std::string(std::strerror(errno)) + ")"};
        }
        // Log files left read-only beside a save that is writable again (by an earlier version of
        // the game, or a copy made with the save's modes) get the save's own rights when they are ours.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string companion = file.string() + suffix;
            struct stat other = {};
            if (::stat(companion.c_str(), &other) != 0 || ::access(companion.c_str(), W_OK) == 0) continue;
            if (other.st_uid == ::geteuid() && ::chmod(companion.c_str(), (info.st_mode & 0666) | S_IRUSR | S_IWUSR) == 0) {
                Log("Store: " + companion + " could only be read; it has the rights of " + file.string() + " again");
                continue;
            }
            return {Outcome::Failed, Problem::ReadOnly, companion + " cannot be written (" + std::strerror(errno) + ")"};
        }
        return {Outcome::Ok, Problem::None, ""};
    }

    // The format version in the file's header, read without SQLite (nothing is created beside the
    // file); a file that is gone counts as version 0, one that cannot be read as a newer one.
    int64_t HeaderVersion() const
    {
        struct stat info = {};
        if (::stat(file.c_str(), &info) != 0) return errno == ENOENT ? 0 : INT64_MAX;
        if (!S_ISREG(info.st_mode)) return INT64_MAX;
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) return INT64_MAX;
        unsigned char header[64] = {};
        const ssize_t got = ::pread(fd, header, sizeof header, 0);
        ::close(fd);
        if (got == 0) return 0;  // an empty file becomes a new store
        if (got != static_cast<ssize_t>(sizeof header)) return INT64_MAX;
        return static_cast<int32_t>(BigEndian32(header + 60));
    }

    // Opens the file for writing into db and reads it into loaded. Damaged: the file is there but
    // is not a readable store. Newer: read (as far as it can be) but must not be written.
    Failure Connect(std::map<std::string, Entry>& loaded, int busyTimeoutMs)
    {
        Disconnect();
        Failure inspected = Inspect();
        if (inspected.outcome != Outcome::Ok) {
            return inspected;
        }
        const char* vfs = CountingVfsName();
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
        if (code != SQLITE_OK) {
            Failure failure = FromCode(db, code, "cannot open it");
            Disconnect();
            return failure;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, busyTimeoutMs);
        bool hasEntries = false;
        Failure checked = Validate(db, file.string(), &hasEntries);
        if (checked.outcome == Outcome::Newer) {
            if (checked.detail.find("cannot be read") == std::string::npos) {
                Load(db, loaded);
            }
            Disconnect();
            return checked;
        }
        if (checked.outcome != Outcome::Ok) {
            Disconnect();
            return checked;
        }

        // Only now the file is switched to the write-ahead log: a damaged file keeps its bytes.
        std::string journal;
        code = Run(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journal = ColumnText(row, 0); });
        if (code == SQLITE_OK && journal != "wal") {
            Log("Store: " + file.string() + " runs without a write-ahead log (journal mode \"" + journal + "\")");
        }
        if (code == SQLITE_OK) {
            code = Run(db, "PRAGMA synchronous=NORMAL");
        }
        // Creating the table (or an empty transaction when it exists) proves that writes go through.
        const std::string setup = std::string("BEGIN IMMEDIATE; ") + CREATE_TABLE + "; PRAGMA application_id = "
            + std::to_string(APPLICATION_ID) + "; PRAGMA user_version = " + std::to_string(SCHEMA_VERSION) + "; COMMIT";
        if (code == SQLITE_OK) {
            code = sqlite3_exec(db, hasEntries ? "BEGIN IMMEDIATE; COMMIT" : setup.c_str(), nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
            code = SQLITE_READONLY;
        }
        if (code != SQLITE_OK) {
            Failure failure = FromCode(db, code, "");
            failure.detail = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            Disconnect();
            return failure;
        }
        code = Load(db, loaded);
        if (code == SQLITE_OK) {
            const char* sql[] = {
                "INSERT OR REPLACE INTO entries (key, kind, ivalue, fvalue, tvalue) VALUES (?1, ?2, ?3, ?4, ?5)",
                "DELETE FROM entries WHERE key = ?1", "DELETE FROM entries", "SELECT kind, ivalue FROM entries WHERE key = ?1"};
            sqlite3_stmt** statements[] = {&upsert, &remove, &removeAll, &selectOne};
            for (int i = 0; i < 4 && code == SQLITE_OK; ++i) {
                code = sqlite3_prepare_v3(db, sql[i], -1, SQLITE_PREPARE_PERSISTENT, statements[i], nullptr);
            }
        }
        if (code != SQLITE_OK) {
            Failure failure = FromCode(db, code, "cannot read its entries");
            Disconnect();
            return failure;
        }
        sqlite3_busy_timeout(db, 0);  // from now on a lock held elsewhere means "try again later"
        return {Outcome::Ok, Problem::None, ""};
    }

    // Reads a file that cannot be written, without creating anything beside it: from a private
    // copy of the file and its log (the newest progress may be in the log), else the file alone,
    // opened immutable.
    bool LoadReadOnly(std::map<std::string, Entry>& loaded, std::string* detail)
    {
        std::error_code code;
        struct stat info = {};
        if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            return false;
        }
        const char* vfs = CountingVfsName();
        auto tryLoad = [&](const std::string& path, int flags) {
            sqlite3* reader = nullptr;
            bool ok = sqlite3_open_v2(path.c_str(), &reader, flags, vfs) == SQLITE_OK;
            if (ok) {
                sqlite3_busy_timeout(reader, OPEN_BUSY_TIMEOUT_MS);
                bool hasEntries = false;
                const Failure checked = Validate(reader, file.string(), &hasEntries);
                std::map<std::string, Entry> rows;
                ok = (checked.outcome == Outcome::Ok || checked.outcome == Outcome::Newer)
                    && (!hasEntries || Load(reader, rows) == SQLITE_OK);
                if (ok) {
                    loaded = std::move(rows);
                } else if (detail != nullptr) {
                    *detail = checked.outcome != Outcome::Ok && checked.outcome != Outcome::Newer ? checked.detail
                                                                                                  : sqlite3_errmsg(reader);
                }
            }
            sqlite3_close_v2(reader);
            return ok;
        };
        std::filesystem::path tempRoot = std::filesystem::temp_directory_path(code);
        std::string templ = (code ? std::filesystem::path("/tmp") : tempRoot) / "marvessa-read-XXXXXX";
        std::vector<char> buffer(templ.begin(), templ.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) != nullptr) {
            const std::filesystem::path copyDir = buffer.data();
            const std::filesystem::path copy = copyDir / file.filename();
            std::string bytes;
            bool ok = ReadPlainFile(file, &bytes);
            if (ok) {
                std::ofstream(copy, std::ios::binary) << bytes;
                std::string log;
                if (ReadPlainFile(file.string() + "-wal", &log)) std::ofstream(copy.string() + "-wal", std::ios::binary) << log;
            }
            ok = ok && tryLoad(copy.string(), SQLITE_OPEN_READWRITE);
            std::filesystem::remove_all(copyDir, code);
            if (ok) return true;
        }
        return tryLoad(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    // Applies the waiting changes in one transaction. On failure everything keeps waiting.
    bool Commit()
    {
        // Needs an open connection, which Flush ensures. The error is read before ROLLBACK and
        // Disconnect lose it; the waiting changes are not touched, so the next try repeats them
        // all.
        auto fail = [this](int code) {
            const Problem now = ProblemOf(code, sqlite3_system_errno(db));
            const std::string detail = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            Disconnect();  // the next try opens afresh (the file may have become writable)
            Report(now, detail);
            return false;
        };
        // Takes the write lock at the start, so no other program can change a row between reading
        // it for a merge and writing it. With a timeout of 0, a held lock fails at once.
        int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            return fail(code);
        }
        auto step = [](sqlite3_stmt* statement) {
            const int result = sqlite3_step(statement);
            // Reset makes the statement ready for the next key. Clearing the bindings matters too:
            // a row binds only its own kind's columns, and the rest must be NULL, not left over
            // from the row before.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            return result == SQLITE_DONE || result == SQLITE_ROW ? SQLITE_OK : result;
        };
        // The wipe comes first, so that the changes made after it end up on top.
        if (wipe && (code = step(removeAll)) != SQLITE_OK) {
            return fail(code);
        }
        // Values where the file's own won the merge. Memory takes them only after COMMIT, since a
        // rollback would make them untrue.
        std::map<std::string, int32_t> merged;
        for (auto& [key, change] : pending) {
            if (change.erase) {
                // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy. The key
                // lives in the waiting changes, which are not altered before the statement is
                // done.
                sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                if ((code = step(remove)) != SQLITE_OK) return fail(code);
                continue;
            }
            Entry& entry = change.entry;
            // After a wipe the old row is gone, so there is nothing to merge with.
            if (change.merge != Merge::Replace && entry.kind == Kind::Int && !wipe) {
                sqlite3_bind_text(selectOne, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                std::optional<int32_t> stored;
                // Reads the row inside the same transaction. If KeepHigher 70 waits and another
                // copy of the game has saved 90, then 90 is written back and later shown here.
                code = sqlite3_step(selectOne);
                if (code == SQLITE_ROW && sqlite3_column_int(selectOne, 0) == KIND_INT
                    && sqlite3_column_type(selectOne, 1) == SQLITE_INTEGER) {
                    const int64_t value = sqlite3_column_int64(selectOne, 1);
                    if (value >= INT32_MIN && value <= INT32_MAX) stored = static_cast<int32_t>(value);
                }
                // Reset before the result is tested, so no path leaves the read open; the result
                // is already held in code.
                sqlite3_reset(selectOne);
                sqlite3_clear_bindings(selectOne);
                if (code != SQLITE_ROW && code != SQLITE_DONE) return fail(code);
                const int32_t value = MergedInt(change.merge, stored, entry.intValue);
                if (value != entry.intValue) merged[key] = value;
                entry.intValue = value;
            }
            sqlite3_bind_text(upsert, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, KindCode(entry.kind));
            switch (entry.kind) {
            case Kind::Int: sqlite3_bind_int64(upsert, 3, entry.intValue); break;
            case Kind::Float:
                sqlite3_bind_int64(upsert, 3, FloatBits(entry.floatValue));
                // SQLite stores a bound NaN as NULL, so a plain 0 is written. Load takes the value
                // from the bit pattern, so nothing is lost.
                sqlite3_bind_double(upsert, 4, std::isnan(entry.floatValue) ? 0.0 : entry.floatValue);
                break;
            case Kind::Text:
                sqlite3_bind_text(upsert, 5, entry.textValue.data(), static_cast<int>(entry.textValue.size()), SQLITE_STATIC);
                break;
            }
            if ((code = step(upsert)) != SQLITE_OK) return fail(code);
        }
        // COMMIT itself can fail, for example on a full disk, so the changes count as saved only
        // after it.
        if ((code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return fail(code);
        }
        // A better value another copy of the game saved meanwhile now shows here too.
        for (const auto& [key, value] : merged) {
            auto found = entries.find(key);
            if (found != entries.end() && found->second.kind == Kind::Int) found->second.intValue = value;
        }
        // Cleared only now; on every earlier exit they keep waiting.
        wipe = false;
        pending.clear();
        Report(Problem::None, "");
        // Last, when nothing waits any more: a write made by the hook starts a new set of changes
        // and, outside a scope, a new commit.
        if (afterCommit) afterCommit();
        return true;
    }

    // Opens the file again after a failure and lays the waiting changes over what it holds now.
    bool Reconnect()
    {
        std::string folderError;
        if (!MakeDirectories(file.parent_path(), &folderError)) {
            Report(Problem::ReadOnly, folderError);
            return false;
        }
        std::map<std::string, Entry> loaded;
        Failure attempt = Connect(loaded, 0);  // on the frame path: a held lock means later
        if (attempt.outcome == Outcome::Damaged) {
            const std::filesystem::path backup = BackupName(file);
            std::string error;
            if (!MoveAside(file, backup, &error)) {
                Report(Problem::Unreadable, attempt.detail + "; " + error);
                return false;
            }
            Log("Store: " + attempt.detail + "; moved it to " + backup.string() + " and started an empty store");
            damageNotice = backup;
            loaded.clear();
            attempt = Connect(loaded, 0);
        }
        if (attempt.outcome == Outcome::Newer) {
            newer = true;
            Report(Problem::NewerVersion, attempt.detail);
            return false;
        }
        if (attempt.outcome != Outcome::Ok) {
            Report(attempt.problem, attempt.detail);
            return false;
        }
        // Memory becomes the file as it is now with every waiting change on top.
        if (wipe) loaded.clear();
        for (const auto& [key, change] : pending) {
            if (change.erase) {
                loaded.erase(key);
                continue;
            }
            Entry entry = change.entry;
            if (change.merge != Merge::Replace && entry.kind == Kind::Int) {
                const auto found = loaded.find(key);
                const std::optional<int32_t> stored = found != loaded.end() && found->second.kind == Kind::Int
                    ? std::optional<int32_t>(found->second.intValue) : std::nullopt;
                entry.intValue = MergedInt(change.merge, stored, entry.intValue);
            }
            loaded[key] = std::move(entry);
        }
        entries = std::move(loaded);
        return true;
    }

    // Saves what waits; force: an action ended (try now), else respect the retry interval.
    bool Flush(bool force)
    {
        if (!fileBacked || !HasPending()) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (problem != Problem::None && !force && now < nextTry) {
            return false;
        }
        nextTry = now + RETRY_INTERVAL;
        // A newer version's file stays as it is; once it is given back to this version (its format
        // set back, or the file gone), what waits is saved like any other waiting change.
        if (newer && HeaderVersion() > SCHEMA_VERSION) {
            return false;
        }
        newer = false;
        if (db == nullptr && !Reconnect()) {
            return false;
        }
        return Commit();
    }
};

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl))
{
}

Store::~Store()
{
    if (impl_->HasPending()) {
        impl_->Flush(true);
        if (impl_->HasPending()) {
            Log("Store: " + std::to_string(impl_->pending.size() + (impl_->wipe ? 1 : 0))
                + " changes could not be saved to " + impl_->file.string() + " before the game ended");
        }
    }
    if (impl_->db != nullptr) {
        // Folds the log into the main file, so that the one file holds the whole save.
        sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, OpenReport* report)
{
    OpenReport local;
    OpenReport& result = report != nullptr ? *report : local;
    result = OpenReport{};
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->fileBacked = true;
    impl->nextTry = std::chrono::steady_clock::now() + RETRY_INTERVAL;

    // Every outcome is one line on standard error and in the report.
    const auto finish = [&](Problem problem, const std::string& line) {
        result.problem = problem;
        result.ok = problem == Problem::None;
        result.readOnly = !result.ok;
        result.message = line;
        impl->problem = problem;
        impl->loggedProblem = problem;
        if (!line.empty()) Log(line);
        return std::unique_ptr<Store>(new Store(std::move(impl)));
    };

    std::string error;
    if (!MakeDirectories(file.parent_path(), &error)) {
        return finish(Problem::ReadOnly, "Store: cannot save to " + file.string() + ": " + error
            + "; progress is kept in memory and saved if the folder can be made later");
    }
    // A log that lost committed changes is kept, with the file, before SQLite reads past the damage.
    std::string recovery;
    const std::string wal = file.string() + "-wal";
    if (const std::string damage = WalDamage(wal); !damage.empty()) {
        const std::filesystem::path backup = BackupName(file);
        std::string saveBytes;
        std::string logBytes;
        if (ReadPlainFile(file, &saveBytes) && ReadPlainFile(wal, &logBytes)) {
            std::ofstream(backup, std::ios::binary) << saveBytes;
            std::ofstream(backup.string() + "-wal", std::ios::binary) << logBytes;
        }
        std::error_code sizeError;
        if (std::filesystem::file_size(backup, sizeError) == saveBytes.size() && !sizeError
            && std::filesystem::file_size(backup.string() + "-wal", sizeError) == logBytes.size() && !sizeError) {
            result.recovered = true;
            result.backup = backup;
            impl->damageNotice = backup;
            recovery = "Store: the log " + wal + " is damaged (" + damage + "); kept a copy of the save and its log as "
                + backup.string() + " and went on from the last change before the damage";
        } else {
            Log("Store: the log " + wal + " is damaged (" + damage + "), and no copy of it could be kept beside it");
        }
    }
    std::map<std::string, Entry> loaded;
    Failure attempt = impl->Connect(loaded, OPEN_BUSY_TIMEOUT_MS);
    if (attempt.outcome == Outcome::Damaged) {
        const std::filesystem::path backup = BackupName(file);
        if (!MoveAside(file, backup, &error)) {
            return finish(Problem::Unreadable, "Store: " + attempt.detail + ", and " + error
                + "; the game starts from empty progress and leaves the file as it is");
        }
        result.recovered = true;
        result.backup = backup;
        impl->damageNotice = backup;
        recovery = (recovery.empty() ? "" : recovery + "; then ") + "Store: " + attempt.detail + "; moved it to "
            + backup.string() + " and started an empty store";
        loaded.clear();
        attempt = impl->Connect(loaded, OPEN_BUSY_TIMEOUT_MS);
    }
    if (attempt.outcome == Outcome::Ok) {
        impl->entries = std::move(loaded);
        return finish(Problem::None, recovery);
    }
    if (attempt.outcome == Outcome::Newer) {
        impl->entries = std::move(loaded);
        impl->newer = true;
        return finish(Problem::NewerVersion, ProblemLine(Problem::NewerVersion, file, attempt.detail));
    }
    // It cannot be written: show what it holds, keep changes in memory, try again later.
    std::string readDetail;
    std::error_code missing;
    const bool exists = std::filesystem::exists(file, missing);
    if (impl->LoadReadOnly(loaded, &readDetail)) {
        impl->entries = std::move(loaded);
    } else if (exists) {
        const std::string prefix = recovery.empty() ? "" : recovery + "; then ";
        return finish(Problem::Unreadable, prefix + ProblemLine(Problem::Unreadable, file, attempt.detail));
    }
    const std::string prefix = recovery.empty() ? "" : recovery + "; then ";
    return finish(attempt.problem, prefix + ProblemLine(attempt.problem, file, attempt.detail));
}

// Leaves the store without a file, so writes change only memory and Flush always succeeds.
std::unique_ptr<Store> Store::OpenInMemory()
{
    return std::unique_ptr<Store>(new Store(std::make_unique<Impl>()));
}

// The getters do not convert: a missing key or one of another kind gives the default, so an
// integer 3 read with GetFloat is 0.0f.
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
    // A missing key reads as Int too; HasKey tells the difference.
    return entry != nullptr ? entry->kind : Kind::Int;
}

// Outside a scope each write tries its own commit, so groups of writes belong in a Transaction.
// While a problem lasts, the write just waits for the next retry.
void Store::SetInt(const std::string& key, int32_t value, Merge merge)
{
    Entry entry;
    entry.key = key;
    entry.kind = Kind::Int;
    entry.intValue = value;
    impl_->Put(std::move(entry), merge);
    if (impl_->depth == 0) impl_->Flush(false);
}

void Store::SetFloat(const std::string& key, float value)
{
    Entry entry;
    entry.key = key;
    entry.kind = Kind::Float;
    entry.floatValue = value;
    // Merge rules exist for integers only, so floats and texts always replace.
    impl_->Put(std::move(entry), Merge::Replace);
    if (impl_->depth == 0) impl_->Flush(false);
}

void Store::SetString(const std::string& key, const std::string& value)
{
    Entry entry;
    entry.key = key;
    entry.kind = Kind::Text;
    entry.textValue = value;
    impl_->Put(std::move(entry), Merge::Replace);
    if (impl_->depth == 0) impl_->Flush(false);
}

void Store::DeleteKey(const std::string& key)
{
    impl_->Erase(key);
    if (impl_->depth == 0) impl_->Flush(false);
}

void Store::DeleteAll()
{
    impl_->EraseAll();
    if (impl_->depth == 0) impl_->Flush(false);
}

Store::Transaction::Transaction(Store& store) : store_(store)
{
    // Scopes may be nested. The store must outlive them, since they hold a reference to it.
    ++store_.impl_->depth;
}

Store::Transaction::~Transaction()
{
    store_.EndTransaction();
}

void Store::EndTransaction()
{
    // Only the outermost end saves: going from 2 to 1 does nothing, going from 1 to 0 forces a try
    // even within the retry interval. There is no rollback, as the changes are already in memory.
    if (--impl_->depth == 0) impl_->Flush(true);
}

// Copies in key order, with unsaved changes included.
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
    // Without a connection there is no log to fold, and while changes wait it is left for later.
    if (impl_->db == nullptr || impl_->HasPending()) {
        return;
    }
    const int code = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // The passive kind does not wait for others, so a busy answer is normal and only means that
    // part of the log stays for the next time.
    if (code != SQLITE_OK && (code & 0xFF) != SQLITE_BUSY) {
        Log("Store: could not fold the log of " + impl_->file.string() + " into the file (" + sqlite3_errmsg(impl_->db)
            + "); both files together still hold the save");
    }
}

Store::Problem Store::CurrentProblem() const
{
    return impl_->problem;
}

bool Store::HasPending() const
{
    return impl_->HasPending();
}

bool Store::RetryIfDue()
{
    // Returns true as well when nothing was waiting; false means that changes still wait.
    return impl_->Flush(false);
}

bool Store::RetryNow()
{
    return impl_->Flush(true);
}

std::filesystem::path Store::TakeDamageNotice()
{
    std::filesystem::path notice;
    notice.swap(impl_->damageNotice);
    return notice;
}

void Store::SetAfterCommit(std::function<void()> hook)
{
    // Replaces the earlier hook; an empty one turns it off.
    impl_->afterCommit = std::move(hook);
}

int64_t Store::FileWriteCount()
{
    // Counts over all stores since the program started, so callers compare two readings.
    return fileWrites;
}

void Store::SetFileWriteHook(std::function<bool(int64_t)> hook)
{
    fileWriteHook = std::move(hook);
}

// ---------------------------------------------------------------- one copy per save folder

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& dir, Result* result, std::string* message)
{
    const std::filesystem::path path = dir / LOCK_FILE_NAME;
    std::string error;
    // The result is not tested: if the folder is missing, the open below fails and reports it.
    MakeDirectories(dir, &error);
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after the game has ended.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder may still hold one
    }
    if (fd < 0) {
        *result = Result::NotPossible;
        *message = "cannot make the lock file " + path.string() + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int why = errno;
        ::close(fd);
        // Only this error means that another holder has the lock; all others mean that locking
        // does not work here.
        if (why == EWOULDBLOCK) {
            *result = Result::HeldElsewhere;
            *message = "the game is already running with the save in " + dir.string();
        } else {
            *result = Result::NotPossible;
            *message = "cannot lock " + path.string() + " (" + std::strerror(why) + ")";
        }
        return nullptr;
    }
    *result = Result::Held;
    message->clear();
    // The lock lives as long as the open descriptor. The file stays on disk and means nothing by
    // itself, so a leftover one never blocks a start.
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock()
{
    // Closing releases the lock; the system does the same when the program crashes.
    if (fd_ >= 0) ::close(fd_);
}

// ---------------------------------------------------------------- where saves live

std::filesystem::path DefaultStoreDirectory()
{
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "marvessa-memory";
    }
    const char* home = std::getenv("HOME");
    std::string homeDir = home != nullptr ? home : "";
    // HOME may be unset or empty, so the user database is asked next.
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
    // Made once, on the first call without a store, and kept until the program ends. What it holds
    // is not carried over when a store is set later.
    static const std::unique_ptr<Store> fallback = [] {
        Log("Store: no game store was set; using one in memory (nothing will be saved)");
        return Store::OpenInMemory();
    }();
    return *fallback;
}

// The caller keeps ownership, and must pass null or another store before destroying this one.
void SetGameStore(Store* store)
{
    gameStore = store;
}

}  // namespace engine
