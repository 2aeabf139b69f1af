#pragma once

#include "platform/clock.h"
#include "simulator/world/far_end.h"
#include "simulator/world/story.h"

#include <QString>

#include <deque>
#include <random>

namespace nuvra::simulator {

/// An instrument that answers what it is asked, a few tens of milliseconds later, unless the story silences it or
/// garbles its answers over a span.
class AnsweringDevice : public FarEnd {
protected:
    /// `name` is the device's name in the story.
    AnsweringDevice(Clock& clock, const Weather& weather, const QString& name);

    /// True while the story silences the device: it then hears nothing and says nothing.
    bool silenced() const;
    /// Says `answer` soon, garbled while the story says so. At most a few answers wait.
    void answer(QByteArray answer);
    /// A pseudo-random whole number from `least` to `most`, the same in every run of the same story.
    int randomBetween(int least, int most);

    Clock& m_clock;
    const Weather& m_weather;
    const QString m_name;

private:
    void answerNext();
    QByteArray garbled(QByteArray answer);

    std::mt19937 m_random;
    std::deque<QByteArray> m_answers;
    Timer m_answerTimer;
};

} // namespace nuvra::simulator
