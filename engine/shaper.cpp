// The Arabic options on texts in reading order, and the bidi runs of a line (FriBidi), which the
// renderer shapes one by one.
#include "engine/shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Bytes that are not UTF-8 become U+FFFD, one per bad byte. starts (when given) gets the byte
// offset each code point begins at.
std::vector<FriBidiChar> Decode(const std::string& text, std::vector<size_t>* starts = nullptr)
{
    std::vector<FriBidiChar> out;
    out.reserve(text.size());
    if (starts != nullptr) starts->clear();
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (starts != nullptr) starts->push_back(i);
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1; code = lead & 0x1F; minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2; code = lead & 0x0F; minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3; code = lead & 0x07; minimum = 0x10000;
        } else {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                code = (code << 6) | (next & 0x3F);
            }
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The inverse of Decode, appending to out. It does not check c, so callers pass real code points;
// U+0660 becomes D9 A0.
void Encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Digits and vowel marks have other bidi types and do not count. An empty line gives false, so
// ShapeLine never gets an empty text.
bool HasRightToLeftLetter(const std::vector<FriBidiChar>& text)
{
    for (const FriBidiChar c : text) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_R) {
            return true;
        }
    }
    return false;
}

// The options on a line in reading order: marks dropped when asked, digits made Arabic-Indic.
// A line without right-to-left letters keeps its bytes otherwise (bad UTF-8 included), so "80"
// still becomes Arabic-Indic digits.
std::string ShapeOneLine(const std::string& line, const ArabicShapeOptions& options)
{
    std::string out;
    out.reserve(line.size() * 2);
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (options.arabicIndicDigits && c >= '0' && c <= '9') {
            Encode(0x0660 + (c - '0'), out);
            continue;
        }
        if (!options.keepVowelMarks && c == 0xD9 && i + 1 < line.size()) {
            const unsigned char next = static_cast<unsigned char>(line[i + 1]);
            if ((next >= 0x8B && next <= 0x9F) || next == 0xB0) {  // U+064B..U+065F, U+0670
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

// Each line is shaped alone, since reordering a whole text at once would mix words of different
// lines. An empty text gives an empty result.
std::string ShapeArabic(const std::string& utf8, const ArabicShapeOptions& options)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    size_t start = 0;
    while (true) {
        const size_t newline = utf8.find('\n', start);
        std::string line = utf8.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        // A CR before the break stays a line ending, not a character of the shaped line.
        const bool carriageReturn = !line.empty() && line.back() == '\r';
        if (carriageReturn) {
            line.pop_back();
        }
        out += ShapeOneLine(line, options);
        if (carriageReturn) {
            out += '\r';
        }
        // The last piece has no break after it, so none is added. A text ending in a break yields
        // one more, empty, piece.
        if (newline == std::string::npos) {
            break;
        }
        out += '\n';
        start = newline + 1;
    }
    return out;
}

bool HasRightToLeft(const std::string& utf8)
{
    for (const unsigned char c : utf8) {
        // Every right-to-left letter is encoded from U+0590 on: lead bytes 0xD6 and up.
        if (c >= 0xD6) return HasRightToLeftLetter(Decode(utf8));
    }
    return false;
}

std::vector<BidiRun> VisualRuns(const std::string& line)
{
    std::vector<size_t> starts;
    const std::vector<FriBidiChar> text = Decode(line, &starts);
    if (text.empty()) return {};
    if (!HasRightToLeftLetter(text)) return {BidiRun{line, false}};

    const FriBidiStrIndex length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size(), 0);
    std::vector<FriBidiBracketType> brackets(text.size(), 0);
    std::vector<FriBidiLevel> levels(text.size(), 0);
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0) {
        return {BidiRun{line, true}};  // only on allocation failure inside FriBidi
    }

    // Runs of one level in reading order, then the bidi algorithm's rule L2: from the highest level
    // down to the lowest odd one, every sequence of runs at that level or above is reversed.
    struct Span {
        size_t from, to;  // code points [from, to)
        FriBidiLevel level;
    };
    std::vector<Span> spans;
    for (size_t i = 0; i < text.size(); ++i) {
        if (spans.empty() || spans.back().level != levels[i]) spans.push_back({i, i, levels[i]});
        spans.back().to = i + 1;
    }
    FriBidiLevel highest = 0, lowestOdd = 255;
    for (const Span& span : spans) {
        highest = std::max(highest, span.level);
        if (span.level % 2 == 1) lowestOdd = std::min(lowestOdd, span.level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t k = 0; k < spans.size();) {
            if (spans[k].level < level) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end < spans.size() && spans[end].level >= level) ++end;
            std::reverse(spans.begin() + static_cast<std::ptrdiff_t>(k), spans.begin() + static_cast<std::ptrdiff_t>(end));
            k = end;
        }
    }

    std::vector<BidiRun> runs;
    runs.reserve(spans.size());
    for (const Span& span : spans) {
        const size_t byteFrom = starts[span.from];
        const size_t byteTo = span.to < starts.size() ? starts[span.to] : line.size();
        runs.push_back({line.substr(byteFrom, byteTo - byteFrom), span.level % 2 == 1});
    }
    return runs;
}

}  // namespace engine
