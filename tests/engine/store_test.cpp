// Tests of the key-value store: typed round trips, persistence, damaged files moved aside,
// unwritable places, failed writes, and committed writes surviving a killed process.
#include "engine/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "support/kill_harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;

// A missing or unreadable file comes back as an empty string without an error, so a comparison
// with an expected text is what tells the two apart.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Opening truncates, so the bytes replace the whole file. Missing parent folders are not created
// and a failed open is silent, which is why the tests that plant a file make its folder first.
void WriteFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// The running test's name, usable as one folder name (parameterised names contain '/').
std::string TestName()
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) if (c == '/') c = '_';
    return name;
}

// Gives every test a folder of its own under the system's temporary folder. A test may point file_
// somewhere else before opening, and OpenOk and ExecDirect then follow it.
class StoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id together with the test name keeps test programs that run side by side out
        // of each other's folders.
        dir_ = fs::temp_directory_path() / ("marvessa-store-" + std::to_string(::getpid()) + "-"
            + TestName());
        // A crashed earlier run may have left a folder under the same process id, and its save
        // would otherwise be opened as this test's own.
        fs::remove_all(dir_);
        // Only the path is set here. The "save" folder does not exist yet, so a first Store::Open
        // has to create it.
        file_ = dir_ / "save" / engine::STORE_FILE_NAME;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Opens file_ and records a failure if the store reports a problem or had to recover. The
    // failures are not fatal and the pointer is returned as it came, so callers that go on to use
    // it check for null. In a statement such as OpenOk()->SetInt("a", 1) the store is destroyed at
    // the semicolon, so the next OpenOk() reads from the file.
    std::unique_ptr<Store> OpenOk()
    {
        Store::OpenReport report;
        std::unique_ptr<Store> store = Store::Open(file_, &report);
        EXPECT_TRUE(report.ok) << report.message;
        EXPECT_FALSE(report.recovered) << report.message;
        return store;
    }

    // Runs one SQL script on the file directly, as another program would.
    void ExecDirect(const std::string& sql)
    {
        sqlite3* db = nullptr;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(code, SQLITE_OK) << (error != nullptr ? error : "");
        // SQLite allocated the message, so SQLite must free it. With no error the pointer is null,
        // which sqlite3_free accepts.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    fs::path dir_;
    fs::path file_;
};

// Keys with non-ASCII letters, a space, quotes, SQL punctuation and no characters at all. The
// round-trip test pairs them by position with its nine floats, so a tenth key needs a tenth float
// there.
const char* const KEYS[] = {"OyunZorluk", "ilk açılış", "Müzik Seviyesi", "hangi dil", "KacinciBolum-KOLAYHAYVAN",
                            "", "key'with\"quotes;--", "日本語 キー", "ключ"};

TEST_F(StoreTest, RoundTripsEveryKindInMemoryAndAfterReopening)
{
    // One value for each entry of KEYS, in the same order. They cover the edges of the type:
    // negative zero, the largest finite value, the smallest normal one, a denormal (1e-45f) and
    // infinity.
    const float floats[] = {0.1f, 45.6f, -0.0f, 0.8f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, -123456.789f,
                            std::numeric_limits<float>::infinity()};
    {
        std::unique_ptr<Store> store = OpenOk();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->File(), file_);
        int i = 0;
        for (const std::string key : KEYS) {
            // The prefixes "i ", "f " and "s " keep three separate entries for each key. Under one
            // shared key each write would replace the kind before it. The integers run from
            // -2147483648 to -2147483640.
            store->SetInt("i " + key, INT32_MIN + i);
            store->SetFloat("f " + key, floats[i]);
            // The explicit length 2 keeps the zero byte and the 'x' after it. Built from the
            // literal alone, the string would end at the zero byte and the test would not show
            // that text with embedded zeros survives.
            store->SetString("s " + key, key + " değer ✓ " + std::string("\0x", 2));
            ++i;
        }
        store->SetInt("max", INT32_MAX);
    }
    // The block above has destroyed the first store, so everything read from here on comes from
    // the file.
    std::unique_ptr<Store> store = OpenOk();
    ASSERT_NE(store, nullptr);
    int i = 0;
    for (const std::string key : KEYS) {
        EXPECT_EQ(store->GetInt("i " + key), INT32_MIN + i) << key;
        // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f " + key)), std::bit_cast<uint32_t>(floats[i])) << key;
        EXPECT_EQ(store->GetString("s " + key), key + " değer ✓ " + std::string("\0x", 2)) << key;
        EXPECT_EQ(store->KindOf("f " + key), Store::Kind::Float);
        ++i;
    }
    EXPECT_EQ(store->GetInt("max"), INT32_MAX);
    EXPECT_FALSE(store->HasKey("Muzik Seviyesi")) << "keys compare byte for byte";
}

TEST_F(StoreTest, NaNKeepsItsBits)
{
    const float nan = std::bit_cast<float>(uint32_t{0x7FC01234});
    // The temporary store closes at the end of this statement and the next line opens the file
    // again. The comparison there uses the bits, since a NaN is unequal even to itself.
    OpenOk()->SetFloat("nan", nan);
    EXPECT_EQ(std::bit_cast<uint32_t>(OpenOk()->GetFloat("nan")), 0x7FC01234u);
}

TEST_F(StoreTest, AbsentKeysAndOtherKindsReadDefaults)
{
    std::unique_ptr<Store> store = Store::OpenInMemory();
    EXPECT_EQ(store->GetInt("none"), 0);
    EXPECT_EQ(store->GetFloat("none"), 0.0f);
    EXPECT_EQ(store->GetString("none"), "");
    EXPECT_FALSE(store->HasKey("none"));

    store->SetInt("n", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "9");
    // A getter of another kind does not convert, it gives its own default: the integer 7 reads as
    // 0.0f and the text "9" reads as 0, not 9.
    EXPECT_EQ(store->GetFloat("n"), 0.0f);
    EXPECT_EQ(store->GetString("n"), "");
    EXPECT_EQ(store->GetInt("f"), 0);
    EXPECT_EQ(store->GetString("f"), "");
    EXPECT_EQ(store->GetInt("s"), 0);
    EXPECT_EQ(store->GetFloat("s"), 0.0f);

    // Writing another kind replaces the value and its kind.
    store->SetString("n", "seven");
    EXPECT_EQ(store->KindOf("n"), Store::Kind::Text);
    EXPECT_EQ(store->GetInt("n"), 0);
    EXPECT_EQ(store->GetString("n"), "seven");
    EXPECT_TRUE(store->File().empty());
}

