// The nine sound effects: soft clicks, a whoosh, a card flick, plucks and FM bells, each faded at
// both ends and matched in loudness so no control sounds louder than another.
#include "tools/soundgen/effects.h"

#include <array>

namespace snd {

namespace {

// Every sound starts a few milliseconds in, so its first samples are silence and the fade-in
// never cuts an attack.
constexpr double T0 = 0.004;

// Rounds to the nearest sample instead of truncating. The cast to size_t means seconds must not be
// negative.
size_t at(double seconds) { return size_t(seconds * RATE + 0.5); }

// Noise burst through a band-pass, with a percussive envelope.
void add_noise_burst(std::vector<float>& out, Rng& rng, double start, double hz, double q, double attack,
                     double tau, double gain) {
    Svf f;
    f.set(hz, q);
    const size_t first = at(start);
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / RATE;
        // An exponential decay is down to about 0.0003 after eight time constants, so the rest is
        // skipped. With tau 0.004 the burst ends after 32 ms.
        if (t > tau * 8.0) break;
        // One random number is drawn per sample, so changing a burst's tau also changes the noise
        // of a later burst that shares the same rng.
        f.feed(rng.sym());
        out[i] += float(gain * perc_env(t, attack, tau) * f.band());
    }
}

// Sine with an exponential pitch glide from `hz0` towards `hz1`.
void add_glide(std::vector<float>& out, double start, double hz0, double hz1, double glide_tau, double attack,
               double tau, double gain) {
    const size_t first = at(start);
    // The phase is summed sample by sample because the pitch moves. Computing it as hz times t
    // would bend the glide away from the intended frequencies.
    double phase = 0.0;
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / RATE;
        if (t > tau * 8.0) break;
        // After one glide_tau about 37% of the gap is left: 2300 towards 1800 Hz has reached about
        // 1984 Hz. glide_tau must not be zero.
        const double hz = hz1 + (hz0 - hz1) * std::exp(-t / glide_tau);
        phase += TAU * hz / RATE;
        out[i] += float(gain * perc_env(t, attack, tau) * std::sin(phase));
    }
}

Clip tap() {
    Clip c = Clip::mono(0.09);
    Rng rng(101);
    add_glide(c.left, T0, 2300.0, 1800.0, 0.004, 0.0015, 0.007, 0.6);
    add_glide(c.left, T0, 260.0, 200.0, 0.01, 0.002, 0.012, 0.35);
    add_noise_burst(c.left, rng, T0, 3200.0, 0.9, 0.001, 0.004, 0.5);
    fade(c, 0.002, 0.03);
    return c;
}

// A rising noise sweep, with two bells an octave apart struck 60 ms before it ends so that they
// overlap.
Clip advance() {
    Clip c = Clip::mono(0.42);
    Rng rng(202);
    Svf f;
    const size_t first = at(T0);
    const double sweep = 0.26;
    for (size_t i = first; i < c.frames(); ++i) {
        const double t = double(i - first) / RATE;
        // Keeps x within 0..1. Beyond that the sine below turns negative, and raising it to the
        // power 1.5 would give NaN.
        if (t > sweep) break;
        const double x = t / sweep;
        // Geometric sweep from 450 to 4050 Hz, passing 1350 Hz halfway, so the pitch rises evenly
        // to the ear.
        f.set(450.0 * std::pow(9.0, x), 1.6);
        f.feed(rng.sym());
        c.left[i] += float(0.55 * std::pow(std::sin(PI * x), 1.5) * f.band());
    }
    add_fm_bell(c.left, T0 + 0.2, 1318.5, 2.0, 1.1, 0.07, 0.45);
    add_fm_bell(c.left, T0 + 0.2, 2637.0, 1.0, 0.3, 0.04, 0.12);
    fade(c, 0.002, 0.12);
    return c;
}

// Two noise bursts 45 ms apart, the second higher and quieter, with a faint falling tone under it.
Clip card_flip() {
    Clip c = Clip::mono(0.17);
    Rng rng(303);
    add_noise_burst(c.left, rng, T0, 2400.0, 1.3, 0.003, 0.011, 0.9);
    add_noise_burst(c.left, rng, T0 + 0.045, 3600.0, 1.5, 0.002, 0.009, 0.6);
    add_glide(c.left, T0 + 0.045, 420.0, 300.0, 0.01, 0.002, 0.01, 0.15);
    fade(c, 0.002, 0.05);
    return c;
}

// Two plucks a fourth apart, rising, the second 75 ms after the first.
Clip select_pluck() {
    Clip c = Clip::mono(0.45);
    add_pluck(c.left, T0, 784.0, 8, 1.3, 0.11, 0.7);
    add_pluck(c.left, T0 + 0.075, 1046.5, 8, 1.3, 0.14, 0.7);
    add_reverb(c, 0.5, 0.5, 0.18);
    // The fade follows the reverb so that the tail is faded as well and does not stop abruptly at
    // the clip's end.
    fade(c, 0.002, 0.14);
    return c;
}

Clip back() {
    Clip c = Clip::mono(0.13);
    Rng rng(404);
    add_glide(c.left, T0, 560.0, 300.0, 0.012, 0.002, 0.02, 0.7);
    add_noise_burst(c.left, rng, T0, 1300.0, 0.8, 0.001, 0.005, 0.35);
    fade(c, 0.002, 0.04);
    return c;
}

