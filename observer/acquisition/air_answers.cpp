/*
 * Decodes the raw answers of the barometer and the ИТВ without keeping state: what must last
 * between answers sits in the PrecipitationCounter and ItvFace that the caller passes in. A
 * temperature or humidity answer goes through the frame checks to a raw number, by the kit's
 * calibration to a measured one, and past the range check to the value handed on. A step that
 * fails ends this path and leaves in the line what was reached so far. Precipitation goes another
 * way: a 16-bit count is read, and its difference from the last one becomes millimetres.
 */
#include "observer/acquisition/air_answers.h"

#include "common/number_text.h"
#include "observer/acquisition/itv_frames.h"
#include "observer/acquisition/platinum.h"

#include <cmath>

namespace nuvra::observer {

namespace {

constexpr float LeastPressure = 650, GreatestPressure = 1100;
constexpr float LeastTemperature = -45, GreatestTemperature = 50;
// All these limits are inclusive. Humidity may read up to 105 and still be accepted; decodeValue
// then cuts it to 100.
constexpr float LeastHumidity = 5, GreatestHumidity = 105;

/// 1-based positions, as the layouts count them; a field beyond the answer is empty.
QByteArrayView field(const QByteArray& answer, int position, int length) {
    // `position` must be at least 1. A field that starts inside the answer but runs past its end
    // comes back shortened, so callers that need all the digits check the size.
    const qsizetype from = position - 1;
    if (from >= answer.size()) return {};
    return QByteArrayView{answer}.sliced(from, std::min<qsizetype>(length, answer.size() - from));
}

bool isCode(QByteArrayView text, const char* code) {
    return QString::fromLatin1(text).compare(QLatin1String{code}, Qt::CaseInsensitive) == 0;
}

/// The new protocol's sum of the pairs from position 2 up to the one that ends before the last character.
bool pairsBeforeLastAddUp(const QByteArray& answer) {
    unsigned sum = 0;
    // In an answer of 10 characters the pairs start at indexes 1, 3, 5 and 7; the character at
    // index 9 stays out of the sum.
    for (qsizetype at = 1; at + 2 < answer.size(); at += 2) {
        const auto pair = hexNumber(QByteArrayView{answer}.sliced(at, 2));
        if (!pair) return false;
        sum += unsigned(*pair);
    }
    return sum % 256 == 0;
}

bool newFrameChecks(const QByteArray& answer) {
    return pairsBeforeLastAddUp(answer) && ProvSumHex(answer);
}

} // namespace

BarLine ReadKadrBAR1(const QByteArray& answer) {
    BarLine line;
    // An empty answer has no state character and so counts as untrusted too.
    if (field(answer, 2, 1) != "0") {
        line.untrusted = true;
        return line;
    }
    const QByteArrayView digits = field(answer, 3, 6);
    // Six digits are required because a shortened field could still read as a smaller number.
    // "0186A0" is 100000 hundredths, so 1000 hPa.
    const auto hundredths = digits.size() == 6 ? hexNumber(digits) : std::nullopt;
    if (!hundredths) return line;
    line.pressure = float(*hundredths / 100.0);
    line.outOfRange = *line.pressure < LeastPressure || *line.pressure > GreatestPressure;
    line.taken = !line.outOfRange;
    return line;
}

namespace {

/// The number that an answer carries in either protocol; none for a frame that carries none, and then the verdict is
/// set where the instrument has said that its value is unusable.
std::optional<float> frameNumber(const QByteArray& answer, ItvProtocol protocol, ItvLine& line) {
    if (protocol == ItvProtocol::Old) {
        if (!ProvKadrITV(answer) || !isCode(field(answer, 6, 4), "6611") || field(answer, 10, 2) == "??")
            return std::nullopt;
        return ITVToSingle(field(answer, 10, 8));
    }
    if (!newFrameChecks(answer)) return std::nullopt;
    const auto first = hexNumber(field(answer, 6, 2));
    if (!first) return std::nullopt;
    // A field that is no number gives none without touching the verdict, so the answer stays
    // FrameRefused.
    const auto raw = HexToSingle(field(answer, 6, 8));
    // 0xFF in the first byte, or a number that is none, is the instrument's own error.
    if (*first == 0xFF || (raw && !std::isfinite(*raw))) {
        line.verdict = ItvLine::Verdict::Unusable;
        return std::nullopt;
    }
    return raw;
}

ItvLine decodeValue(int channel, const QByteArray& answer, ItvProtocol protocol, const AirKit& kit) {
    ItvLine line;
    const std::optional<float> raw = frameNumber(answer, protocol, line);
    if (!raw) return line;
    line.raw = raw;

    float value;
    // R0 decides the conversion: 0 means the raw number goes through K_T1 alone, anything else
    // that it is a resistance for CalcTempPt.
    if (kit.K_T_R0 == 0) {
        value = kit.K_T1.apply(*raw);
    } else {
        const PlatinumReading reading = CalcTempPt(*raw, kit.K_T1.A, kit.K_T1.B, kit.K_T1.C, kit.K_T_R0);
        if (reading.status == PlatinumReading::Status::WrongCoefficients) {
            line.verdict = ItvLine::Verdict::WrongCoefficients;
            return line;
        }
        if (!reading.ok()) {
            line.verdict = ItvLine::Verdict::Unusable;
            return line;
        }
        value = reading.celsius;
    }
    // Set before the range check, so that the window can show a value that is then refused.
    line.measured = value;
    const bool inRange = channel == itv_channel::Temperature ? value >= LeastTemperature && value <= GreatestTemperature
                                                             : value >= LeastHumidity && value <= GreatestHumidity;
    if (!inRange) {
        line.verdict = ItvLine::Verdict::Unusable;
        return line;
    }
    line.verdict = ItvLine::Verdict::Value;
    // A humidity of 103.2 is handed on as 100, while `measured` keeps 103.2 for the window.
    line.value = channel == itv_channel::Humidity ? std::min(value, 100.0f) : value;
    return line;
}

ItvLine decode(int channel, const QByteArray& answer, ItvProtocol protocol, const AirKit& kit,
               PrecipitationCounter& counter, DateTime now) {
    if (channel != itv_channel::Precipitation) return decodeValue(channel, answer, protocol, kit);
    ItvLine line;
    // A refused answer leaves the counter untouched, so the next usable one brings the amount for
    // the whole gap.
    if (const auto count = readRainCount(answer, protocol)) {
        line.verdict = ItvLine::Verdict::Value;
        // For this channel K_T1.B holds the millimetres per count; A, C and R0 play no part.
        line.value = rainAmount(counter, *count, kit.K_T1.B, now);
    }
    return line;
}

} // namespace

ItvLine ReadKadrITV(int channel, const QByteArray& answer, const AirKit& kit, PrecipitationCounter& counter,
                    DateTime now) {
    return decode(channel, answer, ItvProtocol::Old, kit, counter, now);
}

ItvLine ReadKadrITVNew(int channel, const QByteArray& answer, const AirKit& kit, PrecipitationCounter& counter,
                       DateTime now) {
    return decode(channel, answer, ItvProtocol::New, kit, counter, now);
}

std::optional<RainCount> readRainCount(const QByteArray& answer, ItvProtocol protocol) {
    if (protocol == ItvProtocol::Old ? !ProvKadrITV(answer) : !newFrameChecks(answer)) return std::nullopt;
    if (!isCode(field(answer, 6, 4), "6630")) return std::nullopt;
    QByteArray digits = field(answer, 10, 6).toByteArray();
    // The calls of first(4) and sliced(4) below need all six characters.
    if (digits.size() != 6) return std::nullopt;
    // The old protocol's nibble characters ":" to "?" stand for the digits "A" to "F".
    if (protocol == ItvProtocol::Old)
        for (char& c : digits)
            if (c > '9') c = char(c + 7);
    const auto count = hexNumber(QByteArrayView{digits}.first(4));
    const auto state = hexNumber(QByteArrayView{digits}.sliced(4));
    if (!count || !state) return std::nullopt;
    // The count is taken as signed 16 bits: "FFFE" becomes -2.
    return RainCount{qint16(quint16(*count)), *state};
}

float rainAmount(PrecipitationCounter& counter, RainCount answer, float mmPerCount, DateTime now) {
    // A counter that wrapped round still gives the right difference in 16 bits.
    const auto difference = qint16(quint16(answer.count - qint16(counter.last)));
    const bool usable = counter.hasLast && answer.state == 0 && difference >= 0;
    float amount;
    if (usable)
        amount = float(difference) * mmPerCount;
    else
        amount = counter.lost && now - counter.lossTime > Duration{30min} ? RainLost : 0;
    // The counter moves on after an unusable answer as well, so the next amount is measured from
    // this count. This must follow the difference and the test of `lost` above, which need the old
    // values.
    counter.last = answer.count;
    counter.hasLast = true;
    counter.lost = false;
    return amount;
}

void showItvLine(ItvFace& face, int channel, const ItvLine& line) {
    // An answer without a raw number leaves the earlier texts standing.
    if (line.raw) face.lbR = masked(*line.raw, "##0.0000");
    if (!line.measured) return;
    if (channel == itv_channel::Temperature) {
        face.lbT = masked(*line.measured, "#0.00");
    } else {
        face.lbH = masked(*line.measured, "#0.0");
        // Rounded by the same mask as the text, so that the number and `lbH` agree.
        face.VvForm5 = float(roundToMask(*line.measured, "#0.0"));
    }
}

} // namespace nuvra::observer