TEST_F(StoreTest, EntriesAreOrderedByBytes)
{
    std::unique_ptr<Store> store = OpenOk();
    store->SetInt("b", 1);
    store->SetString("ä", "x");  // 0xC3 0xA4: after every ASCII byte
    store->SetFloat("B", 1.5f);
    store->SetInt("a b", 2);
    std::vector<std::string> keys;
    for (const Store::Entry& entry : OpenOk()->Entries()) {
        keys.push_back(entry.key);
    }
    // The order follows the first byte: 'B' is 0x42, 'a' is 0x61, 'b' is 0x62 and "ä" starts with
    // 0xC3. An order by language rules would put "ä" next to "a" and fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a b", "b", "ä"}));
    const std::vector<Store::Entry> entries = OpenOk()->Entries();
    EXPECT_EQ(entries[0].kind, Store::Kind::Float);
    EXPECT_EQ(entries[0].floatValue, 1.5f);
    EXPECT_EQ(entries[3].textValue, "x");
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllPersist)
{
    {
        std::unique_ptr<Store> store = OpenOk();
        for (const std::string key : KEYS) {
            store->SetInt(key, 1);
        }
        store->SetFloat("SesDerecesi", 1.0f);
        store->DeleteKey("hangi dil");
        EXPECT_FALSE(store->HasKey("hangi dil"));
    }
    {
        // The second opening shows that the single deletion reached the file and did not touch the
        // other keys.
        std::unique_ptr<Store> store = OpenOk();
        EXPECT_FALSE(store->HasKey("hangi dil"));
        EXPECT_TRUE(store->HasKey("ilk açılış"));
        store->DeleteAll();
        EXPECT_TRUE(store->Entries().empty());
        // Written after DeleteAll in the same run, so it must outlive the erasure. The last
        // opening expects this one entry and nothing else.
        store->SetInt("after", 3);
    }
    std::unique_ptr<Store> store = OpenOk();
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(StoreTest, CreatesItsFolderForThePlayerOnlyAndUsesWriteAheadLog)
{
    // Two folder levels are missing besides dir_ itself, so the mode 0700 is checked on the
    // innermost folder and on the one above it.
    file_ = dir_ / "deep" / "er" / engine::STORE_FILE_NAME;
    std::unique_ptr<Store> store = OpenOk();
    ASSERT_NE(store, nullptr);
    struct stat info = {};
    ASSERT_EQ(::stat(file_.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((dir_ / "deep").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    store->SetInt("x", 1);
    // The "-wal" file is where SQLite's write-ahead log lives while a connection is open, so its
    // presence shows which journal mode the store uses.
    EXPECT_TRUE(fs::exists(file_.string() + "-wal"));
    // After a checkpoint the main file alone (copied without its log) holds the write.
    store->Checkpoint();
    // The copy goes to a folder without any "-wal" file. A value still waiting in the log would be
    // absent there and read as 0.
    const fs::path copy = dir_ / "copy" / engine::STORE_FILE_NAME;
    fs::create_directories(copy.parent_path());
    fs::copy_file(file_, copy);
    std::unique_ptr<Store> copied = Store::Open(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetInt("x"), 1);
}

// One way to spoil a save. The text in what becomes part of the test's name, and make puts the bad
// file at the given path, whose folder already exists.
struct Damage {
    const char* what;
    // A plain function pointer, so only lambdas without captures fit.
    void (*make)(const fs::path& file);
};

class StoreDamage : public StoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(StoreDamage, DamagedFileIsMovedAsideIntactAndAFreshStoreStarts)
{
    fs::create_directories(file_.parent_path());
    GetParam().make(file_);
    // Taken before the store sees the file, to prove later that the backup holds the same bytes.
    const std::string original = ReadFile(file_);

    engine::LogCapture log;
    Store::OpenReport report;
    std::unique_ptr<Store> store = Store::Open(file_, &report);
    ASSERT_NE(store, nullptr) << report.message;
    EXPECT_TRUE(report.ok);
    EXPECT_TRUE(report.recovered);
    EXPECT_FALSE(report.message.empty());
    EXPECT_TRUE(log.Contains(report.backup.string())) << "the log says where the old file went";
    EXPECT_EQ(report.backup.parent_path(), file_.parent_path());
    // Searching backwards from position 0 can only match at the start, so this is a "starts with"
    // check. The length check after it adds 24 characters: 9 for ".damaged-" and 15 for a date and
    // time such as 20240131-235959.
    EXPECT_EQ(report.backup.filename().string().rfind(std::string(engine::STORE_FILE_NAME) + ".damaged-", 0), 0u)
        << report.backup;
    // "<file>.damaged-YYYYMMDD-HHMMSS"
    EXPECT_EQ(report.backup.filename().string().size(), std::string(engine::STORE_FILE_NAME).size() + 24);
    EXPECT_EQ(ReadFile(report.backup), original) << "the backup holds the old bytes unchanged";

    EXPECT_TRUE(store->Entries().empty());
    store->SetString("hangi dil", "tr");
    // Closes the fresh store so that the next line proves the replacement file was really saved
    // to.
    store.reset();
    EXPECT_EQ(OpenOk()->GetString("hangi dil"), "tr");
}

// Two kinds are no database at all, two are sound SQLite databases whose tables are not the
// store's, and the last is a real save cut in half. Recovery therefore has to look at the table
// layout as well as at whether SQLite can open the file.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamage, testing::Values(
    Damage{"garbage", [](const fs::path& file) { WriteFile(file, std::string(5000, 'x') + "not a database"); }},
    Damage{"short garbage", [](const fs::path& file) { WriteFile(file, "SQLite"); }},
    Damage{"other schema", [](const fs::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }},
    Damage{"entries of another shape", [](const fs::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // The table has the right name but lacks the kind and typed value columns, so checking for
        // the name alone would not be enough.
        sqlite3_exec(db, "CREATE TABLE entries (key TEXT, value BLOB)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }},
    Damage{"truncated", [](const fs::path& file) {
        {
            // The inner block closes the store before the file is read, so that the entries are in
            // the main file and not still in the log.
            std::unique_ptr<Store> store = Store::Open(file);
            for (int i = 0; i < 2000; ++i) {
                store->SetString("key " + std::to_string(i), std::string(100, 'v'));
            }
        }
        const std::string whole = ReadFile(file);
        // Guards the case itself: 2000 entries of 100 characters give at least 200000 bytes of
        // text, so half the file surely loses pages that are needed.
        ASSERT_GT(whole.size(), 100000u);
        WriteFile(file, whole.substr(0, whole.size() / 2));
    }}),
    [](const testing::TestParamInfo<Damage>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "short
        // garbage" becomes "short_garbage".
        std::string name = info.param.what;
        for (char& c : name) if (c == ' ') c = '_';
        return name;
    });

TEST_F(StoreTest, SecondDamageOnTheSameSecondGetsItsOwnBackup)
{
    fs::create_directories(file_.parent_path());
    WriteFile(file_, "first damage");
    Store::OpenReport first;
    // The returned store is destroyed within this statement, so the file is closed before the next
    // line overwrites it.
    ASSERT_NE(Store::Open(file_, &first), nullptr);
    WriteFile(file_, "second damage");
    Store::OpenReport second;
    ASSERT_NE(Store::Open(file_, &second), nullptr);
    // Both openings normally fall within one second, so a name made from the time alone would be
    // the same twice and the second backup would replace the first.
    EXPECT_NE(first.backup, second.backup);
    EXPECT_EQ(ReadFile(first.backup), "first damage");
    EXPECT_EQ(ReadFile(second.backup), "second damage");
}

TEST_F(StoreTest, EmptyFileIsANewStoreNotDamage)
{
    fs::create_directories(file_.parent_path());
    WriteFile(file_, "");
    // SQLite treats a file of zero bytes as a new, empty database. OpenOk also fails the test if
    // the store calls it recovered, so no backup may be made here.
    std::unique_ptr<Store> store = OpenOk();
    ASSERT_NE(store, nullptr);
    store->SetInt("a", 1);
    EXPECT_EQ(OpenOk()->GetInt("a"), 1);
}

TEST_F(StoreTest, RowsTheGameCannotUseAreSkippedAndKept)
{
    OpenOk()->SetInt("good", 5);
    // The first row holds a whole number above the 32-bit limit of 2147483647, the second a kind
    // the store does not know. The third is a proper float (kind 1, value in the fourth column)
    // written by hand, and must be read like any other.
    ExecDirect("INSERT INTO entries VALUES ('huge', 0, 99999999999, NULL, NULL);"
               "INSERT INTO entries VALUES ('odd kind', 9, 1, NULL, NULL);"
               "INSERT INTO entries VALUES ('hand float', 1, NULL, 0.25, NULL)");
    engine::LogCapture log;
    {
        std::unique_ptr<Store> store = OpenOk();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("good"), 5);
        EXPECT_FALSE(store->HasKey("huge"));
        EXPECT_FALSE(store->HasKey("odd kind"));
        EXPECT_EQ(store->GetFloat("hand float"), 0.25f);
        EXPECT_TRUE(log.Contains("huge"));
        EXPECT_TRUE(log.Contains("odd kind"));
    }
    int rows = 0;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // Counted through SQLite directly, because the store hides the rows it skips. The callback
    // gets the count as text and returns 0, since any other value would make sqlite3_exec stop
    // with an error.
    sqlite3_exec(db, "SELECT count(*) FROM entries", [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = std::stoi(values[0]);
        return 0;
    }, &rows, nullptr);
    sqlite3_close(db);
    // Four rows are "good" and the three inserted by hand, including the two the store does not
    // show.
    EXPECT_EQ(rows, 4) << "nothing the player stored is deleted";
}

TEST_F(StoreTest, NowhereToWriteKeepsChangesInMemoryAndSavesThemOnceItCan)
{
    // A plain file where the folder should be: no folder can be made, even for root.
    fs::create_directories(dir_);
    // A path that runs through a regular file fails whatever the permissions are, which makes this
    // test behave the same for root and for an ordinary user.
    WriteFile(dir_ / "blocker", "x");
    file_ = dir_ / "blocker" / "save" / engine::STORE_FILE_NAME;
    engine::LogCapture log;
    Store::OpenReport report;
    std::unique_ptr<Store> store = Store::Open(file_, &report);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(report.recovered);
    EXPECT_EQ(report.problem, Store::Problem::ReadOnly);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_TRUE(store->HasPending());
    EXPECT_FALSE(store->RetryNow());
    // Opening, two writes and a retry have all failed by now, yet the log may hold one line only,
    // or a game that keeps trying would flood it.
    ASSERT_EQ(log.Lines().size(), 1u) << "one line, however often it fails";
    EXPECT_NE(log.Lines()[0].find("kept"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(ReadFile(dir_ / "blocker"), "x");

    // The way is free again: the next try saves everything that waited.
    fs::remove(dir_ / "blocker");
    fs::create_directories(file_.parent_path());
    // The store was never able to open its file, so this call has to open it as well as write the
    // waiting changes. No second Store::Open is needed.
    EXPECT_TRUE(store->RetryNow());
    EXPECT_FALSE(store->HasPending());
    EXPECT_EQ(store->CurrentProblem(), Store::Problem::None);
    store.reset();
    std::unique_ptr<Store> reopened = OpenOk();
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_EQ(reopened->GetInt("b"), 2);
}

// Runs body in a child process as a player: as root, the folder is handed to the unprivileged user
// nobody first (root reads and writes through permission bits, a player does not). Returns the
// child's exit status; the child says on standard error what failed.
int AsPlayer(const fs::path& dir, const std::function<int()>& body)
{
    // Decides whether the rights must be dropped at all. An ordinary user runs body with the
    // rights it already has, and the changes of owner are left out.
    const bool root = ::geteuid() == 0;
    fs::create_directories(dir);
    if (root) {
        // The unprivileged user needs the execute bit on every folder above dir to reach it. The
        // loop starts at the parent, because dir itself is handed over below.
        for (fs::path p = dir.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
            fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
        }
        // Exit codes in the nineties belong to the helper and stay clear of those that body
        // returns: 90 means the handover failed, 91 that the child could not drop its rights, 99
        // that it did not exit normally.
        if (::chown(dir.c_str(), 65534, 65534) != 0) return 90;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            if (::lchown(entry.path().c_str(), 65534, 65534) != 0) return 90;
        }
    }
    // The child leaves through _exit, so it does not run the parent's test clean-up or flush its
    // copied output buffers a second time.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first. Once setuid has given up root, the process may no longer
        // change its group.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(91);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (root) {  // back to root, so that the test can clean up and look at everything
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            (void)!::lchown(entry.path().c_str(), 0, 0);
        }
        (void)!::chown(dir.c_str(), 0, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// The names in a folder, sorted (to see that nothing was created beside the save).
std::vector<std::string> Names(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order. Sorting lets two listings be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
}

// What stands in place of the save (or of its log) when it is no save file at all: it is moved
// aside as it is, reported as what it is, and a fresh store starts that saves; nothing blocks.
TEST_F(StoreTest, SomethingThatIsNoFileInPlaceOfTheSaveIsMovedAsideAndNamed)
{
    // One thing that can stand where a file is expected. It is made inside the child, as the
    // player, and looked at again after the store has moved it.
    struct Case {
        const char* what;
        const char* said;    // in the log line
        const char* suffix;  // "" for the save itself, "-wal" for its log
        // Returns 0 on success, like the system calls it ends with.
        int (*make)(const fs::path& path);
        // Given the path after the move, tells whether the thing there is still what make created.
        bool (*kept)(const fs::path& path);
    };
    const Case cases[] = {
        {"a folder", "is a folder", "", [](const fs::path& p) { return ::mkdir(p.c_str(), 0700); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"a named pipe", "is a named pipe", "", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"a socket", "is a socket", "", [](const fs::path& p) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address = {};
             address.sun_family = AF_UNIX;
             // snprintf never writes past the address field and always ends it with a zero byte. A
             // path too long to fit is skipped by the loop below, since a shortened one would
             // create the socket in another place.
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
             return fd < 0 ? -1 : ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         },
         [](const fs::path& p) { return fs::is_socket(p); }},
        {"an unreadable file", "cannot be read", "", [](const fs::path& p) {
             WriteFile(p, "a save this player may not read");
             // Mode 0 keeps even the owner from reading, but not root, so this case only means
             // something with the rights dropped.
             return ::chmod(p.c_str(), 0);
         },
         [](const fs::path& p) { return fs::is_regular_file(p) && (fs::status(p).permissions() & fs::perms::all) == fs::perms::none; }},
        {"a pipe as its log", "is a named pipe", "-wal", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c is a reference into the array, so the pointer difference is its index: "case-0" for
        // the folder up to "case-4" for the pipe as a log. A copy in the loop would break this.
        const fs::path folder = dir_ / (std::string("case-") + std::to_string(&c - cases));
        const fs::path save = folder / engine::STORE_FILE_NAME;
        // This case needs a real save for the log to belong to. The store made here is closed
        // again before the child starts.
        if (std::string(c.suffix) == "-wal") {
            fs::create_directories(folder);
            Store::Open(save)->SetInt("old", 1);
        }
        // The socket's path must fit its address.
        if (std::string(c.what) == "a socket" && save.string().size() >= sizeof(sockaddr_un::sun_path)) continue;
        // The child cannot report through GoogleTest, so each step that fails has its own exit
        // code, from 10 for a failed set-up to 16 for a value missing after reopening.
        const int status = AsPlayer(folder, [&] {
            const fs::path special = save.string() + c.suffix;
            if (c.make(special) != 0) return 10;
            engine::LogCapture log;
            Store::OpenReport report;
            std::unique_ptr<Store> store = Store::Open(save, &report);
            if (store == nullptr || !report.ok || !report.recovered) {
                std::fprintf(stderr, "not recovered: %s\n", report.message.c_str());
                return 11;
            }
            if (!log.Contains(c.said) || !log.Contains(report.backup.string())) {
                std::fprintf(stderr, "the log does not say \"%s\" and where: %s\n", c.said, report.message.c_str());
                return 12;
            }
            // The reported backup names the save. When the log was the trouble, it lies beside
            // that backup under the same name with "-wal" added, so the suffix is added to the new
            // path as well.
            if (!c.kept(report.backup.string() + c.suffix)) return 13;
            // The notice can be taken once: the first call gives the backup's path and the second
            // an empty one, so the player is not told twice.
            if (store->TakeDamageNotice() != report.backup || !store->TakeDamageNotice().empty()) return 14;
            store->SetInt("new", 2);
            if (store->HasPending()) return 15;
            store.reset();
            std::unique_ptr<Store> reopened = Store::Open(save, &report);
            if (!report.ok || report.recovered || reopened->GetInt("new") != 2) return 16;
            return 0;
        });
        EXPECT_EQ(status, 0);
    }
}

// A save the player made read-only, then writable again: the read-only run creates nothing beside
// it (log files made then would keep the read-only mode for ever), and the changes of that run are
// saved as soon as the file can be written, in the same run and in the next.
TEST_F(StoreTest, AReadOnlySaveMadeWritableAgainSavesAndCreatesNothingBesideIt)
{
    struct Case {
        const char* what;
        bool oldReadOnlyLogs;  // log files left read-only beside it by an earlier run
    };
    const Case cases[] = {{"read-only save", false}, {"read-only save with read-only log files", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir_ / (std::string("case-") + std::to_string(&c - cases));
        const fs::path save = folder / engine::STORE_FILE_NAME;
        fs::create_directories(folder);
        Store::Open(save)->SetInt("KacinciBolum-KOLAYHAYVAN", 3);  // the first launch
        if (c.oldReadOnlyLogs) {
            // Empty files stand for the leftovers. They hold no changes, so what matters about
            // them is their mode, which the child sets below.
            WriteFile(save.string() + "-wal", "");
            WriteFile(save.string() + "-shm", "");
        }
        const int status = AsPlayer(folder, [&] {
            // The child owns these files and may change their mode. The folder itself stays
            // writable, so the store could create files beside the save, and the comparisons of
            // names below do test something.
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) ::chmod(entry.path().c_str(), 0444);
            const std::vector<std::string> before = Names(folder);
            engine::LogCapture log;
            Store::OpenReport report;
            std::unique_ptr<Store> store = Store::Open(save, &report);
            if (store == nullptr || report.problem != Store::Problem::ReadOnly) return 20;
            if (store->GetInt("KacinciBolum-KOLAYHAYVAN") != 3) return 21;
            if (Names(folder) != before) return 22;  // nothing beside the save
            store->SetInt("KacinciBolum-KOLAYHAYVAN", 4);  // a win
            // A retry that fails must leave the folder as it was too, not only the opening.
            if (store->RetryNow() || Names(folder) != before) return 23;
            // Only the save gets its write bit back. In the second case the "-wal" and "-shm"
            // files are still 0444, and the retry has to succeed in spite of them.
            if (::chmod(save.c_str(), 0644) != 0) return 24;
            if (!store->RetryNow() || store->HasPending()) {
                std::fprintf(stderr, "still not saved: %s\n", log.Lines().empty() ? "" : log.Lines().back().c_str());
                return 25;
            }
            store.reset();
            std::unique_ptr<Store> next = Store::Open(save, &report);
            if (!report.ok || next->GetInt("KacinciBolum-KOLAYHAYVAN") != 4) return 26;
            next->SetInt("KacinciBolum-KOLAYHAYVAN", 5);
            if (next->HasPending()) return 27;
            return 0;
        });
        EXPECT_EQ(status, 0);
        // file_ lies in the "save" folder, which no case touches, so the key has to be absent
        // there and read as 0.
        EXPECT_EQ(OpenOk()->GetInt("KacinciBolum-KOLAYHAYVAN"), 0) << "the cases use folders of their own";
        std::unique_ptr<Store> after = Store::Open(save);
        // Read in the parent after the child has ended: 3 came from the first launch, 4 from the
        // retry and 5 from the reopened store.
        EXPECT_EQ(after->GetInt("KacinciBolum-KOLAYHAYVAN"), 5);
    }
}

// Runs body in a child process that has no right to write the save folder: as an unprivileged user
// when the tests run as root (root writes through permission bits), else with the folder and its
// files made read-only. The child signals "checked" on one pipe and waits on another while the
// parent gives the rights back. Returns the child's exit status (0: every check held).
int WithoutWriteRights(const fs::path& dir, const std::function<int(std::function<void()>)>& body)
{
    const bool root = ::geteuid() == 0;
    // Sets or clears the write bits on everything below dir and on dir itself. Folders keep their
    // execute bits in both states, since without them the files inside could not be reached even
    // for reading.
    auto lock = [&](bool readOnly) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            fs::permissions(entry.path(), entry.is_directory() ? (readOnly ? fs::perms(0555) : fs::perms(0777))
                                                                : (readOnly ? fs::perms(0444) : fs::perms(0666)));
        }
        fs::permissions(dir, readOnly ? fs::perms(0555) : fs::perms(0777));
    };
    // As root the folder stays root's and readable by all; as a player it loses its write bits.
    for (fs::path p = dir; !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (root) fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    }
    if (root) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            // With root as the owner, 0755 and 0644 let the unprivileged child read everything and
            // write nothing.
            fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
        }
        fs::permissions(dir, fs::perms(0755));
    } else {
        lock(true);
    }
    // Each pipe carries one byte in one direction: checked from the child to the parent, released
    // from the parent back to the child.
    int checked[2] = {-1, -1};
    int released[2] = {-1, -1};
    if (::pipe(checked) != 0 || ::pipe(released) != 0) return 90;
    const pid_t child = ::fork();
    if (child == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(91);
        // Tells the parent that the read-only checks are done, then blocks until the parent has
        // opened the folder for writing. The value of the byte does not matter.
        const auto waitForRights = [&] {
            char c = 0;
            (void)!::write(checked[1], &c, 1);
            (void)!::read(released[0], &c, 1);
        };
        ::_exit(body(waitForRights));
    }
    char c = 0;
    const bool reached = ::read(checked[0], &c, 1) == 1;
    lock(false);  // the rights come back (as root: the folder is opened to everybody)
    if (root) fs::permissions(dir, fs::perms(0777));
    (void)!::write(released[1], &c, 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {checked[0], checked[1], released[0], released[1]}) ::close(fd);
    if (!WIFEXITED(status)) return 99;
    return reached ? WEXITSTATUS(status) : 100 + WEXITSTATUS(status);
}

TEST_F(StoreTest, AReadOnlySaveShowsItsProgressKeepsChangesAndSavesThemWhenItCan)
{
    // A game still running (its log not folded in) and the copy that cannot write beside it.
    std::unique_ptr<Store> writer = OpenOk();
    writer->SetInt("RekorSure-KOLAYHAYVAN1", 12);
    writer->SetString("hangi dil", "tr");
    // Moves the first two values into the main file. Without this step all three would lie in the
    // log, and the test could not tell reading the file from reading the log.
    writer->Checkpoint();
    writer->SetInt("KacinciBolum-KOLAYHAYVAN", 4);  // only in the log
    // The exit codes 1 to 8 name the check that failed, in the order of the code. Everything
    // before waitForRights runs without write rights, and the retry after it must save what was
    // kept.
    const int status = WithoutWriteRights(file_.parent_path(), [this](const std::function<void()>& waitForRights) {
        engine::LogCapture log;
        Store::OpenReport report;
        std::unique_ptr<Store> store = Store::Open(file_, &report);
        if (store == nullptr) return 1;
        if (report.ok || !report.readOnly || report.problem != Store::Problem::ReadOnly) return 2;
        if (store->GetInt("RekorSure-KOLAYHAYVAN1") != 12 || store->GetString("hangi dil") != "tr") return 3;
        if (store->GetInt("KacinciBolum-KOLAYHAYVAN") != 4) return 4;  // progress in the log shows too
        store->SetInt("KacinciBolum-KOLAYHAYVAN", 5);
        {
            // A whole transaction made while nothing can be written must wait like the single
            // change before it, and its two entries are looked for in the file at the end.
            Store::Transaction win(*store);
            store->SetInt("RekorYildiz-KOLAYHAYVAN4", 3);
            store->SetString("Koleksiyon-HAYVANKOLAY4", "buluntu");
        }
        if (store->GetInt("KacinciBolum-KOLAYHAYVAN") != 5 || !store->HasPending()) return 5;
        if (store->RetryNow()) return 6;
        if (log.Lines().size() != 1 || log.Lines()[0].find("can only be read") == std::string::npos) return 7;
        waitForRights();
        if (!store->RetryNow() || store->HasPending()) return 8;
        return 0;
    });
    EXPECT_EQ(status, 0);
    // The first game closes last, after the other copy has saved. Its closing must not undo those
    // changes, which the reopened store then shows.
    writer.reset();
    std::unique_ptr<Store> store = OpenOk();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("KacinciBolum-KOLAYHAYVAN"), 5);
    EXPECT_EQ(store->GetInt("RekorYildiz-KOLAYHAYVAN4"), 3);
    EXPECT_EQ(store->GetString("Koleksiyon-HAYVANKOLAY4"), "buluntu");
    EXPECT_EQ(store->GetInt("RekorSure-KOLAYHAYVAN1"), 12);
}

TEST_F(StoreTest, ASaveLockedByAnotherProgramIsReadAndWritesWaitWithoutBlocking)
{
    OpenOk()->SetInt("kept", 4);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // With a write-ahead log an exclusive transaction shuts out other writers but not readers.
    // That is why "kept" can still be read below while the changes have to wait.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    Store::OpenReport report;
    std::unique_ptr<Store> store = Store::Open(file_, &report);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.problem, Store::Problem::Busy) << report.message;
    EXPECT_EQ(store->GetInt("kept"), 4);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_FALSE(store->RetryNow());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("another program"), std::string::npos) << log.Lines()[0];
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(store->RetryNow());

    // Locked while the game runs: the write returns at once and waits.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // This store has been writing normally since the retry, so the lock now meets an open
    // connection and not an opening, and must lead to the same Busy state.
    store->SetInt("c", 3);
    EXPECT_TRUE(store->HasPending());
    EXPECT_EQ(store->CurrentProblem(), Store::Problem::Busy);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->RetryNow());
    store.reset();
    std::unique_ptr<Store> reopened = OpenOk();
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_EQ(reopened->GetInt("b"), 2);
    EXPECT_EQ(reopened->GetInt("c"), 3);
}

