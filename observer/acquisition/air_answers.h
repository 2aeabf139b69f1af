#pragma once

#include "observer/base/sensors.h"
#include "observer/base/settings.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The answers of the БАР1 barometer and of the ИТВ (air temperature, humidity, precipitation), each decoded from its
// bytes to what the poll hands on.
namespace nuvra::observer {

/// What a БАР1 answer says: a state character ("0" when the instrument trusts its reading) at position 2 and the
/// pressure in hundredths of a hectopascal as six hexadecimal digits at positions 3 to 8.
struct BarLine {
    std::optional<float> pressure; ///< hPa, as read, also when it is out of range
    bool taken = false;            ///< 650 to 1100 hPa, and trusted
    bool untrusted = false;        ///< the state character is not "0"
    bool outOfRange = false;       ///< the number is beyond 650 to 1100 hPa
};

/// `answer` as the exchange gives it; a short one lacks its digits and is refused.
BarLine ReadKadrBAR1(const QByteArray& answer);

/// What an ИТВ answer says.
struct ItvLine {
    enum class Verdict {
        Value,             ///< `value` is handed on
        FrameRefused,      ///< a frame check, the reply code or a field failed
        Unusable,          ///< the instrument reports an error, or the value is out of range
        WrongCoefficients, ///< the kit's coefficients can convert no resistance
    };
    Verdict verdict = Verdict::FrameRefused;
    float value = 0;               ///< °C, % after the limits, or mm since the counter's last answer
    std::optional<float> raw;      ///< temperature, humidity: what the instrument measured, before calibration
    std::optional<float> measured; ///< temperature, humidity: after calibration, before the range checks
};

/// Decodes an answer of the old protocol for channel 0 (°C), 1 (%) or 2 (mm, moving `counter` on), with the
/// coefficients of the kit that gave it.
ItvLine ReadKadrITV(int channel, const QByteArray& answer, const AirKit& kit, PrecipitationCounter& counter,
                    DateTime now);
/// The same in the new protocol.
ItvLine ReadKadrITVNew(int channel, const QByteArray& answer, const AirKit& kit, PrecipitationCounter& counter,
                       DateTime now);

/// The precipitation counter's answer: a 16-bit count and a state, 0 when the count is usable.
struct RainCount {
    qint16 count = 0;
    int state = 0;
};

/// None when the answer is refused by its checks, its reply code or a field that is not hexadecimal.
std::optional<RainCount> readRainCount(const QByteArray& answer, ItvProtocol protocol);

/// The amount of precipitation since the counter's last answer, in millimetres at `mmPerCount`: 0 when the count is not
/// usable (its state, a count below the last one, the first count after start or a change of kit), -99999 instead
/// when the channel has been lost for more than 30 minutes. Moves the counter on.
float rainAmount(PrecipitationCounter& counter, RainCount answer, float mmPerCount, DateTime now);

/// The amount that stands for a counter lost for more than 30 minutes.
inline constexpr float RainLost = -99999;

/// What the temperature and humidity window shows of the ИТВ's last answers.
struct ItvFace {
    QString lbR;       ///< the raw value of the last temperature or humidity answer, "##0.0000"
    QString lbT;       ///< the temperature, "#0.00"
    QString lbH;       ///< the humidity, "#0.0"
    float VvForm5 = 0; ///< the humidity as `lbH` shows it
};

/// Puts a decoded temperature or humidity answer into the face.
void showItvLine(ItvFace& face, int channel, const ItvLine& line);

} // namespace nuvra::observer
