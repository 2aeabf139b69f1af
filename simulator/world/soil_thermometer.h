#pragma once

#include "simulator/world/answering_device.h"

namespace nuvra::simulator {

/// A platinum thermometer in the ground (or just above it) behind a device of its own, several of them on one line.
/// "#", its two-digit address and CR ask for a measurement; the answer is the resistance, in either protocol of the
/// air-temperature instruments, followed by CR.
class SoilThermometer final : public AnsweringDevice {
public:
    enum class Protocol { Old, New };
    struct Coefficients {
        double A, B, C, R0;
    };

    /// `depth` in cm below the surface; a negative one is the air just above it.
    SoilThermometer(Clock& clock, const Weather& weather, const QString& name, int address, double depth,
                    Coefficients coefficients, Protocol protocol);

    void hear(const QByteArray& bytes) override;

    /// The resistance that the Callendar–Van Dusen equation gives for `t` degrees Celsius.
    static double resistance(double t, const Coefficients& k);
    /// The answer that carries `ohms`: "\0001", the reply code 6611, the value in the old floating-point format and
    /// a check pair, in nibble characters.
    static QByteArray oldAnswer(double ohms);
    /// ":", the address and 00, the IEEE 754 single and a check pair, in hexadecimal pairs.
    static QByteArray newAnswer(int address, double ohms);

private:
    int m_address;
    double m_depth;
    Coefficients m_coefficients;
    Protocol m_protocol;
    QByteArray m_heard;
};

} // namespace nuvra::simulator
