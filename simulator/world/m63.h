#pragma once

#include "simulator/world/answering_device.h"

namespace nuvra::simulator {

/// A wind instrument with cups, a vane and a reed switch. Each kit's vane turns within half the circle while its
/// reed switch is closed, which it is while the wind comes from the west half (180° to 360°). "V" CR asks for the
/// speed, "D" CR for the direction and "G" CR for the reed switches; the answers are that letter and four digits
/// (tenths of m/s, tenths of degrees) or three zeros and a hexadecimal digit, then CR.
class M63 final : public AnsweringDevice {
public:
    /// `kitBit` is this kit's bit of the reed switches' digit.
    M63(Clock& clock, const Weather& weather, const QString& name, int runwayEnd, int kitBit);

    void hear(const QByteArray& bytes) override;

    static QByteArray speedAnswer(double speed);
    /// The vane's reading and whether the reed switch is closed, for a wind from `direction`.
    static std::pair<QByteArray, bool> directionAnswer(double direction);

private:
    void obey(char command);

    int m_runwayEnd;
    int m_kitBit;
    int m_heardSinceCR = 0;
    char m_letter = 0;
    bool m_halfCircle = false;
};

} // namespace nuvra::simulator
