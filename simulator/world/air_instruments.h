#pragma once

#include "simulator/world/answering_device.h"

namespace nuvra::simulator {

/// A БАР1 barometer on a line of its own or shared. "P", its address digit and CR ask for a measurement, answered by
/// "#", the state character "0", the station pressure in hundredths of a hectopascal as six hexadecimal digits, and
/// CR.
class Bar1 final : public AnsweringDevice {
public:
    Bar1(Clock& clock, const Weather& weather, const QString& name, int address);

    void hear(const QByteArray& bytes) override;

    static QByteArray measurement(double pressure);

private:
    int m_address;
    QByteArray m_heard;
};

/// One channel of an ИТВ: a platinum thermometer, a humidity sensor or a rain gauge's counter. "#", its address as
/// two digits, "M" and CR ask for a measurement. The answer is the old protocol's or the new one's.
class Itv final : public AnsweringDevice {
public:
    enum class Quantity { Temperature, Humidity, Rain };
    enum class Protocol { Old, New };
    struct Setup {
        Quantity quantity = Quantity::Temperature;
        Protocol protocol = Protocol::New;
        int address = 1;
        double r0 = 0;           ///< a thermometer's resistance at 0 °C, Ω; 0 sends degrees instead
        double mmPerCount = 0.2; ///< of the rain counter
    };

    Itv(Clock& clock, const Weather& weather, const QString& name, const Setup& setup);

    void hear(const QByteArray& bytes) override;

    /// A value, °C, Ω or %, as an answer of either protocol.
    static QByteArray valueAnswer(float value, Protocol protocol);
    /// A count of the rain counter, with its state.
    static QByteArray countAnswer(quint16 count, int state, Protocol protocol);
    /// The standard platinum curve's resistance at `celsius`.
    static double resistance(double celsius, double r0);

private:
    Setup m_setup;
    QByteArray m_heard;
};

} // namespace nuvra::simulator
