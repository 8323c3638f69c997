// Parsing the command line: --flag value pairs, nothing positional.
#include "app/options.h"

#include <cstdlib>

namespace {

bool ParseSize(const std::string& s, int* w, int* h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long a = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    const long b = std::strtol(s.c_str() + x + 1, &end, 10);
    if (*end != '\0' || a < 100 || b < 100 || a > 10000 || b > 10000) return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--timing") o.timing = true;
        else if (a == "--draw") o.draw = true;
        else if (a == "--script") { if (value(&o.script)) o.headless = true; }
        else if (a == "--data-dir") value(&o.dataDir);
        else if (a == "--resources") value(&o.resourceRoot);
        else if (a == "--scene") value(&o.scene);
        else if (a == "--screenshot") value(&o.screenshot);
        else if (a == "--seed") {
            if (value(&v)) {
                char* end = nullptr;
                const unsigned long long s = std::strtoull(v.c_str(), &end, 10);
                if (v.empty() || *end != '\0') o.error = "--seed needs a whole number";
                else o.seed = s;
            }
        } else if (a == "--seconds") {
            if (value(&v)) {
                char* end = nullptr;
                o.seconds = std::strtod(v.c_str(), &end);
                if (v.empty() || *end != '\0' || o.seconds < 0) o.error = "--seconds needs a number of seconds";
            }
        } else if (a == "--window") {
            if (value(&v) && !ParseSize(v, &o.width, &o.height)) o.error = "--window needs WIDTHxHEIGHT, e.g. 540x960";
            o.windowSize = true;
        } else {
            o.error = "unknown option " + a;
        }
        if (!o.error.empty()) break;
    }
    return o;
}

const char* UsageText() {
    return "usage: marvessa [options]\n"
           "  --scene N|NAME      start in a scene: a level number (1..59) or Intro, Ana, Sergi, Ayarlar,\n"
           "                      MenuKolay, MenuNormal, MenuZor, Demo (default: the intro)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --window WxH        window size in pixels (default 540x960; headless: the screenshot size)\n"
           "  --data-dir DIR      keep the save file in DIR (default ~/.local/share/marvessa-memory)\n"
           "  --resources DIR     the game's resources (default: ../share/marvessa-memory beside the\n"
           "                      executable when installed, else the build's res folder)\n"
           "  --headless          no window, no sound: step frames at 60 fps\n"
           "  --script FILE       headless: play the commands of FILE (- for standard input)\n"
           "  --seconds S         run S seconds of game time, then quit (headless without a script: then\n"
           "                      draw the last frame)\n"
           "  --timing            print the time from start to the first drawn frame\n"
           "  --screenshot PNG    headless: write the last frame as a PNG (1080x1920 unless --window)\n"
           "  --draw              headless script: draw every frame in which something changed, as\n"
           "                      the window does (memory and speed measurements)\n"
           "  --seed N            seed the random generator (repeatable deals)\n"
           "  --version           the version of the game\n"
           "  --help              this text\n";
}

const char* VersionText() { return "Marvessa Memory " MARVESSA_VERSION "\n"; }

std::filesystem::path FindResourceRoot(const std::string& option, const std::filesystem::path& executable,
                                       const std::filesystem::path& installedRelative,
                                       const std::filesystem::path& buildRoot) {
    if (!option.empty()) return option;
    if (!executable.empty() && !installedRelative.empty()) {
        std::error_code ec;
        const std::filesystem::path installed = (executable.parent_path() / installedRelative).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return buildRoot;
}
