#include "observer/acquisition/fi1.h"

#include "common/leading_number.h"
#include "common/number_text.h"

#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 32;
/// 200 × ln 0.05: the optical range of a 200 m path at the contrast threshold of 0.05.
constexpr double RangeFactor = -599.1464547;
constexpr float Clear = 9999;
constexpr float Opaque = 0.0000001F;

/// The number from the second character on; the first is the instrument's own.
std::optional<float> numberOf(const QByteArray& answer) {
    const QByteArray buffer = answer.left(BufferSize);
    if (buffer.size() < 2) return std::nullopt;
    const auto number = findLeadingNumber(QString::fromLatin1(buffer.mid(1)));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return static_cast<float>(*number);
}

} // namespace

FI1Reading ReadKadrFI1(const QByteArray& transparencyAnswer, const QByteArray& baseAnswer,
                       const Calibration& transparency, const Calibration& base) {
    FI1Reading reading;
    const auto x = numberOf(transparencyAnswer);
    const auto y = numberOf(baseAnswer);
    if (!x || !y) return reading;

    const float tau = transparency.apply(*x);
    if (!std::isfinite(tau)) return reading;
    reading.transparency = tau;
    reading.shortBase = base.apply(*y) > 3;
    reading.transparencyText = masked(tau * 100, "##0.##");
    reading.baseText = reading.shortBase ? "ОБ" : "ОД";

    if (tau >= 1) {
        reading.visibility = Clear;
    } else if (tau <= 0) {
        reading.visibility = Opaque;
    } else {
        reading.visibility = static_cast<float>(RangeFactor / std::log(static_cast<double>(tau)));
        if (reading.shortBase) reading.visibility /= 5;
        // Seven significant digits, and never an exponent: a path almost clear gives a long plain number.
        const double logged = reading.visibility;
        reading.logVisibility =
            ' ' + (std::abs(logged) < 1e7 ? QByteArray::number(logged, 'g', 7) : QByteArray::number(logged, 'f', 0));
        reading.logAnswer = transparencyAnswer.left(9);
    }
    reading.taken = true;
    reading.visibilityText = masked(reading.visibility, "###0.##");
    return reading;
}

} // namespace nuvra::observer
