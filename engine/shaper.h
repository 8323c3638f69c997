// Arabic text for the labels: the options the texts ask for (vowel marks, digits), and the bidi
// order a line is drawn in. The letters' contextual forms come from the font, shaped run by run
// when the line is drawn (HarfBuzz, in the renderer): the text itself stays in reading order.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ArabicShapeOptions {
    bool keepVowelMarks = true;     // false drops the harakat (U+064B..U+065F, U+0670)
    bool combineVowelMarks = true;  // marks stay on their letters (the shaper always places them so)
    bool arabicIndicDigits = true;  // write 0-9 as U+0660..U+0669
};

// Applies the options to a text in reading order and returns it in reading order; the letters'
// joining and the right-to-left order are the drawing's (VisualRuns, then shaping per run). A text
// with line breaks keeps them.
std::string ShapeArabic(const std::string& utf8, const ArabicShapeOptions& options = {});

// One stretch of a line in a single direction. Its text is in reading order: a right-to-left run
// is shaped right to left as a whole, which also places its letters from the right.
struct BidiRun {
    std::string text;
    bool rightToLeft = false;

    bool operator==(const BidiRun&) const = default;
};

// True when the text holds a right-to-left letter (Arabic, Hebrew): only such a line needs VisualRuns.
bool HasRightToLeft(const std::string& utf8);

// A line (no line breaks) in reading order cut into runs of one direction, in display order from
// left to right (the bidi algorithm; a line with any right-to-left letter is a right-to-left
// paragraph, so "١٠٠" and Latin words sit where an Arabic reader expects them). A line without
// right-to-left letters is one left-to-right run.
std::vector<BidiRun> VisualRuns(const std::string& line);

}  // namespace engine
