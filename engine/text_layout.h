// Label layout: line breaking (spaces, explicit breaks, and between Japanese characters by the
// Japanese rules, preferring breaks between phrases), balanced lines, best fit down to a floor,
// and alignment, in canvas pixels. Pure: the measurer tells the widths.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/renderer.h"

namespace engine {

// Best fit never shrinks a text below the larger of these (nor above the size asked for): below
// the floor a text wraps instead. READABLE_PX is in canvas pixels (the canvas is 1080 wide).
inline constexpr float FIT_FLOOR_SHARE = 0.7f;
inline constexpr int READABLE_PX = 24;
inline constexpr int MIN_BEST_FIT = 8;  // the smallest size any text is laid out at

// Lines are fitted into this share of a box's width: the rest is room for the few per cent that
// glyph hinting can add when a text is drawn at a smaller size than it was measured at.
inline constexpr float TEXT_WIDTH_SHARE = 0.97f;

// The smallest size best fit may choose for a text asked at requestedPx.
int FitFloor(int requestedPx);

struct TextLayoutRequest {
    std::string text;
    const Font* font = nullptr;
    int fontSize = 25;     // pixels at scale 1
    int minFontSize = 0;   // best fit's floor; 0: FitFloor(fontSize)
    Vec2 box;              // the label's rectangle in pixels at scale 1
    bool wrap = true;      // a label that does not wrap still wraps once best fit reaches the floor
    bool bestFit = true;   // shrink (never grow, never below the floor) until it fits
    bool balance = true;   // lines of a wrapped text come out about equally long
    float lineSpacing = 1.0f;
    int alignment = 4;     // a TextAnchor value (0 upper left .. 8 lower right)

    bool operator==(const TextLayoutRequest&) const = default;
};

struct TextLine {
    std::string text;
    Vec2 offset;  // top-left of the line relative to the box's top-left, pixels at scale 1
    float width = 0.0f;
};

struct TextLayout {
    int fontSize = 0;    // the size chosen (after best fit)
    int floor = 0;       // the floor best fit had
    bool fits = true;    // every line lies inside the box
    float width = 0.0f;  // the widest line
    float height = 0.0f; // all lines
    std::vector<TextLine> lines;
};

TextLayout LayOutText(const TextLayoutRequest& request, TextMeasurer& measurer);
// Breaks a text into lines no wider than maxWidth (explicit '\n' always breaks). With balance,
// a paragraph that needs n lines is cut into n lines as even as the break points allow (the last
// line of a paragraph of more than four lines may stay short).
std::vector<std::string> BreakLines(const std::string& text, const Font& font, int fontSize, float maxWidth,
                                    bool wrap, TextMeasurer& measurer, bool balance = true);

}  // namespace engine
