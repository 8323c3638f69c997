// Ogg Vorbis writer of the sound generator (the gallery music; effects stay PCM WAV).
#pragma once

#include <cstdint>
#include <filesystem>

#include "tools/soundgen/synth.h"

namespace snd {

// Encodes the clip as Ogg Vorbis at the given quality (-0.1 .. 1.0; 0.3 is about 110 kbit/s for
// stereo) and writes it, creating parent folders. The stream serial number is fixed, so the same
// clip always gives the same bytes. Returns false (and logs the reason) on failure.
bool write_ogg(const Clip& clip, const std::filesystem::path& file, float quality, uint32_t serial);

}  // namespace snd
