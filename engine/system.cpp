// Operating-system services without a window: handing addresses to the desktop's opener and
// reading the language of the environment or the device.
#include "engine/system.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <system_error>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/log.h"

// Holds a few process-wide settings that setters write and the services read: whether quitting and
// threads are possible, whether a restart is harmless, and functions that replace the default
// behaviour. An address is checked, then given to the installed opener, or else to xdg-open in a
// child process that a detached thread reaps. The device language comes from the installed
// provider, then from environment variables, with each answer cut down to a bare code. The
// settings are plain variables without a lock.
extern char** environ;

namespace engine {

namespace {

std::string (*languageProvider)() = nullptr;
bool (*addressOpener)(const std::string&) = nullptr;
bool canQuit = true;
bool canStartThreads = true;
bool systemReducedMotion = false;
bool safeToRestart = false;
void (*safeToRestartListener)(bool) = nullptr;

// "pt_BR.UTF-8" -> "pt", "sr@latin" -> "sr", "en-US" -> "en"; "" for C, POSIX and anything that
// does not start with a two- or three-letter code.
std::string LanguageCode(const std::string& locale)
{
    // Without a separator this is npos, and substr then takes the whole string, so "tr" passes as
    // it is.
    const size_t end = locale.find_first_of("_.@-");
    const std::string head = locale.substr(0, end);
    if (head.size() < 2 || head.size() > 3) {
        return "";
    }
    std::string code;
    for (const char c : head) {
        if (c >= 'A' && c <= 'Z') {
            code += static_cast<char>(c - 'A' + 'a');
        } else if (c >= 'a' && c <= 'z') {
            code += c;
        } else {
            return "";
        }
    }
    return code;
}

std::string FromVariable(const char* name)
{
    const char* value = std::getenv(name);
    // A std::string must not be built from null, so an unset variable becomes "", the same result
    // as an empty one.
    return value == nullptr ? std::string() : LanguageCode(value);
}

void Reap(pid_t child)
{
    int status = 0;
    // A signal can interrupt the wait before the child ends; without the retry the child would
    // stay unreaped.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool SystemReducedMotion() { return systemReducedMotion; }

void SetSystemReducedMotion(bool reduced) { systemReducedMotion = reduced; }

bool OpenAddress(const std::string& address)
{
    // A leading dash would reach xdg-open as an option, and an embedded NUL would cut the argument
    // short.
    if (address.empty() || address[0] == '-' || address.find('\0') != std::string::npos) {
        Log("OpenAddress: refused address \"" + address + "\"");
        return false;
    }
    if (addressOpener != nullptr) {
        return addressOpener(address);
    }
    // The opener must not read the game's terminal, so its input comes from /dev/null.
    posix_spawn_file_actions_t actions = {};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv takes pointers to writable characters, hence the local copies, which must outlive the
    // spawn call.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno. Success means the program started, not that
    // the address opened.
    const int error = ::posix_spawnp(&child, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log("OpenAddress: could not start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    // Waits for exactly this child, off the game's thread, so it never lingers as a zombie.
    try {
        // The process id is passed by value, so the detached thread needs nothing from this stack
        // frame.
        std::thread(Reap, child).detach();
    } catch (const std::system_error& failure) {
        Log("OpenAddress: xdg-open started, but no thread to reap it: " + std::string(failure.what()));
    }
    return true;
}

void SetAddressOpener(bool (*opener)(const std::string& address))
{
    addressOpener = opener;
}

bool CanQuit()
{
    return canQuit;
}

void SetCanQuit(bool value)
{
    canQuit = value;
}

bool CanStartThreads()
{
    return canStartThreads;
}

void SetCanStartThreads(bool value)
{
    canStartThreads = value;
}

bool SafeToRestart()
{
    return safeToRestart;
}

void SetSafeToRestart(bool value)
{
    if (value == safeToRestart) return;
    safeToRestart = value;
    // Called after the store, so a listener that asks SafeToRestart gets the new value.
    if (safeToRestartListener != nullptr) safeToRestartListener(value);
}

void SetSafeToRestartListener(void (*listener)(bool safe))
{
    safeToRestartListener = listener;
}

// gettext's order: LANGUAGE (its first usable entry), then LC_ALL, LC_MESSAGES and LANG.
std::string EnvironmentLanguage()
{
    if (const char* list = std::getenv("LANGUAGE")) {
        const std::string entries = list;
        size_t start = 0;
        // "C:pt_BR:en" gives "" for "C", then "pt" from the entry at index 2. Empty entries are
        // skipped, and start passes the size after the last one.
        while (start <= entries.size()) {
            const size_t colon = std::min(entries.find(':', start), entries.size());
            const std::string code = LanguageCode(entries.substr(start, colon - start));
            if (!code.empty()) {
                return code;
            }
            start = colon + 1;
        }
    }
    // A variable without a usable code does not end the search: LC_ALL=C with LANG=de_DE.UTF-8
    // gives "de".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string code = FromVariable(name);
        if (!code.empty()) {
            return code;
        }
    }
    return "";
}

std::string DeviceLanguage()
{
    if (languageProvider != nullptr) {
        const std::string code = LanguageCode(languageProvider());
        if (!code.empty()) {
            return code;
        }
    }
    return EnvironmentLanguage();
}

void SetDeviceLanguageProvider(std::string (*provider)())
{
    languageProvider = provider;
}

}  // namespace engine
