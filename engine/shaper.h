// Arabic shaping for labels that draw their characters left to right.
#pragma once

#include <string>

namespace engine {

struct ArabicShapeOptions {
    bool keepVowelMarks = true;     // false drops the harakat (U+064B..U+065F, U+0670)
    bool combineVowelMarks = true;  // keep each vowel mark right after its letter in display order
    bool arabicIndicDigits = true;  // write 0-9 as U+0660..U+0669
};

// Logical-order UTF-8 text in, contextual presentation forms in display order out.
// A text with line breaks is shaped line by line and keeps its breaks.
std::string ShapeArabic(const std::string& utf8, const ArabicShapeOptions& options = {});

}  // namespace engine
