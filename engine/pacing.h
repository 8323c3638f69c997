// When a window makes its next pass: at the display's pace while something moves, else after a
// sleep until the world has something due. The window backend and the tests share these rules.
#pragma once

#include <algorithm>

#include "engine/world.h"

namespace engine {

// The longest sleep of a window with nothing to draw. Whatever changes without input asks the
// world for its time (routines, removals, WakeAt); what is left is polled at this rate: the sound
// device noticing that it fell silent, the music player noticing the end of a track.
inline constexpr double LONGEST_IDLE_SLEEP = 1.0;

// Seconds from now until the next pass (0: at once). busy: the last pass drew, or something waits
// to be drawn; spent: seconds since the last pass began.
inline double SecondsUntilNextPass(const World& world, bool busy, double shortestFrame, double spent) {
    if (busy) return std::max(0.0, shortestFrame - spent);
    const double due = std::min(world.NextDueTime() - world.Time(), LONGEST_IDLE_SLEEP);
    return std::max(0.0, due - spent);
}

// The longest step of the game after a sleep planned for that many seconds: nothing was due during
// it, so the game may catch up with all of it (a stall beyond it is still cut short).
inline double LongestStepAfter(double plannedSleep) {
    return std::max(World::MAX_FRAME_SECONDS, plannedSleep + World::MAX_FRAME_SECONDS);
}

}  // namespace engine
