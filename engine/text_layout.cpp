// Label layout: break opportunities with a cost each (spaces are free; Japanese breaks follow the
// line-start and line-end rules and cost more inside a phrase than between phrases), lines cut as
// evenly as the opportunities allow, best fit down to a floor, then alignment.
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Decodes the code point starting at byte i and advances i.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0xF0) { extra = 3; cp = c & 0x07; }
    else if (c >= 0xE0) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xC0) { extra = 1; cp = c & 0x1F; }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsHiragana(char32_t cp) { return cp >= 0x3041 && cp <= 0x309F; }
bool IsKatakana(char32_t cp) { return (cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F); }
bool IsKanji(char32_t cp) {
    return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || cp == U'々';
}
bool IsCjk(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool IsDigit(char32_t cp) { return (cp >= U'0' && cp <= U'9') || (cp >= 0xFF10 && cp <= 0xFF19); }

bool OneOf(char32_t cp, std::u32string_view list) { return list.find(cp) != std::u32string_view::npos; }

// Closing brackets and the marks that end a clause or a sentence.
bool IsClosing(char32_t cp) { return OneOf(cp, U"」』）】〕〉》］｝〙〗\u201D\u2019"); }
bool IsStop(char32_t cp) { return OneOf(cp, U"、。，．！？：；・…‥!?,.:;"); }
bool IsOpening(char32_t cp) { return OneOf(cp, U"「『（【〔〈《［｛〘〖\u201C\u2018"); }
// Small kana, the long-vowel mark and iteration marks belong to the character before them.
bool IsSmallKana(char32_t cp) {
    return OneOf(cp, U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々") || (cp >= 0x31F0 && cp <= 0x31FF);
}

// Characters that never begin a line.
bool NoLineStart(char32_t cp) { return IsClosing(cp) || IsStop(cp) || IsSmallKana(cp); }
// Characters that never end a line.
bool NoLineEnd(char32_t cp) { return IsOpening(cp); }

// How much a break between a and b (no space between them) costs, or a negative value when the
// two must stay together. Without a dictionary a phrase is taken to end where a run of
// hiragana (the particles and endings) meets the next word.
float BreakCost(char32_t a, char32_t b) {
    if (!IsCjk(a) && !IsCjk(b)) return -1.0f;
    // A number keeps its counter or unit ("5秒", "3枚", "２０％").
    if (IsDigit(a)) return -1.0f;
    if (NoLineStart(b) || NoLineEnd(a)) return -1.0f;
    if (IsStop(a) || IsClosing(a)) return 0.0f;
    if (IsOpening(b)) return 0.2f;
    if (IsHiragana(a) && !IsHiragana(b)) return 0.3f;
    // Particles that usually end a phrase even when the next word is written in hiragana.
    if (a == U'を' && IsHiragana(b)) return 0.3f;
    if (OneOf(a, U"はがもへ") && IsHiragana(b)) return 1.0f;
    if ((IsKanji(a) || IsKatakana(a)) && IsHiragana(b)) return 3.0f;
    if ((IsKanji(a) && IsKatakana(b)) || (IsKatakana(a) && IsKanji(b))) return 1.0f;
    if (!IsCjk(a) || !IsCjk(b)) return 1.0f;
    return 3.0f;  // inside a word
}

// The weight of a break's cost against the square of a line's unused share of the width.
constexpr float COST_WEIGHT = 0.12f;
// Paragraphs of up to this many lines are balanced including their last line.
constexpr size_t SHORT_TEXT_LINES = 4;

// Arabic presentation forms: the text was shaped into display order, so it wraps from the right.
bool IsVisualArabic(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = NextCodePoint(s, i);
        if ((cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) return true;
    }
    return false;
}

// A piece of text between two break opportunities, in reading order.
struct Piece {
    std::string text;
    bool spaceAfter = false;  // a space separates it from the next piece
    float cost = 0.0f;        // of breaking after it
    float width = 0.0f;
};

std::vector<Piece> PiecesOf(const std::string& line) {
    std::vector<Piece> pieces;
    Piece current;
    char32_t previous = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        const char32_t cp = NextCodePoint(line, i);
        if (cp == U' ') {
            if (!current.text.empty()) {
                current.spaceAfter = true;
                pieces.push_back(std::move(current));
                current = Piece{};
            } else if (!pieces.empty()) {
                pieces.back().spaceAfter = true;
            }
            previous = cp;
            continue;
        }
        if (!current.text.empty()) {
            const float cost = BreakCost(previous, cp);
            if (cost >= 0.0f) {
                current.cost = cost;
                pieces.push_back(std::move(current));
                current = Piece{};
            }
        }
        current.text.append(line, start, i - start);
        previous = cp;
    }
    if (!current.text.empty()) pieces.push_back(std::move(current));
    return pieces;
}

// Display-order Arabic: the words from right to left are the pieces in reading order.
std::vector<Piece> VisualPiecesOf(const std::string& line) {
    std::vector<Piece> pieces;
    std::string word;
    for (char ch : line + ' ') {
        if (ch != ' ') {
            word += ch;
        } else if (!word.empty()) {
            pieces.push_back(Piece{word, true, 0.0f, 0.0f});
            word.clear();
        }
    }
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

// The text of pieces [from, to) as one line (display order for visual Arabic).
std::string LineText(const std::vector<Piece>& pieces, size_t from, size_t to, bool visual) {
    std::string out;
    if (visual) {
        for (size_t k = to; k-- > from;) {
            out += pieces[k].text;
            if (k > from) out += ' ';
        }
        return out;
    }
    for (size_t k = from; k < to; ++k) {
        out += pieces[k].text;
        if (k + 1 < to && pieces[k].spaceAfter) out += ' ';
    }
    return out;
}

std::vector<std::string> SplitExplicit(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// First fit: as many pieces per line as fit. Returns the piece index where each line ends.
std::vector<size_t> GreedyBreaks(const std::vector<Piece>& pieces, const Font& font, int size, float maxWidth,
                                 bool visual, TextMeasurer& measurer) {
    std::vector<size_t> ends;
    size_t from = 0;
    while (from < pieces.size()) {
        size_t to = from + 1;
        while (to < pieces.size() && measurer.TextWidth(font, size, LineText(pieces, from, to + 1, visual)) <= maxWidth) {
            ++to;
        }
        ends.push_back(to);
        from = to;
    }
    return ends;
}

// The given number of lines with the least cost: the squares of the lines' unused shares of the
// width plus the break costs. Widths are the sums of the pieces' widths (checked by the caller).
std::vector<size_t> EvenBreaks(const std::vector<Piece>& pieces, size_t lineCount, float maxWidth, float spaceWidth) {
    const size_t n = pieces.size();
    constexpr float NONE = std::numeric_limits<float>::infinity();
    std::vector<float> prefix(n + 1, 0.0f);  // prefix[k]: width of pieces [0, k) with the spaces after each
    for (size_t k = 0; k < n; ++k) prefix[k + 1] = prefix[k] + pieces[k].width + (pieces[k].spaceAfter ? spaceWidth : 0.0f);
    auto width = [&](size_t from, size_t to) {
        return prefix[to] - prefix[from] - (pieces[to - 1].spaceAfter ? spaceWidth : 0.0f);
    };
    const bool lastCounts = lineCount <= SHORT_TEXT_LINES;
    // best[l][k]: least cost of l lines holding pieces [0, k).
    std::vector<std::vector<float>> best(lineCount + 1, std::vector<float>(n + 1, NONE));
    std::vector<std::vector<size_t>> from(lineCount + 1, std::vector<size_t>(n + 1, 0));
    best[0][0] = 0.0f;
    for (size_t l = 1; l <= lineCount; ++l) {
        for (size_t k = l; k <= n; ++k) {
            for (size_t s = k; s-- > l - 1;) {
                if (best[l - 1][s] == NONE) continue;
                const float w = width(s, k);
                if (w > maxWidth && k - s > 1) break;  // longer lines only get wider
                const float slack = std::max(0.0f, maxWidth - w) / maxWidth;
                const bool last = k == n;
                float cost = best[l - 1][s] + ((last && !lastCounts) ? 0.0f : slack * slack);
                if (!last) cost += COST_WEIGHT * pieces[k - 1].cost;
                if (cost < best[l][k]) {
                    best[l][k] = cost;
                    from[l][k] = s;
                }
            }
        }
    }
    if (best[lineCount][n] == NONE) return {};
    std::vector<size_t> ends(lineCount);
    size_t k = n;
    for (size_t l = lineCount; l >= 1; --l) {
        ends[l - 1] = k;
        k = from[l][k];
    }
    return ends;
}

}  // namespace

int FitFloor(int requestedPx) {
    const int share = static_cast<int>(std::ceil(requestedPx * FIT_FLOOR_SHARE));
    return std::max(1, std::min(requestedPx, std::max(READABLE_PX, share)));
}

std::vector<std::string> BreakLines(const std::string& text, const Font& font, int fontSize, float maxWidth, bool wrap,
                                    TextMeasurer& measurer, bool balance) {
    std::vector<std::string> out;
    for (const std::string& line : SplitExplicit(text)) {
        if (!wrap || measurer.TextWidth(font, fontSize, line) <= maxWidth) {
            out.push_back(line);
            continue;
        }
        const bool visual = IsVisualArabic(line);
        std::vector<Piece> pieces = visual ? VisualPiecesOf(line) : PiecesOf(line);
        if (pieces.empty()) {
            out.emplace_back();
            continue;
        }
        std::vector<size_t> ends = GreedyBreaks(pieces, font, fontSize, maxWidth, visual, measurer);
        if (balance && ends.size() > 1) {
            for (Piece& piece : pieces) piece.width = measurer.TextWidth(font, fontSize, piece.text);
            const float space = measurer.TextWidth(font, fontSize, "a a") - measurer.TextWidth(font, fontSize, "aa");
            std::vector<size_t> even = EvenBreaks(pieces, ends.size(), maxWidth, space);
            // The sums of the pieces' widths ignore kerning between pieces: keep the even cut only
            // when its lines really fit.
            bool fits = !even.empty();
            for (size_t l = 0, from = 0; fits && l < even.size(); from = even[l], ++l) {
                fits = even[l] - from == 1 ||
                       measurer.TextWidth(font, fontSize, LineText(pieces, from, even[l], visual)) <= maxWidth;
            }
            if (fits) ends = std::move(even);
        }
        for (size_t l = 0, from = 0; l < ends.size(); from = ends[l], ++l) out.push_back(LineText(pieces, from, ends[l], visual));
    }
    return out;
}

TextLayout LayOutText(const TextLayoutRequest& request, TextMeasurer& measurer) {
    TextLayout layout;
    if (!request.font || request.text.empty()) return layout;
    const Font& font = *request.font;
    int size = std::max(1, request.fontSize);
    const int floor = std::max(
        std::min(MIN_BEST_FIT, size),
        request.minFontSize > 0 ? std::min(request.minFontSize, size) : FitFloor(size));
    bool wrap = request.wrap;
    std::vector<std::string> lines;
    float lineHeight = 0.0f, lineStep = 0.0f, widest = 0.0f, height = 0.0f;
    bool fits = false;
    while (true) {
        lines = BreakLines(request.text, font, size, request.box.x * TEXT_WIDTH_SHARE, wrap, measurer, request.balance);
        lineHeight = measurer.LineHeight(font, size);
        lineStep = lineHeight * request.lineSpacing;
        widest = 0.0f;
        for (const auto& l : lines) widest = std::max(widest, measurer.TextWidth(font, size, l));
        height = lineHeight + lineStep * static_cast<float>(lines.size() - 1);
        fits = widest <= request.box.x * TEXT_WIDTH_SHARE + 0.5f && height <= request.box.y + 0.5f;
        if (fits || !request.bestFit) break;
        if (size > floor) {
            size = std::max(floor, std::min(size - 1, static_cast<int>(std::floor(size * 0.92f))));
        } else if (!wrap) {
            // At the floor a one-line text wraps instead, from the size asked.
            wrap = true;
            size = std::max(1, request.fontSize);
        } else {
            break;
        }
    }
    layout.fontSize = size;
    layout.floor = floor;
    layout.fits = fits;
    layout.width = widest;
    layout.height = height;
    const int column = request.alignment % 3;  // 0 left, 1 centre, 2 right
    const int row = request.alignment / 3;     // 0 upper, 1 middle, 2 lower
    float y = 0.0f;
    if (row == 1) y = (request.box.y - height) * 0.5f;
    if (row == 2) y = request.box.y - height;
    for (const auto& l : lines) {
        TextLine line;
        line.text = l;
        line.width = measurer.TextWidth(font, size, l);
        float x = 0.0f;
        if (column == 1) x = (request.box.x - line.width) * 0.5f;
        if (column == 2) x = request.box.x - line.width;
        line.offset = {x, y};
        layout.lines.push_back(std::move(line));
        y += lineStep;
    }
    return layout;
}

}  // namespace engine
