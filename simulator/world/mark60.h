#pragma once

#include "simulator/world/answering_device.h"

namespace nuvra::simulator {

/// A wind instrument with cups and a vane. "/A" CR asks for a measurement, answered by "/A", the speed in tenths of
/// m/s and the direction in degrees (three digits each), a state byte, a check byte and "."; "/B1", "/B0", "/C1" and
/// "/C0" with CR switch its high- and low-frequency heaters on and off and are answered by the same four bytes.
class Mark60 final : public AnsweringDevice {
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

    int m_runwayEnd;
    QByteArray m_heard;
    bool m_highHeater = false;
    bool m_lowHeater = false;
};

} // namespace nuvra::simulator
