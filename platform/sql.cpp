#include "platform/sql.h"

namespace nuvra {
namespace {

/// The number written by the digits at [from, from + count), or -1 where one of them is not a digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    int number = 0;
    for (const QChar character : text.sliced(from, count)) {
        if (character < u'0' || character > u'9') return -1;
        number = number * 10 + (character.unicode() - u'0');
    }
    return number;
}

} // namespace

// Read by position: a parse by format costs tens of microseconds, and a chart reads thousands of rows.
std::optional<DateTime> sqlTimeOf(QStringView text) {
    if (text.size() != 19) return std::nullopt;
    for (const auto& [at, separator] : {std::pair{4, u'-'}, {7, u'-'}, {10, u' '}, {13, u':'}, {16, u':'}})
        if (text[at] != separator) return std::nullopt;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    // A negative year would be a valid date before Christ.
    if (year < 0 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) return std::nullopt;
    return DateTime{QDate{year, month, day}, QTime{hour, minute, second}};
}

} // namespace nuvra
