// The game's nine sound effects, numbered as the screens ask for them (0 tap ... 8 match chime).
#pragma once

#include <string>

#include "tools/soundgen/synth.h"

namespace snd {

constexpr int EFFECT_COUNT = 9;

// Loudness every effect is matched to: RMS of its loudest 50 ms, and the peak it may not pass.
constexpr double EFFECT_RMS = 0.12;
constexpr double EFFECT_CEILING = 0.89;
constexpr double EFFECT_WINDOW = 0.05;

// Renders effect `n` (0..8), faded at both ends and level-matched. Out-of-range n gives an
// empty clip.
Clip make_effect(int n);

// The soft tick of a countdown's last seconds: a short wooden click, well under the effects' level
// (TICK_BELOW_EFFECTS_DB quieter, measured the same way).
constexpr double TICK_BELOW_EFFECTS_DB = 9.0;
Clip make_tick();

// Short name of effect `n` for the generator's log.
std::string effect_name(int n);

}  // namespace snd
