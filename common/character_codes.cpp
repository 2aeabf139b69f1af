/*
 * Copies the text between the codes unchanged and puts the character that decode() gives for the
 * byte in place of each code.
 */
#include "common/character_codes.h"

#include "platform/code_page.h"

#include <algorithm>

namespace nuvra {

std::optional<QString> withCharacterCodes(const QString& value) {
    QString result;
    qsizetype from = 0;
    for (qsizetype open = value.indexOf('<'); open >= 0; open = value.indexOf('<', from)) {
        const qsizetype close = value.indexOf('>', open + 1);
        if (close < 0) return std::nullopt;
        const QString digits = value.mid(open + 1, close - open - 1);
        bool isNumber = false;
        const int code = digits.toInt(&isNumber);
        // toInt() alone would also take a sign or blanks around the number, as in "<+13>".
        const bool allDigits =
            !digits.isEmpty() && digits.size() <= 3 &&
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!isNumber || !allDigits || code > 255) return std::nullopt;
        result += value.mid(from, open - from);
        result += decode(QByteArray(1, static_cast<char>(code)));
        // Continues after the bracket: in "a<13>b" the next piece starts at b.
        from = close + 1;
    }
    return result + value.mid(from);
}

} // namespace nuvra
