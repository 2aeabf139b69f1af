#pragma once

#include "platform/paths.h"

namespace nuvra::observer {

/// Kova2_N.ini, with the conventions that every reader of it shares.
class SettingsFile {
public:
    explicit SettingsFile(const Paths& paths) : m_ini{IniFile::load(paths.file("Kova2_N.ini"))} {}

    /// A 16-bit integer. A value of -1 counts as missing, and so does one that is no such number.
    std::optional<int> integer(const QString& section, const QString& key) const;
    /// The same where -1 is a value as written: a count of wind kits refuses it.
    std::optional<int> integerAsWritten(const QString& section, const QString& key) const;

    /// At most 125 characters. An empty value counts as missing.
    std::optional<QString> text(const QString& section, const QString& key) const;

private:
    IniFile m_ini;
};

} // namespace nuvra::observer
