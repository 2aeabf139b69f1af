/*
 * Plays a barometer and a measuring channel that answer requests. Both hear() methods pass the
 * line's bytes through collect(), which hands over each complete command; a matching one reads the
 * weather at the clock's present uptime, has it encoded by a static method and gives the result to
 * answer() of the base class. m_heard keeps an unfinished command between calls, since the line
 * may deliver it in pieces. A silenced device still collects, but does not answer.
 */
#include "simulator/world/air_instruments.h"

#include <bit>
#include <cmath>

namespace nuvra::simulator {

namespace {

constexpr char CR = '\r';
constexpr qsizetype LongestCommand = 8;

/// Collects a command from `start` to CR; an overlong one is dropped.
template <typename Obey>
void collect(QByteArray& heard, const QByteArray& bytes, char start, Obey obey) {
    // A start character begins afresh even in the middle of a command, and bytes before one are
    // ignored. "P1" and CR hand over "1".
    for (const char byte : bytes) {
        if (byte == start) {
            heard = QByteArray{1, start};
        } else if (byte == CR) {
            if (!heard.isEmpty()) obey(heard.mid(1));
            heard.clear();
        } else if (!heard.isEmpty()) {
            heard += byte;
            // The limit counts the start character, so at most seven may follow it. After a drop,
            // everything up to the next start character is ignored.
            if (heard.size() > LongestCommand) heard.clear();
        }
    }
}

QByteArray hexOf(unsigned value, int digits) {
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

/// The new protocol's pairs after the start character, with the check pair that brings their sum to 0 modulo 256.
QByteArray withHexCheck(const QByteArray& pairs) {
    unsigned sum = 0;
    for (qsizetype at = 0; at + 1 < pairs.size(); at += 2)
        sum += pairs.mid(at, 2).toUInt(nullptr, 16);
    // The outer remainder turns 256 into 0 when the sum is already a multiple of 256. For
    // "00113F800000" the sum is 208, so the check pair is 48, written "30".
    return ':' + pairs + hexOf((256 - sum % 256) % 256, 2) + CR;
}

/// Nibble characters: "0" to "9", then ":" to "?" for 10 to 15.
QByteArray nibblesOf(unsigned value, int digits) {
    QByteArray text(digits, '0');
    // Filled from the right, four bits at a time: 0x3F in two digits gives "3?". Bits beyond the
    // given digits are lost.
    for (int at = digits - 1; at >= 0; --at, value >>= 4)
        text[at] = char('0' + (value & 0xF));
    return text;
}

/// The old protocol's answer: "\0001", then nibble pairs with the pair that brings their sum to 0 modulo 256.
QByteArray withNibbleCheck(const QByteArray& nibbles) {
    const QByteArray body = "\\0001" + nibbles;
    unsigned sum = 0;
    // The backslash at 0 stays out of the sum. The remainder by 16 turns a character back into its
    // nibble, because '0' is 0x30 and ':' is 0x3A.
    for (qsizetype at = 1; at + 1 < body.size(); at += 2)
        sum += unsigned(body[at] % 16) * 16 + unsigned(body[at + 1] % 16);
    return body + nibblesOf((256 - sum % 256) % 256, 2);
}

/// The old floating-point format: sign and exponent biased by 64 in the first byte, a fraction of 24 bits.
unsigned oldFormat(float value) {
    if (value == 0) return 0x40000000;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(double(value)), &exponent);
    const auto bits = unsigned(std::lround(std::ldexp(fraction, 24)));
    if (bits >> 24) return oldFormat(float(std::ldexp(1.0, exponent))); // rounded up to the next power of two
    // 20 is 0.625 times 2 to the power 5, so the first byte is 69 and the result 0x45A00000; -20
    // gives 0xC5A00000. The biased exponent has seven bits, so the exponent must stay within -64
    // to 63.
    return (value < 0 ? 0x80000000u : 0) | unsigned(exponent + 64) << 24 | bits;
}

} // namespace

Bar1::Bar1(Clock& clock, const Weather& weather, const QString& name, int address)
    : AnsweringDevice{clock, weather, name}, m_address{address} {}

QByteArray Bar1::measurement(double pressure) {
    // The upper bound keeps the hundredths within six hexadecimal digits: 167772 gives FFFFF0.
    // 1013.25 becomes 101325, sent as "#0018BCD" and CR.
    return "#0" + hexOf(unsigned(std::lround(std::clamp(pressure, 0.0, 167772.0) * 100)), 6) + CR;
}

void Bar1::hear(const QByteArray& bytes) {
    collect(m_heard, bytes, 'P', [this](const QByteArray& command) {
        if (silenced() || command != QByteArray::number(m_address)) return;
        answer(measurement(m_weather.pressure(m_clock.uptime())));
    });
}

Itv::Itv(Clock& clock, const Weather& weather, const QString& name, const Setup& setup)
    : AnsweringDevice{clock, weather, name}, m_setup{setup} {}

double Itv::resistance(double celsius, double r0) {
    constexpr double A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12;
    const double t = celsius;
    // The cubic term counts only below 0 °C. With an r0 of 100, 100 °C gives 138.51 Ω.
    return r0 * (1 + A * t + B * t * t + (t < 0 ? C * (t - 100) * t * t * t : 0));
}

QByteArray Itv::valueAnswer(float value, Protocol protocol) {
    // The new protocol sends the float's own bits, the old one converts them first: 1.0 goes out
    // as 3F800000 or as 41800000.
    if (protocol == Protocol::New) return withHexCheck("0011" + hexOf(std::bit_cast<quint32>(value), 8));
    return withNibbleCheck("6611" + nibblesOf(oldFormat(value), 8));
}

QByteArray Itv::countAnswer(quint16 count, int state, Protocol protocol) {
    if (protocol == Protocol::New)
        return withHexCheck("0000"
                            "6630" +
                            hexOf(count, 4) + hexOf(unsigned(state), 2));
    return withNibbleCheck("6630" + nibblesOf(count, 4) + nibblesOf(unsigned(state), 2));
}

void Itv::hear(const QByteArray& bytes) {
    collect(m_heard, bytes, '#', [this](const QByteArray& command) {
        // The whole command must match, so address 1 answers to "#01M" and not to "#1M".
        if (silenced() || command != QByteArray::number(m_setup.address).rightJustified(2, '0') + 'M') return;
        const Duration now = m_clock.uptime();
        switch (m_setup.quantity) {
        case Quantity::Temperature: {
            const double celsius = m_weather.temperature(now);
            const double value = m_setup.r0 > 0 ? resistance(celsius, m_setup.r0) : celsius;
            answer(valueAnswer(float(value), m_setup.protocol));
            break;
        }
        case Quantity::Humidity: answer(valueAnswer(float(m_weather.humidity(now)), m_setup.protocol)); break;
        case Quantity::Rain: {
            // Only whole counts are sent: 1.1 mm at 0.2 mm per count gives 5. The remainder below
            // makes the counter run from 65535 on to 0 and keeps the value in the range that a
            // quint16 can take.
            const double counts = std::floor(m_weather.rainfall(now) / m_setup.mmPerCount);
            answer(countAnswer(quint16(std::fmod(counts, 65536.0)), 0, m_setup.protocol));
            break;
        }
        }
    });
}

} // namespace nuvra::simulator
