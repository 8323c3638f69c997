// Process-level services of the desktop: ending a headless run cleanly on SIGTERM or SIGINT, and a
// message box for what must be said before (or instead of) a window.
#pragma once

#include <string>

// From now on SIGTERM and SIGINT only ask the run to stop (StopRequested); a blocking read of a
// script is interrupted. Call after the backends are up (SDL installs handlers of its own).
void InstallStopSignals();
// True once SIGTERM or SIGINT arrived; the signal's number in *signal when asked.
bool StopRequested(int* signal = nullptr);
// A modal message box with one button (no window needed); false when none could be shown.
bool ShowMessageBox(const std::string& title, const std::string& text);
