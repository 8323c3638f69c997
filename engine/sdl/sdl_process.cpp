// SIGTERM/SIGINT as a polite request to stop, and SDL's simple message box.
#include "engine/sdl/sdl_process.h"

#include <SDL.h>

#include <csignal>

namespace {

// Signal handlers leave a number in this one flag, which the run polls through StopRequested;
// separately, SDL video is started as a test for a usable display and held until EndWindowDisplay.
volatile std::sig_atomic_t stopSignal = 0;

// Only stores the number, because little else is allowed inside a signal handler; a later signal
// overwrites an earlier one.
void OnStopSignal(int signal) { stopSignal = signal; }

}  // namespace

void InstallStopSignals() {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read of standard input returns and the run ends
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

std::string WindowDisplayProblem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("no window can be opened (") + SDL_GetError() + "); run the game with --headless to play a script";
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name == "dummy" || name == "offscreen") {
        // SDL counts subsystem starts, so this failure undoes the one above; only the "" result
        // leaves a start for EndWindowDisplay to balance.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "no window can be shown: there is no display (the video driver is \"" + name +
               "\"); start the game on a desktop, or run it with --headless";
    }
    return "";
}

void EndWindowDisplay() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

bool StopRequested(int* signal) {
    // Gives 0 before any signal; nothing resets the flag afterwards.
    if (signal != nullptr) *signal = stopSignal;
    return stopSignal != 0;
}

bool ShowMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}
