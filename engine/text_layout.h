// Label layout: line breaking (spaces, explicit breaks, and between Japanese characters),
// best fit and alignment, in canvas pixels. Pure: the measurer tells the widths.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/renderer.h"

namespace engine {

struct TextLayoutRequest {
    std::string text;
    const Font* font = nullptr;
    int fontSize = 25;     // pixels at scale 1
    Vec2 box;              // the label's rectangle in pixels at scale 1
    bool wrap = true;
    bool bestFit = true;   // shrink (never grow, never below MIN_BEST_FIT) until it fits
    float lineSpacing = 1.0f;
    int alignment = 4;     // a TextAnchor value (0 upper left .. 8 lower right)
};

struct TextLine {
    std::string text;
    Vec2 offset;  // top-left of the line relative to the box's top-left, pixels at scale 1
    float width = 0.0f;
};

struct TextLayout {
    int fontSize = 0;  // the size chosen (after best fit)
    std::vector<TextLine> lines;
};

inline constexpr int MIN_BEST_FIT = 8;

TextLayout LayOutText(const TextLayoutRequest& request, TextMeasurer& measurer);
// Breaks a text into lines no wider than maxWidth (explicit '\n' always breaks).
std::vector<std::string> BreakLines(const std::string& text, const Font& font, int fontSize, float maxWidth,
                                    bool wrap, TextMeasurer& measurer);

}  // namespace engine
