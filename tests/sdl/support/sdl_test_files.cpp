// Test helpers for the SDL backends: temporary folders, PNG and WAV writers, pixel reads.
#include "sdl/support/sdl_test_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace sdltest {

// The name joins a random number with a counter shared by the whole process, so two folders of one
// run differ even if the random source repeats itself. create_directories throws on failure, which
// ends the test before it writes anywhere.
TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("marvessa-sdl-" + std::to_string(seed()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

// The error_code overload keeps a failed removal from throwing out of the destructor; the
// leftovers then stay behind.
TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool WritePng(const std::filesystem::path& file, int width, int height, const std::function<Rgba(int, int)>& pixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    for (int y = 0; y < height; ++y) {
        // Rows are found by pitch, in bytes, because SDL may pad a row beyond width * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

namespace {
// Low byte first whatever the host's byte order, as RIFF wants: 0x1234 is written as 34 12. Put32
// builds on it, low half first.
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool WriteWav(const std::filesystem::path& file, double seconds) {
    const uint32_t rate = 44100;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    out.write("RIFF", 4);
    // The RIFF size counts all that follows this field: 36 header bytes plus the samples. Half a
    // second is 22050 samples, so 44100 data bytes and 44136 here.
    Put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        const double v = std::sin(2.0 * M_PI * 440.0 * i / rate) * 8000.0;
        // Going through int16_t keeps the sign bits: -8000 becomes 0xE0C0. A negative double cast
        // straight to an unsigned type is undefined.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return static_cast<bool>(out);
}

bool WriteGarbage(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a picture nor a sound, just some words";
    return static_cast<bool>(out);
}

// The row is indexed as Uint32 and x and y are not checked, so the caller keeps them inside the
// surface.
Rgba PixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    Rgba c;
    SDL_GetRGBA(row[x], surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// x1 and y1 are exclusive and alpha is ignored. With a tolerance of 8, a channel off by 8 still
// matches and one off by 9 counts.
int CountDifferent(const SDL_Surface* surface, int x0, int y0, int x1, int y1, Rgba from, int tolerance) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba c = PixelAt(surface, x, y);
            if (std::abs(c.r - from.r) > tolerance || std::abs(c.g - from.g) > tolerance ||
                std::abs(c.b - from.b) > tolerance) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace sdltest
