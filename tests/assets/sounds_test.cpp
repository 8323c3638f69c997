// Checks of the generated sounds under the resource root: the nine effects are valid 16-bit PCM
// WAV and the two gallery tracks Ogg Vorbis that the game's mixer plays; all of the right length,
// silent at their ends, below full scale, matched in level, and the two tracks are different
// pieces of music.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double PI = 3.14159265358979323846;

// The build must define this macro as the resource root. Every sound path below hangs off it.
const fs::path RES = MARVESSA_RESOURCE_ROOT;

// Both loaders fill this one shape, so the measuring functions never need to know which format a
// sound came from. A caller must test `error` first: after a failure the other fields may be unset
// or only partly filled.
struct Wav {
    std::string error;             // empty when the file parsed
    int format = 0;                // 1 = PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<float> samples;    // channels mixed to mono, in [-1, 1]
    // Taken before the mix to mono, because two channels of opposite sign would cancel in
    // `samples` and hide a loud peak.
    double peak = 0.0;             // largest magnitude of any single channel sample
    // For Ogg files, which decode to floats, load_ogg counts magnitudes of 1.0 or more here
    // instead.
    size_t full_scale = 0;         // samples at -32768 or 32767

    // `samples` holds one entry per frame, so the channel count plays no part: 66150 entries at
    // 44100 Hz give 1.5 s. The guard covers a load that failed before the rate was known.
    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// Lowest byte first, so 44 AC 00 00 gives 0xAC44 = 44100. Each char goes through uint8_t because a
// plain char may be signed, and a byte such as AC would then spread sign bits over the higher
// bytes. The caller makes sure that at + 3 is inside the string.
uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

// Reads a RIFF/WAVE file chunk by chunk; a damaged or unsupported file sets `error`.
Wav load_wav(const fs::path& file) {
    Wav w;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        w.error = "cannot open " + file.string();
        return w;
    }
    // The extra parentheses round the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test comes first, so the fixed offsets up to byte 11, and the size read at offset
    // 4 below, are inside the string.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        w.error = "not a RIFF/WAVE file";
        return w;
    }
    // The RIFF size field leaves out the first 8 bytes, the tag and the field itself: a file of
    // 1044 bytes must state 1036. A truncated file or one with bytes added at the end fails here.
    if (le32(b, 4) + 8 != b.size()) {
        w.error = "RIFF size " + std::to_string(le32(b, 4) + 8) + " does not match file size " + std::to_string(b.size());
        return w;
    }
    size_t pos = 12;
    bool have_fmt = false;
    // A chunk header takes 8 bytes, a tag and a length. Fewer bytes than that at the end stop the
    // walk.
    while (pos + 8 <= b.size()) {
        const std::string id = b.substr(pos, 4);
        const size_t len = le32(b, pos + 4);
        const size_t body = pos + 8;
        // Checked before the body is touched, so the reads below need only stay within `len`.
        if (body + len > b.size()) {
            w.error = "chunk '" + id + "' runs past the end of the file";
            return w;
        }
        if (id == "fmt ") {
            // The last field read below is the sample size at offsets 14 and 15, hence at least 16
            // bytes. A longer chunk is accepted and its tail ignored.
            if (len < 16) {
                w.error = "short fmt chunk";
                return w;
            }
            w.format = le16(b, body);
            w.channels = le16(b, body + 2);
            w.rate = int(le32(b, body + 4));
            w.bits = le16(b, body + 14);
            const uint32_t byte_rate = le32(b, body + 8);
            const uint16_t align = le16(b, body + 12);
            // The two derived fields must agree with the others: 16-bit stereo at 44100 Hz needs a
            // block align of 2 * 16 / 8 = 4 and a byte rate of 44100 * 4 = 176400.
            if (align != w.channels * w.bits / 8 || byte_rate != uint32_t(w.rate) * align) {
                w.error = "inconsistent block align or byte rate";
                return w;
            }
            have_fmt = true;
        } else if (id == "data") {
            // The samples can't be interpreted without the format, so `fmt ` has to come earlier
            // in the file. Requiring a channel also keeps `frame` from being zero in the remainder
            // and division below.
            if (!have_fmt || w.format != 1 || w.bits != 16 || w.channels < 1) {
                w.error = "data before a 16-bit PCM fmt chunk";
                return w;
            }
            const size_t frame = size_t(w.channels) * 2;
            if (len % frame != 0) {
                w.error = "data length is not a whole number of frames";
                return w;
            }
            const size_t frames = len / frame;
            w.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                double sum = 0.0;
                for (int c = 0; c < w.channels; ++c) {
                    // Samples are interleaved: in stereo, frame 10 starts 40 bytes into the body
                    // and its second channel is at byte 42. The cast to int16_t restores the sign,
                    // so 0xFFFF becomes -1.
                    const int16_t v = int16_t(le16(b, body + i * frame + size_t(c) * 2));
                    if (v == 32767 || v == -32768) ++w.full_scale;
                    // Dividing by 32768 maps -32768 to exactly -1, while 32767 stays just under 1.
                    // That is why full scale is counted on the integer and not on `x`.
                    const double x = v / 32768.0;
                    w.peak = std::max(w.peak, std::fabs(x));
                    sum += x;
                }
                w.samples[i] = float(sum / w.channels);
            }
            // The first data chunk ends the reading, and chunks after it are not looked at.
            return w;
        }
        // RIFF chunks start on even offsets, so a body of odd length is followed by a pad byte
        // that its length doesn't count: a length of 5 advances by 6.
        pos = body + len + (len & 1);
    }
    w.error = "no data chunk";
    return w;
}

