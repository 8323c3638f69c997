// Arabic shaping on FriBidi: contextual presentation forms and lam-alef ligatures, in display
// order, line by line, for labels that draw their characters left to right.
#include "engine/shaper.h"

#include <fribidi.h>

#include <vector>

namespace engine {

namespace {

// Decode puts this in place of each byte it cannot use, so a damaged string still gives a label
// and the damage shows.
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t ZERO_WIDTH_NO_BREAK = 0xFEFF;  // the filler FriBidi leaves where a ligature ate a letter

// Bytes that are not UTF-8 become U+FFFD, one per bad byte.
std::vector<FriBidiChar> Decode(const std::string& text)
{
    std::vector<FriBidiChar> out;
    // Each code point takes at least one byte, so the byte count is an upper bound and the loop
    // never reallocates.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        // The smallest code point that needs this many bytes. It rejects overlong forms: C0 80
        // decodes to 0, which is below 0x80, so both bytes become U+FFFD.
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1; code = lead & 0x1F; minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2; code = lead & 0x0F; minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3; code = lead & 0x07; minimum = 0x10000;
        } else {
            // A stray continuation byte, or a byte from 0xF8 up, cannot start a sequence.
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text. A sequence cut off at the end is
        // rejected here, before any byte past the end is read.
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                // Each continuation byte adds six bits: D9 8B gives 0x19, then 0x640 | 0x0B =
                // U+064B.
                code = (code << 6) | (next & 0x3F);
            }
        }
        // Surrogates and values above U+10FFFF are no characters. Only the lead byte is skipped,
        // so C3 41 gives U+FFFD and then a normal "A".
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

// FilterPlainLine recognises the same set by its bytes, so the two must change together.
bool IsVowelMark(FriBidiChar c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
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

// Joins, shapes and reorders one line whose base direction is right to left.
std::vector<FriBidiChar> ShapeLine(const std::vector<FriBidiChar>& logical, bool combineVowelMarks)
{
    const FriBidiStrIndex length = static_cast<FriBidiStrIndex>(logical.size());
    // FriBidi changes this copy in place; logical stays as it was for the filler test and for the
    // early returns.
    std::vector<FriBidiChar> visual = logical;
    std::vector<FriBidiCharType> types(logical.size(), 0);
    std::vector<FriBidiBracketType> brackets(logical.size(), 0);
    std::vector<FriBidiLevel> levels(logical.size(), 0);
    std::vector<FriBidiArabicProp> joining(logical.size(), 0);
    std::vector<FriBidiStrIndex> map(logical.size(), 0);
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        // fribidi_reorder_line moves these indices along with the characters, so afterwards map[i]
        // is the logical position of what is displayed at i.
        map[i] = i;
    }

    // Each FriBidi call feeds the next: bracket types need the bidi types, levels need both, and
    // joining needs the levels.
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0) {
        return logical;  // only on allocation failure inside FriBidi
    }
    fribidi_get_joining_types(logical.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());

    const FriBidiFlags shapeFlags = FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA;
    // Shaping comes before reordering because levels and joining are still indexed in logical
    // order. Lam U+0644 with alef U+0627 becomes one ligature character and one filler.
    fribidi_shape(shapeFlags, levels.data(), length, joining.data(), visual.data());
    // Without REORDER_NSM a reversed run puts each mark before its letter, i.e. on the neighbour.
    const FriBidiFlags reorderFlags = combineVowelMarks ? FRIBIDI_FLAG_REORDER_NSM : 0;
    if (fribidi_reorder_line(reorderFlags, types.data(), length, 0, base, levels.data(), visual.data(), map.data()) == 0) {
        return logical;
    }

    std::vector<FriBidiChar> out;
    out.reserve(visual.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        // A U+FEFF that was in the text itself is kept; it is a filler only when the character it
        // came from was something else.
        const bool filler = visual[i] == ZERO_WIDTH_NO_BREAK && logical[map[i]] != ZERO_WIDTH_NO_BREAK;
        if (!filler) {
            out.push_back(visual[i]);
        }
    }
    return out;
}

// A line without right-to-left letters keeps its bytes (and its order); only the options that
// change characters apply to it, so "80" still becomes Arabic-Indic digits.
std::string FilterPlainLine(const std::string& line, const ArabicShapeOptions& options)
{
    // A digit grows from one byte to two and nothing grows more, so twice the size is enough.
    std::string out;
    out.reserve(line.size() * 2);
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // UTF-8 uses bytes below 0x80 for ASCII only, so this cannot hit the middle of a longer
        // character. "7" becomes D9 A7.
        if (options.arabicIndicDigits && c >= '0' && c <= '9') {
            Encode(0x0660 + (c - '0'), out);
            continue;
        }
        // All these marks have the lead byte D9. The extra step of i, with the loop's own, skips
        // both bytes.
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

std::string ShapeOneLine(const std::string& line, const ArabicShapeOptions& options)
{
    std::vector<FriBidiChar> text = Decode(line);
    if (!HasRightToLeftLetter(text)) {
        return FilterPlainLine(line, options);
    }
    if (!options.keepVowelMarks) {
        // This must come before ShapeLine, whose type, level and map arrays are indexed by
        // position in this text.
        std::erase_if(text, IsVowelMark);
    }
    text = ShapeLine(text, options.combineVowelMarks);
    std::string out;
    out.reserve(line.size() * 2);
    for (FriBidiChar c : text) {
        // Digits change only after reordering, so FriBidi sees the original ones. A number keeps
        // its order: "80" becomes U+0668 U+0660.
        if (options.arabicIndicDigits && c >= '0' && c <= '9') {
            c = 0x0660 + (c - '0');
        }
        Encode(c, out);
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

}  // namespace engine
