// Floating-point text conversions: the browser build brings its own (its C++ library lacks
// them), so both builds are held to the same table, taken from the desktop library's output.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace {

// The format is wrapped in an optional because to_chars has a separate overload without a format
// argument, and no chars_format value selects it. An empty optional lets a table row ask for that
// overload.
constexpr std::optional<std::chars_format> S = std::chars_format::scientific;
constexpr std::optional<std::chars_format> X = std::chars_format::fixed;
constexpr std::optional<std::chars_format> G = std::chars_format::general;
constexpr std::optional<std::chars_format> P = std::nullopt;  // no format: the shortest of fixed and scientific

// One row of a writing table. It is a template because the shortest digits depend on the type: a
// third is 0.33333334 as a float but 0.3333333333333333 as a double, so float values must not be
// widened on the way to to_chars.
template <class T>
struct WriteCase {
    T value;
    std::optional<std::chars_format> format;
    const char* text;
};

// Picks the to_chars overload from the optional and returns exactly the characters written.
template <class T>
std::string Write(T value, std::optional<std::chars_format> format)
{
    // Room for any finite double even in fixed form: the largest has 309 digits, and the smallest
    // subnormal takes 326 characters, "0." and 324 decimals.
    char buffer[400];
    const std::to_chars_result r = format ? std::to_chars(buffer, buffer + sizeof buffer, value, *format)
                                          : std::to_chars(buffer, buffer + sizeof buffer, value);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns a string.
    EXPECT_EQ(r.ec, std::errc());
    // to_chars writes no terminating zero, so the length has to come from the returned pointer.
    return std::string(buffer, r.ptr);
}

// Hexadecimal literals fix the exact bits of each input. General form turns scientific below an
// exponent of -4, so 1e-04 gives "0.0001" but 7e-05 stays "7e-05". Plain form takes the shorter
// text: 1.2345679e+11 has 13 characters against 12 for 123456790528, so fixed wins. Large fixed
// numbers show the float's exact integer value, not the shortest digits padded with zeros.
const WriteCase<float> FLOAT_WRITES[] = {
    {0x0p+0, S, "0e+00"},
    {0x0p+0, X, "0"},
    {0x0p+0, G, "0"},
    {0x0p+0, P, "0"},
    {-0x0p+0, S, "-0e+00"},
    {-0x0p+0, X, "-0"},
    {-0x0p+0, G, "-0"},
    {-0x0p+0, P, "-0"},
    {0x1p+0, S, "1e+00"},
    {0x1p+0, X, "1"},
    {0x1p+0, G, "1"},
    {0x1p+0, P, "1"},
    {0x1.6cccccp+5, S, "4.56e+01"},
    {0x1.6cccccp+5, X, "45.6"},
    {0x1.6cccccp+5, G, "45.6"},
    {0x1.6cccccp+5, P, "45.6"},
    {0x1.555556p-2, S, "3.3333334e-01"},
    {0x1.555556p-2, X, "0.33333334"},
    {0x1.555556p-2, G, "0.33333334"},
    {0x1.555556p-2, P, "0.33333334"},
    {0x1p+24, S, "1.6777216e+07"},
    {0x1p+24, X, "16777216"},
    {0x1p+24, G, "1.6777216e+07"},
    {0x1p+24, P, "16777216"},
    {0x1.4f8b58p-17, S, "1e-05"},
    {0x1.4f8b58p-17, X, "0.00001"},
    {0x1.4f8b58p-17, G, "1e-05"},
    {0x1.4f8b58p-17, P, "1e-05"},
    {0x1.5af1d8p+66, S, "1e+20"},
    {0x1.5af1d8p+66, X, "100000002004087734272"},
    {0x1.5af1d8p+66, G, "1e+20"},
    {0x1.5af1d8p+66, P, "1e+20"},
    {0x1.ad7f2ap-24, S, "1e-07"},
    {0x1.ad7f2ap-24, X, "0.0000001"},
    {0x1.ad7f2ap-24, G, "1e-07"},
    {0x1.ad7f2ap-24, P, "1e-07"},
    {0x1.cbe992p+36, S, "1.2345679e+11"},
    {0x1.cbe992p+36, X, "123456790528"},
    {0x1.cbe992p+36, G, "1.2345679e+11"},
    {0x1.cbe992p+36, P, "123456790528"},
    {0x1.fffffep+127, S, "3.4028235e+38"},
    {0x1.fffffep+127, X, "340282346638528859811704183484516925440"},
    {0x1.fffffep+127, G, "3.4028235e+38"},
    {0x1.fffffep+127, P, "3.4028235e+38"},
    {0x1p-126, S, "1.1754944e-38"},
    {0x1p-126, X, "0.000000000000000000000000000000000000011754944"},
    {0x1p-126, G, "1.1754944e-38"},
    {0x1p-126, P, "1.1754944e-38"},
    {0x1p-149, S, "1e-45"},
    {0x1p-149, X, "0.000000000000000000000000000000000000000000001"},
    {0x1p-149, G, "1e-45"},
    {0x1p-149, P, "1e-45"},
    {0x1.99999ap-4, S, "1e-01"},
    {0x1.99999ap-4, X, "0.1"},
    {0x1.99999ap-4, G, "0.1"},
    {0x1.99999ap-4, P, "0.1"},
    {0x1.9p+6, S, "1e+02"},
    {0x1.9p+6, X, "100"},
    {0x1.9p+6, G, "100"},
    {0x1.9p+6, P, "100"},
    {0x1.34a456p+10, S, "1.2345677e+03"},
    {0x1.34a456p+10, X, "1234.5677"},
    {0x1.34a456p+10, G, "1234.5677"},
    {0x1.34a456p+10, P, "1234.5677"},
    {-0x1.4p+1, S, "-2.5e+00"},
    {-0x1.4p+1, X, "-2.5"},
    {-0x1.4p+1, G, "-2.5"},
    {-0x1.4p+1, P, "-2.5"},
    {0x1.2599eep-14, S, "7e-05"},
    {0x1.2599eep-14, X, "0.00007"},
    {0x1.2599eep-14, G, "7e-05"},
    {0x1.2599eep-14, P, "7e-05"},
    {0x1.c6bf52p+48, S, "5e+14"},
    {0x1.c6bf52p+48, X, "499999993495552"},
    {0x1.c6bf52p+48, G, "5e+14"},
    {0x1.c6bf52p+48, P, "5e+14"},
    {0x1.a36e2ep-14, S, "1e-04"},
    {0x1.a36e2ep-14, X, "0.0001"},
    {0x1.a36e2ep-14, G, "0.0001"},
    {0x1.a36e2ep-14, P, "1e-04"},
    {0x1.e24p+16, S, "1.23456e+05"},
    {0x1.e24p+16, X, "123456"},
    {0x1.e24p+16, G, "123456"},
    {0x1.e24p+16, P, "123456"},
    {0x1.c6bf52p+49, S, "1e+15"},
    {0x1.c6bf52p+49, X, "999999986991104"},
    {0x1.c6bf52p+49, G, "1e+15"},
    {0x1.c6bf52p+49, P, "1e+15"},
    {0x1.1c3794p+53, S, "1e+16"},
    {0x1.1c3794p+53, X, "10000000272564224"},
    {0x1.1c3794p+53, G, "1e+16"},
    {0x1.1c3794p+53, P, "1e+16"},
};

