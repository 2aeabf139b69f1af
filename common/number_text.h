#pragma once

#include <QString>

#include <string_view>

// Numbers as text, always with "." as the decimal point.
//
// A value counts as the decimal number that it stands for, 7 digits of a float and 15 of a double: 2.675f is a half
// although its bits are a little less. A value that is not finite has an empty text.
namespace nuvra {

/// In `mask`, "0" is a digit that is always written and "#" one that is written only when significant. The point of a
/// mask is always written ("##0.##" makes "50."), and so is the whole of a long integer part. Halves go away from zero,
/// and what rounds to zero has no sign.
QString masked(double value, std::string_view mask);
QString masked(float value, std::string_view mask);
QString masked(int value, std::string_view mask);

/// The number that the masked text stands for.
template <typename Number>
double roundToMask(Number value, std::string_view mask) {
    return masked(value, mask).toDouble();
}

/// The shortest form: "10", "12.5".
QString plain(double value);
QString plain(float value);
QString plain(int value);

} // namespace nuvra
