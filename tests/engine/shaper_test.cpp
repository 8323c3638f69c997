// Tests of the Arabic text options (digits, vowel marks, line breaks, text with nothing to do) and
// of the bidi runs a line is drawn in.
#include "engine/shaper.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using engine::ArabicShapeOptions;
using engine::BidiRun;
using engine::ShapeArabic;
using engine::VisualRuns;

std::string Utf8(std::initializer_list<char32_t> codes)
{
    std::string out;
    for (const char32_t c : codes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

ArabicShapeOptions Options(bool keepMarks, bool combineMarks, bool indicDigits)
{
    ArabicShapeOptions options;
    options.keepVowelMarks = keepMarks;
    options.combineVowelMarks = combineMarks;
    options.arabicIndicDigits = indicDigits;
    return options;
}

TEST(Shaper, LettersStayInReadingOrderForTheShaperToJoin)
{
    // No presentation forms and no reversal: the font's shaping joins the letters when drawn.
    for (const char* word : {"بيت", "سلام", "دورفان هالفيك", "الله"}) {
        EXPECT_EQ(ShapeArabic(word, Options(true, true, false)), word);
    }
}

TEST(Shaper, DigitsMapOnlyWhenAsked)
{
    EXPECT_EQ(ShapeArabic("عدد 100", Options(true, true, true)), "عدد " + Utf8({0x0661, 0x0660, 0x0660}));
    EXPECT_EQ(ShapeArabic("عدد 100", Options(true, true, false)), "عدد 100");
    // A label holding only a number (a percentage) gets Arabic-Indic digits too.
    EXPECT_EQ(ShapeArabic("80", Options(true, true, true)), Utf8({0x0668, 0x0660}));
    EXPECT_EQ(ShapeArabic("80", Options(true, true, false)), "80");
    EXPECT_EQ(ShapeArabic("2024 - 19", Options(true, true, true)),
              Utf8({0x0662, 0x0660, 0x0662, 0x0664, ' ', '-', ' ', 0x0661, 0x0669}));
}

TEST(Shaper, VowelMarksAreKeptOrDropped)
{
    const std::string word = "كَتَبَ";  // kaf fatha teh fatha beh fatha
    EXPECT_EQ(ShapeArabic(word, Options(true, true, true)), word);
    EXPECT_EQ(ShapeArabic(word, Options(true, false, true)), word);
    EXPECT_EQ(ShapeArabic(word, Options(false, true, true)), "كتب");
    // Superscript alef (U+0670) and shadda (U+0651) are dropped as well.
    EXPECT_EQ(ShapeArabic(Utf8({0x0628, 0x0651, 0x0670, 0x064A, 0x062A}), Options(false, true, true)),
              Utf8({0x0628, 0x064A, 0x062A}));
}

TEST(Shaper, LineBreaksAndLineEndingsSurvive)
{
    EXPECT_EQ(ShapeArabic("بيت 1\nدار\n\nلا", Options(true, true, true)), "بيت " + Utf8({0x0661}) + "\nدار\n\nلا");
    EXPECT_EQ(ShapeArabic("و\r\nو\n"), "و\r\nو\n");
}

TEST(Shaper, TextWithoutArabicLettersIsLeftAsItIs)
{
    for (const char* text : {"", "Settings", "Müzik Seviyesi", "設定", "a\nb", "(Sound)", "Назад"}) {
        EXPECT_EQ(ShapeArabic(text, Options(true, true, false)), text);
        EXPECT_EQ(ShapeArabic(text, Options(false, false, true)), text);
    }
    // Not even invalid bytes are touched.
    const std::string broken = "ab\xFF\xC3";
    EXPECT_EQ(ShapeArabic(broken), broken);
}

struct RunCase {
    const char* what;
    std::string line;
    std::vector<BidiRun> runs;  // display order, left to right
};

std::string Show(const std::vector<BidiRun>& runs)
{
    std::string out;
    for (const BidiRun& run : runs) out += std::string(run.rightToLeft ? "<" : ">") + "[" + run.text + "] ";
    return out;
}

TEST(BidiRuns, LinesComeInDisplayOrderRunByRun)
{
    const std::string indic100 = Utf8({0x0661, 0x0660, 0x0660});
    const RunCase cases[] = {
        {"Latin only", "Marvessa Memory 100%", {{"Marvessa Memory 100%", false}}},
        {"Arabic only, one run in reading order", "دورفان هالفيك", {{"دورفان هالفيك", true}}},
        // The number keeps its own left-to-right order and sits left of the word it follows.
        {"ASCII number after a word", "عدد 100", {{"100", false}, {"عدد ", true}}},
        {"Arabic-Indic number after a word", "عدد " + indic100, {{indic100, false}, {"عدد ", true}}},
        // A right-to-left paragraph: the Latin word read second stands left of the Arabic one.
        {"Arabic then Latin", "بيت Lato", {{"Lato", false}, {"بيت ", true}}},
        {"Latin then Arabic", "Lato بيت", {{" بيت", true}, {"Lato", false}}},
        {"Latin in the middle", "لعبة Marvessa Memory جميلة",
         {{" جميلة", true}, {"Marvessa Memory", false}, {"لعبة ", true}}},
        {"empty", "", {}},
    };
    for (const RunCase& c : cases) {
        std::vector<BidiRun> got = VisualRuns(c.line);
        // Neighbouring runs of one direction may come split or joined: compare them joined.
        std::vector<BidiRun> joined;
        for (BidiRun& run : got) {
            if (!joined.empty() && joined.back().rightToLeft == run.rightToLeft) {
                joined.back().text += run.text;  // only same-level neighbours are ever split
            } else {
                joined.push_back(run);
            }
        }
        std::vector<BidiRun> expected;
        for (const BidiRun& run : c.runs) {
            if (!expected.empty() && expected.back().rightToLeft == run.rightToLeft) {
                expected.back().text += run.text;
            } else {
                expected.push_back(run);
            }
        }
        EXPECT_EQ(joined, expected) << c.what << ": got " << Show(got);
    }
}

TEST(BidiRuns, EveryByteOfTheLineIsInExactlyOneRun)
{
    for (const std::string line : {"لعبة Marvessa Memory (١٠٠٪) جميلة!", "«مارفيسا ميموري» 2024", "ab\xFF بيت"}) {
        size_t bytes = 0;
        for (const BidiRun& run : VisualRuns(line)) {
            EXPECT_FALSE(run.text.empty()) << line;
            bytes += run.text.size();
        }
        EXPECT_EQ(bytes, line.size()) << line;
    }
}

}  // namespace
