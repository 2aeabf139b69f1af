#include "simulator/world/mark60.h"

#include <cmath>

namespace nuvra::simulator {

namespace {

constexpr char CR = '\r';
constexpr qsizetype LongestCommand = 8;

} // namespace

Mark60::Mark60(Clock& clock, const Weather& weather, const QString& name, int runwayEnd)
    : m_clock{clock}, m_weather{weather}, m_name{name}, m_runwayEnd{runwayEnd},
      m_random{weather.seed() ^ static_cast<quint32>(qHash(name))}, m_answerTimer{clock, [this] { answerNext(); }} {}

char Mark60::checkByte(QByteArrayView bytes) {
    unsigned sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    return static_cast<char>(sum & 0xFF);
}

QByteArray Mark60::measurement(double speed, double direction, bool highHeater, bool lowHeater) {
    const int tenths = std::clamp(static_cast<int>(std::lround(speed * 10)), 0, 999);
    int degrees = static_cast<int>(std::lround(direction)) % 360;
    if (degrees <= 0) degrees += 360;
    // Bits 0 to 2: both sensors and the speed channel are sound. Bits 3, 4 and 6: the heaters' currents, normal
    // while they are on.
    const int state = 0x07 | (highHeater ? 0x48 : 0) | (lowHeater ? 0x10 : 0);
    QByteArray answer = "/A" + QByteArray::number(tenths).rightJustified(3, '0') +
                        QByteArray::number(degrees).rightJustified(3, '0') + static_cast<char>(state);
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
            if (m_heard.size() > LongestCommand) m_heard.clear();
        }
    }
}

void Mark60::obey(const QByteArray& command) {
    const std::optional<Mischief> mischief = m_weather.mischief(m_name, m_clock.uptime());
    if (mischief == Mischief::Silence) return;

    QByteArray answer;
    if (command == "A") {
        const Weather::Wind wind = m_weather.wind(m_runwayEnd, m_clock.uptime());
        answer = measurement(wind.speed, wind.direction, m_highHeater, m_lowHeater);
    } else if (command == "B1" || command == "B0") {
        m_highHeater = command == "B1";
        answer = '/' + command + CR;
    } else if (command == "C1" || command == "C0") {
        m_lowHeater = command == "C1";
        answer = '/' + command + CR;
    } else {
        return; // not a command of this instrument
    }
    answerLater(mischief == Mischief::Garble ? garbled(answer) : answer);
}

void Mark60::answerLater(QByteArray answer) {
    m_answers.push_back(std::move(answer));
    if (m_answers.size() > 4) m_answers.pop_front();
    if (!m_answerTimer.isRunning()) m_answerTimer.startOnce(Duration{std::uniform_int_distribution{25, 70}(m_random)});
}

void Mark60::answerNext() {
    if (m_answers.empty()) return;
    const QByteArray answer = m_answers.front();
    m_answers.pop_front();
    say(answer);
    if (!m_answers.empty()) m_answerTimer.startOnce(Duration{std::uniform_int_distribution{25, 70}(m_random)});
}

QByteArray Mark60::garbled(QByteArray answer) {
    const auto below = [this](qsizetype limit) {
        return std::uniform_int_distribution<qsizetype>{0, limit - 1}(m_random);
    };
    const auto anyByte = [this] { return static_cast<char>(std::uniform_int_distribution{0, 255}(m_random)); };
    switch (below(3)) {
    case 0: // cut short
        return answer.left(1 + below(answer.size() - 1));
    case 1: { // a byte after the start changed
        const qsizetype at = 1 + below(answer.size() - 1);
        answer[at] = static_cast<char>(answer[at] ^ (1 << below(8)));
        return answer;
    }
    default: { // noise on the line before, inside or after
        QByteArray noise;
        for (qsizetype count = 1 + below(4); count > 0; --count)
            noise += anyByte();
        answer.insert(below(answer.size() + 1), noise);
        return answer;
    }
    }
}

} // namespace nuvra::simulator
