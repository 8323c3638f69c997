// marvessa_soundgen: writes the game's sound effects (Sesler/Efekt/0..8.wav, PCM: short and
// sample-exact) and the two gallery tracks (Sesler/_SERGI/background1.ogg, background2.ogg, Ogg
// Vorbis) under the resource root.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/music.h"
#include "tools/soundgen/ogg.h"
#include "tools/soundgen/wav.h"

namespace {

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Vorbis quality 0.3: about 110 kbit/s for the stereo tracks, transparent for this music.
constexpr float MUSIC_QUALITY = 0.3f;

// Encodes track n; a WAV of the track left by an older build would win the lookup, so it goes.
bool write_track(const snd::Clip& clip, const std::filesystem::path& out, int n) {
    const std::filesystem::path dir = out / "Sesler" / "_SERGI";
    const std::string name = "background" + std::to_string(n);
    std::error_code ec;
    std::filesystem::remove(dir / (name + ".wav"), ec);
    return snd::write_ogg(clip, dir / (name + ".ogg"), MUSIC_QUALITY, 0x4D760000u + uint32_t(n));
}

double to_db(double v) { return v > 0.0 ? 20.0 * std::log10(v) : -200.0; }

int usage() {
    std::fprintf(stderr, "usage: marvessa_soundgen --out RESOURCE_ROOT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else return usage();
    }
    if (out.empty()) return usage();
    const auto t0 = std::chrono::steady_clock::now();

    // The two tracks take most of the time: one of them renders and encodes on a second thread.
    snd::Clip track2;
    bool ok2 = true;
    std::thread worker([&track2, &ok2, &out] {
        track2 = snd::make_track(2);
        ok2 = write_track(track2, out, 2);
    });
    bool ok = true;
    for (int n = 0; n < snd::EFFECT_COUNT; ++n) {
        const snd::Clip c = snd::make_effect(n);
        ok = snd::write_wav(c, out / "Sesler" / "Efekt" / (std::to_string(n) + ".wav")) && ok;
        std::printf("soundgen: effect %d %-8s %.3f s  rms %.1f dB  peak %.1f dB\n", n, snd::effect_name(n).c_str(),
                    c.seconds(), to_db(snd::window_rms(c, snd::EFFECT_WINDOW)), to_db(snd::peak(c)));
    }
    {
        const snd::Clip c = snd::make_tick();
        ok = snd::write_wav(c, out / "Sesler" / "Efekt" / "tik.wav") && ok;
        std::printf("soundgen: countdown tick %.3f s  rms %.1f dB  peak %.1f dB\n", c.seconds(),
                    to_db(snd::window_rms(c, snd::EFFECT_WINDOW)), to_db(snd::peak(c)));
    }
    const snd::Clip track1 = snd::make_track(1);
    ok = write_track(track1, out, 1) && ok;
    worker.join();
    ok = ok2 && ok;
    std::printf("soundgen: background1 %.1f s, background2 %.1f s\n", track1.seconds(), track2.seconds());
    std::printf("soundgen: done in %.2f s\n", since(t0));
    return ok ? 0 : 1;
}
