// Gallery music: a seeded melody over a fixed progression, a broken-chord accompaniment held by
// the pedal, all played by a precomputed additive piano. Each pitch is rendered once and then
// mixed in with gain, pan and a damper release, so the long tracks stay cheap to make.
#include "tools/soundgen/music.h"

#include <algorithm>
#include <map>
#include <vector>

namespace snd {

namespace {

struct Chord {
    int root = 48;                 // MIDI of the root in the bass register
    std::vector<int> intervals;    // semitones above the root
};

enum class Accompaniment { WaltzArpeggio, Alberti };

struct Plan {
    uint64_t seed = 1;
    double bpm = 72.0;
    int beats = 4;                 // beats per bar
    int tonic = 65;                // MIDI of the tonic in the melody register
    std::vector<int> scale;        // semitone offsets of the key's scale
    std::vector<Chord> bars;       // one chord per bar, played `passes` times
    int passes = 2;
    Accompaniment style = Accompaniment::WaltzArpeggio;
    int melody_lo = 65;
    int melody_hi = 81;
    bool pad = false;              // soft sustained chord under the piano
};

struct Note {
    double start = 0.0;
    double dur = 0.0;
    int midi = 60;
    double vel = 0.5;
};

Chord maj(int root) { return {root, {0, 4, 7}}; }
Chord min(int root) { return {root, {0, 3, 7}}; }
Chord dom7(int root) { return {root, {0, 4, 7, 10}}; }
Chord min7(int root) { return {root, {0, 3, 7, 10}}; }

const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};

int pc(int midi) { return ((midi % 12) + 12) % 12; }

bool in_chord(const Chord& c, int midi) {
    for (int iv : c.intervals)
        if (pc(c.root + iv) == pc(midi)) return true;
    return false;
}

bool in_scale(const Plan& p, int midi) {
    for (int s : p.scale)
        if (pc(p.tonic + s) == pc(midi)) return true;
    return false;
}

// Close voicing of the chord's tones between lo and hi, lowest first.
std::vector<int> voicing(const Chord& c, int lo, int hi) {
    std::vector<int> v;
    for (int m = lo; m <= hi; ++m)
        if (in_chord(c, m)) v.push_back(m);
    return v;
}

// Additive piano: hammer-weighted, slightly inharmonic partials with two-stage decay, the lowest
// ones doubled with a small detune so they beat like paired strings.
class Piano {
public:
    const std::vector<float>& note(int midi) {
        auto it = cache_.find(midi);
        if (it != cache_.end()) return it->second;
        return cache_.emplace(midi, render(midi)).first->second;
    }

private:
    static std::vector<float> render(int midi) {
        const double f0 = midi_hz(midi);
        const double tau1 = 2.4 * std::pow(2.0, -(midi - 60) / 20.0);
        const double seconds = std::min(7.0, tau1 * 4.5 + 0.3);
        std::vector<float> out(size_t(seconds * RATE), 0.0f);
        const double inharm = 0.00025 * std::pow(2.0, (midi - 60) / 24.0);
        const int partials = std::min(12, int(0.42 * RATE / f0));
        double norm = 0.0;
        std::vector<double> amp(size_t(partials) + 1, 0.0);
        for (int n = 1; n <= partials; ++n) {
            const double strike = 0.25 + std::fabs(std::sin(PI * n / 7.3));
            const double bright = std::exp(-(n - 1) * f0 / 5200.0);
            amp[size_t(n)] = strike * bright / std::pow(n, 1.05);
            norm += amp[size_t(n)];
        }
        for (int n = 1; n <= partials; ++n) {
            const double f = n * f0 * std::sqrt(1.0 + inharm * n * n);
            const double tau = tau1 / (1.0 + 0.45 * (n - 1));
            const int strings = n <= 3 ? 2 : 1;
            for (int s = 0; s < strings; ++s) {
                const double detune = strings == 2 ? (s == 0 ? 0.9997 : 1.0003) : 1.0;
                const double a = amp[size_t(n)] / norm / strings;
                const double w = TAU * f * detune / RATE;
                const double cw = std::cos(w), sw = std::sin(w);
                const double fast = std::exp(-1.0 / (RATE * tau * 0.28));
                const double slow = std::exp(-1.0 / (RATE * tau));
                double re = 1.0, im = 0.0, ef = 0.62, es = 0.38;
                for (size_t i = 0; i < out.size(); ++i) {
                    out[i] += float(a * (ef + es) * im);
                    const double nre = re * cw - im * sw;
                    im = re * sw + im * cw;
                    re = nre;
                    ef *= fast;
                    es *= slow;
                }
            }
        }
        // Felt hammer: a short low-passed thump on top of the strings.
        Rng rng(uint64_t(midi) * 7919u + 17u);
        OnePole lp;
        lp.set(std::min(6000.0, f0 * 3.0));
        const size_t thump = size_t(0.03 * RATE);
        for (size_t i = 0; i < thump && i < out.size(); ++i) {
            const double t = double(i) / RATE;
            out[i] += float(0.12 * std::exp(-t / 0.006) * lp.feed(rng.sym()));
        }
        const size_t attack = size_t(0.003 * RATE);
        for (size_t i = 0; i < attack && i < out.size(); ++i) out[i] *= float(smooth01(double(i) / attack));
        return out;
    }

