#pragma once

#include <QString>

#include <optional>

namespace nuvra {

/// The number at the start of a text, after any blanks: a sign, digits with one "." and an exponent, or "&H" and
/// hexadecimal digits (up to four of them are a signed 16-bit value, up to eight a signed 32-bit one). Reading stops at
/// the first character that cannot continue it. Nothing when there is no number, or one too large to hold.
std::optional<double> findLeadingNumber(const QString& text);

/// The value of a caption, a setting or a typed text: "6.5 м/с" is 6.5, and a text without a number is 0.
inline double leadingNumber(const QString& text) {
    return findLeadingNumber(text).value_or(0);
}

/// The number in a field of an instrument's answer, where blanks may also stand inside it: "- 1 2" is -12.
std::optional<double> findAnswerNumber(QString field);

} // namespace nuvra
