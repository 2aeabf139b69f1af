/*
 * Plays three visibility devices over the weather of the story. Two answer questions: their bytes
 * pass through a shared collector, which hands over a command once its CR has come. The third is
 * deaf and sends on a timer. Each reads the visibility of a place at the present uptime and stays
 * mute while silenced. Only the first keeps a state that commands change, the mask of reserve
 * paths, and it decides the base used in later answers.
 */
#include "simulator/world/visibility_meters.h"

#include <cmath>

namespace nuvra::simulator {
namespace {

constexpr char CR = '\r';
constexpr qsizetype LongestCommand = 8;
constexpr double Threshold = 0.05;
constexpr int MostOfFiveDigits = 99999;

/// Takes bytes up to CR; calls `obey` with what came since the last start byte of `starts`.
void collect(QByteArray& heard, const QByteArray& bytes, QByteArrayView starts,
             const std::function<void(const QByteArray&)>& obey) {
    for (const char byte : bytes) {
        // A start byte begins afresh even in the middle of a command: "T1T2" and CR yields just
        // "T2".
        if (starts.contains(byte)) {
            heard = QByteArray(1, byte);
        } else if (byte == CR) {
            // Bytes without a start byte were never stored, so a CR after them finds nothing to
            // obey.
            if (!heard.isEmpty()) obey(heard);
            heard.clear();
        } else if (!heard.isEmpty()) {
            heard += byte;
            // The ninth byte drops the command, and the rest is ignored up to the next start byte,
            // so a line without CR cannot grow the buffer.
            if (heard.size() > LongestCommand) heard.clear();
        }
    }
}

QByteArray fiveDigits(int value) {
    // Padding alone does not shorten a longer number, so the clamp keeps the field width: 850
    // gives "00850", 123456 gives "99999" and -3 gives "00000".
    return QByteArray::number(std::clamp(value, 0, MostOfFiveDigits)).rightJustified(5, '0');
}

} // namespace

FI1Unit::FI1Unit(Clock& clock, const Weather& weather, const QString& name) : AnsweringDevice{clock, weather, name} {}

double FI1Unit::transparency(double visibility, double base) {
    // Over a path as long as the visibility exactly the threshold of 0.05 gets through. At 2000 m
    // the 200 m base gives 0.05^0.1, about 0.741, and the 40 m base about 0.942. Zero visibility
    // is caught before the division.
    return visibility <= 0 ? 0 : std::pow(Threshold, base / visibility);
}

void FI1Unit::hear(const QByteArray& bytes) {
    collect(m_heard, bytes, "TBSR", [this](const QByteArray& command) { obey(command); });
}

void FI1Unit::obey(const QByteArray& command) {
    // The length is tested before the digit is read. A silenced unit does not switch paths either,
    // as the mask changes only below this line.
    if (silenced() || command.size() != 2 || command[1] < '0' || command[1] > '2') return;
    const int place = command[1] - '0';
    const bool reserve = (m_mask >> place) & 1;
    switch (command[0]) {
    case 'T': {
        const double visibility = m_weather.visibility(place, m_clock.uptime());
        const double tau = transparency(visibility, reserve ? ShortBase : LongBase);
        answer("T" + QByteArray::number(tau, 'f', 6) + CR);
        break;
    }
    case 'B': answer(QByteArray{"B"} + (reserve ? '4' : '2') + CR); break;
    // Only S and R arrive here, since the collector starts commands with T, B, S or R alone. From
    // a mask of 0, "S1" sets bit 1 and gives 2, and "R1" brings it back to 0; repeating either
    // changes nothing.
    default:
        m_mask = command[0] == 'S' ? m_mask | (1 << place) : m_mask & ~(1 << place);
        answer('#' + command.mid(1) + CR);
        break;
    }
}

// The address is kept as padded text because it is compared with the bytes of the question: 7 is
// stored as "007", and "?7" gets no answer.
VV1Meter::VV1Meter(Clock& clock, const Weather& weather, const QString& name, int place, int address)
    : AnsweringDevice{clock, weather, name}, m_place{place}, m_address{
                                                                 QByteArray::number(address).rightJustified(3, '0')} {}

QByteArray VV1Meter::line(int address, int mean, int first, int second) {
    const QByteArray p = QByteArray::number(address).rightJustified(3, '0') + "000" + fiveDigits(mean) +
                         fiveDigits(first) + fiveDigits(second);
    unsigned sum = 0;
    for (const char c : p)
        sum += static_cast<unsigned char>(c);
    // The sum covers the characters between "*" and itself, cut to its low byte. Address 7 with
    // 1000, 990 and 1010 sums to 1036, or 0x40C, so "0C" is sent; the padding keeps that leading
    // zero.
    return '*' + p + QByteArray::number(sum & 0xFF, 16).toUpper().rightJustified(2, '0') + '&';
}

void VV1Meter::hear(const QByteArray& bytes) {
    collect(m_heard, bytes, "?", [this](const QByteArray& command) {
        if (silenced() || command.mid(1) != m_address) return;
        const double visibility = m_weather.visibility(m_place, m_clock.uptime());
        // The two sensors see a little apart; the mean is theirs.
        const double spread = visibility * randomBetween(0, 30) / 1000.0;
        const int first = static_cast<int>(std::lround(visibility - spread));
        const int second = static_cast<int>(std::lround(visibility + spread));
        answer(line(m_address.toInt(), (first + second) / 2, first, second));
    });
}

// The mode packs both options into two bits: 1 for the far base, 2 for the slow period, so a slow
// far meter has mode 3.
PelengMeter::PelengMeter(Clock& clock, const Weather& weather, const QString& name, int place, int channel,
                         bool farBase, bool slow)
    : AnsweringDevice{clock, weather, name}, m_place{place}, m_channel{channel},
      m_mode{(farBase ? 1 : 0) + (slow ? 2 : 0)}, m_timer{clock, [this] { send(); }} {
    m_timer.start(slow ? std::chrono::seconds{15} : std::chrono::seconds{5});
}

QByteArray PelengMeter::packet(int channel, int mode, int far, int near) {
    QByteArray packet = " 00" + QByteArray::number(mode) + fiveDigits(far) + fiveDigits(near);
    unsigned sum = 0;
    // The sum skips the leading space and is taken before the check characters, CR and channel are
    // added, so none of these count.
    for (qsizetype at = 1; at < packet.size(); ++at)
        sum += static_cast<unsigned char>(packet[at]);
    // Carries are added back into the low byte instead of being dropped. Mode 0 with 2000 and 1980
    // sums to 644, or 0x284, which folds to 0x84 + 2 = 0x86.
    while (sum > 0xFF)
        sum = (sum & 0xFF) + (sum >> 8);
    // Each half of the sum becomes a character from '@' to 'O', which can never be mistaken for
    // CR: 0x86 is sent as "HF".
    packet += static_cast<char>(64 + (sum >> 4));
    packet += static_cast<char>(64 + (sum & 15));
    return packet + CR + QByteArray::number(channel);
}

void PelengMeter::send() {
    // Silence skips this packet only; the timer runs on, so sending resumes by itself.
    if (silenced()) return;
    const double visibility = m_weather.visibility(m_place, m_clock.uptime());
    // The near base sees a little less far than the far one.
    const int near = static_cast<int>(std::lround(visibility * (1 - randomBetween(0, 20) / 1000.0)));
    const int far = static_cast<int>(std::lround(visibility));
    answer(packet(m_channel, m_mode, far, near));
}

} // namespace nuvra::simulator
