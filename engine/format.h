// Number formats used by labels.
#pragma once

#include <string>

namespace engine {

// Rounded to a whole number, no decimals ("f0"): 80.0 -> "80", 45.6 -> "46".
std::string FormatF0(double value);
// The shortest plain form of a float that reads back as the same float: 80 -> "80", 45.6f -> "45.6".
std::string FormatGeneral(float value);
// Rounds to the nearest integer with halves going to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int RoundHalfEven(double value);

}  // namespace engine
