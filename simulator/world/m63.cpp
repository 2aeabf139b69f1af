/*
 * Plays a wind instrument that is asked by single letters. hear() finds the letters between CRs,
 * and obey() answers with speed, direction or the half circle. The direction is sent as 0 to 180
 * degrees, and a separate request tells which half it belongs to.
 */
#include "simulator/world/m63.h"

#include <cmath>

namespace nuvra::simulator {

namespace {
constexpr char CR = '\r';

QByteArray fourDigits(double tenths) {
    return QByteArray::number(std::clamp(int(std::lround(tenths)), 0, 9999)).rightJustified(4, '0');
}
} // namespace

M63::M63(Clock& clock, const Weather& weather, const QString& name, int runwayEnd, int kitBit)
    : AnsweringDevice{clock, weather, name}, m_runwayEnd{runwayEnd}, m_kitBit{kitBit} {}

QByteArray M63::speedAnswer(double speed) {
    return "V" + fourDigits(speed * 10) + CR;
}

std::pair<QByteArray, bool> M63::directionAnswer(double direction) {
    double degrees = std::fmod(direction, 360.0);
    if (degrees < 0) degrees += 360;
    const bool halfCircle = degrees >= 180;
    // 270 degrees gives "D0900" and true.
    return {"D" + fourDigits((halfCircle ? degrees - 180 : degrees) * 10) + CR, halfCircle};
}

void M63::hear(const QByteArray& bytes) {
    for (const char byte : bytes) {
        // A command is one letter between two CRs.
        if (byte == CR) {
            if (m_heardSinceCR == 1) obey(m_letter);
            m_heardSinceCR = 0;
        } else {
            m_letter = byte;
            // The count stops at 2, which is enough to tell one letter from a longer run.
            m_heardSinceCR = std::min(m_heardSinceCR + 1, 2);
        }
    }
}

void M63::obey(char command) {
    if (silenced()) return;
    const Weather::Wind wind = m_weather.wind(m_runwayEnd, m_clock.uptime());
    if (command == 'V') {
        answer(speedAnswer(wind.speed));
    } else if (command == 'D') {
        const auto [reading, halfCircle] = directionAnswer(wind.direction);
        m_halfCircle = halfCircle;
        answer(reading);
    } else if (command == 'G') {
        // Tells the half circle of the last 'D' answer, not of the present wind, so that the two
        // answers belong together.
        answer("G000" + QByteArray::number(m_halfCircle ? m_kitBit : 0, 16).toUpper() + CR);
    }
}

} // namespace nuvra::simulator
