#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra {

/// An INI file as Windows reads one. Names are matched without regard to case, the first of two equal keys counts,
/// blanks and one pair of quotes around a value are dropped, and ";" starts a comment only at the start of a line.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& content);

    /// A file that cannot be read has no keys.
    static IniFile load(const QString& path);

    /// Empty when the key is missing.
    QString text(const QString& section, const QString& key) const;

    /// The whole number that the value starts with. Nothing when the key is missing or its value starts with none.
    std::optional<int> integer(const QString& section, const QString& key) const;

    /// The sections' names as written, in the order of their first appearance.
    const QStringList& sections() const { return m_sections; }

private:
    QStringList m_sections;
    QHash<std::pair<QString, QString>, QString> m_values; // by section and key, in lower case
};

} // namespace nuvra