    std::map<int, std::vector<float>> cache_;
};

// Mixes a piano note into the track: natural decay while held, damper release after `dur`.
void place(Clip& out, Piano& piano, const Note& n) {
    const std::vector<float>& s = piano.note(n.midi);
    const size_t first = size_t(std::max(0.0, n.start) * RATE);
    const size_t held = size_t(n.dur * RATE);
    const double pan = std::clamp((n.midi - 64) / 30.0, -0.6, 0.6);
    const double a = (pan + 1.0) * PI / 4.0;
    const float gl = float(n.vel * std::cos(a) * std::sqrt(2.0));
    const float gr = float(n.vel * std::sin(a) * std::sqrt(2.0));
    const double release = std::exp(-1.0 / (RATE * 0.12));
    double r = 1.0;
    for (size_t i = 0; i < s.size() && first + i < out.frames(); ++i) {
        if (i >= held) {
            r *= release;
            if (r < 1e-4) break;
        }
        const float v = float(s[i] * r);
        out.left[first + i] += gl * v;
        out.right[first + i] += gr * v;
    }
}

// Soft pad: two sine partials per tone with slow swell and release, a little vibrato.
void add_pad(Clip& out, const std::vector<int>& tones, double start, double dur, double gain) {
    const size_t first = size_t(start * RATE);
    const size_t len = size_t((dur + 0.8) * RATE);
    for (size_t k = 0; k < tones.size(); ++k) {
        const double f = midi_hz(tones[k]);
        const double side = k % 2 ? 0.3 : -0.3;
        const float gl = float(std::cos((side + 1.0) * PI / 4.0) * std::sqrt(2.0));
        const float gr = float(std::sin((side + 1.0) * PI / 4.0) * std::sqrt(2.0));
        double p1 = 0.0, p2 = 0.0;
        for (size_t i = 0; i < len && first + i < out.frames(); ++i) {
            const double t = double(i) / RATE;
            const double env = smooth01(t / 0.9) * (t > dur ? std::exp(-(t - dur) / 0.25) : 1.0);
            const double vib = 1.0 + 0.0015 * std::sin(TAU * 4.8 * t + k);
            p1 += TAU * f * vib / RATE;
            p2 += TAU * 2.0 * f * vib / RATE;
            const float v = float(gain * env * (std::sin(p1) + 0.18 * std::sin(p2)));
            out.left[first + i] += gl * v;
            out.right[first + i] += gr * v;
        }
    }
}

// Rhythms of one melody bar, in beats.
std::vector<double> bar_rhythm(const Plan& p, Rng& rng, bool phrase_end) {
    if (p.beats == 3) {
        if (phrase_end) return rng.below(2) ? std::vector<double>{3.0} : std::vector<double>{2.0, 1.0};
        static const std::vector<std::vector<double>> R3 = {
            {2.0, 1.0}, {1.0, 1.0, 1.0}, {1.0, 2.0}, {1.5, 0.5, 1.0}, {3.0}, {2.0, 0.5, 0.5}};
        return R3[size_t(rng.below(int(R3.size())))];
    }
    if (phrase_end) return rng.below(2) ? std::vector<double>{4.0} : std::vector<double>{2.0, 2.0};
    static const std::vector<std::vector<double>> R4 = {
        {2.0, 2.0}, {1.0, 1.0, 2.0}, {3.0, 1.0}, {2.0, 1.0, 1.0}, {1.5, 0.5, 2.0}, {1.0, 1.0, 1.0, 1.0}};
    return R4[size_t(rng.below(int(R4.size())))];
}

// Next melody pitch: near the previous one, a chord tone on strong beats and mostly elsewhere,
// pulled gently towards the middle of the range, repeats discouraged.
int next_pitch(const Plan& p, const Chord& c, int prev, bool strong, Rng& rng) {
    const bool chord_only = strong || rng.uni() < 0.6;
    const double centre = 0.5 * (p.melody_lo + p.melody_hi);
    int best = prev;
    double best_score = 1e9;
    for (int m = p.melody_lo; m <= p.melody_hi; ++m) {
        if (chord_only ? !in_chord(c, m) : !in_scale(p, m)) continue;
        const int leap = std::abs(m - prev);
        if (leap > 7) continue;
        const double score = leap + (leap == 0 ? 2.5 : 0.0) + 0.15 * std::fabs(m - centre) + 3.0 * rng.uni();
        if (score < best_score) {
            best_score = score;
            best = m;
        }
    }
    return best;
}

std::vector<Note> compose(const Plan& p, double& end_time) {
    Rng rng(p.seed);
    const double beat = 60.0 / p.bpm;
    const double bar = beat * p.beats;
    std::vector<Note> notes;
    auto humanise = [&](double t) { return t + 0.006 * rng.sym(); };
    const size_t nbars = p.bars.size();
    // One bar of accompaniment alone before the tune comes in.
    const double lead = bar;
    double t = 0.0;

    auto accompany = [&](const Chord& c, double t0, double level) {
        const int bass = c.root;
        const std::vector<int> up = voicing(c, bass + 7, bass + 19);
        const std::vector<int> v = up.size() >= 3 ? up : std::vector<int>{bass + 7, bass + 12, bass + 16};
        notes.push_back({humanise(t0), bar, bass, 0.55 * level});
        if (p.style == Accompaniment::WaltzArpeggio) {
            const int order[6] = {-1, 0, 1, 2, 1, 0};
            for (int k = 1; k < 6; ++k) {
                const double s = t0 + k * beat * 0.5;
                notes.push_back({humanise(s), t0 + bar - s, v[size_t(order[k])], (0.26 + 0.03 * rng.sym()) * level});
            }
        } else {
            const int order[8] = {-1, 2, 1, 2, 0, 2, 1, 2};
            for (int k = 1; k < 8; ++k) {
                const double s = t0 + k * beat * 0.5;
                notes.push_back({humanise(s), t0 + bar - s, v[size_t(order[k])], (0.22 + 0.03 * rng.sym()) * level});
            }
        }
    };

    accompany(p.bars[0], t, 0.8);
    t += lead;
    int prev = p.tonic + 7 <= p.melody_hi ? p.tonic + 7 : p.tonic;
    for (int pass = 0; pass < p.passes; ++pass) {
        for (size_t b = 0; b < nbars; ++b) {
            const Chord& c = p.bars[b];
            accompany(c, t, 1.0);
            const bool last = pass == p.passes - 1 && b == nbars - 1;
            const bool phrase_end = b % 4 == 3;
            std::vector<double> rhythm = last ? std::vector<double>{double(p.beats)} : bar_rhythm(p, rng, phrase_end);
            double s = t;
            for (size_t k = 0; k < rhythm.size(); ++k) {
                int m = next_pitch(p, c, prev, k == 0, rng);
                if (last) m = p.tonic;
                const double vel = (k == 0 ? 0.72 : 0.62) + 0.06 * rng.sym();
                notes.push_back({humanise(s), rhythm[k] * beat * 0.96, m, vel});
                prev = m;
                s += rhythm[k] * beat;
            }
            t += bar;
        }
    }
    // Ending: the tonic chord rolled upwards and left to ring.
    const Chord& home = p.bars[0];
    const std::vector<int> roll = voicing(home, home.root + 7, home.root + 24);
    notes.push_back({t, 5.0, home.root, 0.5});
    for (size_t k = 0; k < roll.size(); ++k) notes.push_back({t + 0.09 * k, 5.0 - 0.09 * k, roll[k], 0.32});
    notes.push_back({t + 0.09 * roll.size(), 4.5, p.tonic + 12, 0.4});
    end_time = t + 7.0;
    return notes;
}

Plan plan_of(int n) {
    Plan p;
    if (n == 1) {
        // F major waltz, 69 beats a minute.
        p.seed = 0xF1A7E5u;
        p.bpm = 69.0;
        p.beats = 3;
        p.tonic = 65;
        p.scale = MAJOR;
        p.bars = {maj(41), min(50), maj(46), maj(48), maj(41), min(45), min7(43), dom7(48),
                  min(50), maj(46), maj(41), min(43), maj(46), dom7(48), maj(41), maj(41)};
        p.style = Accompaniment::WaltzArpeggio;
        p.melody_lo = 65;
        p.melody_hi = 81;
        p.pad = false;
    } else {
        // E major, four beats at 80 a minute, broken chords over a soft pad.
        p.seed = 0xE3A70u;
        p.bpm = 80.0;
        p.beats = 4;
        p.tonic = 64;
        p.scale = MAJOR;
        p.bars = {maj(40), min(49), maj(45), maj(47), maj(44), maj(45), min7(42), dom7(47),
                  min(49), min(44), maj(45), maj(40), maj(45), dom7(47), maj(40), maj(40)};
        p.style = Accompaniment::Alberti;
        p.melody_lo = 68;
        p.melody_hi = 83;
        p.pad = true;
    }
    return p;
}

}  // namespace

Clip make_track(int n) {
    if (n != 1 && n != 2) return Clip::stereo(0.0);
    const Plan p = plan_of(n);
    double end_time = 0.0;
    const std::vector<Note> notes = compose(p, end_time);
    Clip out = Clip::stereo(end_time);
    Piano piano;
    for (const Note& note : notes) place(out, piano, note);
    if (p.pad) {
        const double bar = 60.0 / p.bpm * p.beats;
        double t = bar;
        for (int pass = 0; pass < p.passes; ++pass) {
            for (const Chord& c : p.bars) {
                std::vector<int> tones = voicing(c, c.root + 12, c.root + 23);
                add_pad(out, tones, t, bar, 0.05);
                t += bar;
            }
        }
    }
    add_reverb(out, 0.78, 0.5, 0.4);
    const double pk = peak(out);
    if (pk > 0.0) scale(out, MUSIC_PEAK / pk);
    fade(out, 1.5, 4.5);
    return out;
}

}  // namespace snd
