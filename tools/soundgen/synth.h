// Small synthesis kit of the sound generator: clips, seeded noise, oscillators, filters, envelopes
// and a stereo reverb. Plain float buffers at 44100 Hz; no state is shared between clips.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/common/rng.h"

namespace snd {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2.0 * PI;

// xoshiro256** seeded by splitmix64; floats are made from raw bits by hand so every platform
// produces the same noise.
using Rng = gen::Rng;

// One sound: one or two channels of float samples in [-1, 1].
struct Clip {
    int channels = 1;
    std::vector<float> left;
    std::vector<float> right;     // empty for mono

    static Clip mono(double seconds);
    static Clip stereo(double seconds);
    size_t frames() const { return left.size(); }
    double seconds() const { return double(left.size()) / RATE; }
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double db_gain(double db) { return std::pow(10.0, db / 20.0); }

// Raised-cosine ramp 0..1 over [0, 1].
inline double smooth01(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return 0.5 - 0.5 * std::cos(PI * x);
}

// Percussive envelope: raised-cosine attack then exponential decay with time constant `tau`.
inline double perc_env(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return smooth01(t / attack);
    return std::exp(-(t - attack) / tau);
}

// Two-pole state-variable filter (Chamberlin form, oversampled twice for stability up to ~8 kHz).
class Svf {
public:
    void set(double hz, double q);
    // Feeds one sample; read low(), band() or high() afterwards.
    void feed(double x);
    double low() const { return low_; }
    double band() const { return band_; }
    double high() const { return high_; }

private:
    double f_ = 0.1, damp_ = 1.0, low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

// One-pole low-pass, used to soften noise and clicks.
class OnePole {
public:
    void set(double hz) { a_ = 1.0 - std::exp(-TAU * hz / RATE); }
    double feed(double x) { y_ += a_ * (x - y_); return y_; }

private:
    double a_ = 0.5, y_ = 0.0;
};

// FM bell: carrier at `hz`, modulator at `hz * ratio`, modulation index falling from `index`
// with the note; `tau` is the amplitude decay time constant. Added into `out` from `start`.
void add_fm_bell(std::vector<float>& out, double start, double hz, double ratio, double index, double tau,
                 double gain);

// Additive plucked tone: harmonics with amplitudes 1/n^tilt, higher ones decaying faster.
void add_pluck(std::vector<float>& out, double start, double hz, int partials, double tilt, double tau,
               double gain);

// Schroeder-Moorer reverb (parallel combs into series all-passes per channel, decorrelated
// between channels); `mix` is the wet RMS as a fraction of the dry RMS, `room` the feedback
// (0..1), `damp` the high-frequency loss of the tail.
void add_reverb(Clip& clip, double room, double damp, double mix);

// Raised-cosine fade-in and fade-out over the given lengths at the clip's two ends.
void fade(Clip& clip, double in_seconds, double out_seconds);

// Delays the clip by `seconds` of exact silence at its start (keeps the length by trimming the end).
void lead_silence(Clip& clip, double seconds);

// Loudness used to match the effects: RMS of the loudest window of `window` seconds.
double window_rms(const Clip& clip, double window);
double peak(const Clip& clip);
void scale(Clip& clip, double k);

// Scales the clip so its window RMS is `target`, then lowers it further if its peak would pass
// `ceiling`. Returns the gain applied.
double normalise(Clip& clip, double target_rms, double ceiling, double window);

// Copies a mono clip to stereo with constant-power pan (-1 left .. 1 right).
Clip to_stereo(const Clip& mono, double pan);

}  // namespace snd
