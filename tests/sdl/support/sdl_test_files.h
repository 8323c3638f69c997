// Test helpers for the SDL backends: small PNG and WAV files written into a fresh temporary folder,
// and pixel reads from surfaces.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

struct SDL_Surface;

namespace sdltest {

// A folder of its own under the system temp directory, removed when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
private:
    std::filesystem::path path_;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(Rgba p, Rgba q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
};

// Writes a PNG of a size whose pixel (x, y) has the colour the function gives; false on failure.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::function<Rgba(int x, int y)>& pixel);
// Writes a 16-bit mono 44.1 kHz PCM WAV of a 440 Hz tone of some seconds.
bool WriteWav(const std::filesystem::path& file, double seconds);
// Writes bytes that are no known picture or sound format.
bool WriteGarbage(const std::filesystem::path& file);

// The colour of one pixel of a 32-bit surface.
Rgba PixelAt(const SDL_Surface* surface, int x, int y);
// Pixels of a rectangle that differ from a colour by more than a tolerance on any channel.
int CountDifferent(const SDL_Surface* surface, int x0, int y0, int x1, int y1, Rgba from, int tolerance = 8);

}  // namespace sdltest
