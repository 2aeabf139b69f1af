#pragma once

#include <QString>

namespace nuvra {

// The captions' units as the other programs read them: a Cyrillic "с" after the mean speed, a Latin "c" after the
// gust and the components.
inline const QString Cyrillic = QStringLiteral(u" \u043C/\u0441");
inline const QString Latin = QStringLiteral(u" \u043C/c");

} // namespace nuvra
