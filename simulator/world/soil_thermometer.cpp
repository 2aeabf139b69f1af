/*
 * Answers a request for its own address with the resistance that its thermometer would have in the
 * ground. hear() gathers the request, takes the temperature at the device's depth from the
 * weather, has resistance() turn it into ohms and encodes those by the protocol chosen. In both
 * encodings the check byte brings the sum of the bytes to a multiple of 256.
 */
#include "simulator/world/soil_thermometer.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace nuvra::simulator {

namespace {

constexpr char CR = '\r';

QByteArray nibbles(int byte) {
    // Digits above 9 go on through the characters after '9', so 0xC8 becomes "<8".
    return QByteArray{1, char('0' + (byte >> 4 & 0xF))} + char('0' + (byte & 0xF));
}

QByteArray hexPair(int byte) {
    return QByteArray::number(byte & 0xFF, 16).rightJustified(2, '0').toUpper();
}

} // namespace

SoilThermometer::SoilThermometer(Clock& clock, const Weather& weather, const QString& name, int address, double depth,
                                 Coefficients coefficients, Protocol protocol)
    : AnsweringDevice{clock, weather, name}, m_address{address}, m_depth{depth}, m_coefficients{coefficients},
      m_protocol{protocol} {}

double SoilThermometer::resistance(double t, const Coefficients& k) {
    // This term counts only below zero; at 0 degrees the result is R0 itself.
    const double below = t < 0 ? k.C * (t - 100) * t * t * t : 0;
    return k.R0 * (1 + k.A * t + k.B * t * t + below);
}

QByteArray SoilThermometer::oldAnswer(double ohms) {
    // fraction × 2^exponent, the fraction below 1 in three bytes, the sign and the exponent + 64 in the first.
    int exponent = 0;
    // 100 ohms gives the fraction 0.78125 and the exponent 7, so the first byte of the value is 64
    // + 7 = 0x47.
    const double fraction = std::frexp(std::fabs(ohms), &exponent);
    // The fraction of 100 ohms becomes 0xC80000. The cap catches one so close to 1 that it rounds
    // up to 2^24 and would need a fourth byte.
    const auto scaled = std::min<std::uint32_t>(std::uint32_t(std::lround(fraction * 16777216.0)), 0xFFFFFF);
    const std::array bytes{0x00,
                           0x01,
                           0x66,
                           0x11,
                           (ohms < 0 ? 0x80 : 0) | ((64 + exponent) & 0x7F),
                           int(scaled >> 16 & 0xFF),
                           int(scaled >> 8 & 0xFF),
                           int(scaled & 0xFF)};
    QByteArray answer = "\\0001";
    int sum = 0;
    for (int at = 0; at < 8; ++at) {
        sum += bytes[at];
        // The first two bytes already stand in the opening text, so they are summed but not
        // written again.
        if (at >= 2) answer += nibbles(bytes[at]);
    }
    // For 100 ohms the sum is 391, which leaves 135, so the check byte is 121, sent as "79". The
    // outer remainder turns 256 into 0.
    return answer + nibbles((256 - sum % 256) % 256);
}

QByteArray SoilThermometer::newAnswer(int address, double ohms) {
    // Narrowed to a float first, since the answer carries the bits of a single: 100 ohms gives
    // 42C80000.
    const auto bits = std::bit_cast<std::uint32_t>(float(ohms));
    const std::array bytes{address & 0xFF,  0, int(bits >> 24), int(bits >> 16 & 0xFF), int(bits >> 8 & 0xFF),
                           int(bits & 0xFF)};
    QByteArray answer = ":";
    int sum = 0;
    for (const int byte : bytes) {
        sum += byte;
        answer += hexPair(byte);
    }
    return answer + hexPair((256 - sum % 256) % 256);
}

void SoilThermometer::hear(const QByteArray& bytes) {
    for (const char byte : bytes) {
        if (byte == '#') {
            m_heard = "#";
        } else if (byte == CR) {
            bool isNumber = false;
            const int address = m_heard.mid(1).toInt(&isNumber);
            // Exactly two characters must follow the '#', so "#07" reaches address 7 and "#7" does
            // not.
            if (m_heard.size() == 3 && isNumber && address == m_address && !silenced()) {
                const double ohms = resistance(m_weather.soil(m_depth, m_clock.uptime()), m_coefficients);
                answer((m_protocol == Protocol::Old ? oldAnswer(ohms) : newAnswer(m_address, ohms)) + CR);
            }
            m_heard.clear();
        } else if (!m_heard.isEmpty()) {
            m_heard += byte;
            if (m_heard.size() > 3) m_heard.clear();
        }
    }
}

} // namespace nuvra::simulator
