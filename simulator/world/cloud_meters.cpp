/*
 * Plays three cloud meters that share one way of listening. CloudMeter::hear() gathers bytes up to
 * CR and gives the command to the subclass's obey(), which compares it with its own address. On a
 * match, the height at that moment is encoded by a static method and passed to answer(). Each
 * encoder first asks seen() whether the cloud is within the meter's reach.
 */
#include "simulator/world/cloud_meters.h"

#include <cmath>

namespace nuvra::simulator {

namespace {

constexpr char CR = '\r';
constexpr qsizetype LongestCommand = 8;

QByteArray digits(long long value, int width) {
    return QByteArray::number(value).rightJustified(width, '0');
}

/// A cloud base that the meter sees: above 0 and within its reach.
std::optional<int> seen(double height, int reach) {
    // Rounding comes first, so a base of 0.4 m counts as no cloud.
    const auto metres = static_cast<int>(std::lround(height));
    if (metres <= 0 || metres > reach) return std::nullopt;
    return metres;
}

/// The state bytes of a sound ceilometer, one bit for each check: power, laser and receiver in order, the window
/// clean, the temperatures within their range, fans and heater running, the access control present.
constexpr const char* SoundState = "\x7F?????\x0F";

} // namespace

CloudMeter::CloudMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address)
    : AnsweringDevice{clock, weather, name}, m_place{place}, m_address{address} {}

double CloudMeter::height() const {
    return m_weather.cloudBase(m_place, m_clock.uptime());
}

void CloudMeter::hear(const QByteArray& bytes) {
    for (const char byte : bytes) {
        if (byte == CR) {
            if (!silenced()) obey(m_heard);
            m_heard.clear();
        } else {
            m_heard += byte;
            // Only the last eight bytes are kept, which bounds the buffer on a line without CRs. A
            // command with a one-digit address has three characters, so such a run still matches
            // nothing.
            if (m_heard.size() > LongestCommand) m_heard.remove(0, 1);
        }
    }
}

DvoMeter::DvoMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address)
    : CloudMeter{clock, weather, name, place, address} {}

QByteArray DvoMeter::reading(int frame, int address, double height) {
    const std::optional<int> cloud = seen(height, 1000);
    QByteArray value;
    switch (frame) {
    case 0: value = QByteArray::number(address); break;
    case 1: value = "12.05"; break;
    case 2: value = "0.003"; break;
    case 3: value = cloud ? "-0.512" : "+0.012"; break;
    // In kilometres: 350 m gives "0.350", no cloud "0.000".
    default: value = QByteArray::number(cloud.value_or(0) / 1000.0, 'f', 3); break;
    }
    return '$' + value + CR;
}

bool DvoMeter::obey(const QByteArray& command) {
    const QByteArray mine = '$' + QByteArray::number(m_address);
    // The command is the prefix and exactly one character more: "$23" asks meter 2 for frame 3.
    if (command.size() != mine.size() + 1 || !command.startsWith(mine)) return false;
    const char frame = command.back();
    if (frame < '0' || frame > '4') return false;
    answer(reading(frame - '0', m_address, height()));
    return true;
}

LvvhMeter::LvvhMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address)
    : CloudMeter{clock, weather, name, place, address} {}

QByteArray LvvhMeter::line(int address, double height) {
    const std::optional<int> cloud = seen(height, 7500);
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that
    // follows, and the C of "CL" is one.
    QByteArray text = "\x02"
                      "CL" +
                      QByteArray::number(address % 10) + "    ";
    text += '0';
    text += cloud ? '1' : '0';
    // Only the first of the three heights is ever filled: 1234 m gives "01234" and then ten zeros.
    text += digits(cloud.value_or(0), 5) + "00000" + "00000" + SoundState;
    quint8 check = 0;
    // The check covers the STX as well, so the exclusive-or over the whole line, check byte
    // included, is 0.
    for (const char byte : text)
        check ^= quint8(byte);
    return text + static_cast<char>(check);
}

bool LvvhMeter::obey(const QByteArray& command) {
    if (command != "CL" + QByteArray::number(m_address)) return false;
    answer(line(m_address, height()));
    return true;
}

ProminMeter::ProminMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address)
    : CloudMeter{clock, weather, name, place, address} {}

QByteArray ProminMeter::frame(int address, long long number, double height) {
    const std::optional<int> cloud = seen(height, 2000);
    QByteArray text = "PRM" + digits(address % 100, 2) + ' ' + digits(number % 1000000000000LL, 12);
    text += "0_" + (cloud ? QByteArray::number(*cloud) : QByteArray{"9999"}) + "_87_3";
    unsigned sum = 0;
    for (const char byte : text)
        sum += quint8(byte);
    // The sum leaves out "<" and the "_" before the check. Address 3, number 1 and 450 m add up to
    // 1595, whose low byte is 3B: "<PRM03 0000000000010_450_87_3_3B>".
    return '<' + text + '_' + QByteArray::number(sum & 0xFF, 16).toUpper().rightJustified(2, '0') + '>';
}

bool ProminMeter::obey(const QByteArray& command) {
    if (command != "PR" + QByteArray::number(m_address)) return false;
    // The number rises before use, so the first answer carries 1.
    answer(frame(m_address, ++m_measurements, height()));
    return true;
}

} // namespace nuvra::simulator