TEST_F(StoreTest, TwoCopiesKeepTheBetterRecordStarsAndUnlocking)
{
    std::unique_ptr<Store> first = OpenOk();
    std::unique_ptr<Store> second = OpenOk();  // opened before the first one's writes: it has not seen them
    // KeepLowerPositive suits times, where 10 beats the later 35. KeepHigher suits stars and
    // unlocked levels, where 2 beats 1 and 6 beats 3. The second copy writes last each time, so
    // without the rules its worse values would win.
    first->SetInt("RekorSure-KOLAYHAYVAN1", 10, Store::Merge::KeepLowerPositive);
    first->SetInt("RekorYildiz-KOLAYHAYVAN1", 2, Store::Merge::KeepHigher);
    first->SetInt("KacinciBolum-KOLAYHAYVAN", 6, Store::Merge::KeepHigher);
    second->SetInt("RekorSure-KOLAYHAYVAN1", 35, Store::Merge::KeepLowerPositive);
    second->SetInt("RekorYildiz-KOLAYHAYVAN1", 1, Store::Merge::KeepHigher);
    second->SetInt("KacinciBolum-KOLAYHAYVAN", 3, Store::Merge::KeepHigher);
    second->SetInt("plain", 7);
    // The second copy never read the value 10 itself. Its write found the better one in the file,
    // and its memory must take that over instead of showing 35.
    EXPECT_EQ(second->GetInt("RekorSure-KOLAYHAYVAN1"), 10) << "the better stored value shows in the second copy";
    EXPECT_EQ(second->GetInt("RekorYildiz-KOLAYHAYVAN1"), 2);
    first.reset();
    second.reset();
    std::unique_ptr<Store> store = OpenOk();
    EXPECT_EQ(store->GetInt("RekorSure-KOLAYHAYVAN1"), 10);
    EXPECT_EQ(store->GetInt("RekorYildiz-KOLAYHAYVAN1"), 2);
    EXPECT_EQ(store->GetInt("KacinciBolum-KOLAYHAYVAN"), 6);
    EXPECT_EQ(store->GetInt("plain"), 7);

    // A stored time that is no record (0, negative, another kind) is beaten by any real time.
    struct Case { const char* sql; int32_t write; int32_t kept; };
    // Each row gives the stored kind and number, the time written, and the time expected
    // afterwards. Against the written 12, a stored 8 stays and a stored 20 is replaced, while 0,
    // -5 and a text count as no record and give way to 12.
    const Case cases[] = {{"0, 0", 12, 12}, {"0, -5", 12, 12}, {"2, NULL", 12, 12}, {"0, 8", 12, 8}, {"0, 20", 12, 12}};
    for (const Case& c : cases) {
        store.reset();
        // Completes the row with a text value for kind 2 and NULL otherwise. "0, 8" becomes ('t',
        // 0, 8, NULL) and "2, NULL" becomes ('t', 2, NULL, 'x').
        ExecDirect(std::string("INSERT OR REPLACE INTO entries (key, kind, ivalue, tvalue) VALUES ('t', ") + c.sql
                   + (std::string(c.sql).rfind("2,", 0) == 0 ? ", 'x')" : ", NULL)"));
        // The store is closed while the row is planted and opened afterwards, so it has read the
        // planted value before it writes.
        store = OpenOk();
        store->SetInt("t", c.write, Store::Merge::KeepLowerPositive);
        store.reset();
        store = OpenOk();
        EXPECT_EQ(store->GetInt("t"), c.kept) << c.sql;
    }
}

