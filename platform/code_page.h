#pragma once

#include <QByteArray>
#include <QString>

namespace nuvra {

enum class CodePage { Windows1251, Dos866 };

/// One byte for each character; a character that the code page lacks becomes "?".
QByteArray encode(QStringView text, CodePage page = CodePage::Windows1251);

/// Every byte has a character of its own, so any bytes come back unchanged through encode().
QString decode(QByteArrayView bytes, CodePage page = CodePage::Windows1251);

/// For files that people edit: UTF-8 when the bytes are valid UTF-8, else Windows-1251.
QString decodeEditedFile(QByteArrayView bytes);

} // namespace nuvra
