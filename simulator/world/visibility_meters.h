#pragma once

#include "simulator/world/answering_device.h"

namespace nuvra::simulator {

/// The ФИ-1 unit behind the transmissometers of every place. "T" and the place digit with CR asks for the
/// transparency of the place's path in use, answered by "T", the transparency as a fraction and CR; "B" asks for
/// the base in use, answered by "B", its value (2 the long base of the main path, 4 the short one of the reserve)
/// and CR. "S" or "R" and the place digit switch the place to its reserve path or back, answered by "#", the digit
/// and CR.
class FI1Unit final : public AnsweringDevice {
public:
    static constexpr double LongBase = 200; ///< m
    static constexpr double ShortBase = 40;

    FI1Unit(Clock& clock, const Weather& weather, const QString& name);

    void hear(const QByteArray& bytes) override;

    /// The places switched to their reserve paths: bit 0 place 0, bit 1 place 1, bit 2 place 2.
    int mask() const { return m_mask; }
    /// What a path of `base` metres lets through at this visibility, at the contrast threshold of 0.05.
    static double transparency(double visibility, double base);

private:
    void obey(const QByteArray& command);

    QByteArray m_heard;
    int m_mask = 0;
};

/// A ВВ-1 visibility meter with two sensors: "?", its three-digit address and CR asks for a line "*", the address,
/// the glass digit, the state byte, the mean and both sensors' visibilities, the code sum and "&".
class VV1Meter final : public AnsweringDevice {
public:
    VV1Meter(Clock& clock, const Weather& weather, const QString& name, int place, int address);

    void hear(const QByteArray& bytes) override;

    static QByteArray line(int address, int mean, int first, int second);

private:
    int m_place;
    QByteArray m_address;
    QByteArray m_heard;
};

/// A ПЕЛЕНГ visibility meter: unasked, it sends a packet every 5 or 15 s on its channel of the line.
class PelengMeter final : public AnsweringDevice {
public:
    PelengMeter(Clock& clock, const Weather& weather, const QString& name, int place, int channel, bool farBase,
                bool slow);

    void hear(const QByteArray&) override {}

    /// The packet of a meter in normal work; `mode` 0 to 3.
    static QByteArray packet(int channel, int mode, int far, int near);

private:
    void send();

    int m_place;
    int m_channel;
    int m_mode;
    Timer m_timer;
};

} // namespace nuvra::simulator
