// Number formats used by labels: whole numbers ("f0"), the shortest plain form of a float,
// and rounding with halves to the even neighbour.
#include "engine/format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::string NonFinite(double value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

// Halves round away from zero (2.5 -> "3", -2.5 -> "-3"); a result of zero never carries a
// sign, so a clock a hair below zero shows "0", not "-0".
std::string FormatF0(double value)
{
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    double rounded = std::round(value);
    if (rounded == 0.0) {
        rounded = 0.0;  // drops the sign of -0
    }
    char buffer[400] = {};  // %.0f of the largest double has 309 digits
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

// Plain digits for decimal exponents from -5 to 14 (every value a label shows), an exponent
// outside that ("1e+20", "1e-07"). Zero prints "0" whatever its sign.
std::string FormatGeneral(float value)
{
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    if (value == 0.0f) {
        return "0";
    }
    // The shortest round-trip digits come from the scientific form ("4.56e+01"); the plain form
    // is rebuilt from them, since fixed notation would spell out every digit of a large float.
    char buffer[64] = {};
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (result.ec != std::errc()) {
        return "0";  // cannot happen with 64 bytes; keeps the label readable all the same
    }
    const std::string scientific(buffer, result.ptr);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -5 || exponent > 14) {
        return scientific;
    }
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') {
            digits += scientific[i];
        }
    }
    std::string out = negative ? "-" : "";
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        out += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    return out;
}

int RoundHalfEven(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    // Not nearbyint: that follows the current rounding mode, which a library may have changed.
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every value in int range
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return static_cast<int>(rounded);
}

}  // namespace engine
