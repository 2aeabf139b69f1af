/*
 * Decodes a wind measurement that arrives as three separate answers and fills the face that the
 * windows show. Speed and direction are calibrated first, then the reed switch decides whether the
 * direction is turned by half a circle. The texts are set before rounding and the calm rule, the
 * reading after them. The kit's slot is only read here, so storing the new switch state is left to
 * the caller.
 */
#include "observer/acquisition/m63.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "common/number_text.h"

#include <cmath>
#include <limits>

namespace nuvra::observer {
namespace {

constexpr int BufferSize = 32;

QByteArray padded(const QByteArray& answer) {
    // A short or empty answer becomes blanks, so the digit at index 4 can always be cut out.
    return answer.left(BufferSize).leftJustified(BufferSize, ' ');
}

/// The number from the second character on, as the instrument's single.
std::optional<float> reading(const QByteArray& answer) {
    const std::optional<double> number = findAnswerNumber(QString::fromLatin1(answer.mid(1)));
    // A number beyond a single's range is a garbled one.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*number);
}

double calibrated(const Calibration& k, double x) {
    return double(k.A) * x * x + double(k.B) * x + double(k.C);
}

} // namespace

quint8 reedSwitchBit(End end, Kit kit) {
    // Worked through: the main kit of end 1 gives 2 + 1 = 3, and 1 << 3 is 8; the other kit of end
    // 2 gives 0, hence 1.
    const int bit = (end == End::First ? 2 : 0) + (kit == Kit::Main ? 1 : 0);
    return quint8(1 << bit);
}

M63Line ReadKadrM63(const QByteArray& speedAnswer, const QByteArray& directionAnswer, const QByteArray& reedAnswer,
                    End end, Kit kit, const IzmeritSlot& slot, float MinValWind) {
    M63Line line;
    line.speedPart = padded(speedAnswer);
    const std::optional<float> x = reading(line.speedPart);
    const std::optional<float> y = reading(padded(directionAnswer));
    if (!x || !y) return line;
    const auto speed = float(calibrated(slot.K_T1, *x));
    auto direction = float(calibrated(slot.K_T2, *y));
    if (!std::isfinite(speed) || !std::isfinite(direction)) return line;
    line.hasNumbers = true;

    const int digit = int(leadingNumber("&H" + QString::fromLatin1(padded(reedAnswer).mid(4, 1))));
    // Digit A is 1010 in binary: the main kits of both ends get their bits, 8 and 2, and the other
    // two get 0.
    line.reedSwitch = quint8(digit) & reedSwitchBit(end, kit);
    line.reedSwitchChanged = line.reedSwitch != slot.Flag180;
    line.halfCircle = (line.reedSwitch & slot.GerKon) != 0;
    // The sum may pass 360: a calibrated 200 is shown as 380.0, and only the reading below wraps
    // it to 20.
    if (line.halfCircle) direction += 180;

    line.rangeText = line.halfCircle ? "0 - 180" : "0 - 360";
    line.speedText = masked(speed, "#0.0#");
    line.directionText = masked(direction, "#0.0");
    if (line.reedSwitchChanged) return line;

    // Whole degrees, halves to the even neighbour, within the circle.
    float degrees = std::fmod(std::nearbyint(direction), 360.0F);
    // fmod keeps the sign, so -10 stays -10 and becomes 350 here.
    if (degrees < 0) degrees += 360;
    WindReading wind{speed, degrees};
    // Direction 0 is kept for calm, so north in a wind is 360; 359.6 rounds to 360, wraps to 0 and
    // comes back as 360.
    if (speed < MinValWind)
        wind = {0, 0};
    else if (wind.direction == 0)
        wind.direction = 360;
    line.reading = wind;
    return line;
}

void showLine(M63Face& face, const M63Line& line) {
    face.range = line.rangeText;
    face.speed = line.speedText;
    face.direction = line.directionText;
    face.verdict = "Измеритель исправен";
    face.verdictColor = color::Green;
    face.news = FaceNews::Reading;
}

// The range, speed and direction texts of the last measurement stay in the face.
void showLost(M63Face& face) {
    face.verdict = "Измеритель неисправен";
    face.verdictColor = color::Maroon;
    face.news = FaceNews::Lost;
}

} // namespace nuvra::observer
