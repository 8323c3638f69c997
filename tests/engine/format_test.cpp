// Tests of the label number formats and of rounding halves to even.
#include "engine/format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct F0Case {
    double value;
    const char* text;
};

// Each table row becomes a test of its own, so one failing value does not hide the others.
class FormatF0Cases : public testing::TestWithParam<F0Case> {};

// Halves move away from zero on both sides: 2.5 gives "3" and -2.5 gives "-3". RoundHalfEven below
// sends the same two values to 2 and -2.
TEST_P(FormatF0Cases, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(engine::FormatF0(GetParam().value), GetParam().text) << GetParam().value;
}

// Negative values that round to zero lose their sign, so -0.4 gives "0". 0.49999999999999994 is
// the largest double below a half; adding 0.5 to it rounds up to 1.0, so an add-and-floor method
// would wrongly print "1".
INSTANTIATE_TEST_SUITE_P(Table, FormatF0Cases, testing::Values(
    F0Case{80.0, "80"}, F0Case{45.6, "46"}, F0Case{45.4, "45"}, F0Case{0.0, "0"},
    F0Case{0.5, "1"}, F0Case{1.5, "2"}, F0Case{2.5, "3"}, F0Case{-2.5, "-3"}, F0Case{-1.2, "-1"},
    F0Case{-0.0, "0"}, F0Case{-0.4, "0"}, F0Case{-0.49999999999999994, "0"},
    F0Case{0.49999999999999994, "0"}, F0Case{99.99999, "100"}, F0Case{1e15, "1000000000000000"},
    F0Case{0.456f * 100.0f, "46"}, F0Case{std::numeric_limits<double>::quiet_NaN(), "NaN"},
    F0Case{std::numeric_limits<double>::infinity(), "Infinity"},
    F0Case{-std::numeric_limits<double>::infinity(), "-Infinity"}));

struct GeneralCase {
    float value;
    const char* text;
};

class FormatGeneralCases : public testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralCases, GivesTheShortestPlainForm)
{
    EXPECT_EQ(engine::FormatGeneral(GetParam().value), GetParam().text);
}

// Unlike to_chars in fixed form, large values keep the shortest digits and are filled with zeros:
// 123456790000, not 123456790528. Exponents appear at the far ends, as for 1e20 and 1e-7, and
// minus zero prints as "0".
INSTANTIATE_TEST_SUITE_P(Table, FormatGeneralCases, testing::Values(
    GeneralCase{80.0f, "80"}, GeneralCase{45.6f, "45.6"}, GeneralCase{0.1f, "0.1"}, GeneralCase{-3.0f, "-3"},
    GeneralCase{0.0f, "0"}, GeneralCase{-0.0f, "0"}, GeneralCase{100.0f, "100"}, GeneralCase{0.8f * 100.0f, "80"},
    GeneralCase{1.0f / 3.0f, "0.33333334"}, GeneralCase{16777216.0f, "16777216"},
    GeneralCase{0.00001f, "0.00001"}, GeneralCase{123456790000.0f, "123456790000"},
    GeneralCase{1e20f, "1e+20"}, GeneralCase{1e-7f, "1e-07"},
    GeneralCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
    GeneralCase{-std::numeric_limits<float>::infinity(), "-Infinity"}));

TEST(FormatGeneral, ReadsBackAsTheSameFloat)
{
    // A spread of values of every magnitude a label could show, each one must survive a round trip.
    for (float value : {45.6f, 0.456f * 100.0f, 3.14159265f, 99.99f, 0.30000001f, 1234.5677f, 7e-5f, 5e14f}) {
        const std::string text = engine::FormatGeneral(value);
        float back = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc()) << text;
        EXPECT_EQ(back, value) << text;
        // Even 7e-5 and 5e14, which general to_chars writes with an exponent, must come out as
        // plain digits.
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
    }
}

struct RoundCase {
    double value;
    int rounded;
};

class RoundHalfEvenCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenCases, SendsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(engine::RoundHalfEven(GetParam().value), GetParam().rounded) << GetParam().value;
}

// 59.5 and 60.5 both give 60, the even neighbour. Converting an out-of-range double or a NaN to
// int is undefined in C++, so the last rows pin the results: the nearest int limit, and 0 for NaN.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEvenCases, testing::Values(
    RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-0.5, 0},
    RoundCase{-1.5, -2}, RoundCase{-2.5, -2}, RoundCase{0.49999999999999994, 0}, RoundCase{0.5000000000000001, 1},
    RoundCase{2.4, 2}, RoundCase{2.6, 3}, RoundCase{-2.6, -3}, RoundCase{59.5, 60}, RoundCase{60.5, 60},
    RoundCase{0.0, 0}, RoundCase{1e12, INT_MAX}, RoundCase{-1e12, INT_MIN},
    RoundCase{std::numeric_limits<double>::quiet_NaN(), 0}));

}  // namespace
