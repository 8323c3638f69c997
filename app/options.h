// The command line of the game.
#pragma once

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
    int width = 540;
    int height = 960;
    bool help = false;
    std::string error;         // a parse error, shown with the usage
};

Options ParseOptions(const std::vector<std::string>& args);
const char* UsageText();
