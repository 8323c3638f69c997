// 16-bit PCM WAV writer: a RIFF header, one "fmt " chunk and one "data" chunk, little-endian.
#include "tools/soundgen/wav.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

namespace snd {

namespace {

// Builds the whole WAV in memory, a 44-byte header followed by interleaved samples, and hands it
// to write_file, which knows nothing of the format and takes any bytes. Numbers are split into
// bytes by shifting, low byte first, so the result does not depend on the machine's byte order.
void put16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

int16_t to_pcm(float v) {
    // Clamping first keeps the rounded value inside int16_t; -1 becomes -32767, so both signs have
    // the same range.
    const double x = std::clamp(double(v), -1.0, 1.0) * 32767.0;
    return int16_t(std::lround(x));
}

}  // namespace

bool write_wav(const Clip& clip, const std::filesystem::path& file) {
    const uint32_t channels = clip.channels == 2 ? 2u : 1u;
    const uint32_t frames = uint32_t(clip.frames());
    const uint32_t data_bytes = frames * channels * 2u;
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);   // PCM
    put16(out, channels);
    put32(out, RATE);
    put32(out, RATE * channels * 2u);
    put16(out, channels * 2u);
    put16(out, 16);
    out += "data";
    put32(out, data_bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        put16(out, uint16_t(to_pcm(clip.left[i])));
        if (channels == 2) put16(out, uint16_t(to_pcm(clip.right[i])));
    }
    return write_file(out, file);
}

bool write_file(const std::string& bytes, const std::filesystem::path& file) {
    std::error_code ec;
    // A failure here is not reported at once; it shows up when the file cannot be opened.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    f.write(bytes.data(), std::streamsize(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "soundgen: write failed for %s\n", file.string().c_str());
        return false;
    }
    return true;
}

}  // namespace snd