TEST_F(StoreTest, ASaveFromANewerVersionIsShownButNeverWritten)
{
    OpenOk()->SetInt("kept", 4);
    // user_version is a number SQLite keeps in the file's header for the program's own use. The
    // next test sets it to 1 to make the store write again, so 7 is a version ahead of this one.
    ExecDirect("PRAGMA user_version = 7");
    const std::string before = ReadFile(file_);
    engine::LogCapture log;
    Store::OpenReport report;
    std::unique_ptr<Store> store = Store::Open(file_, &report);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.problem, Store::Problem::NewerVersion);
    EXPECT_FALSE(report.recovered) << "never taken for damage";
    EXPECT_EQ(store->GetInt("kept"), 4);
    store->SetInt("kept", 5);
    // The change shows in memory for the rest of the run, although the file must keep the 4.
    EXPECT_EQ(store->GetInt("kept"), 5);
    EXPECT_FALSE(store->RetryNow());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("newer version"), std::string::npos);
    store.reset();
    EXPECT_EQ(ReadFile(file_), before);
    // An empty log may be left behind. One with content would mean that something was written,
    // even though the main file is unchanged.
    EXPECT_FALSE(fs::exists(file_.string() + "-wal") && fs::file_size(file_.string() + "-wal") > 0);
}

