/*
 * Delays, queues and at times spoils the answers of an instrument. answer() puts a message into
 * m_answers and starts the timer; answerNext() says the oldest one and restarts the timer while
 * others wait. Garbling is decided when an answer is queued, not when it is said.
 */
#include "simulator/world/answering_device.h"

namespace nuvra::simulator {

namespace {

constexpr std::size_t WaitingAnswers = 4;

} // namespace

// Mixing the name into the seed gives each device name its own random sequence.
AnsweringDevice::AnsweringDevice(Clock& clock, const Weather& weather, const QString& name)
    : m_clock{clock}, m_weather{weather}, m_name{name}, m_random{weather.seed() ^ static_cast<quint32>(qHash(name))},
      m_answerTimer{clock, [this] { answerNext(); }} {}

bool AnsweringDevice::silenced() const {
    return m_weather.mischief(m_name, m_clock.uptime()) == Mischief::Silence;
}

int AnsweringDevice::randomBetween(int least, int most) {
    return std::uniform_int_distribution{least, most}(m_random);
}

void AnsweringDevice::answer(QByteArray answer) {
    if (m_weather.mischief(m_name, m_clock.uptime()) == Mischief::Garble) answer = garbled(std::move(answer));
    m_answers.push_back(std::move(answer));
    // A fifth waiting answer pushes out the oldest.
    if (m_answers.size() > WaitingAnswers) m_answers.pop_front();
    // A running timer is left alone, as restarting it would put off the answers already waiting.
    if (!m_answerTimer.isRunning()) m_answerTimer.startOnce(Duration{randomBetween(25, 70)});
}

void AnsweringDevice::answerNext() {
    if (m_answers.empty()) return;
    const QByteArray next = m_answers.front();
    m_answers.pop_front();
    say(next);
    if (!m_answers.empty()) m_answerTimer.startOnce(Duration{randomBetween(25, 70)});
}

QByteArray AnsweringDevice::garbled(QByteArray answer) {
    // With a single byte, below(size - 1) would ask for a number from 0 to -1.
    if (answer.size() < 2) return answer + static_cast<char>(randomBetween(0, 255));
    const auto below = [this](qsizetype limit) { return qsizetype(randomBetween(0, int(limit) - 1)); };
    switch (below(3)) {
    case 0: // cut short
        return answer.left(1 + below(answer.size() - 1));
    case 1: { // a byte after the start changed
        const qsizetype at = 1 + below(answer.size() - 1);
        // Flipping one bit guarantees that the byte really changes.
        answer[at] = static_cast<char>(answer[at] ^ (1 << below(8)));
        return answer;
    }
    default: { // noise on the line before, inside or after
        QByteArray noise;
        for (qsizetype count = 1 + below(4); count > 0; --count)
            noise += static_cast<char>(randomBetween(0, 255));
        answer.insert(below(answer.size() + 1), noise);
        return answer;
    }
    }
}

} // namespace nuvra::simulator
