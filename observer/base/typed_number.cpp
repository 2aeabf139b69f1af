/*
 * Screens typed text for a comma anywhere in it; the text itself is left as it is, for the caller
 * to reject.
 */
#include "observer/base/typed_number.h"

namespace nuvra::observer {

bool ProvDecimalComma(const QString& typed, Notices& notices) {
    if (!typed.contains(',')) return false;
    notices.ShowMSG("В системе разделителем целой и дробной частей числа принят символ точка (.)" + NewLineCR +
                    "Исправьте, пожалуйста вводимое Вами числовое значение");
    return true;
}

} // namespace nuvra::observer
