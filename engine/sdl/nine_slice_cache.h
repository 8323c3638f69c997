// Nine-sliced pictures drawn once at their output size, for renderers that stretch in software.
// SDL's software renderer stretches a blended picture through a temporary surface of the drawn
// size, made and freed on every copy: a card frame's nine cells cost nine of them per card and
// frame. A nine-sliced picture drawn again at the same size and cuts is instead copied whole, 1:1,
// from a texture its cells were stretched into once.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

class NineSliceCache {
public:
    // The cuts of one nine-sliced draw: the column and row edges in the source texture and, relative
    // to the drawn rectangle's top-left corner, in output pixels.
    struct Cuts {
        std::array<int, 4> sx{};
        std::array<int, 4> sy{};
        std::array<int, 4> dx{};  // dx[0] and dy[0] are 0
        std::array<int, 4> dy{};
        // (Spelled out: the browser build's library has no <=> for arrays.)
        bool operator<(const Cuts& o) const { return std::tie(sx, sy, dx, dy) < std::tie(o.sx, o.sy, o.dx, o.dy); }
    };

    // The most bytes of composed textures kept, and the largest one made (larger draws stay in cells).
    static constexpr size_t BUDGET_BYTES = 6u << 20;
    static constexpr size_t LARGEST_BYTES = 4u << 20;
    // Frames a composed texture is kept without being drawn.
    static constexpr uint64_t KEEP_FRAMES = 10;

    explicit NineSliceCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~NineSliceCache() { Clear(); }
    NineSliceCache(const NineSliceCache&) = delete;
    NineSliceCache& operator=(const NineSliceCache&) = delete;

    // The source's cells stretched into a texture of the drawn size (blend mode blend, no colour or
    // alpha mod), made on the first call for these cuts; null when it is too large or cannot be made.
    SDL_Texture* Composed(SDL_Texture* source, const Cuts& cuts, uint64_t frame);
    // Drops what was not drawn for KEEP_FRAMES, then the least recently drawn past the budget.
    void Trim(uint64_t frame);
    void Clear();
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }

private:
    struct Key {
        uint64_t source = 0;  // the source texture's serial (see SourceSerial)
        Cuts cuts;
        bool operator<(const Key& o) const { return source != o.source ? source < o.source : cuts < o.cuts; }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    // A serial for a texture, kept in its user data: a texture made later at a freed one's address
    // has none yet, so it never finds the freed one's compositions.
    uint64_t SourceSerial(SDL_Texture* source);
    SDL_Texture* Compose(SDL_Texture* source, const Cuts& cuts);
    void Drop(std::map<Key, Entry>::iterator it);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    size_t bytes_ = 0;
};
