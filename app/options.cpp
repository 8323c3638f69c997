// Parsing the command line: --flag value pairs, nothing positional.
#include "app/options.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Turns the command line into an Options value and settles the paths main needs before it starts
// the game. ParseOptions walks the arguments once and stops at the first error, which it leaves in
// Options::error for main to print with the usage. ParseSize and AllDigits narrow what the C
// number functions would accept. CheckScriptFile and FindResourceRoot look at the file system but
// change nothing there; failures come back as text or as a fallback path.
bool ParseSize(const std::string& s, int* w, int* h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long a = std::strtol(s.c_str(), &end, 10);
    // The first number has to end exactly at the 'x': "540x960" stops at index 3 and passes,
    // "54ax960" stops at 2 and is refused.
    if (end != s.c_str() + x) return false;
    const long b = std::strtol(s.c_str() + x + 1, &end, 10);
    // The lower bound also catches a missing number, which strtol reads as 0 ("x960", "540x"), and
    // the upper one catches values clamped on overflow. The outputs are written only after this
    // check, so a refused size leaves the defaults alone.
    if (*end != '\0' || a < 100 || b < 100 || a > 10000 || b > 10000) return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

bool AllDigits(const std::string& s) {
    // Without this an empty string would pass the loop and count as a number.
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as a
        // flag. On a missing value it sets the error and returns false, and callers then skip
        // their own checks. a stays bound to the flag, so messages still name it.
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
        else if (a == "--data-dir" || a == "--resources" || a == "--screenshot" ) {
            // An empty path names no folder or file: it is refused, not taken for the default.
            std::string* out = a == "--data-dir" ? &o.dataDir : a == "--resources" ? &o.resourceRoot : &o.screenshot;
            if (value(out) && out->empty()) o.error = a + " needs a path (an empty one names nothing)";
        }
        else if (a == "--scene") {
            // A number is a build index: one that does not fit is refused, not cut down to another.
            if (value(&o.scene) && !o.scene.empty() && (o.scene.front() == '-' || AllDigits(o.scene)) &&
                (!AllDigits(o.scene) || o.scene.size() > 4)) {
                // Refused are a leading minus and numbers of more than four digits, so "-1" and
                // "00012" fail. "12" and "Demo" pass, and so does "75": whether such a scene
                // exists is found out when it is loaded.
                o.error = "--scene needs a level number (1..59), 0 for the intro, or a scene name";
            }
        }
        else if (a == "--seed") {
            if (value(&v)) {
                // Digits only: strtoull would take "-1" (as 2^64 - 1), " 7" and "+7".
                errno = 0;
                const unsigned long long s = AllDigits(v) ? std::strtoull(v.c_str(), nullptr, 10) : 0;
                // strtoull returns the same largest value for 18446744073709551615 and for
                // anything above it; only ERANGE tells them apart, which is why errno is cleared
                // first.
                if (!AllDigits(v) || errno == ERANGE) o.error = "--seed needs a whole number from 0 to 18446744073709551615";
                else o.seed = s;
            }
        } else if (a == "--seconds") {
            if (value(&v)) {
                char* end = nullptr;
                o.seconds = std::strtod(v.c_str(), &end);
                // An empty value needs its own test, since strtod then stops at the terminator as
                // if all had been read. strtod also accepts "nan" and "inf"; a NaN would slip
                // through both range comparisons, so isfinite has to stay.
                if (v.empty() || *end != '\0' || !std::isfinite(o.seconds) || o.seconds < 0 || o.seconds > MAX_SECONDS) {
                    o.error = "--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<int>(MAX_SECONDS));
                }
            }
        } else if (a == "--window") {
            if (value(&v) && !ParseSize(v, &o.width, &o.height)) o.error = "--window needs WIDTHxHEIGHT, e.g. 540x960";
            o.windowSize = true;
        } else {
            o.error = "unknown option " + a;
        }
        // Keeps the first error from being overwritten by a later one; arguments after it are not
        // looked at.
        if (!o.error.empty()) break;
    }
    return o;
}

const char* UsageText() {
    // The scene range and default size here are plain text: change them together with the --scene
    // error message and the defaults in Options.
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

// Joined by the preprocessor's neighbour literals, so MARVESSA_VERSION has to be defined as a
// quoted string.
const char* VersionText() { return "Marvessa Memory " MARVESSA_VERSION "\n"; }

std::filesystem::path FindResourceRoot(const std::string& option, const std::filesystem::path& executable,
                                       const std::filesystem::path& installedRelative,
                                       const std::filesystem::path& buildRoot) {
    // Returned without a check, so a wrong folder is not replaced by another one; main then looks
    // for levels.tsv in it.
    if (!option.empty()) return option;
    if (!executable.empty() && !installedRelative.empty()) {
        std::error_code ec;
        // Resolves ".." by text alone: /usr/bin/marvessa with ../share/marvessa-memory gives
        // /usr/share/marvessa-memory.
        const std::filesystem::path installed = (executable.parent_path() / installedRelative).lexically_normal();
        // With the error code, a folder that cannot be examined counts as absent and falls through
        // to the build tree instead of throwing.
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return buildRoot;
}

std::string CheckScriptFile(const std::string& path) {
    if (path == "-") return {};
    struct stat info = {};
    // stat follows links, so a link is judged by what it points to.
    if (::stat(path.c_str(), &info) != 0) return "cannot read the script " + path + " (" + std::strerror(errno) + ")";
    if (S_ISDIR(info.st_mode)) return "the script " + path + " is a folder, not a file of commands";
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        return "the script " + path + " is a device, not a file of commands";
    }
    // Only a regular file has a size to check up front; a pipe's length is limited while main
    // reads it. A file of exactly 16 MB still passes.
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > MAX_SCRIPT_BYTES) {
        return "the script " + path + " is larger than " + std::to_string(MAX_SCRIPT_BYTES / (1024 * 1024)) + " MB";
    }
    return {};
}