Clip confirm() {
    Clip c = Clip::mono(0.55);
    // MIDI notes of a C major chord with its octave, strummed 8 ms apart, so the last starts 24 ms
    // after the first.
    const std::array<double, 4> notes = {60.0, 64.0, 67.0, 72.0};
    for (size_t i = 0; i < notes.size(); ++i) {
        const double gain = i == 0 ? 0.35 : 0.45;
        add_pluck(c.left, T0 + 0.008 * double(i), midi_hz(notes[i]), 7, 2.1, 0.2, gain);
    }
    add_reverb(c, 0.55, 0.6, 0.2);
    fade(c, 0.002, 0.18);
    return c;
}

Clip fanfare() {
    Clip c = Clip::mono(1.45);
    const std::array<double, 5> arp = {72.0, 76.0, 79.0, 84.0, 88.0};
    for (size_t i = 0; i < arp.size(); ++i) {
        add_fm_bell(c.left, T0 + 0.1 * double(i), midi_hz(arp[i]), 3.5, 1.6, 0.22, 0.35);
        add_fm_bell(c.left, T0 + 0.1 * double(i), midi_hz(arp[i]), 1.0, 0.4, 0.3, 0.2);
    }
    // The closing chord enters at 0.554 s, 150 ms after the last arpeggio note at 0.404 s.
    for (double n : {79.0, 84.0, 88.0, 91.0}) add_fm_bell(c.left, T0 + 0.55, midi_hz(n), 1.4, 1.2, 0.32, 0.22);
    add_reverb(c, 0.7, 0.45, 0.3);
    fade(c, 0.002, 0.45);
    return c;
}

Clip star() {
    Clip c = Clip::mono(0.9);
    Rng rng(707);
    add_fm_bell(c.left, T0, 1760.0, 1.41, 1.4, 0.2, 0.55);
    add_fm_bell(c.left, T0, 2637.0, 2.0, 0.5, 0.12, 0.2);
    for (int i = 0; i < 14; ++i) {
        // Time and pitch are drawn in separate statements to fix their order; as call arguments
        // their evaluation order would be unspecified. The 12 ms jitter is below the 28 ms
        // spacing, so grains keep their sequence.
        const double t = T0 + 0.02 + 0.028 * i + 0.012 * rng.uni();
        const double hz = 3200.0 + 3800.0 * rng.uni();
        // Gain falls from 0.16 to 0.03 at i = 13.
        add_fm_bell(c.left, t, hz, 1.0, 0.0, 0.018, 0.16 * (1.0 - i / 16.0));
    }
    add_reverb(c, 0.6, 0.4, 0.25);
    fade(c, 0.002, 0.3);
    return c;
}

Clip match() {
    Clip c = Clip::mono(1.0);
    add_fm_bell(c.left, T0, 1046.5, 1.41, 1.5, 0.28, 0.5);
    add_fm_bell(c.left, T0 + 0.13, 1568.0, 1.41, 1.5, 0.3, 0.45);
    add_fm_bell(c.left, T0 + 0.13, 3136.0, 1.0, 0.2, 0.12, 0.08);
    add_reverb(c, 0.6, 0.45, 0.22);
    fade(c, 0.002, 0.35);
    return c;
}

Clip tick() {
    Clip c = Clip::mono(0.08);
    Rng rng(909);
    // A muted wood block: a low glide with a touch of band-passed noise, shorter than the tap.
    add_glide(c.left, T0, 1250.0, 980.0, 0.003, 0.001, 0.006, 0.55);
    add_glide(c.left, T0, 520.0, 470.0, 0.008, 0.0015, 0.01, 0.3);
    add_noise_burst(c.left, rng, T0, 1900.0, 1.1, 0.0008, 0.003, 0.25);
    fade(c, 0.002, 0.03);
    return c;
}

}  // namespace

Clip make_tick() {
    Clip c = tick();
    // 9 dB down is a factor of about 0.355, which makes the target RMS about 0.043.
    normalise(c, EFFECT_RMS * std::pow(10.0, -TICK_BELOW_EFFECTS_DB / 20.0), EFFECT_CEILING, EFFECT_WINDOW);
    return c;
}

// Each noisy renderer seeds its own Rng, so an effect comes out the same whichever others are
// rendered and in whatever order.
Clip make_effect(int n) {
    Clip c;
    switch (n) {
        case 0: c = tap(); break;
        case 1: c = advance(); break;
        case 2: c = card_flip(); break;
        case 3: c = select_pluck(); break;
        case 4: c = back(); break;
        case 5: c = confirm(); break;
        case 6: c = fanfare(); break;
        case 7: c = star(); break;
        case 8: c = match(); break;
        default: return Clip::mono(0.0);
    }
    // Runs last, on the finished samples, so the measured level includes reverb and fades.
    normalise(c, EFFECT_RMS, EFFECT_CEILING, EFFECT_WINDOW);
    return c;
}

std::string effect_name(int n) {
    // The order must follow the cases in make_effect. Raising EFFECT_COUNT without adding a name
    // would leave a null pointer here, which must not be turned into a std::string.
    static const std::array<const char*, EFFECT_COUNT> NAMES = {
        "tap", "advance", "open", "select", "back", "confirm", "fanfare", "star", "match"};
    return n >= 0 && n < EFFECT_COUNT ? NAMES[size_t(n)] : "?";
}

}  // namespace snd
