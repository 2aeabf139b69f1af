/*
 * Turns one ceilometer answer into a cloud height for processing and the texts for the windows.
 * The check byte is tested first, then the height fields that the status calls for, and only after
 * both is anything filled in to show. A failed check returns the two refusal texts, while a height
 * that cannot be read returns without texts or a height.
 */
#include "observer/acquisition/lvvh.h"

#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 128;
constexpr int Checked = 32; ///< positions under the check byte

std::optional<double> fieldAt(const QByteArray& line, int position) {
    return findAnswerNumber(QString::fromLatin1(line.mid(position - 1, 5)));
}

} // namespace

CloudReading ReadKadrLVVH(const QByteArray& answer, const QString& kitName) {
    CloudReading reading;
    // The fixed length lets the code below index positions without testing the size. An empty
    // answer becomes all blanks: 32 of them XOR to 0, but the check position holds a blank, 32, so
    // it is refused.
    const QByteArray line = answer.left(BufferSize).leftJustified(BufferSize, ' ');

    quint8 check = 0;
    for (int at = 0; at < Checked; ++at)
        check ^= quint8(line[at]);
    if (check != quint8(line[Checked])) {
        reading.journalText = "Ошибка контрольной суммы принятого кадра в измерителе " + kitName;
        reading.statusText = " Ошибка контрольной суммы принятого кадра в измерителе " + kitName;
        return reading;
    }

    // Only the heights that the status makes count have to be numbers.
    const char status = line[9];
    // A status other than 0, 2 or 3, '4' included, reads one height, as the default case below
    // expects.
    const int layersUsed = status == '0' ? 0 : status == '2' ? 2 : status == '3' ? 3 : 1;
    std::array<double, 3> heights{};
    for (int layer = 0; layer < layersUsed; ++layer) {
        const std::optional<double> height = fieldAt(line, 11 + 5 * layer);
        if (!height) return reading;
        heights[layer] = *height;
    }

    auto height = static_cast<float>(heights[0]);
    if (!std::isfinite(height)) return reading; // beyond any height: a garbled line
    // Only the lowest height is capped. With status '0' no field was read and heights[0] is still
    // 0, so the next line must replace it, or a clear sky would be handed on as height 0.
    if (height > 7500) height = NGOAbove7500;
    if (status == '0') height = NGOAbove7500;

    CloudShown shown;
    shown.line = QString::fromLatin1(line).trimmed();
    shown.lvvhState = line.mid(25, 7);
    shown.faulty = line[8] == 'A' || line[8] == 'a';
    const QString first = masked(height, "####0");
    const auto layerText = [&heights](int layer) { return masked(roundHalfEven(heights[layer]), "####0"); };
    switch (status) {
    case '0':
        shown.present = "Нет";
        shown.layers = {QString{}, "Нет", "Нет"};
        break;
    case '4':
        shown.present = "VV";
        shown.layers = {first, QString{}, QString{}};
        break;
    case '2':
        shown.present = "Есть";
        shown.layers = {first, layerText(1), "Нет"};
        break;
    case '3':
        shown.present = "Есть";
        shown.layers = {first, layerText(1), layerText(2)};
        break;
    default:
        shown.present = "Есть";
        shown.layers = {first, "Нет", "Нет"};
        break;
    }
    reading.shown = shown;
    reading.height = height;
    return reading;
}

} // namespace nuvra::observer