TEST_F(StoreTest, ASaveFromANewerVersionGivenBackToThisVersionSavesWhatWaited)
{
    OpenOk()->SetInt("kept", 4);
    ExecDirect("PRAGMA user_version = 7");
    Store::OpenReport report;
    std::unique_ptr<Store> store = Store::Open(file_, &report);
    ASSERT_EQ(report.problem, Store::Problem::NewerVersion);
    {
        Store::Transaction win(*store);
        store->SetInt("kept", 5);
        store->SetString("Koleksiyon-HAYVANKOLAY4", "buluntu");
    }
    EXPECT_FALSE(store->RetryNow());
    ExecDirect("PRAGMA user_version = 1");  // the player runs the newer version's downgrade, or restores a copy
    // The retry has to read the version from the file again. A store that relied on what it saw
    // when opening would refuse for the rest of the run.
    EXPECT_TRUE(store->RetryNow());
    EXPECT_FALSE(store->HasPending());
    EXPECT_EQ(store->CurrentProblem(), Store::Problem::None);
    store.reset();
    std::unique_ptr<Store> reopened = OpenOk();
    EXPECT_EQ(reopened->GetInt("kept"), 5);
    EXPECT_EQ(reopened->GetString("Koleksiyon-HAYVANKOLAY4"), "buluntu");
}

