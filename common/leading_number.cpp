/*
 * Reads a number from the start of a text with one pattern, whose first group holds hexadecimal
 * digits and whose second a decimal number.
 */
#include "common/leading_number.h"

#include <QRegularExpression>

namespace nuvra {
namespace {

std::optional<double> hexadecimalValue(const QString& digits) {
    bool fits = false;
    const quint32 bits = digits.toUInt(&fits, 16);
    if (!fits) return std::nullopt;
    // The count of digits typed decides the sign: "FFFF" is -1, but "0FFFF" is 65535.
    return digits.size() <= 4 ? static_cast<qint16>(bits) : static_cast<qint32>(bits);
}

} // namespace

std::optional<double> findLeadingNumber(const QString& text) {
    static const QRegularExpression number{
        R"(\A[ \t\n]*(?:&[Hh]([0-9A-Fa-f]+)|([-+]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[Ee][-+]?[0-9]+)?)))"};
    const QRegularExpressionMatch match = number.match(text);
    if (match.hasCaptured(1)) return hexadecimalValue(match.captured(1));

    bool fits = false;
    const double value = match.captured(2).toDouble(&fits);
    return fits ? std::optional{value} : std::nullopt;
}

std::optional<double> findAnswerNumber(QString field) {
    // Removing the blanks joins what they separate, so "12 5" is read as 125.
    return findLeadingNumber(field.remove(' ').remove('\t').remove('\n'));
}

} // namespace nuvra
