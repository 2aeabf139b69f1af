/*
 * Turns a ДВО measurement into a cloud height, or into the code for no cloud, together with the
 * texts for the kit's face. The presence answer is read first and decides whether the height
 * answer is asked for at all. A refusal at any step returns the reading still empty, so nothing
 * half decoded gets out.
 */
#include "observer/acquisition/dvo.h"

#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"

#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 32;
constexpr float CloudBelow = -0.045F;

QByteArray filled(const QByteArray& part) {
    return part.left(BufferSize).leftJustified(BufferSize, ' ');
}

/// The number from the part's second character on.
std::optional<float> readingOf(const QByteArray& part) {
    const std::optional<double> number = findAnswerNumber(QString::fromLatin1(part.mid(1)));
    if (!number) return std::nullopt;
    return static_cast<float>(*number);
}

} // namespace

CloudReading ReadKadrDVO(const QByteArray& presencePart, const std::function<QByteArray()>& heightPart,
                         const Calibration& calibration) {
    CloudReading reading;
    const QByteArray presence = filled(presencePart);
    const std::optional<float> p = readingOf(presence);
    if (!p) return reading;

    CloudShown shown;
    // The comparison is strict: -0.05 asks for the height, while -0.045 itself counts as no cloud.
    if (*p < CloudBelow) {
        const QByteArray heightText = filled(heightPart());
        const std::optional<float> y = readingOf(heightText);
        if (!y) return reading;
        const double x = *y;
        const auto height =
            static_cast<float>(double{calibration.A} * x * x + double{calibration.B} * x + double{calibration.C});
        if (!std::isfinite(height)) return reading; // beyond any height: a garbled reading
        shown.line = QString::fromLatin1(heightText).trimmed();
        shown.present = "Есть";
        shown.layers[0] = masked(height, "###0.0");
        // Above 1000 the code replaces the height in the reading, but the layer's text keeps the
        // calculated value: 1200 is shown as such and handed on as NGOAbove1000.
        reading.height = height > 1000 ? static_cast<float>(NGOAbove1000) : height;
    } else {
        shown.line = QString::fromLatin1(presence).trimmed();
        shown.present = "Нет";
        reading.height = static_cast<float>(NGOAbove1000);
    }
    reading.shown = shown;
    return reading;
}

} // namespace nuvra::observer