// The same four forms for doubles, with up to 17 significant digits to find instead of 9. 1e300
// and the smallest subnormal have no fixed row; those texts would be 301 and 326 characters long.
const WriteCase<double> DOUBLE_WRITES[] = {
    {0x1.999999999999ap-4, S, "1e-01"},
    {0x1.999999999999ap-4, X, "0.1"},
    {0x1.999999999999ap-4, G, "0.1"},
    {0x1.999999999999ap-4, P, "0.1"},
    {0x1.7e43c8800759cp+996, S, "1e+300"},
    {0x1.7e43c8800759cp+996, G, "1e+300"},
    {0x1.7e43c8800759cp+996, P, "1e+300"},
    {0x0.0000000000001p-1022, S, "5e-324"},
    {0x0.0000000000001p-1022, G, "5e-324"},
    {0x0.0000000000001p-1022, P, "5e-324"},
    {0x1.edd2f1a9fbe77p+6, S, "1.23456e+02"},
    {0x1.edd2f1a9fbe77p+6, X, "123.456"},
    {0x1.edd2f1a9fbe77p+6, G, "123.456"},
    {0x1.edd2f1a9fbe77p+6, P, "123.456"},
    {0x1.5555555555555p-2, S, "3.333333333333333e-01"},
    {0x1.5555555555555p-2, X, "0.3333333333333333"},
    {0x1.5555555555555p-2, G, "0.3333333333333333"},
    {0x1.5555555555555p-2, P, "0.3333333333333333"},
    {0x1.0f0cf064dd592p+73, S, "1e+22"},
    {0x1.0f0cf064dd592p+73, X, "10000000000000000000000"},
    {0x1.0f0cf064dd592p+73, G, "1e+22"},
    {0x1.0f0cf064dd592p+73, P, "1e+22"},
    {0x1.a36e2eb1c432dp-16, S, "2.5e-05"},
    {0x1.a36e2eb1c432dp-16, X, "0.000025"},
    {0x1.a36e2eb1c432dp-16, G, "2.5e-05"},
    {0x1.a36e2eb1c432dp-16, P, "2.5e-05"},
};

