// Picture writers shared by the generators: JPEG for opaque pictures, WebP (lossy colour, lossless
// alpha) for pictures with transparent edges, from Cairo ARGB32 pixels. Each writer creates the
// parent folders and removes a file of the same picture in another format, which would otherwise
// win the game's lookup (it tries .png, then .jpg, then .webp). Output bytes depend only on the
// pixels and the settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace enc {

// Cairo ARGB32 rows: premultiplied alpha, native-endian 32-bit pixels.
struct Pixels {
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    uint32_t at(int x, int y) const { return reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x]; }
};

// True when every pixel is fully opaque.
bool opaque(const Pixels& px);

// Baseline JPEG, 4:2:0, optimised Huffman tables. The alpha channel is ignored (the picture must be opaque).
// Returns false with a message in *error.
bool write_jpeg(const Pixels& px, const std::filesystem::path& file, int quality, std::string* error);

// Lossy WebP at the given quality with a lossless alpha plane (edges keep their exact coverage).
bool write_webp(const Pixels& px, const std::filesystem::path& file, float quality, std::string* error);

// Deletes <file without extension>.{png,jpg,jpeg,webp,link} except `file` itself.
void remove_other_formats(const std::filesystem::path& file);

// Writes a ".link" file: the resource path (relative to the root, no extension) it stands for.
bool write_link(const std::filesystem::path& link, const std::string& target, std::string* error);

}  // namespace enc
