#pragma once

#include <QString>

// The check character of the frames on the display line ("kontrolnaya summa"): the low byte of the sum of the
// Windows-1251 codes of the characters that it covers. It may be any byte, 0 and the frames' own marks included.
namespace nuvra {

QChar KS(QStringView text);

/// Appends the check character of all that the text holds.
void AddKS(QString& text);

/// Whether the last character is the check character of all those before it.
bool ProvKSOtvet(QStringView text);

} // namespace nuvra
