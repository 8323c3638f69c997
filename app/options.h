// The command line of the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::string script;        // a file of commands, "-" for standard input
    std::string dataDir;       // where the save file lives (default: the user's data folder)
    std::string resourceRoot;  // where the generated pictures, sounds and fonts are
    std::string scene;         // build index or scene name to start in
    std::optional<unsigned long long> seed;
    std::string screenshot;    // headless: a PNG of the last frame
    double seconds = 0.0;      // headless without a script: how long to run
    bool fullscreen = false;
    bool timing = false;       // print the time to the first drawn frame
    bool draw = false;         // headless script: draw each frame in which something changed
    int width = 540;
    int height = 960;
    bool windowSize = false;   // --window was given (headless output takes that size then)
    bool help = false;
    bool version = false;      // print the version and stop
    std::string error;         // a parse error, shown with the usage
};

// The longest --seconds run (a day of game time).
inline constexpr double MAX_SECONDS = 86400.0;
// The largest script read (a file, a pipe or standard input); longer ones are refused.
inline constexpr unsigned long long MAX_SCRIPT_BYTES = 16ull * 1024 * 1024;

Options ParseOptions(const std::vector<std::string>& args);
// Why a --script path cannot be played ("" when it can): folders and devices are refused, and
// files larger than MAX_SCRIPT_BYTES. "-" (standard input) is always accepted.
std::string CheckScriptFile(const std::string& path);
const char* UsageText();
const char* VersionText();

// Where the game's resources are: --resources when given; else an installed tree beside the
// executable (<prefix>/bin/marvessa finds <prefix>/<installedRelative>, so an install can be
// moved); else the build tree's own resource root.
std::filesystem::path FindResourceRoot(const std::string& option, const std::filesystem::path& executable,
                                       const std::filesystem::path& installedRelative,
                                       const std::filesystem::path& buildRoot);
