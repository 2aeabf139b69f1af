/*
 * Turns one raw ПРОМИНЬ answer into a CloudReading in a fixed order: find the brackets, check the
 * sum, read the error code, then the height, and last the heater state. Each stage trusts the
 * cutting done by the one before, so the order matters. A refusal returns early with no shown face
 * set, and its texts, where there are any, say why. No state is kept between answers. The heater
 * state travels as a bare number in the reading, and a separate function turns such a number into
 * two coloured rows.
 */
#include "observer/acquisition/promin.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 128;
constexpr int Heading = 18; ///< frame characters before the fields
constexpr QColor LampOn{0, 192, 0};

struct ErrorText {
    const char* code;
    const char* text;
};

constexpr auto Errors = std::to_array<ErrorText>({
    {"1000", ". Таймаут заполнения FIFO АЦП."},
    {"1001", ". Таймаут включения импульсной лампы."},
    {"1100", ". Переполнение динамического диапазона АРУ."},
    {"1005", ". Не обнаружен фронт сигнала."},
    {"1006", ". Таймаут измерения."},
});

/// The text before the first "_", and what follows that "_"; none without one.
std::optional<std::pair<QByteArray, QByteArray>> field(const QByteArray& text) {
    const qsizetype separator = text.indexOf('_');
    if (separator < 0) return std::nullopt;
    return std::pair{text.left(separator), text.mid(separator + 1)};
}

} // namespace

// State 2, for example, gives "off" in maroon and "sound" in the lamp colour, while 3 gives both
// rows in the lamp colour.
std::optional<ProminHeater> prominHeaterRows(int state) {
    if (state < 0 || state > 3) return std::nullopt;
    const bool on = state & 1;
    const bool sound = state & 2;
    return ProminHeater{
        HeaterRow{on ? "Подогрев включен" : "Подогрев выключен", on ? LampOn : color::Maroon},
        HeaterRow{sound ? "Схема подогрева исправна" : "Схема подогрева неисправна", sound ? LampOn : color::Maroon}};
}

CloudReading ReadKadrPromin(const QByteArray& answer, const QString& kitName) {
    CloudReading reading;
    // A bracket beyond the first 128 characters is not seen. The padding is trimmed off again when
    // the line is shown.
    const QByteArray buffer = answer.left(BufferSize).leftJustified(BufferSize, ' ');
    const qsizetype opening = buffer.indexOf('<');
    const qsizetype closing = buffer.indexOf('>');
    // Without both brackets the reading goes back untouched, with neither a journal nor a status
    // text, unlike the refusals below.
    if (opening < 0 || closing < 0) return reading;

    const auto fault = [&] {
        reading.journalText = "Ошибка принятого кадра ПРОМИНЬ!!! " + kitName;
        reading.statusText = " Ошибка принятого кадра ПРОМИНЬ!!!" + kitName;
        return reading;
    };

    // As long as the position of ">" less two: text before "<" lengthens it.
    if (closing < 1) return fault();
    // With "<" at 0 and ">" at 10 this takes the nine characters between them. A ">" at 0 had to
    // be refused first, because a length of -1 would make mid() take all the rest.
    const QByteArray frame = buffer.mid(opening + 1, closing - 1);
    const qsizetype length = frame.size();
    if (length < 3) return fault();
    unsigned sum = 0;
    for (qsizetype at = 0; at < length - 3; ++at)
        sum += quint8(frame[at]);
    // Only the low byte of the sum is compared: a sum of 419, hexadecimal 1A3, matches the digits
    // "A3".
    const double given = leadingNumber("&H" + QString::fromLatin1(frame.right(2)));
    if (double(sum & 0xFF) != given) {
        reading.journalText = "Ошибка контрольной суммы принятого кадра в измерителе " + kitName;
        reading.statusText = " Ошибка контрольной суммы принятого кадра в измерителе " + kitName;
        return reading;
    }

    const auto code = field(frame.mid(Heading));
    if (!code) return fault();
    // A code outside the table also ends the reading, but leaves the journal text empty.
    if (code->first != "0") {
        for (const ErrorText& error : Errors)
            if (code->first == error.code)
                reading.journalText = "Ошибка измерителя " + kitName + QString::fromUtf8(error.text);
        return reading;
    }
    // chopped(2) needs at least two characters; it takes off the sum's digits. From "0_350_x_3_A7"
    // the code is "0", the height "350", and the heater part "3_" loses its separator below.
    if (code->second.size() < 2) return fault();
    const auto heightField = field(code->second.chopped(2));
    if (!heightField) return fault();
    bool number = false;
    const double height = heightField->first.trimmed().toDouble(&number);
    // The field is a single: one beyond its range is no number either.
    if (!number || !std::isfinite(static_cast<float>(height))) return fault();
    // The heater's state is for the service window only: a frame without it still gives its height.
    if (const auto unused = field(heightField->second); unused && !unused->second.isEmpty()) {
        // Clamped so that the rounded value fits an int whatever number the field holds; a field
        // without a number counts as 0.
        const double heater = findAnswerNumber(QString::fromLatin1(unused->second.chopped(1))).value_or(0);
        reading.heater = roundHalfEven(std::clamp(heater, -1.0e6, 1.0e6));
    }

    // A height over 2000 is replaced by NGOAbove2000, and for that value the face says there is no
    // cloud and gets no layer.
    const float shownHeight = height > 2000 ? static_cast<float>(NGOAbove2000) : static_cast<float>(height);
    CloudShown shown;
    shown.line = QString::fromLatin1(buffer).trimmed();
    const bool cloud = shownHeight != NGOAbove2000;
    shown.present = cloud ? "Есть" : "Нет";
    if (cloud) shown.layers[0] = masked(shownHeight, "####0");
    reading.shown = shown;
    reading.height = shownHeight;
    return reading;
}

} // namespace nuvra::observer
