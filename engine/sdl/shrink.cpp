// Area-filter shrinking of pictures (see shrink.h).
#include "engine/sdl/shrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The source span [begin, end) of one destination cell along an axis, as whole source cells with
// the weights of the first and last (partly covered) ones.
struct Span {
    int first = 0;
    int last = 0;  // inclusive
    float firstWeight = 1.0f;
    float lastWeight = 1.0f;
};

// Cuts the source cells of one axis into target equal stretches, neighbours sharing a cell where a
// boundary falls inside it. For 5 cells into 2 the step is 2.5: the first span is cells 0 to 2
// with weights 1, 1, 0.5 and the second is cells 2 to 4 with weights 0.5, 1, 1. The target must be
// positive, as the step divides by it.
std::vector<Span> Spans(int source, int target) {
    std::vector<Span> spans(static_cast<size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        const double begin = i * step;
        // Rounding in the product could land just past the source, and the ceil below would then
        // name a cell beyond the end.
        const double end = std::min<double>(source, (i + 1) * step);
        Span& s = spans[static_cast<size_t>(i)];
        s.first = static_cast<int>(std::floor(begin));
        s.last = std::max(s.first, static_cast<int>(std::ceil(end)) - 1);
        if (s.first == s.last) {
            // Both weights get the whole stretch, since a lone cell is both first and last and
            // must count once.
            s.firstWeight = s.lastWeight = static_cast<float>(end - begin);
        } else {
            s.firstWeight = static_cast<float>(s.first + 1 - begin);
            s.lastWeight = static_cast<float>(end - s.last);
        }
    }
    return spans;
}

}  // namespace

// The source's pixels stay as they are, and the caller frees the returned surface.
SDL_Surface* ShrinkArea(SDL_Surface* surface, int w, int h) {
    if (surface == nullptr || w <= 0 || h <= 0) return nullptr;
    // XRGB8888 has the layout of ARGB8888 with its top byte not counted: read as fully opaque.
    const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB888;
    // May be the caller's own surface, so each exit frees it only when it differs from the input.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888 || opaque
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return nullptr;
    const Uint32 alphaOf = opaque ? 0xFF000000u : 0u;  // or-ed into each source pixel
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (small == nullptr) {
        if (argb != surface) SDL_FreeSurface(argb);
        return nullptr;
    }
    // One growing axis is enough to send the whole picture this way, so the spans below always
    // cover at least about one source cell.
    if (w > argb->w || h > argb->h) {  // not a shrink: plain bilinear stretch
        if (SDL_SoftStretchLinear(argb, nullptr, small, nullptr) != 0) {
            SDL_FreeSurface(small);
            small = nullptr;
        }
        if (argb != surface) SDL_FreeSurface(argb);
        return small;
    }
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    const std::vector<Span> xs = Spans(argb->w, w);
    const std::vector<Span> ys = Spans(argb->h, h);
    // One destination row at a time: sums of premultiplied colour and of alpha per column.
    std::vector<float> sum(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& sy = ys[static_cast<size_t>(y)];
        // Adds up row weights only; multiplied by the column's width below, it gives the covered
        // area.
        float area = 0.0f;
        for (int sr = sy.first; sr <= sy.last; ++sr) {
            const float wy = sr == sy.first ? sy.firstWeight : sr == sy.last ? sy.lastWeight : 1.0f;
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + sr * argb->pitch);
            for (int x = 0; x < w; ++x) {
                const Span& sx = xs[static_cast<size_t>(x)];
                float* acc = &sum[static_cast<size_t>(x) * 4];
                for (int sc = sx.first; sc <= sx.last; ++sc) {
                    const float wx = sc == sx.first ? sx.firstWeight : sc == sx.last ? sx.lastWeight : 1.0f;
                    const Uint32 p = row[sc] | alphaOf;
                    // Weighting colour by alpha keeps the hidden colour of transparent pixels from
                    // bleeding into edges.
                    const float a = static_cast<float>(p >> 24) * (wx * wy);
                    acc[0] += a;
                    acc[1] += static_cast<float>((p >> 16) & 0xFF) * a;
                    acc[2] += static_cast<float>((p >> 8) & 0xFF) * a;
                    acc[3] += static_cast<float>(p & 0xFF) * a;
                }
            }
            area += wy;
        }
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(small->pixels) + y * small->pitch);
        for (int x = 0; x < w; ++x) {
            const Span& sx = xs[static_cast<size_t>(x)];
            float width = 0.0f;
            for (int sc = sx.first; sc <= sx.last; ++sc) {
                width += sc == sx.first ? sx.firstWeight : sc == sx.last ? sx.lastWeight : 1.0f;
            }
            const float* acc = &sum[static_cast<size_t>(x) * 4];
            const float alphaSum = acc[0];
            // The clamp stops a rounding excess from spilling into the neighbouring channel's
            // byte.
            auto channel = [](float v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
            // Alpha is averaged over the whole area but colour over the alpha alone. An opaque red
            // and a clear black pixel merged into one give alpha 255 / 2, rounded to 128, with red
            // still 255.
            const Uint32 a = channel(alphaSum / (area * width));
            Uint32 r = 0, g = 0, b = 0;
            // A fully transparent cell has no colour to recover and would divide by zero, so it
            // stays 0.
            if (alphaSum > 0.0f) {
                r = channel(acc[1] / alphaSum);
                g = channel(acc[2] / alphaSum);
                b = channel(acc[3] / alphaSum);
            }
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    if (locked) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return small;
}
