// Composed nine-sliced pictures (see nine_slice_cache.h).
#include "engine/sdl/nine_slice_cache.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// Starts at 1 because 0, stored as a null pointer, means that a texture has no serial yet.
std::atomic<uintptr_t> nextSerial{1};

}  // namespace

// The number is stored in the pointer itself and is never dereferenced. The texture's user data is
// therefore taken: other code storing something there would change the key its compositions are
// found under.
uint64_t NineSliceCache::SourceSerial(SDL_Texture* source) {
    void* data = SDL_GetTextureUserData(source);
    if (data == nullptr) {
        data = reinterpret_cast<void*>(nextSerial++);
        SDL_SetTextureUserData(source, data);
    }
    return reinterpret_cast<uintptr_t>(data);
}

SDL_Texture* NineSliceCache::Composed(SDL_Texture* source, const Cuts& cuts, uint64_t frame) {
    // The last edges are the whole drawn size, as dx[0] and dy[0] are 0.
    const int w = cuts.dx[3];
    const int h = cuts.dy[3];
    if (source == nullptr || w <= 0 || h <= 0) return nullptr;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
    // At 4 bytes a pixel, 1024x1024 is exactly 4 MiB and still allowed, while 1080x1920 (about 7.9
    // MiB) is refused.
    if (bytes > LARGEST_BYTES) return nullptr;
    const Key key{SourceSerial(source), cuts};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        SDL_Texture* texture = Compose(source, cuts);
        // A failure is not remembered, so the next call with these cuts tries again.
        if (texture == nullptr) return nullptr;
        it = entries_.emplace(key, Entry{texture, bytes, frame}).first;
        bytes_ += bytes;
    }
    // Stamped on hits as well as new entries: Trim judges age by it and spares whatever carries
    // the current frame.
    it->second.lastUsed = frame;
    return it->second.texture;
}

SDL_Texture* NineSliceCache::Compose(SDL_Texture* source, const Cuts& cuts) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cuts.dx[3], cuts.dy[3]);
    if (target == nullptr) return nullptr;
    // The renderer's state and the source's mods come back as they were (SDL itself restores the
    // output's viewport and clip when the target is switched back).
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    Uint8 mr = 255, mg = 255, mb = 255, ma = 255;
    SDL_GetTextureColorMod(source, &mr, &mg, &mb);
    SDL_GetTextureAlphaMod(source, &ma);
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &sourceBlend);

    bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Each cell lands as it is stretched, alpha and all: blended once, later, as a whole.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const SDL_Rect src{cuts.sx[col], cuts.sy[row], cuts.sx[col + 1] - cuts.sx[col], cuts.sy[row + 1] - cuts.sy[row]};
                const SDL_Rect dst{cuts.dx[col], cuts.dy[row], cuts.dx[col + 1] - cuts.dx[col], cuts.dy[row + 1] - cuts.dy[row]};
                // Cuts may coincide, leaving a row or column with no extent. With dx of 0, 10, 10,
                // 20 the middle column is skipped and the outer two meet.
                if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
                // The copy stands before "&& ok" so that it runs even after an earlier one failed,
                // while a single failure still condemns the whole texture.
                ok = SDL_RenderCopy(renderer_, source, &src, &dst) == 0 && ok;
            }
        }
        SDL_RenderFlush(renderer_);
        SDL_SetTextureBlendMode(source, sourceBlend);
        SDL_SetTextureColorMod(source, mr, mg, mb);
        SDL_SetTextureAlphaMod(source, ma);
        SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    }
    // Done on failure too, and before the target is destroyed, so the renderer is never left
    // pointing at a dead texture.
    SDL_SetRenderTarget(renderer_, before);
    if (!ok) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return target;
}

// Works in two passes: age first, then size. An entry last used in frame 100 survives through
// frame 110 and goes at 111. Adding to lastUsed, rather than subtracting from frame, avoids
// unsigned wrap-around.
void NineSliceCache::Trim(uint64_t frame) {
    std::vector<std::map<Key, Entry>::iterator> kept;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before Drop can erase the current element. Erasing from a map leaves other
        // iterators valid, so those gathered in kept stay usable below.
        auto next = std::next(it);
        if (frame > it->second.lastUsed + KEEP_FRAMES) {
            Drop(it);
        } else {
            kept.push_back(it);
        }
        it = next;
    }
    if (bytes_ <= BUDGET_BYTES) return;
    std::sort(kept.begin(), kept.end(), [](auto x, auto y) { return x->second.lastUsed < y->second.lastUsed; });
    for (auto it : kept) {
        // Oldest first, until the total fits. Three 3 MiB entries last used in frames 5, 7 and 8
        // lose only the first in frame 8, as 6 MiB is within the budget. Entries drawn this frame
        // stay even when the total is over it.
        if (bytes_ <= BUDGET_BYTES || it->second.lastUsed == frame) break;
        Drop(it);
    }
}

void NineSliceCache::Drop(std::map<Key, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    // Limited to the current total so the unsigned count cannot wrap below zero.
    bytes_ -= std::min(bytes_, it->second.bytes);
    entries_.erase(it);
}

// The destructor calls this too, so the cache has to go before its renderer: SDL_DestroyRenderer
// frees the renderer's textures itself, which would leave these pointers dangling.
void NineSliceCache::Clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    entries_.clear();
    bytes_ = 0;
}