// Bytes flipped in the log beside a save: SQLite drops every change from the damage on without a
// word. The log and the file are kept aside first, and the store says so; a log merely cut short
// (a process killed while writing) loses nothing committed and is no damage.
TEST_F(StoreTest, ADamagedLogIsKeptAsideWithTheSaveAndSaidSo)
{
    // harm changes a copy of the log's bytes in memory, and the test then writes them back. An
    // undamaged case expects 11 for the key 'first', and a damaged one 0, the default for a key
    // that is gone.
    struct Case {
        const char* what;
        void (*harm)(std::string& wal, size_t pageSize);
        bool damaged;
        int32_t first;  // what the first logged change reads after the opening
    };
    // A log is a 32-byte header followed by frames of a 24-byte header and one page. Offset 32 +
    // 24 + 100 = 156 is thus byte 100 of the first page, and its checksum fails, as do the frames
    // after it. Offset 17 lies in the part the header's own checksum covers, so the whole log is
    // rejected. Cutting half a page spoils only the last frame, and 'first' sits in an earlier
    // one.
    const Case cases[] = {
        {"intact log", [](std::string&, size_t) {}, false, 11},
        {"flipped byte in the first frame's page", [](std::string& wal, size_t) { wal[32 + 24 + 100] ^= 0x40; }, true, 0},
        {"flipped byte in the log header", [](std::string& wal, size_t) { wal[17] ^= 0x01; }, true, 0},
        {"cut short in its last frame", [](std::string& wal, size_t page) { wal.resize(wal.size() - page / 2); }, false, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share dir_, so each must start without the save and the backups of the one
        // before.
        fs::remove_all(dir_);
        {
            std::unique_ptr<Store> store = OpenOk();
            store->SetInt("base", 1);
        }
        // Two changes that only the log holds, as after a crash: written by a connection that is
        // never checkpointed, whose files are copied before it closes.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        // Turning automatic checkpoints off keeps both changes out of the main file. Each INSERT
        // is a transaction of its own, so the log gets at least one frame for each.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; "
                                   "INSERT OR REPLACE INTO entries (key, kind, ivalue) VALUES ('first', 0, 11); "
                                   "INSERT OR REPLACE INTO entries (key, kind, ivalue) VALUES ('second', 0, 22)",
                               nullptr, nullptr, nullptr), SQLITE_OK);
        // Both files must be read before sqlite3_close: closing the last connection folds the log
        // into the main file, and there would be no log left to damage.
        const std::string save = ReadFile(file_);
        std::string wal = ReadFile(file_.string() + "-wal");
        sqlite3_close(db);
        // 32 + 2 * (24 + 4096) is 8272 bytes. With at least that many, the offsets used in harm
        // lie inside the log.
        ASSERT_GE(wal.size(), 32u + 2 * (24 + 4096)) << "two frames at least";
        // The log's header stores the page size with the high byte first in bytes 8 to 11. The
        // last two are enough here: 0x10 and 0x00 give 4096.
        const size_t pageSize = (static_cast<unsigned char>(wal[10]) << 8) | static_cast<unsigned char>(wal[11]);
        c.harm(wal, pageSize);
        // The "-shm" file is an index of the log. It must not describe the log as it was before
        // the change, and SQLite builds a new one from the log.
        fs::remove(file_.string() + "-shm");
        WriteFile(file_, save);
        WriteFile(file_.string() + "-wal", wal);

        engine::LogCapture log;
        Store::OpenReport report;
        std::unique_ptr<Store> store = Store::Open(file_, &report);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(report.ok) << report.message;
        EXPECT_EQ(report.recovered, c.damaged) << report.message;
        // 'base' reached the main file when the first store closed, so losing the log must not
        // cost it.
        EXPECT_EQ(store->GetInt("base"), 1) << "what the file itself holds is kept";
        EXPECT_EQ(store->GetInt("first"), c.first);
        if (c.damaged) {
            EXPECT_TRUE(log.Contains("damaged")) << report.message;
            EXPECT_TRUE(log.Contains(report.backup.string()));
            // The planted bytes are compared, so the backup has to be made before SQLite folds or
            // drops anything.
            EXPECT_TRUE(ReadFile(report.backup) == save) << "the file as it was";
            EXPECT_TRUE(ReadFile(report.backup.string() + "-wal") == wal) << "the log as it was, damage and all";
            EXPECT_EQ(store->TakeDamageNotice(), report.backup);
        } else {
            EXPECT_TRUE(store->TakeDamageNotice().empty());
            EXPECT_FALSE(log.Contains("damaged")) << report.message;
        }
    }
}

