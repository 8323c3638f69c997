// Synthesis kit of the sound generator: noise, voices, filters, reverb and level matching.
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <array>

namespace snd {

namespace {

// Builds sounds as plain float buffers: the voices add into a buffer that the caller has already
// sized, and the clip functions then change a whole clip in place. Times in seconds become frame
// counts through one rounding helper that turns negative times into 0, so lengths and start
// positions agree. The clip functions take the length from the left channel, so a stereo clip must
// keep both channels equally long, as Clip::stereo and to_stereo do.
size_t frames_of(double seconds) { return size_t(std::max(0.0, seconds) * RATE + 0.5); }

// Feedback comb with a one-pole low-pass in its loop (the damping of the tail).
class Comb {
public:
    explicit Comb(size_t n) : buf_(n, 0.0f) {}
    // Returns the sample stored one buffer length ago, then overwrites its slot with the input
    // plus the low-passed echo. Reading before writing makes the delay exactly the buffer length:
    // 1116 slots repeat about every 25 ms. The length must be above 0 because of the modulo.
    float feed(float x, float feedback, float damp) {
        const float y = buf_[pos_];
        store_ = y * (1.0f - damp) + store_ * damp;
        buf_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<float> buf_;
    size_t pos_ = 0;
    float store_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(size_t n) : buf_(n, 0.0f) {}
    // An impulse of 1 comes out as -1 at once, then as 1, 0.5 and 0.25 after one, two and three
    // buffer lengths, which thickens the echoes of the combs.
    float feed(float x) {
        const float b = buf_[pos_];
        buf_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % buf_.size();
        return b - x;
    }

private:
    std::vector<float> buf_;
    size_t pos_ = 0;
};

}  // namespace


Clip Clip::mono(double seconds) {
    Clip c;
    c.channels = 1;
    c.left.assign(frames_of(seconds), 0.0f);
    return c;
}

Clip Clip::stereo(double seconds) {
    Clip c;
    c.channels = 2;
    c.left.assign(frames_of(seconds), 0.0f);
    c.right.assign(c.left.size(), 0.0f);
    return c;
}

void Svf::set(double hz, double q) {
    // The divisor holds 2 * RATE because feed runs two steps per sample. The cap at a fifth of the
    // rate (8820 Hz) keeps f_ at or below about 0.62.
    f_ = 2.0 * std::sin(PI * std::min(hz, RATE * 0.2) / (2.0 * RATE));
    damp_ = 1.0 / std::max(q, 0.5);
}

void Svf::feed(double x) {
    // Both steps see the same input. The order matters: high_ needs the new low_ but the old
    // band_, and band_ then needs the new high_.
    for (int i = 0; i < 2; ++i) {
        low_ += f_ * band_;
        high_ = x - low_ - damp_ * band_;
        band_ += f_ * high_;
    }
}

void add_fm_bell(std::vector<float>& out, double start, double hz, double ratio, double index, double tau,
                 double gain) {
    const size_t first = frames_of(start);
    // The inner min stops the unsigned subtraction from wrapping when the start lies past the end;
    // the length is then 0. After seven time constants the envelope is down to about 0.001, so the
    // tail can be cut there.
    const size_t len = std::min(out.size() - std::min(out.size(), first), frames_of(tau * 7.0));
    const double wc = TAU * hz / RATE;
    const double wm = wc * ratio;
    double pc = 0.0, pm = 0.0;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / RATE;
        const double env = perc_env(t, 0.004, tau);
        // The index falls faster than the loudness, so the bell starts bright and ends close to a
        // pure sine.
        const double idx = index * std::exp(-t / (tau * 0.45));
        out[first + i] += float(gain * env * std::sin(pc + idx * std::sin(pm)));
        pc += wc;
        pm += wm;
    }
}

void add_pluck(std::vector<float>& out, double start, double hz, int partials, double tilt, double tau,
               double gain) {
    const size_t first = frames_of(start);
    const size_t len = std::min(out.size() - std::min(out.size(), first), frames_of(tau * 7.0));
    // Dividing by the sum of the partial amplitudes keeps the peak within `gain`. With 3 partials
    // and tilt 1 the sum is 1.833, so the first partial gets 0.545 of the gain.
    double norm = 0.0;
    for (int n = 1; n <= partials; ++n) norm += 1.0 / std::pow(n, tilt);
    for (int n = 1; n <= partials; ++n) {
        const double f = hz * n;
        // Partials above 19845 Hz are dropped, since those past half the sample rate would fold
        // back as wrong tones.
        if (f > RATE * 0.45) break;
        const double amp = gain / std::pow(n, tilt) / norm;
        const double decay = tau / (1.0 + 0.7 * (n - 1));
        // Rotating phasor: one complex multiply per sample instead of a sine call.
        const double w = TAU * f / RATE;
        const double cw = std::cos(w), sw = std::sin(w);
        double re = 1.0, im = 0.0;
        for (size_t i = 0; i < len; ++i) {
            const double t = double(i) / RATE;
            out[first + i] += float(amp * perc_env(t, 0.002, decay) * im);
            // The new real part waits in a temporary because the imaginary part still needs the
            // old one.
            const double nre = re * cw - im * sw;
            im = re * sw + im * cw;
            re = nre;
        }
    }
}

void add_reverb(Clip& clip, double room, double damp, double mix) {
    static constexpr std::array<size_t, 8> COMBS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<size_t, 4> ALLPASSES = {556, 441, 341, 225};
    constexpr size_t SPREAD = 23;
    // A room of 0 to 1 maps to 0.70 to 0.98; staying below 1 is what makes the comb loops die
    // away.
    const float feedback = float(0.7 + 0.28 * room);
    const float dampf = float(0.4 * damp);
    const bool stereo = clip.channels == 2;
    const size_t n = clip.frames();
    std::vector<float> dry(n, 0.0f);
    // Both channels are fed the same mono mix; the different delay lengths alone make their tails
    // differ. The factor 0.03 cancels out again in the final wet gain.
    for (size_t i = 0; i < n; ++i) dry[i] = 0.03f * (stereo ? 0.5f * (clip.left[i] + clip.right[i]) : clip.left[i]);
    std::vector<float> wet[2];
    // The energies are summed over the channels, so one common gain is applied and the balance of
    // the tail is kept. A silent clip gives a gain of 0 instead of a division by zero.
    double dry_energy = 0.0, wet_energy = 0.0;
    for (int ch = 0; ch < (stereo ? 2 : 1); ++ch) {
        std::vector<Comb> combs;
        std::vector<Allpass> alls;
        for (size_t c : COMBS) combs.emplace_back(c + (ch ? SPREAD : 0));
        for (size_t a : ALLPASSES) alls.emplace_back(a + (ch ? SPREAD : 0));
        wet[ch].assign(n, 0.0f);
        const std::vector<float>& src = ch ? clip.right : clip.left;
        for (size_t i = 0; i < n; ++i) {
            float acc = 0.0f;
            for (Comb& c : combs) acc += c.feed(dry[i], feedback, dampf);
            for (Allpass& a : alls) acc = a.feed(acc);
            wet[ch][i] = acc;
            wet_energy += double(acc) * acc;
            dry_energy += double(src[i]) * src[i];
        }
    }
    // The wet level is set relative to the dry signal, so `mix` means the same for every clip.
    const float k = wet_energy > 0.0 ? float(mix * std::sqrt(dry_energy / wet_energy)) : 0.0f;
    for (size_t i = 0; i < n; ++i) {
        clip.left[i] += k * wet[0][i];
        if (stereo) clip.right[i] += k * wet[1][i];
    }
}

void fade(Clip& clip, double in_seconds, double out_seconds) {
    const size_t n = clip.frames();
    const size_t fin = std::min(n, frames_of(in_seconds));
    const size_t fout = std::min(n, frames_of(out_seconds));
    auto apply = [&](std::vector<float>& ch) {
        // A fade of 0 frames skips its loop and so its division. If the two fades overlap, their
        // gains multiply.
        for (size_t i = 0; i < fin; ++i) ch[i] *= float(smooth01(double(i) / double(fin)));
        for (size_t i = 0; i < fout; ++i) ch[n - 1 - i] *= float(smooth01(double(i) / double(fout)));
    };
    apply(clip.left);
    if (clip.channels == 2) apply(clip.right);
}

void lead_silence(Clip& clip, double seconds) {
    const size_t k = std::min(clip.frames(), frames_of(seconds));
    auto shift = [&](std::vector<float>& ch) {
        ch.insert(ch.begin(), k, 0.0f);
        // Cutting the same number of frames from the end restores the old length.
        ch.resize(ch.size() - k);
    };
    shift(clip.left);
    if (clip.channels == 2) shift(clip.right);
}

double window_rms(const Clip& clip, double window) {
    const size_t n = clip.frames();
    // An empty clip gets a window of 1 frame, the search loop below finds no position, and the
    // result is 0.
    const size_t w = std::max<size_t>(1, std::min(n, frames_of(window)));
    // Running sums, so the energy of a window is one subtraction however long the window is.
    std::vector<double> energy(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) {
        double e = double(clip.left[i]) * clip.left[i];
        if (clip.channels == 2) e = 0.5 * (e + double(clip.right[i]) * clip.right[i]);
        energy[i + 1] = energy[i] + e;
    }
    double best = 0.0;
    for (size_t i = 0; i + w <= n; ++i) best = std::max(best, energy[i + w] - energy[i]);
    return std::sqrt(best / double(w));
}

double peak(const Clip& clip) {
    double p = 0.0;
    for (float v : clip.left) p = std::max(p, double(std::fabs(v)));
    for (float v : clip.right) p = std::max(p, double(std::fabs(v)));
    return p;
}

void scale(Clip& clip, double k) {
    for (float& v : clip.left) v = float(v * k);
    for (float& v : clip.right) v = float(v * k);
}

double normalise(Clip& clip, double target_rms, double ceiling, double window) {
    const double rms = window_rms(clip, window);
    if (rms <= 0.0) return 1.0;
    double k = target_rms / rms;
    const double p = peak(clip) * k;
    // With target 0.2, RMS 0.1, peak 0.8 and ceiling 0.9, the gain of 2 would give a peak of 1.6,
    // so it is lowered to 1.125.
    if (p > ceiling) k *= ceiling / p;
    scale(clip, k);
    return k;
}

Clip to_stereo(const Clip& mono, double pan) {
    Clip s = Clip::stereo(0.0);
    s.left = mono.left;
    s.right = mono.left;
    // Pan becomes an angle from 0 to a quarter turn. The centre gives both sides a gain of 1; hard
    // left gives 1.414 and 0.
    const double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * PI / 4.0;
    const float gl = float(std::cos(a) * std::sqrt(2.0)), gr = float(std::sin(a) * std::sqrt(2.0));
    for (float& v : s.left) v *= gl;
    for (float& v : s.right) v *= gr;
    return s;
}

}  // namespace snd
