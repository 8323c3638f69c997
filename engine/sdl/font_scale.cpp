// Measured small-letter heights and the scale factor between two fonts.
#include "engine/sdl/font_scale.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

float SmallLetterHeight(TTF_Font* font) {
    if (font == nullptr) return 0.0f;
    int miny = 0;
    auto top = [font, &miny](Uint32 cp, int* maxy) {
        int minx = 0, maxx = 0, advance = 0;
        return TTF_GlyphIsProvided32(font, cp) && TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, maxy, &advance) == 0;
    };
    int maxy = 0;
    // The ink of "x" (some fonts set it a little above the baseline).
    if (top('x', &maxy) && maxy - std::max(miny, 0) > 0) return static_cast<float>(maxy - std::max(miny, 0));
    std::vector<int> tops;
    for (Uint32 cp : {0x0633u, 0x0635u, 0x0645u, 0x0647u, 0x0639u}) {
        if (top(cp, &maxy) && maxy > 0) tops.push_back(maxy);
    }
    if (tops.empty()) return 0.0f;
    std::sort(tops.begin(), tops.end());
    return static_cast<float>(tops[tops.size() / 2]);
}

float FontScaleFactor(TTF_Font* font, TTF_Font* reference) {
    const float own = SmallLetterHeight(font);
    const float wanted = SmallLetterHeight(reference);
    if (own <= 0.0f || wanted <= 0.0f) return 1.0f;
    return std::clamp(wanted / own, 0.5f, 2.0f);
}
