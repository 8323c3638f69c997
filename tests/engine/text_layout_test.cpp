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

TEST(TextLayout, BestFitShrinksDownToTheFloorAndAligns) {
    Font font("_Fonts/eng", "x.ttf");
    FixedMeasurer m;
    TextLayoutRequest r;
    r.text = "abcdefghij";  // 200 px at size 40
    r.font = &font;
    r.fontSize = 40;
    r.box = {150, 100};
    r.wrap = false;
    r.alignment = 8;  // lower right
    TextLayout l = LayOutText(r, m);
    EXPECT_TRUE(l.fits);
    EXPECT_LE(l.fontSize, 30);
    EXPECT_GE(l.fontSize, FitFloor(40));
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NEAR(l.lines[0].offset.x + l.lines[0].width, 150.0f, 0.01f);
    EXPECT_NEAR(l.lines[0].offset.y + l.height, 100.0f, 0.01f);
    r.bestFit = false;
    r.alignment = 4;
    l = LayOutText(r, m);
    EXPECT_EQ(l.fontSize, 40);
    EXPECT_FALSE(l.fits);
    EXPECT_FLOAT_EQ(l.lines[0].offset.x, -25.0f);  // centred, overflowing both sides
}

TEST(TextLayout, AtTheFloorAOneLineTextWrapsInsteadOfShrinking) {
    Font font("_Fonts/eng", "x.ttf");
    FixedMeasurer m;
    TextLayoutRequest r;
    r.text = "abcd efgh ijkl";  // 280 px at size 40
    r.font = &font;
    r.fontSize = 40;
    r.minFontSize = 30;
    r.box = {200, 200};
    r.wrap = false;
    const TextLayout l = LayOutText(r, m);
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(l.fontSize, 40) << "two lines fit at the asked size once it wraps";
    EXPECT_EQ(l.lines.size(), 2u);
    // Nothing fits: the text stays at the floor and says so.
    r.text = "abcdefghijklmnopqrstuvwxyz";
    const TextLayout too = LayOutText(r, m);
    EXPECT_EQ(too.fontSize, 30);
    EXPECT_FALSE(too.fits);
    EXPECT_EQ(FitFloor(10), 10) << "a small size is its own floor";
    EXPECT_EQ(FitFloor(100), 70);
}

TEST(TextLayout, ShortTextsAreBalancedWithoutOrphans) {
    Font font("_Fonts/ru", "x.ttf");
    FixedMeasurer m;
    // First fit leaves the last word alone: "Are you sure you want to quit the" / "game?".
    const std::string question = "Are you sure you want to quit the game?";
    const auto lines = BreakLines(question, font, 20, 340, true, m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(std::abs(static_cast<int>(lines[0].size()) - static_cast<int>(lines[1].size())), 8)
        << lines[0] << " / " << lines[1];
    const auto first = BreakLines(question, font, 20, 340, true, m, false);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], "game?");
}

TEST(TextLayout, JapaneseFollowsItsLineRulesAndBreaksBetweenPhrases) {
    Font font("_Fonts/jp1", "x.ttf");
    FixedMeasurer m;
    struct Case {
        std::string text;
        float width;  // 10 px per character
    };
    const Case cases[] = {
        {"ゲームを終了してもよろしいですか？", 160},
        {"展覧会のための絵画を見つけました！", 160},
        {"このゲームは「マルヴェッサ」ブランドから発売されました。", 200},
        {"ちょっとまって、シャッターを押す。", 120},
    };
    for (const Case& c : cases) {
        const auto lines = BreakLines(c.text, font, 20, c.width, true, m);
        ASSERT_GE(lines.size(), 2u) << c.text;
        std::string joined;
        for (size_t k = 0; k < lines.size(); ++k) {
            joined += lines[k];
            EXPECT_LE(m.TextWidth(font, 20, lines[k]), c.width) << lines[k];
            if (k == 0) continue;
            // No line starts with small kana, a long-vowel mark, closing marks or stops.
            for (const char* banned : {"ゃ", "ゅ", "ょ", "っ", "ッ", "ャ", "ー", "」", "。", "、", "！", "？"}) {
                EXPECT_NE(lines[k].rfind(banned, 0), 0u) << c.text << " line " << k << ": " << lines[k];
            }
            EXPECT_GE(lines[k].size(), 3u * 3u) << "no syllable alone: " << lines[k];
        }
        EXPECT_EQ(joined, c.text);
    }
    // Between phrases: after the particle, not inside the verb.
    const auto quit = BreakLines("ゲームを終了してもよろしいですか？", font, 20, 160, true, m);
    EXPECT_EQ(quit[0], "ゲームを終了しても") << quit[1];
}

TEST(TextLayout, JapaneseNeverBreaksBetweenANumberAndItsUnit) {
    Font font("_Fonts/jp1", "x.ttf");
    FixedMeasurer m;
    // At 10 px a character, every width below would put the number at a line's end and its
    // counter at the next line's start if the break were allowed there.
    struct Case {
        std::string text;
        float width;
        std::string together;
    };
    const Case cases[] = {
        {"ペアを見つけると5秒増えます。", 90, "5秒"},
        {"カードは全部で48枚あります。", 80, "48枚"},
        {"進行は１００％です。", 60, "１００％"},
    };
    for (const Case& c : cases) {
        const auto lines = BreakLines(c.text, font, 20, c.width, true, m);
        ASSERT_GE(lines.size(), 2u) << c.text;
        bool found = false;
        for (const std::string& line : lines) found = found || line.find(c.together) != std::string::npos;
        EXPECT_TRUE(found) << c.text << ": \"" << c.together << "\" split across lines";
    }
}

}  // namespace
