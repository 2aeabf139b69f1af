#pragma once

#include "platform/clock.h"
#include "simulator/world/far_end.h"
#include "simulator/world/story.h"

#include <QString>

#include <deque>
#include <random>

namespace nuvra::simulator {

/// A wind instrument with cups and a vane. "/A" CR asks for a measurement, answered by "/A", the speed in tenths of
/// m/s and the direction in degrees (three digits each), a state byte, a check byte and "."; "/B1", "/B0", "/C1" and
/// "/C0" with CR switch its high- and low-frequency heaters on and off and are answered by the same four bytes.
class Mark60 final : public FarEnd {
public:
    /// `name` is the kit's name in the story.
    Mark60(Clock& clock, const Weather& weather, const QString& name, int runwayEnd);

    void hear(const QByteArray& bytes) override;

    /// The answer to a measurement of this wind, as the instrument encodes it.
    static QByteArray measurement(double speed, double direction, bool highHeater, bool lowHeater);
    static char checkByte(QByteArrayView bytes);

    bool highHeater() const { return m_highHeater; }
    bool lowHeater() const { return m_lowHeater; }

private:
    void obey(const QByteArray& command);
    void answerLater(QByteArray answer);
    void answerNext();
    QByteArray garbled(QByteArray answer);

    Clock& m_clock;
    const Weather& m_weather;
    QString m_name;
    int m_runwayEnd;
    std::mt19937 m_random;
    QByteArray m_heard;
    bool m_highHeater = false;
    bool m_lowHeater = false;
    std::deque<QByteArray> m_answers;
    Timer m_answerTimer;
};

} // namespace nuvra::simulator