// Decodes an Ogg Vorbis file into the same shape (bits stays 0: Vorbis has no sample size).
Wav load_ogg(const fs::path& file) {
    Wav w;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        w.error = "not an Ogg Vorbis file: " + file.string();
        return w;
    }
    // The value -1 asks for the current logical bitstream, which after opening is the first one.
    const vorbis_info* info = ov_info(&vf, -1);
    w.channels = info->channels;
    w.rate = int(info->rate);
    w.format = 0;
    int section = 0;
    while (true) {
        // Set by the decoder to its own buffers, indexed by channel and then by sample. The data
        // must be copied out before the next read and is not ours to free.
        float** pcm = nullptr;
        // 4096 is only an upper limit per channel. A call may return fewer samples, so the loop
        // relies on the returned count.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        // Negative results include a gap in the stream, which counts as damage here. The loop is
        // left with break and not return, so that ov_clear below still runs.
        if (n < 0) {
            w.error = "damaged Vorbis stream in " + file.string();
            break;
        }
        for (long i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int c = 0; c < w.channels; ++c) {
                const double x = pcm[c][i];
                if (std::fabs(x) >= 1.0) ++w.full_scale;
                w.peak = std::max(w.peak, std::fabs(x));
                sum += x;
            }
            w.samples.push_back(float(sum / w.channels));
        }
    }
    // Also closes the file that ov_fopen opened.
    ov_clear(&vf);
    return w;
}

// Amplitude to decibels: 0.5 gives about -6.0 and 0.1 gives -20. Silence gets a finite floor of
// -300, so levels can still be subtracted and compared.
double to_db(double v) { return v > 0.0 ? 20.0 * std::log10(v) : -300.0; }

double rms(const std::vector<float>& s, size_t from, size_t count) {
    // Clips the range to the samples that exist without letting the unsigned subtraction wrap:
    // with 100 samples, from 90 and count 20 leave 10, and a start past the end leaves 0, which
    // returns silence.
    count = std::min(count, s.size() - std::min(from, s.size()));
    if (count == 0) return 0.0;
    double e = 0.0;
    for (size_t i = from; i < from + count; ++i) e += double(s[i]) * s[i];
    return std::sqrt(e / double(count));
}

double peak_of(const std::vector<float>& s, size_t from, size_t count) {
    double p = 0.0;
    for (size_t i = from; i < std::min(s.size(), from + count); ++i) p = std::max(p, double(std::fabs(s[i])));
    return p;
}

