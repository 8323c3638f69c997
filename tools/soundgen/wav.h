// 16-bit PCM WAV writer of the sound generator.
#pragma once

#include <filesystem>

#include "tools/soundgen/synth.h"

namespace snd {

// Writes the clip as 44100 Hz 16-bit PCM (mono or stereo), creating parent folders. Samples
// outside [-1, 1] are clamped. Returns false (and logs the reason) when the file cannot be written.
bool write_wav(const Clip& clip, const std::filesystem::path& file);

}  // namespace snd
