/*
 * Computes the check character in KS(), which both appending and checking use, so the two agree.
 */
#include "common/ks.h"

#include "platform/code_page.h"

namespace nuvra {

QChar KS(QStringView text) {
    quint32 sum = 0;
    for (const char byte : encode(text))
        sum += static_cast<quint8>(byte);
    return decode(QByteArray(1, static_cast<char>(sum & 255))).front();
}

void AddKS(QString& text) {
    text += KS(text);
}

bool ProvKSOtvet(QStringView text) {
    // The test for empty text comes first, because back() and chopped(1) need a character.
    return !text.isEmpty() && text.back() == KS(text.chopped(1));
}

} // namespace nuvra
