// The command line: flags, values, and the errors that show the usage.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/options.h"

// Checks how the command line is turned into settings, and the two file system checks that go with
// it: where resources are found and whether a script path is acceptable. ParseOptions takes the
// arguments without a program name and returns one Options value, whose error text stays empty on
// success. The tests with several inputs walk a local table of cases and print the failing input.
// Those that need real files build a folder under the system's temporary directory and remove it
// at the end.
TEST(Options, ReadsEveryFlagAndItsValue) {
    const Options o = ParseOptions({"--script", "a.txt", "--data-dir", "/tmp/x", "--scene", "12", "--seed", "42",
                                    "--window", "720x1280", "--screenshot", "s.png", "--fullscreen"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);  // a script implies headless
    EXPECT_EQ(o.script, "a.txt");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "12");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.fullscreen);
}

TEST(Options, MistakesAreReportedNotGuessed) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // The long numbers sit just past a type's range: 4294967297 is 2^32 + 1, which 32 bits would
    // turn into scene 1, and 18446744073709551616 is 2^64, one more than a 64-bit seed can hold.
    const Case cases[] = {
        {{"--scene"}, "needs a value"},
        {{"--seed", "x1"}, "whole number"},
        {{"--window", "big"}, "WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "WIDTHxHEIGHT"},
        {{"--seconds", "-1"}, "seconds"},
        {{"--frobnicate"}, "unknown option"},
        // Values that used to be cut down or wrapped into another one.
        {{"--scene", "4294967297"}, "--scene needs"},
        {{"--scene", "-1"}, "--scene needs"},
        {{"--seconds", "nan"}, "seconds from 0"},
        {{"--seconds", "inf"}, "seconds from 0"},
        {{"--seconds", "1e308"}, "seconds from 0"},
        {{"--seed", "-1"}, "whole number"},
        {{"--seed", "18446744073709551616"}, "whole number"},
        {{"--seed", " 7"}, "whole number"},
        {{"--seed", "+7"}, "whole number"},
        {{"--data-dir", ""}, "--data-dir needs a path"},
        {{"--resources", ""}, "--resources needs a path"},
        {{"--screenshot", ""}, "--screenshot needs a path"},
    };
    for (const Case& c : cases) {
        const Options o = ParseOptions(c.args);
        // An empty error contains none of the fragments, so a mistake that is silently accepted
        // fails here too.
        EXPECT_NE(o.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << o.error;
    }
}

TEST(Options, VersionIsAFlagOfItsOwn) {
    const Options o = ParseOptions({"--version"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.version);
    EXPECT_FALSE(o.help);
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(std::string(VersionText()).rfind("Marvessa Memory ", 0), 0u) << VersionText();
}

// The installed layout <prefix>/bin/marvessa + <prefix>/share/marvessa-memory, the build tree, and
// --resources over both.
TEST(Options, ResourceRootFollowsTheExecutable) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path tmp = fs::temp_directory_path() / ("marvessa-root-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "prefix/bin");
    fs::create_directories(tmp / "prefix/share/marvessa-memory");
    fs::create_directories(tmp / "build/app");
    // Relative to the executable's folder: from prefix/bin it leads to
    // prefix/share/marvessa-memory, from build/app to build/share/marvessa-memory, which is never
    // created.
    const fs::path rel = "../share/marvessa-memory";
    const fs::path buildRoot = tmp / "build/res";
    struct Case {
        std::string option;
        fs::path executable;
        fs::path expected;
    };
    const Case cases[] = {
        {"", tmp / "prefix/bin/marvessa", tmp / "prefix/share/marvessa-memory"},
        {"", tmp / "build/app/marvessa", buildRoot},  // nothing installed beside it
        {"", fs::path(), buildRoot},                  // the executable's place is unknown
        {"/elsewhere/res", tmp / "prefix/bin/marvessa", "/elsewhere/res"},
    };
    for (const Case& c : cases) {
        // Paths compare element by element, so a result still holding "bin/.." would not equal the
        // expected one.
        EXPECT_EQ(FindResourceRoot(c.option, c.executable, rel, buildRoot), c.expected) << c.executable;
    }
    fs::remove_all(tmp);
}

TEST(Options, TheLargestValuesThatFitAreTaken) {
    const Options o = ParseOptions({"--seed", "18446744073709551615", "--seconds", "86400", "--scene", "59"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.seconds, 86400.0);
    EXPECT_EQ(ParseOptions({"--scene", "MenuKolay"}).scene, "MenuKolay");
}

TEST(Options, AScriptMustBeAFileOrAPipeOfBoundedSize) {
    namespace fs = std::filesystem;
    const fs::path tmp = fs::temp_directory_path() / ("marvessa-script-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "folder");
    { std::ofstream(tmp / "play.txt") << "wait 1\n"; }
    { std::ofstream big(tmp / "big.txt"); }
    // Setting the length gives a file one byte over the limit without writing its content.
    fs::resize_file(tmp / "big.txt", MAX_SCRIPT_BYTES + 1);
    // Nothing opens the writing end, so a check that opened this pipe for plain blocking reading
    // would hang the test.
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* fragment;  // "" when it is accepted
    };
    const Case cases[] = {
        {"-", ""},
        {(tmp / "play.txt").string(), ""},
        {(tmp / "pipe").string(), ""},
        {(tmp / "folder").string(), "is a folder"},
        {"/dev/zero", "is a device"},
        {(tmp / "big.txt").string(), "larger than"},
        {(tmp / "missing.txt").string(), "cannot read"},
    };
    for (const Case& c : cases) {
        const std::string problem = CheckScriptFile(c.path);
        // Searching for an empty fragment succeeds in any text, so accepted paths need their own
        // check that no problem came back.
        if (*c.fragment == '\0') {
            EXPECT_TRUE(problem.empty()) << c.path << ": " << problem;
        } else {
            EXPECT_NE(problem.find(c.fragment), std::string::npos) << c.path << ": " << problem;
        }
    }
    fs::remove_all(tmp);
}
