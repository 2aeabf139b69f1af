/*
 * Holds the small text helpers that are not inline in the header.
 */
#include "observer/reports/report_words.h"

#include "common/leading_number.h"

namespace nuvra::observer {

bool isCloudless(const QString& code) {
    // The whole code must match, so one with a trailing blank does not count as cloudless.
    return isWord(code, "NSC") || isWord(code, "SKC") || isWord(code, "NSD");
}

QString collapseBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result += text[i];
        // Five blanks are taken as two pairs and a single, leaving three.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    return result;
}

std::optional<double> captionNumber(const QString& caption) {
    return findLeadingNumber(caption);
}

} // namespace nuvra::observer