TEST_F(StoreTest, ClosingFoldsTheLogSoThatTheOneFileHoldsTheSave)
{
    std::unique_ptr<Store> store = OpenOk();
    for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
    // Makes sure there is something to fold. With an empty log the check after closing would prove
    // nothing.
    ASSERT_GT(fs::file_size(file_.string() + "-wal"), 0u);
    store.reset();
    // SQLite may remove the log or leave it empty, and either way the main file is complete.
    EXPECT_TRUE(!fs::exists(file_.string() + "-wal") || fs::file_size(file_.string() + "-wal") == 0);
    const fs::path copy = dir_ / "copy" / engine::STORE_FILE_NAME;
    fs::create_directories(copy.parent_path());
    fs::copy_file(file_, copy);
    std::unique_ptr<Store> copied = Store::Open(copy);
    EXPECT_EQ(copied->GetInt("k49"), 49);
}

TEST_F(StoreTest, OneRunningCopyPerSaveFolder)
{
    fs::create_directories(dir_);
    // Starts with a result that the test never expects, so Held can only come from the call.
    engine::FolderLock::Result result = engine::FolderLock::Result::NotPossible;
    std::string message;
    std::unique_ptr<engine::FolderLock> first = engine::FolderLock::Take(dir_, &result, &message);
    ASSERT_NE(first, nullptr) << message;
    EXPECT_EQ(result, engine::FolderLock::Result::Held);
    // The second attempt comes from the same process, so the lock must also hold between two
    // owners inside one program.
    EXPECT_EQ(engine::FolderLock::Take(dir_, &result, &message), nullptr);
    EXPECT_EQ(result, engine::FolderLock::Result::HeldElsewhere);
    EXPECT_NE(message.find("already running"), std::string::npos) << message;
    first.reset();
    // Destroying the first lock frees the folder at once. The lock taken here is a temporary and
    // is released again at the end of the statement.
    EXPECT_NE(engine::FolderLock::Take(dir_, &result, &message), nullptr);
    EXPECT_EQ(result, engine::FolderLock::Result::Held);
}

TEST_F(StoreTest, AFullDiskKeepsChangesWaitingAndAFreedDiskSavesThemAll)
{
    std::unique_ptr<Store> store = OpenOk();
    store->SetInt("before", 1);
    bool full = true;
    // The hook is asked about file writes, and false makes one fail as on a full disk. It is set
    // for the class, not for one store, and it refers to the local variable full, so it has to be
    // removed before this test ends.
    Store::SetFileWriteHook([&full](int64_t) { return !full; });
    engine::LogCapture log;
    const std::string big(200000, 'z');
    store->SetString("big", big);
    // A second write to the same key while the first change still waits. After the retry the file
    // must hold 2, so the order of the waiting changes matters.
    store->SetInt("before", 2);
    store->DeleteKey("gone");
    EXPECT_EQ(store->GetString("big"), big) << "memory keeps the change";
    EXPECT_EQ(store->GetInt("before"), 2);
    EXPECT_TRUE(store->HasPending());
    EXPECT_EQ(store->CurrentProblem(), Store::Problem::DiskFull);
    EXPECT_FALSE(store->RetryNow());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("disk is full"), std::string::npos) << log.Lines()[0];

    full = false;
    EXPECT_TRUE(store->RetryNow());
    Store::SetFileWriteHook(nullptr);
    EXPECT_FALSE(store->HasPending());
    // One line when the trouble began and one when it ended. The failed retry in between adds
    // none.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].find("saved"), std::string::npos) << log.Lines()[1];
    store.reset();
    std::unique_ptr<Store> reopened = OpenOk();
    EXPECT_EQ(reopened->GetString("big"), big);
    EXPECT_EQ(reopened->GetInt("before"), 2) << "the last write wins";
}

