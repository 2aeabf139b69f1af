/*
 * Filters what the ini file gives, so that a value outside the conventions reaches callers as an
 * empty optional, just like a missing one.
 */
#include "common/settings_file.h"

#include <utility>

namespace nuvra {

std::optional<int> SettingsFile::integer(const QString& section, const QString& key) const {
    const auto value = integerAsWritten(section, key);
    // An empty optional also differs from -1 and is returned as it is.
    return value != -1 ? value : std::nullopt;
}

std::optional<int> SettingsFile::integerAsWritten(const QString& section, const QString& key) const {
    const auto value = m_ini.integer(section, key);
    // 40000, for example, counts as missing.
    return value && std::in_range<qint16>(*value) ? value : std::nullopt;
}

std::optional<QString> SettingsFile::text(const QString& section, const QString& key) const {
    constexpr int LongestText = 125;
    const QString value = m_ini.text(section, key).left(LongestText);
    return value.isEmpty() ? std::nullopt : std::optional{value};
}

} // namespace nuvra