// Level of a short sound: RMS of its loudest window.
double loudest_window_rms(const std::vector<float>& s, size_t window) {
    // A clip shorter than the window is measured over its own length. The lower bound of 1 keeps
    // an empty clip from dividing by zero, and it then returns 0.
    window = std::max<size_t>(1, std::min(window, s.size()));
    double e = 0.0, best = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        e += double(s[i]) * s[i];
        // `e` is a running sum of squares: the new sample goes in and the one that left the window
        // comes out. With a window of 3, step 3 removes sample 0. The partial sums of the first
        // steps can't exceed the first full window, so they don't distort the maximum.
        if (i >= window) e -= double(s[i - window]) * s[i - window];
        best = std::max(best, e);
    }
    return std::sqrt(std::max(0.0, best) / double(window));
}

// Energy per pitch class (C = 0), summed over MIDI notes 48..83 and over windows spread through
// the track; Goertzel filters on Hann-windowed blocks. Normalised to unit length.
std::array<double, 12> chroma(const Wav& w) {
    std::array<double, 12> c{};
    const size_t block = 16384;
    const size_t hops = 40;
    // A track of fewer than 32768 samples returns the all-zero profile, which is not of unit
    // length.
    if (w.samples.size() < block * 2) return c;
    std::vector<double> buf(block, 0.0);
    for (size_t h = 0; h < hops; ++h) {
        // Dividing by hops + 1 spreads the blocks evenly and keeps them off both ends, where the
        // fades are. For 60 s at 44100 Hz they start about 64137 samples, or 1.45 s, apart, and
        // the last one still fits inside the track.
        const size_t start = (w.samples.size() - block) * (h + 1) / (hops + 1);
        for (size_t i = 0; i < block; ++i)
            buf[i] = w.samples[start + i] * (0.5 - 0.5 * std::cos(2.0 * PI * double(i) / double(block - 1)));
        for (int m = 48; m < 84; ++m) {
            // Equal temperament with note 69 at 440 Hz: note 60 is 9 semitones lower, 440 *
            // 2^(-9/12), about 261.6 Hz.
            const double hz = 440.0 * std::pow(2.0, (m - 69) / 12.0);
            const double k = 2.0 * std::cos(2.0 * PI * hz / w.rate);
            double s1 = 0.0, s2 = 0.0;
            // The Goertzel recurrence, a resonator tuned to `hz`. It needs only the last two
            // states, which start at zero for every note and block.
            for (double x : buf) {
                const double s0 = x + k * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            // Squared magnitude at that frequency, taken from the two final states. Notes 48, 60
            // and 72 all have remainder 0, so octaves of one pitch add up in one slot.
            c[size_t(m % 12)] += s1 * s1 + s2 * s2 - k * s1 * s2;
        }
    }
    double norm = 0.0;
    for (double v : c) norm += v * v;
    norm = std::sqrt(norm);
    // Scaling to unit length removes the overall level, so a louder copy of a track yields the
    // same profile. A silent track stays all zero instead of dividing by zero.
    for (double& v : c) v = norm > 0.0 ? v / norm : 0.0;
    return c;
}

fs::path effect_path(int n) { return RES / "Sesler" / "Efekt" / (std::to_string(n) + ".wav"); }
fs::path track_path(int n) { return RES / "Sesler" / "_SERGI" / ("background" + std::to_string(n) + ".ogg"); }

// ---------------------------------------------------------------------------------------------
// Effects

class EffectClip : public ::testing::TestWithParam<int> {};

TEST_P(EffectClip, IsShortCleanPcmWithSilentEnds) {
    const Wav w = load_wav(effect_path(GetParam()));
    // Fatal on purpose: the checks below make sense only for a clip that loaded.
    ASSERT_TRUE(w.error.empty()) << effect_path(GetParam()) << ": " << w.error;
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << w.channels << " channels";
    EXPECT_GE(w.seconds(), 0.05);
    EXPECT_LE(w.seconds(), 1.5);

    const double pk = peak_of(w.samples, 0, w.samples.size());
    // Also fatal: a data chunk without frames loads without error but has a peak of 0, so the test
    // stops before front() and back() are called on an empty vector.
    ASSERT_GT(pk, 0.01) << "clip is silent";
    // Uses the peak per channel, while `pk` comes from the mono mix and serves as the reference
    // for the fade checks below.
    EXPECT_LT(w.peak, 0.97) << "no headroom below full scale";
    EXPECT_EQ(w.full_scale, 0u) << "clipped samples";

    // The ends are faded: no click when the clip starts or stops.
    const size_t two_ms = size_t(w.rate) * 2 / 1000;
    // 0.002 is about 65 steps of a 16-bit sample. The two checks after these look at the first and
    // last 2 ms, 88 samples at 44100 Hz, relative to the clip's own peak, and they allow the
    // attack more level than the tail.
    EXPECT_LT(std::fabs(w.samples.front()), 0.002);
    EXPECT_LT(std::fabs(w.samples.back()), 0.002);
    EXPECT_LE(peak_of(w.samples, 0, two_ms), 0.1 * pk) << "attack is not faded in";
    EXPECT_LE(peak_of(w.samples, w.samples.size() - two_ms, two_ms), 0.02 * pk) << "end is not faded out";
}

// The upper bound is exclusive: the clips are 0 to 8.
INSTANTIATE_TEST_SUITE_P(AllEffects, EffectClip, ::testing::Range(0, 9));

TEST(EffectLevels, AllNineWithinSixDecibels) {
    std::vector<double> levels;
    for (int n = 0; n < 9; ++n) {
        const Wav w = load_wav(effect_path(n));
        ASSERT_TRUE(w.error.empty()) << effect_path(n) << ": " << w.error;
        // A twentieth of a second, 2205 samples at 44100 Hz. The loudest window is compared, not
        // the whole clip, so that a long quiet tail doesn't make an effect look weaker than it
        // sounds.
        const double db = to_db(loudest_window_rms(w.samples, size_t(w.rate) / 20));
        EXPECT_GT(db, -30.0) << "effect " << n << " is too quiet";
        EXPECT_LT(db, -8.0) << "effect " << n << " is too loud";
        levels.push_back(db);
    }
    // Levels are pushed in effect order, and a failed load leaves the test, so an iterator's
    // distance from the start is the effect number in the message.
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LE(*hi - *lo, 6.0) << "loudest effect " << (hi - levels.begin()) << " at " << *hi << " dB, quietest "
                              << (lo - levels.begin()) << " at " << *lo << " dB";
}

TEST(CountdownTick, IsAShortCleanClickQuieterThanEveryEffect) {
    const fs::path path = RES / "Sesler" / "Efekt" / "tik.wav";
    const Wav tick = load_wav(path);
    ASSERT_TRUE(tick.error.empty()) << path << ": " << tick.error;
    EXPECT_LE(tick.seconds(), 0.2) << "a tick a second must be over well before the next";
    EXPECT_EQ(tick.full_scale, 0u) << "clipped samples";
    EXPECT_LT(std::fabs(tick.samples.front()), 0.002);
    EXPECT_LT(std::fabs(tick.samples.back()), 0.002);
    // Same 50 ms measure as for the effects, which makes the two levels comparable. A tick shorter
    // than that is measured over its own length.
    const double tickDb = to_db(loudest_window_rms(tick.samples, size_t(tick.rate) / 20));
    EXPECT_GT(tickDb, -40.0) << "the tick is inaudible";
    for (int n = 0; n < 9; ++n) {
        const Wav w = load_wav(effect_path(n));
        ASSERT_TRUE(w.error.empty()) << effect_path(n) << ": " << w.error;
        const double db = to_db(loudest_window_rms(w.samples, size_t(w.rate) / 20));
        // 6 dB lower means about half the amplitude. The condition holds against each effect
        // separately, so the quietest effect sets the limit.
        EXPECT_LE(tickDb, db - 6.0) << "the tick at " << tickDb << " dB is not well under effect " << n << " at " << db;
    }
}

// ---------------------------------------------------------------------------------------------
// Music

class MusicTrack : public ::testing::TestWithParam<int> {};

TEST_P(MusicTrack, LengthFadesAndNoGaps) {
    const Wav w = load_ogg(track_path(GetParam()));
    ASSERT_TRUE(w.error.empty()) << track_path(GetParam()) << ": " << w.error;
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << w.rate << " Hz";
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << w.channels << " channels";
    // A WAV of the track beside the Ogg file would be the one the loader picks.
    const fs::path stale = fs::path(track_path(GetParam())).replace_extension(".wav");
    EXPECT_FALSE(fs::exists(stale)) << stale;
    // Compressed: a music track costs a download, not 16 MB.
    EXPECT_LT(fs::file_size(track_path(GetParam())), 3u << 20);
    EXPECT_GE(w.seconds(), 60.0);
    EXPECT_LE(w.seconds(), 120.0);
    EXPECT_LT(w.peak, 0.97);
    EXPECT_EQ(w.full_scale, 0u);

    const size_t sec = size_t(w.rate);
    std::vector<double> body;   // RMS of each second, away from the fades
    // One-second steps from second 5, with at least 5 s left after each window: a 60 s track gives
    // the windows at seconds 5 to 54, 50 in all.
    for (size_t s = 5 * sec; s + 6 * sec <= w.samples.size(); s += sec) body.push_back(rms(w.samples, s, sec));
    // Fatal because the median below indexes into this list, which is empty for a track under 11
    // s.
    ASSERT_FALSE(body.empty());
    std::vector<double> sorted = body;
    std::sort(sorted.begin(), sorted.end());
    // The median is the reference level, since a few loud or silent seconds hardly move it. With
    // an even count this takes the upper of the two middle values.
    const double median = sorted[sorted.size() / 2];
    EXPECT_GT(to_db(median), -35.0) << "track is nearly silent";
    // 20 dB under the median is a tenth of its amplitude. A fully silent second reads -300 dB and
    // fails. Entry 0 is second 5, hence the offset in the message.
    for (size_t i = 0; i < body.size(); ++i)
        EXPECT_GT(to_db(body[i]), to_db(median) - 20.0) << "drop-out around second " << 5 + i;

    // Faded at both ends: the first and last 100 ms are far below the body of the track.
    const size_t tenth = sec / 10;
    EXPECT_LT(to_db(rms(w.samples, 0, tenth)), to_db(median) - 20.0) << "no fade-in";
    EXPECT_LT(to_db(rms(w.samples, w.samples.size() - tenth, tenth)), to_db(median) - 20.0) << "no fade-out";
}

INSTANTIATE_TEST_SUITE_P(BothTracks, MusicTrack, ::testing::Values(1, 2));

// The game plays the tracks through SDL_mixer (Vorbis): both load there, at their full length.
TEST(MusicTracks, TheMixerDecodesThem) {
    // Has to be set before SDL_Init, which is when the audio driver is chosen.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");   // no sound card needed
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Reads back the format the device really opened with, which may differ from the request. The
    // length computed below depends on it.
    Mix_QuerySpec(&rate, &format, &channels);
    for (int n : {1, 2}) {
        // Decodes the whole file into memory and converts it to the device format, so `alen`
        // counts bytes of that format and not of the file.
        Mix_Chunk* chunk = Mix_LoadWAV(track_path(n).string().c_str());
        EXPECT_NE(chunk, nullptr) << track_path(n) << ": " << Mix_GetError();
        // Skips the null chunk but still lets the other track be tried.
        if (chunk == nullptr) continue;
        // Bytes divided by bytes per second: 44100 Hz stereo at 16 bits is 176400 per second, so
        // 60 s need 10584000 bytes.
        const double seconds = double(chunk->alen) / (double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        EXPECT_GE(seconds, 60.0) << track_path(n);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(MusicTracks, AreDifferentPieces) {
    const Wav a = load_ogg(track_path(1));
    const Wav b = load_ogg(track_path(2));
    ASSERT_TRUE(a.error.empty()) << a.error;
    ASSERT_TRUE(b.error.empty()) << b.error;
    // Pieces in different keys stress different pitch classes; a copy, or the same piece at
    // another level, would give a similarity of 1.
    const std::array<double, 12> ca = chroma(a), cb = chroma(b);
    double dot = 0.0;
    // Both profiles have unit length and no negative entries, so the dot product is their cosine
    // similarity: 0 for no shared pitch class, 1 for the same distribution.
    for (size_t i = 0; i < 12; ++i) dot += ca[i] * cb[i];
    EXPECT_LT(dot, 0.85) << "pitch-class profiles of the two tracks are too alike";
}

}  // namespace
