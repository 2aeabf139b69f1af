#pragma once

#include "observer/acquisition/kom_file.h"
#include "observer/base/workstation.h"

// The soil and near-ground thermometers ("pochva"): platinum thermometers, each behind a device of its own that
// answers in either protocol of the ИТВ. Sensors 1 ("Tg0") and 2 ("Ta2") are read on every pass of the poll round,
// with their extremes and day logs; sensors 3 to 13 once a minute.
namespace nuvra::observer {

/// The thermometers' coefficients, beside the program.
inline constexpr auto SoilSettingsFileName = "Tesk_Pochva.ini";

/// Reads the thermometers' coefficients and registers their devices, when the settings ask for soil sensors at all.
/// Otherwise, or without the coefficients' file, the soil page is hidden.
void ReadDatchikPochva(Workstation& station, DeviceExchange& exchange, KOMPortList& registry);

/// What one answer of a thermometer gives.
struct SoilAnswer {
    enum class Kind {
        Value,             ///< `celsius` holds a temperature from -50 to 100 °C
        FrameRefused,      ///< the frame's checks or its reply code failed
        Refused,           ///< the instrument reports a fault, or the value is none or out of range
        WrongCoefficients, ///< the sensor's coefficients can convert no resistance
    };
    Kind kind = Kind::Refused;
    float celsius = 0;
};

/// Decodes the answer text of a measurement with the sensor's coefficients.
SoilAnswer decodeSoilAnswer(QByteArrayView text, ItvProtocol protocol, const SoilSensor& sensor);

/// The log of sensor 1 or 2 in the day folder: one line a reading. A line that cannot be written waits, and goes
/// before the next one.
class SoilLog {
public:
    explicit SoilLog(QString fileName) : m_fileName{std::move(fileName)} {}

    void write(const Folder& dayFolder, const QByteArray& line);
    const QByteArray& pending() const { return m_pending; }

private:
    QString m_fileName;
    QByteArray m_pending;
};

/// The polls of the thermometers.
class SoilSensors {
public:
    SoilSensors(Workstation& station, DeviceExchange& exchange) : m_station{station}, m_exchange{exchange} {}

    /// Sensors 1 and 2, on every pass of the poll round: what their last request gave, and every 61st pass a new
    /// request.
    void OprosPochvaFirstDatch();
    /// Sensors 3 to 13, once a minute: what the last request gave, or a new request where none is running.
    void OprosPochvaDatchAll();

    /// The decoders of sensor `n` (from 1): 2 with `value` set, 3 failed or refused, otherwise the device's state.
    int ReadKadrPochva(int n, int device, float& value);
    int ReadKadrPochvaNew(int n, int device, float& value);

    int SchetVyzovov() const { return m_calls; }
    const SoilLog& log(int n) const { return n == 1 ? m_tg0 : m_ta2; }

private:
    int read(int n, int device, float& value, ItvProtocol protocol);
    int readChosen(int n, float& value);
    void show(int n, std::optional<float> value);
    Folder dayFolder() const;

    Workstation& m_station;
    DeviceExchange& m_exchange;
    int m_calls = 0;
    SoilLog m_tg0{"Tg0.DAT"};
    SoilLog m_ta2{"Ta2.DAT"};
};

} // namespace nuvra::observer
