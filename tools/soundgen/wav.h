// 16-bit PCM WAV writer of the sound generator.
#pragma once

#include <filesystem>
#include <string>

#include "tools/soundgen/synth.h"

namespace snd {

// Writes the clip as 44100 Hz 16-bit PCM (mono or stereo), creating parent folders. Samples
// outside [-1, 1] are clamped. Returns false (and logs the reason) when the file cannot be written.
bool write_wav(const Clip& clip, const std::filesystem::path& file);

// Writes encoded bytes to a file, creating parent folders; false (and the reason logged) on failure.
bool write_file(const std::string& bytes, const std::filesystem::path& file);

}  // namespace snd
