/*
 * Cuts the incoming bytes into commands that run from '/' to CR and builds the reply to each.
 * hear() gathers the characters in m_heard, which is empty while no command has begun, and obey()
 * acts on what stood between the two marks. The heater commands set flags that a later measurement
 * reports in its state byte.
 */
#include "simulator/world/mark60.h"

#include <cmath>

namespace nuvra::simulator {

namespace {

constexpr char CR = '\r';
// Counts the '/' as well, so at most seven characters may follow it before the CR.
constexpr qsizetype LongestCommand = 8;

} // namespace

Mark60::Mark60(Clock& clock, const Weather& weather, const QString& name, int runwayEnd)
    : AnsweringDevice{clock, weather, name}, m_runwayEnd{runwayEnd} {}

char Mark60::checkByte(QByteArrayView bytes) {
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    return static_cast<char>(sum & 0xFF);
}

QByteArray Mark60::measurement(double speed, double direction, bool highHeater, bool lowHeater) {
    // A speed of 12.34 becomes 123. The clamp keeps the field at three digits, so 99.9 m/s is the
    // most that can be sent.
    const int tenths = std::clamp(static_cast<int>(std::lround(speed * 10)), 0, 999);
    int degrees = static_cast<int>(std::lround(direction)) % 360;
    // North goes out as 360, not 0: 359.6 rounds to 360, leaves 0 as the remainder and is raised
    // again here.
    if (degrees <= 0) degrees += 360;
    // Bits 0 to 2: both sensors and the speed channel are sound. Bits 3, 4 and 6: the heaters' currents, normal
    // while they are on.
    const int state = 0x07 | (highHeater ? 0x48 : 0) | (lowHeater ? 0x10 : 0);
    QByteArray answer = "/A" + QByteArray::number(tenths).rightJustified(3, '0') +
                        QByteArray::number(degrees).rightJustified(3, '0') + static_cast<char>(state);
    // The sum covers the '/' too and leaves out the full stop, so it has to be added before that.
    answer += checkByte(answer);
    answer += '.';
    return answer;
}

void Mark60::hear(const QByteArray& bytes) {
    for (const char byte : bytes) {
        if (byte == '/') {
            m_heard = "/";
        } else if (byte == CR) {
            if (!m_heard.isEmpty()) obey(m_heard.mid(1));
            m_heard.clear();
        } else if (!m_heard.isEmpty()) {
            m_heard += byte;
            // An overlong command is forgotten whole, and what follows is ignored until the next
            // '/'.
            if (m_heard.size() > LongestCommand) m_heard.clear();
        }
    }
}

void Mark60::obey(const QByteArray& command) {
    // Leaving before the command is read means that a silenced instrument does not switch its
    // heaters either.
    if (silenced()) return;

    QByteArray reply;
    if (command == "A") {
        const Weather::Wind wind = m_weather.wind(m_runwayEnd, m_clock.uptime());
        reply = measurement(wind.speed, wind.direction, m_highHeater, m_lowHeater);
    } else if (command == "B1" || command == "B0") {
        m_highHeater = command == "B1";
        reply = '/' + command + CR;
    } else if (command == "C1" || command == "C0") {
        m_lowHeater = command == "C1";
        reply = '/' + command + CR;
    } else {
        return; // not a command of this instrument
    }
    answer(reply);
}

} // namespace nuvra::simulator
