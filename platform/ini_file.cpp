/*
 * Parses INI text once into a hash keyed by lower-case section and key, from which later lookups
 * are answered. A section that appears twice is merged into one, and keys above the first section
 * header are filed under an empty section name.
 */
#include "platform/ini_file.h"

#include "platform/files.h"

#include <QRegularExpression>
#include <QStringList>

namespace nuvra {
namespace {

QString unquoted(const QString& value) {
    // A single quote character alone is not a pair and stays.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && QString{"\"'"}.contains(value.front());
    return quoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

IniFile::IniFile(const QString& content) {
    QString section;
    // A CRLF line end becomes two breaks, and the blank line between them is ignored.
    for (const QString& rawLine : QString{content}.replace('\r', '\n').split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('[')) {
            const QString name = line.mid(1).section(']', 0, 0).trimmed();
            section = name.toLower();
            if (!m_sections.contains(name, Qt::CaseInsensitive)) m_sections += name;
        } else if (!line.startsWith(';') && line.contains('=')) {
            const std::pair name{section, line.section('=', 0, 0).trimmed().toLower()};
            // Only the first "=" separates, so a value may contain more of them.
            if (!m_values.contains(name)) m_values.insert(name, unquoted(line.section('=', 1).trimmed()));
        }
    }
}

IniFile IniFile::load(const QString& path) {
    return IniFile{readEditedFile(path).value_or(QString{})};
}

QString IniFile::text(const QString& section, const QString& key) const {
    return m_values.value({section.toLower(), key.toLower()});
}

std::optional<int> IniFile::integer(const QString& section, const QString& key) const {
    static const QRegularExpression leadingInteger{"^[-+]?[0-9]+"};
    bool isNumber = false;
    // "9600,n" gives 9600. No digits, or a number too large for int, gives nothing.
    const int number = leadingInteger.match(text(section, key)).captured().toInt(&isNumber);
    return isNumber ? std::optional{number} : std::nullopt;
}

} // namespace nuvra
