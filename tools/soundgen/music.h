// The two calm gallery tracks: piano-like additive voices over a chord progression, with reverb
// and a fade at both ends. Track 1 is a waltz in F major, track 2 a slow 4/4 piece in E major.
#pragma once

#include "tools/soundgen/synth.h"

namespace snd {

// Peak level of the finished tracks (about -3 dBFS).
constexpr double MUSIC_PEAK = 0.7;

// Renders gallery track 1 or 2 as a stereo clip; any other number gives an empty clip.
Clip make_track(int n);

}  // namespace snd
