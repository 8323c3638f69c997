// Process-level services of the desktop: ending a headless run cleanly on SIGTERM or SIGINT, and a
// message box for what must be said before (or instead of) a window.
#pragma once

#include <string>

// From now on SIGTERM, SIGINT and SIGHUP (the terminal closed) only ask the run to stop
// (StopRequested); a blocking read of a script is interrupted.
void InstallStopSignals();
// True once one of them arrived; the signal's number in *signal when asked.
bool StopRequested(int* signal = nullptr);
// Why a window cannot be shown ("" when it can): SDL's video cannot start, or it found no display
// and fell back to a driver that shows nothing (dummy, offscreen). When it can, the video stays
// started for the window until EndWindowDisplay.
std::string WindowDisplayProblem();
void EndWindowDisplay();
// A modal message box with one button (no window needed); false when none could be shown.
bool ShowMessageBox(const std::string& title, const std::string& text);