TEST_F(StoreTest, ATransactionCommitsItsWritesTogetherAndNestedScopesAtTheOutermost)
{
    std::unique_ptr<Store> store = OpenOk();
    int commits = 0;
    // Called once for each commit, which lets the test count commits without looking into the
    // file.
    store->SetAfterCommit([&commits] { ++commits; });
    store->SetInt("single", 1);
    EXPECT_EQ(commits, 1) << "a write outside a scope is committed at once";
    {
        Store::Transaction outer(*store);
        store->SetInt("a", 1);
        {
            Store::Transaction inner(*store);
            store->SetString("b", "x");
            // Deletes the entry that was committed before the scope. It belongs to the outer
            // transaction like the other writes.
            store->DeleteKey("single");
        }
        EXPECT_EQ(commits, 1) << "an inner scope does not commit";
        EXPECT_EQ(store->GetString("b"), "x") << "memory sees the writes at once";
        store->SetFloat("c", 0.5f);
    }
    // One commit for "single" and one for the outer scope with its four changes.
    EXPECT_EQ(commits, 2);
    {
        // The order inside a scope counts: the entry written after DeleteAll must survive it, and
        // the file ends up with that entry alone.
        Store::Transaction erase(*store);
        store->DeleteAll();
        store->SetInt("after erase", 3);
    }
    EXPECT_EQ(commits, 3);
    store.reset();
    std::unique_ptr<Store> reopened = OpenOk();
    ASSERT_EQ(reopened->Entries().size(), 1u);
    EXPECT_EQ(reopened->GetInt("after erase"), 3);
}

TEST_F(StoreTest, AKilledTransactionLeavesAllOrNothing)
{
    const std::function<void(Store&)> prepare = [](Store& store) {
        for (int i = 0; i < 20; ++i) store.SetString("old " + std::to_string(i), std::string(300, 'o'));
    };
    // Each round adds one new entry and deletes one old one, all in one scope. A save that was cut
    // off partway would show a mix of "old" and "new" keys, which is what has to be ruled out.
    const std::function<void()> action = [] {
        Store::Transaction scope(engine::GameStore());
        for (int i = 0; i < 20; ++i) {
            engine::GameStore().SetString("new " + std::to_string(i), std::string(300, 'n'));
            engine::GameStore().DeleteKey("old " + std::to_string(i));
        }
    };
    killtest::ExpectWhole(killtest::KillAtEveryWrite(dir_ / "kill", prepare, action), "a transaction");
}

TEST_F(StoreTest, KilledWriterLosesNoCommittedWrite)
{
    fs::create_directories(file_.parent_path());
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::unique_ptr<Store> store = Store::Open(file_);
        // Runs until the parent kills the process, so the kill can land at any point of a write.
        // If the store did not open, the loop is skipped and the child exits with 1.
        for (int32_t i = 0; store; ++i) {
            store->SetInt("k " + std::to_string(i), i);
            // The length goes from 0 to 299 and starts again, so i = 300 writes an empty text and
            // i = 301 a single character.
            store->SetString("t " + std::to_string(i), std::string(static_cast<size_t>(i % 300), 'a'));
            // Reported only after both calls returned, so each reported index is committed.
            if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) break;
        }
        ::_exit(1);
    }
    ::close(pipeEnds[1]);
    int32_t last = -1;
    int32_t got = 0;
    // Waits for index 500, so that at least 501 pairs are committed before the kill. The parent
    // has closed its own writing end, so a child that dies early ends this loop instead of leaving
    // it blocked.
    while (last < 500 && ::read(pipeEnds[0], &got, sizeof got) == sizeof got) {
        last = got;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Drain what the child reported before it died: those writes were committed too.
    while (::read(pipeEnds[0], &got, sizeof got) == sizeof got) {
        last = got;
    }
    ::close(pipeEnds[0]);
    // Shows that the child really died by a signal. An exit of its own would have closed the store
    // in a different way or meant that it failed.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 500);

    std::unique_ptr<Store> store = OpenOk();
    ASSERT_NE(store, nullptr);
    // Only indexes up to the last one reported are checked. The pair the child was writing when it
    // died may or may not be there, and both are right.
    for (int32_t i = 0; i <= last; ++i) {
        ASSERT_TRUE(store->HasKey("k " + std::to_string(i))) << i << " of " << last;
        ASSERT_EQ(store->GetInt("k " + std::to_string(i)), i);
        ASSERT_EQ(store->GetString("t " + std::to_string(i)), std::string(static_cast<size_t>(i % 300), 'a'));
    }
}

TEST(DefaultStoreDirectory, FollowsXdgDataHome)
{
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies are needed because setenv may invalidate the text getenv returned. The old pointers
    // are used afterwards only to tell "not set" from "empty".
    const std::string savedData = oldData != nullptr ? oldData : "";
    const std::string savedHome = oldHome != nullptr ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/x", 1);
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(engine::DefaultStoreDirectory(), fs::path("/data/x/marvessa-memory"));
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);
    // XDG_DATA_HOME counts only as an absolute path. A relative one is treated like a missing one
    // and leads to .local/share under HOME.
    EXPECT_EQ(engine::DefaultStoreDirectory(), fs::path("/home/p/.local/share/marvessa-memory"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::DefaultStoreDirectory(), fs::path("/home/p/.local/share/marvessa-memory"));

    // A variable that was not set is removed again rather than set to an empty text, so later
    // tests see the environment they would have had.
    if (oldData != nullptr) ::setenv("XDG_DATA_HOME", savedData.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    if (oldHome != nullptr) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
}

TEST(GameStore, UsesTheStoreSetAndFallsBackToMemory)
{
    std::unique_ptr<Store> mine = Store::OpenInMemory();
    // Only the raw pointer is handed over and mine keeps the ownership, so the setting has to be
    // cleared before mine is destroyed.
    engine::SetGameStore(mine.get());
    engine::GameStore().SetInt("OyunZorluk", 2);
    EXPECT_EQ(mine->GetInt("OyunZorluk"), 2);
    engine::SetGameStore(nullptr);

    // With no store set, callers still get a usable one. It has no file, so what is written to it
    // lasts no longer than the process.
    Store& fallback = engine::GameStore();
    EXPECT_NE(&fallback, mine.get());
    EXPECT_EQ(&engine::GameStore(), &fallback) << "the same fallback every time";
    EXPECT_TRUE(fallback.File().empty());
}

}  // namespace
