// Tests of the operating-system services: the address opener (through a stand-in xdg-open on
// PATH) and the language read from the environment or the device.
#include "engine/system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back afterwards.
class EnvironmentGuard {
public:
    // Only the first call for a name saves the old value, so a test may set the same variable
    // twice and still get the original back. A null value unsets the variable instead of setting
    // it.
    void Set(const char* name, const char* value)
    {
        if (saved_.count(name) == 0) {
            const char* old = std::getenv(name);
            // An empty optional stands for "was not set", which the destructor has to tell apart
            // from "was set to an empty string": the first is unset again, the second is written
            // back as "".
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentGuard()
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Each test gets a fresh directory with a fake xdg-open that comes first on PATH and leaves its
// arguments in a file. TearDown deletes the directory before env_ is destroyed and puts PATH back.
class OpenAddressTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's
        // directory; the removal clears what an earlier run with the same id left behind.
        dir_ = fs::temp_directory_path() / ("marvessa-open-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        record_ = dir_ / "arguments";
        // The stand-in writes each argument it was given on its own line, then a marker line.
        std::ofstream script(dir_ / "xdg-open");
        // The script writes to a .tmp name and then renames it, so record_ appears only once it is
        // complete and Recorded() cannot read half of it.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record_.string()
               << ".tmp'\nmv '" << record_.string() << ".tmp' '" << record_.string() << "'\n";
        // The file must be closed before it is run: the buffered text has to reach the disk, and
        // Linux refuses to execute a file that is still open for writing.
        script.close();
        fs::permissions(dir_ / "xdg-open", fs::perms::owner_all);
        // The system directories stay on PATH because the script itself needs mv.
        env_.Set("PATH", (dir_.string() + ":/usr/bin:/bin").c_str());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // What the stand-in recorded, waiting up to five seconds for it to run.
    std::optional<std::string> Recorded()
    {
        // The opener may return before the script has finished, so the file is polled: 500 rounds
        // of 10 ms. An empty result means that the script never ran to its end.
        for (int i = 0; i < 500; ++i) {
            if (fs::exists(record_)) {
                std::ifstream in(record_);
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    fs::path dir_;
    fs::path record_;
    EnvironmentGuard env_;
};

TEST_F(OpenAddressTest, PassesTheAddressAsOneArgumentWithoutAShell)
{
    // Quotes, semicolons and $(...) would run commands if a shell saw them.
    const std::string address = "https://example.org/a b?x=1&y='2';touch " + (dir_ / "pwned").string() + " $(id)";
    ASSERT_TRUE(engine::OpenAddress(address));
    const std::optional<std::string> recorded = Recorded();
    ASSERT_TRUE(recorded.has_value());
    // The script prints one line for each argument, so an address split at its spaces would give
    // several lines here instead of one.
    EXPECT_EQ(*recorded, address + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

TEST_F(OpenAddressTest, MailAddressGoesThroughUnchanged)
{
    ASSERT_TRUE(engine::OpenAddress("mailto:dev@example.org?subject=Marvessa%20Memory"));
    EXPECT_EQ(Recorded().value_or("<not run>"), "mailto:dev@example.org?subject=Marvessa%20Memory\n");
}

TEST_F(OpenAddressTest, RefusesAddressesThatCouldBeReadAsOptions)
{
    engine::LogCapture log;
    EXPECT_FALSE(engine::OpenAddress(""));
    EXPECT_FALSE(engine::OpenAddress("--help"));
    EXPECT_FALSE(engine::OpenAddress("-x"));
    EXPECT_FALSE(engine::OpenAddress(std::string("https://a\0b", 11)));
    EXPECT_EQ(log.Lines().size(), 4u);
    // That something did not happen cannot be polled for, so a script started by mistake gets 200
    // ms to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(record_)) << "the opener must not have been started";
}

// A backend's opener (the browser's new tab) takes the addresses the checks let through, and its
// answer is the caller's; refused addresses never reach it.
TEST(AddressOpener, TakesTheCheckedAddressesAndAnswersForThem)
{
    static std::vector<std::string> handed;
    static bool answer = true;
    handed.clear();
    engine::SetAddressOpener([](const std::string& address) {
        handed.push_back(address);
        return answer;
    });
    EXPECT_TRUE(engine::OpenAddress("https://example.org/privacy.html"));
    answer = false;
    EXPECT_FALSE(engine::OpenAddress("mailto:dev@example.org"));
    EXPECT_FALSE(engine::OpenAddress("--help"));
    EXPECT_FALSE(engine::OpenAddress(""));
    // The opener is shared by the whole process; left in place, it would take the addresses that
    // other tests expect to reach xdg-open.
    engine::SetAddressOpener(nullptr);
    // The mail address is in the list, so its false came from the opener's answer; the last two
    // are absent, so theirs came from the checks before it.
    EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/privacy.html", "mailto:dev@example.org"}));
}

TEST(PlatformAnswers, TrueUnlessTheBackendSaysOtherwise)
{
    EXPECT_TRUE(engine::CanQuit());
    engine::SetCanQuit(false);
    EXPECT_FALSE(engine::CanQuit());
    // These flags are global too, so each is put back to true for the tests that follow.
    engine::SetCanQuit(true);
    EXPECT_TRUE(engine::CanQuit());
    EXPECT_TRUE(engine::CanStartThreads());
    engine::SetCanStartThreads(false);
    EXPECT_FALSE(engine::CanStartThreads());
    engine::SetCanStartThreads(true);
}

TEST_F(OpenAddressTest, MissingOpenerReturnsFalse)
{
    env_.Set("PATH", (dir_ / "empty").string().c_str());
    engine::LogCapture log;
    EXPECT_FALSE(engine::OpenAddress("https://example.org"));
    EXPECT_TRUE(log.Contains("xdg-open"));
}

// One row of the table: the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, then
// the expected code. Null means unset, which is a different case from an empty string.
struct LanguageCase {
    const char* language;
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
};

class EnvironmentLanguageCases : public testing::TestWithParam<LanguageCase> {};

TEST_P(EnvironmentLanguageCases, FollowsThePrecedence)
{
    // All four variables are set or unset in each case, so the settings of the machine running the
    // tests cannot leak in.
    EnvironmentGuard env;
    env.Set("LANGUAGE", GetParam().language);
    env.Set("LC_ALL", GetParam().all);
    env.Set("LC_MESSAGES", GetParam().messages);
    env.Set("LANG", GetParam().lang);
    EXPECT_EQ(engine::EnvironmentLanguage(), GetParam().expected);
}

// The first usable value wins, from left to right. "C", "POSIX" and empty values are passed over:
// with LC_ALL "C" and LANG "tr_TR.UTF-8" the answer is "tr". In ":id_ID:en" the empty first entry
// is skipped and id_ID is cut to "id".
INSTANTIATE_TEST_SUITE_P(Table, EnvironmentLanguageCases, testing::Values(
    LanguageCase{nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt"},
    LanguageCase{nullptr, nullptr, nullptr, "tr_TR", "tr"},
    LanguageCase{nullptr, nullptr, nullptr, "ja", "ja"},
    LanguageCase{nullptr, nullptr, nullptr, "sr@latin", "sr"},
    LanguageCase{nullptr, nullptr, nullptr, "EN_us.utf8", "en"},
    LanguageCase{nullptr, nullptr, nullptr, nullptr, ""},
    LanguageCase{nullptr, nullptr, nullptr, "C", ""},
    LanguageCase{nullptr, nullptr, nullptr, "C.UTF-8", ""},
    LanguageCase{nullptr, nullptr, nullptr, "POSIX", ""},
    LanguageCase{nullptr, nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "ru"},
    LanguageCase{nullptr, "uk_UA.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8", "uk"},
    LanguageCase{"ar:en", "uk_UA.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8", "ar"},
    LanguageCase{":id_ID:en", nullptr, nullptr, "en_US.UTF-8", "id"},
    LanguageCase{"", nullptr, nullptr, "tr_TR.UTF-8", "tr"},
    LanguageCase{nullptr, "C", nullptr, "tr_TR.UTF-8", "tr"},
    LanguageCase{nullptr, "", "POSIX", "ja_JP.UTF-8", "ja"}));

// Kept outside the function so that the test can change the provider's answer between calls
// without registering it again.
std::string providedLanguage;
std::string Provider() { return providedLanguage; }

TEST(DeviceLanguage, ProviderFirstThenTheEnvironment)
{
    EnvironmentGuard env;
    env.Set("LANGUAGE", nullptr);
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", "tr_TR.UTF-8");
    EXPECT_EQ(engine::DeviceLanguage(), "tr") << "no provider";

    engine::SetDeviceLanguageProvider(&Provider);
    providedLanguage = "ja";
    EXPECT_EQ(engine::DeviceLanguage(), "ja");
    providedLanguage = "pt-BR";
    EXPECT_EQ(engine::DeviceLanguage(), "pt") << "codes are reduced to the language";
    providedLanguage = "";
    EXPECT_EQ(engine::DeviceLanguage(), "tr") << "an empty answer falls back to the environment";
    engine::SetDeviceLanguageProvider(nullptr);
    EXPECT_EQ(engine::DeviceLanguage(), "tr");
}

}  // namespace
