#pragma once

#include "platform/ini_file.h"

namespace nuvra {

/// A program's settings file, with the conventions that every reader of one shares.
class SettingsFile {
public:
    explicit SettingsFile(const QString& path) : m_ini{IniFile::load(path)} {}

    /// A 16-bit integer. A value of -1 counts as missing, and so does one that is no such number.
    std::optional<int> integer(const QString& section, const QString& key) const;
    /// The same where -1 is a value as written: a count of wind kits refuses it.
    std::optional<int> integerAsWritten(const QString& section, const QString& key) const;

    /// At most 125 characters. An empty value counts as missing.
    std::optional<QString> text(const QString& section, const QString& key) const;

private:
    IniFile m_ini;
};

} // namespace nuvra
