/*
 * Formats numbers by way of decimal digits instead of binary arithmetic. A mask is parsed into
 * digit counts, the value is rounded to a whole number scaled by the mask's decimals, and the
 * point is then put back into that text. The float and double overloads differ only in the
 * precision they pass on.
 */
#include "common/number_text.h"

#include <algorithm>
#include <cmath>

namespace nuvra {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// Digit counts of a mask: "##0.0#" gives at least 1 whole digit, at least 1 decimal and at most 2.
struct Mask {
    explicit Mask(std::string_view mask) {
        const std::string_view whole = mask.substr(0, mask.find('.'));
        // The bound matters for a mask without a point, where substr() would otherwise start past
        // the end and throw.
        const std::string_view fraction = mask.substr(std::min(whole.size() + 1, mask.size()));
        hasPoint = whole.size() < mask.size();
        leastWholeDigits = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size()));
        leastDecimals = static_cast<int>(fraction.rfind('0') + 1); // no "0" gives npos, and so none
        mostDecimals = static_cast<int>(fraction.size());
    }

    bool hasPoint;
    int leastWholeDigits;
    int leastDecimals;
    int mostDecimals;
};

/// The digits of magnitude x 10^decimals, halves rounded up; empty for zero.
QString scaledDigits(double magnitude, int precision, int decimals) {
    const QString scientific = QString::number(magnitude, 'e', precision - 1);
    const QString digits = scientific.section('e', 0, 0).remove('.');
    // How many leading digits survive: 2.675f with 2 decimals has the digits 2675000 and exponent
    // 0, so 3 are kept, and the 5 after 267 makes it 268. With 0.005 none is kept, yet its first
    // digit still rounds up to 1.
    const int kept = scientific.section('e', 1).toInt() + 1 + decimals;
    if (magnitude == 0 || kept < 0) return {};
    // No digit is left to round by, so zeros fill the places beyond the precision.
    if (kept >= precision) return digits.leftJustified(kept, '0');

    const qint64 rounded = digits.left(kept).toLongLong() + (digits[kept] >= '5' ? 1 : 0);
    return rounded == 0 ? QString{} : QString::number(rounded);
}

QString applyMask(double value, int precision, const Mask& mask) {
    if (!std::isfinite(value)) return {};
    const QString digits = scaledDigits(std::abs(value), precision, mask.mostDecimals);

    // The zeros on the left also guarantee enough characters for the point: "1" under "0.00"
    // becomes "001", then "0.01".
    QString text = digits.rightJustified(mask.leastWholeDigits + mask.mostDecimals, '0');
    if (mask.hasPoint) text.insert(text.size() - mask.mostDecimals, '.');
    for (int decimals = mask.mostDecimals; decimals > mask.leastDecimals && text.endsWith('0'); --decimals)
        text.chop(1);
    return value < 0 && !digits.isEmpty() ? '-' + text : text;
}

QString shortest(double value, int precision) {
    if (!std::isfinite(value)) return {};
    return value == 0 ? "0" : QString::number(value, 'G', precision);
}

} // namespace

QString masked(double value, std::string_view mask) {
    return applyMask(value, DoubleDigits, Mask{mask});
}

QString masked(float value, std::string_view mask) {
    return applyMask(value, FloatDigits, Mask{mask});
}

QString masked(int value, std::string_view mask) {
    // Every int fits exactly into the 15 digits of a double.
    return masked(static_cast<double>(value), mask);
}

QString plain(double value) {
    return shortest(value, DoubleDigits);
}

QString plain(float value) {
    return shortest(value, FloatDigits);
}

QString plain(int value) {
    return QString::number(value);
}

} // namespace nuvra
