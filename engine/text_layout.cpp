// Label layout: breaking at spaces (and between Japanese characters), best fit, alignment.
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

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

bool IsCjk(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Characters that must not begin a line (closing marks, small kana, the long-vowel mark).
bool NoLineStart(char32_t cp) {
    static const char32_t list[] = {U'、', U'。', U'，', U'．', U'」', U'』', U'）', U'！', U'？', U'ー', U'ゃ', U'ゅ',
                                    U'ょ', U'っ', U'ャ', U'ュ', U'ョ', U'ッ', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'・', U'：'};
    return std::find(std::begin(list), std::end(list), cp) != std::end(list);
}

bool NoLineEnd(char32_t cp) { return cp == U'「' || cp == U'『' || cp == U'（'; }

// Arabic presentation forms: the text was shaped into display order, so it wraps from the right.
bool IsVisualArabic(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = NextCodePoint(s, i);
        if ((cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) return true;
    }
    return false;
}

// Break opportunities: (byte offset where a piece starts, whether the break consumes a space).
std::vector<std::string> Pieces(const std::string& line) {
    std::vector<std::string> pieces;
    std::string current;
    char32_t previous = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        const char32_t cp = NextCodePoint(line, i);
        const std::string bytes = line.substr(start, i - start);
        if (cp == U' ') {
            current += bytes;
            pieces.push_back(current);
            current.clear();
        } else if (IsCjk(cp) && !current.empty() && !NoLineStart(cp) && !NoLineEnd(previous)) {
            pieces.push_back(current);
            current = bytes;
        } else {
            current += bytes;
        }
        previous = cp;
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string TrimLeft(std::string s) {
    size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return s.substr(n);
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

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, const Font& font, int fontSize, float maxWidth, bool wrap,
                                    TextMeasurer& measurer) {
    std::vector<std::string> out;
    for (const std::string& line : SplitExplicit(text)) {
        if (!wrap || measurer.TextWidth(font, fontSize, line) <= maxWidth) {
            out.push_back(line);
            continue;
        }
        std::vector<std::string> pieces = Pieces(line);
        const bool rtl = IsVisualArabic(line);
        if (rtl) {
            // Display-order text: the first line to read holds the rightmost words.
            std::vector<std::string> words;
            std::string w;
            for (char ch : line) {
                if (ch == ' ') {
                    if (!w.empty()) words.push_back(w);
                    w.clear();
                } else {
                    w += ch;
                }
            }
            if (!w.empty()) words.push_back(w);
            std::string current;
            for (auto it = words.rbegin(); it != words.rend(); ++it) {
                const std::string candidate = current.empty() ? *it : *it + " " + current;
                if (!current.empty() && measurer.TextWidth(font, fontSize, candidate) > maxWidth) {
                    out.push_back(current);
                    current = *it;
                } else {
                    current = candidate;
                }
            }
            if (!current.empty()) out.push_back(current);
            continue;
        }
        std::string current;
        for (const std::string& piece : pieces) {
            const std::string candidate = current + piece;
            if (!current.empty() && measurer.TextWidth(font, fontSize, TrimRight(candidate)) > maxWidth) {
                out.push_back(TrimRight(current));
                current = TrimLeft(piece);
            } else {
                current = candidate;
            }
        }
        out.push_back(TrimRight(current));
    }
    return out;
}

TextLayout LayOutText(const TextLayoutRequest& request, TextMeasurer& measurer) {
    TextLayout layout;
    if (!request.font || request.text.empty()) return layout;
    int size = std::max(1, request.fontSize);
    std::vector<std::string> lines;
    float lineHeight = 0.0f;
    while (true) {
        lines = BreakLines(request.text, *request.font, size, request.box.x, request.wrap, measurer);
        lineHeight = measurer.LineHeight(*request.font, size) * request.lineSpacing;
        if (!request.bestFit || size <= MIN_BEST_FIT) break;
        float widest = 0.0f;
        for (const auto& l : lines) widest = std::max(widest, measurer.TextWidth(*request.font, size, l));
        const float height = lineHeight * static_cast<float>(lines.size());
        if (widest <= request.box.x + 0.5f && height <= request.box.y + 0.5f) break;
        size = std::max(MIN_BEST_FIT, static_cast<int>(std::floor(size * 0.92f)));
    }
    layout.fontSize = size;
    const float total = lineHeight * static_cast<float>(lines.size());
    const int column = request.alignment % 3;  // 0 left, 1 centre, 2 right
    const int row = request.alignment / 3;     // 0 upper, 1 middle, 2 lower
    float y = 0.0f;
    if (row == 1) y = (request.box.y - total) * 0.5f;
    if (row == 2) y = request.box.y - total;
    for (const auto& l : lines) {
        TextLine line;
        line.text = l;
        line.width = measurer.TextWidth(*request.font, size, l);
        float x = 0.0f;
        if (column == 1) x = (request.box.x - line.width) * 0.5f;
        if (column == 2) x = request.box.x - line.width;
        line.offset = {x, y};
        layout.lines.push_back(std::move(line));
        y += lineHeight;
    }
    return layout;
}

}  // namespace engine
