// Tests of the Arabic shaper: contextual forms in display order, lam-alef ligatures, digits,
// vowel marks, line breaks and text that has nothing to shape.
#include "engine/shaper.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using engine::ArabicShapeOptions;
using engine::ShapeArabic;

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

struct FormCase {
    const char* what;
    std::string logical;
    std::string display;
};

class ShaperForms : public testing::TestWithParam<FormCase> {};

TEST_P(ShaperForms, GivesPresentationFormsInDisplayOrder)
{
    EXPECT_EQ(ShapeArabic(GetParam().logical), GetParam().display) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Words, ShaperForms, testing::Values(
    // beh initial, yeh medial, teh final; the last letter comes first from the left
    FormCase{"initial medial final", "بيت", Utf8({0xFE96, 0xFEF4, 0xFE91})},
    // dal, alef and reh never join forwards: three isolated forms
    FormCase{"isolated", "دار", Utf8({0xFEAD, 0xFE8D, 0xFEA9})},
    FormCase{"single letter", "و", Utf8({0xFEED})},
    // ain initial, first dal final, second dal isolated (dal does not join to the next letter)
    FormCase{"join stops after dal", "عدد", Utf8({0xFEA9, 0xFEAA, 0xFECB})},
    FormCase{"lam-alef alone", "لا", Utf8({0xFEFB})},
    // seen initial, lam-alef final ligature, meem isolated
    FormCase{"lam-alef inside a word", "سلام", Utf8({0xFEE1, 0xFEFC, 0xFEB3})},
    // two words: the first word ends up on the right, the space stays between them
    FormCase{"two words", "بيت دار", Utf8({0xFEAD, 0xFE8D, 0xFEA9, ' ', 0xFE96, 0xFEF4, 0xFE91})}),
    [](const testing::TestParamInfo<FormCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) if (c == ' ' || c == '-') c = '_';
        return name;
    });

TEST(Shaper, LamAlefLeavesNoFiller)
{
    for (const char* word : {"لا", "سلام", "الله", "لأن", "إسلامي"}) {
        const std::string shaped = ShapeArabic(word);
        EXPECT_EQ(shaped.find(Utf8({0xFEFF})), std::string::npos) << word;
        EXPECT_FALSE(shaped.empty()) << word;
    }
}

TEST(Shaper, DigitsKeepTheirOrderAndMapOnlyWhenAsked)
{
    // "عدد 100": the number stays 1-0-0 from the left, the word follows it reversed.
    const std::string letters = Utf8({' ', 0xFEA9, 0xFEAA, 0xFECB});
    EXPECT_EQ(ShapeArabic("عدد 100", Options(true, true, true)), Utf8({0x0661, 0x0660, 0x0660}) + letters);
    EXPECT_EQ(ShapeArabic("عدد 100", Options(true, true, false)), "100" + letters);
    // A label holding only a number (a percentage) gets Arabic-Indic digits too.
    EXPECT_EQ(ShapeArabic("80", Options(true, true, true)), Utf8({0x0668, 0x0660}));
    EXPECT_EQ(ShapeArabic("80", Options(true, true, false)), "80");
    EXPECT_EQ(ShapeArabic("2024 - 19", Options(true, true, true)),
              Utf8({0x0662, 0x0660, 0x0662, 0x0664, ' ', '-', ' ', 0x0661, 0x0669}));
}

TEST(Shaper, VowelMarks)
{
    // kaf fatha teh fatha beh fatha: kaf initial, teh medial, beh final; marks do not break joining.
    const std::string word = "كَتَبَ";
    const char32_t fatha = 0x064E;
    EXPECT_EQ(ShapeArabic(word, Options(true, true, true)), Utf8({0xFE90, fatha, 0xFE98, fatha, 0xFEDB, fatha}))
        << "each mark right after its letter";
    EXPECT_EQ(ShapeArabic(word, Options(true, false, true)), Utf8({fatha, 0xFE90, fatha, 0xFE98, fatha, 0xFEDB}))
        << "plain reversal puts each mark before its letter";
    EXPECT_EQ(ShapeArabic(word, Options(false, true, true)), Utf8({0xFE90, 0xFE98, 0xFEDB}));
    EXPECT_EQ(ShapeArabic(word, Options(false, false, true)), Utf8({0xFE90, 0xFE98, 0xFEDB}));
    // Superscript alef (U+0670) and shadda (U+0651) are dropped as well.
    EXPECT_EQ(ShapeArabic(Utf8({0x0628, 0x0651, 0x0670, 0x064A, 0x062A}), Options(false, true, true)),
              Utf8({0xFE96, 0xFEF4, 0xFE91}));
}

TEST(Shaper, LinesAreShapedOneByOneInTheirOrder)
{
    const std::string shaped = ShapeArabic("بيت\nدار\n\nلا");
    EXPECT_EQ(shaped, Utf8({0xFE96, 0xFEF4, 0xFE91}) + "\n" + Utf8({0xFEAD, 0xFE8D, 0xFEA9}) + "\n\n" + Utf8({0xFEFB}));
    // A trailing break and CR LF endings survive.
    EXPECT_EQ(ShapeArabic("و\r\nو\n"), Utf8({0xFEED}) + "\r\n" + Utf8({0xFEED}) + "\n");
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

TEST(Shaper, MixedLineRunsRightToLeftWithLatinReadable)
{
    // Right-to-left base: the word that comes first in logical order ends up on the right, and
    // the Latin word keeps its letter order.
    EXPECT_EQ(ShapeArabic("بيت Lato"), "Lato " + Utf8({0xFE96, 0xFEF4, 0xFE91}));
    EXPECT_EQ(ShapeArabic("Lato بيت"), Utf8({0xFE96, 0xFEF4, 0xFE91}) + " Lato");
}

}  // namespace
