// Label layout: wrapping, explicit breaks, Japanese breaks, right-to-left wrapping, best fit.
#include <gtest/gtest.h>

#include "engine/text_layout.h"

using namespace engine;

namespace {

// Every character is 10 px wide at size 20 (half the size), lines are 24 px.
struct FixedMeasurer : TextMeasurer {
    float TextWidth(const Font&, int size, const std::string& s) override {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n * size * 0.5f;
    }
    float LineHeight(const Font&, int size) override { return size * 1.2f; }
};

TEST(TextLayout, BreaksAtSpacesAndKeepsExplicitBreaks) {
    Font font("_Fonts/eng", "x.ttf");
    FixedMeasurer m;
    EXPECT_EQ(BreakLines("one two three", font, 20, 75, true, m), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(BreakLines("a\nb", font, 20, 1000, true, m), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(BreakLines("one two three", font, 20, 75, false, m), (std::vector<std::string>{"one two three"}));
}

TEST(TextLayout, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
    Font font("_Fonts/jp1", "x.ttf");
    FixedMeasurer m;
    const auto lines = BreakLines("ああああ。", font, 20, 40, true, m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "あああ");
    EXPECT_EQ(lines[1], "あ。");  // the full stop never starts a line
}

TEST(TextLayout, DisplayOrderArabicWrapsFromTheRight) {
    Font font("_Fonts/arab1", "x.ttf");
    FixedMeasurer m;
    // Three shaped "words" in display order: the rightmost is read first.
    const std::string w1 = "\uFE8D\uFE8E", w2 = "\uFE91\uFE92", w3 = "\uFEDF\uFEE0";
    const auto lines = BreakLines(w1 + " " + w2 + " " + w3, font, 20, 50, true, m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], w2 + " " + w3);
    EXPECT_EQ(lines[1], w1);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFitsAndAlignsIt) {
    Font font("_Fonts/eng", "x.ttf");
    FixedMeasurer m;
    TextLayoutRequest r;
    r.text = "abcdefghij";  // 100 px at size 20
    r.font = &font;
    r.fontSize = 20;
    r.box = {50, 100};
    r.wrap = false;
    r.alignment = 8;  // lower right
    TextLayout l = LayOutText(r, m);
    EXPECT_LE(l.fontSize, 10);
    EXPECT_GE(l.fontSize, MIN_BEST_FIT);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NEAR(l.lines[0].offset.x + l.lines[0].width, 50.0f, 0.01f);
    r.bestFit = false;
    r.alignment = 4;
    l = LayOutText(r, m);
    EXPECT_EQ(l.fontSize, 20);
    EXPECT_FLOAT_EQ(l.lines[0].offset.x, -25.0f);  // centred, overflowing both sides
}

}  // namespace
