#pragma once

#include <QByteArray>

namespace nuvra {

/// The check character by hand: the low byte of the sum of the Windows-1251 codes.
inline int sumByte(const QByteArray& bytes) {
    int sum = 0;
    for (const char byte : bytes)
        sum += static_cast<quint8>(byte);
    return sum % 256;
}

/// A reply as the forecaster's workstation puts it on the line.
inline QByteArray replyBytes(const QByteArray& body) {
    return QByteArray(5, '\xFF') + body + char(sumByte(body)) + QByteArray(3, '\xFF');
}

} // namespace nuvra
