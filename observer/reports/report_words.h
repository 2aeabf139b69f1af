#pragma once

#include <QString>

#include <optional>

// What the METAR and the MET REPORT compose alike: their word tests, their blank clean-up and their cloud heights.
namespace nuvra::observer {

/// Every word test of a report ignores upper and lower case.
inline bool holdsWord(const QString& text, const QString& word) {
    return text.contains(word, Qt::CaseInsensitive);
}
inline bool isWord(const QString& text, const QString& word) {
    return text.compare(word, Qt::CaseInsensitive) == 0;
}
inline bool startsWithWord(const QString& text, const QString& word) {
    return text.startsWith(word, Qt::CaseInsensitive);
}

/// Layer codes that say there is no cloud to give a height for.
bool isCloudless(const QString& code);

/// Each pair of blanks becomes one, in a single pass that does not look at what it made: three blanks leave two.
QString collapseBlanks(const QString& text);

/// The number that a caption shows; nothing when it shows none.
std::optional<double> captionNumber(const QString& caption);

} // namespace nuvra::observer