struct ReadCase {
    const char* text;
    int consumed;  // characters taken (the number's length even when out of range; 0 when there is none)
    int error;     // 0, EINVAL (no number) or ERANGE (out of range: the value is left alone)
    // Compared only when error is 0; the failing rows hold a plain 0 here. For a NaN only the sign
    // counts.
    float value;
};

// Reading stops at the longest valid prefix: "1e" takes one character because an exponent needs
// digits, and "0x1p3" reads just the "0". A leading plus or space is no number at all. 1e-40 is
// subnormal yet still in range, while 3.4028236e38 lies just far enough above the largest float to
// round out of range.
const ReadCase FLOAT_READS[] = {
    {"1.5", 3, 0, 0x1.8p+0},
    {"-0.25", 5, 0, -0x1p-2},
    {"1e3", 3, 0, 0x1.f4p+9},
    {"1e", 1, 0, 0x1p+0},
    {"+1", 0, EINVAL, 0},
    {" 1", 0, EINVAL, 0},
    {".5", 2, 0, 0x1p-1},
    {"5.", 2, 0, 0x1.4p+2},
    {"inf", 3, 0, INFINITY},
    {"-INF", 4, 0, -INFINITY},
    {"infinity", 8, 0, INFINITY},
    {"nan", 3, 0, NAN},
    {"-nan", 4, 0, -NAN},
    {"nan(123)", 8, 0, NAN},
    {"1e40", 4, ERANGE, 0},
    {"1e-50", 5, ERANGE, 0},
    {"1e-40", 5, 0, 0x1.16c2p-133},
    {"0x1p3", 1, 0, 0x0p+0},
    {"12abc", 2, 0, 0x1.8p+3},
    {"-", 0, EINVAL, 0},
    {"", 0, EINVAL, 0},
    {"e5", 0, EINVAL, 0},
    {"1.5e+2x", 6, 0, 0x1.2cp+7},
    {"3.4028236e38", 12, ERANGE, 0},
};

}  // namespace

TEST(FloatText, WritesWhatTheDesktopLibraryWrites)
{
    for (const auto& c : FLOAT_WRITES) {
        EXPECT_EQ(Write(c.value, c.format), c.text) << c.text;
    }
    for (const auto& c : DOUBLE_WRITES) {
        EXPECT_EQ(Write(c.value, c.format), c.text) << c.text;
    }
}

TEST(FloatText, WritingIntoTooSmallABufferFails)
{
    // The scientific text "1.2345677e+03" needs 13 characters, so four cannot hold it.
    char buffer[4];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, 1234.5677f, std::chars_format::scientific);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    // On failure the pointer is the end of the buffer, just as after an exact fit, so callers must
    // look at ec before using the text.
    EXPECT_EQ(r.ptr, buffer + sizeof buffer);
}

TEST(FloatText, ReadsWhatTheDesktopLibraryReads)
{
    for (const auto& c : FLOAT_READS) {
        // A start value that no row expects, so a success that stores nothing and a failure that
        // stores something both show up.
        float value = -3.5f;
        const std::from_chars_result r = std::from_chars(c.text, c.text + std::strlen(c.text), value);
        // The enumerators of std::errc have the values of the errno macros, which lets the table
        // hold 0, EINVAL and ERANGE as plain ints.
        EXPECT_EQ(static_cast<int>(r.ec), c.error) << '"' << c.text << '"';
        EXPECT_EQ(r.ptr - c.text, c.consumed) << '"' << c.text << '"';
        if (c.error != 0) {
            EXPECT_EQ(value, -3.5f) << '"' << c.text << "\" is left as it was";
        } else if (std::isnan(c.value)) {
            // A NaN is unequal even to itself, so it is checked by class and then by sign, which
            // tells "nan" from "-nan".
            EXPECT_TRUE(std::isnan(value)) << c.text;
            EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
        } else {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(FloatText, EveryShortestTextReadsBackExactly)
{
    // Round trips over a spread of magnitudes, the property the shortest form promises.
    for (float v = 1e-30f; v < 1e30f; v *= 3.7f) {
        // The neighbour one step nearer zero differs from v in the last place only, so the
        // shortest text must carry enough digits to tell the two apart.
        for (const float value : {v, -v, std::nextafter(v, 0.0f)}) {
            const std::string text = Write(value, S);
            float back = 0.0f;
            const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), back);
            // ASSERT ends the test at the first failure, instead of repeating it for the hundreds
            // of values in the sweep.
            ASSERT_EQ(r.ec, std::errc()) << text;
            // Exact equality is intended: a result one unit off in the last place is a failure.
            ASSERT_EQ(back, value) << text;
        }
    }
}
