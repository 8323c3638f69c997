// The command line: flags, values, and the errors that show the usage.
#include <gtest/gtest.h>

#include "app/options.h"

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
    const Case cases[] = {
        {{"--scene"}, "needs a value"},
        {{"--seed", "x1"}, "whole number"},
        {{"--window", "big"}, "WIDTHxHEIGHT"},
        {{"--window", "10x10"}, "WIDTHxHEIGHT"},
        {{"--seconds", "-1"}, "seconds"},
        {{"--frobnicate"}, "unknown option"},
    };
    for (const Case& c : cases) {
        const Options o = ParseOptions(c.args);
        EXPECT_NE(o.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << o.error;
    }
}
