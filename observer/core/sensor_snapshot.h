#pragma once

#include "observer/base/outage.h"

namespace nuvra::observer {

/// sensor.dat in the working folder: the synoptic runway end's wind, visibility and cloud base, the air's values and
/// the soil temperatures, in a fixed 136-byte record for an outside reader.
class SensorSnapshot {
public:
    static constexpr int Bytes = 136;

    explicit SensorSnapshot(Workstation& station);

    /// After the settings are read. Keeps the lower visibility limit that they give; the poll round changes it later.
    void start();

    /// Replaces the file with the values of this moment ("zapis sensor dat").
    void ZapisSensorDat();

    /// The record of this moment.
    QByteArray record() const;

private:
    Workstation& m_station;
    QString m_path;
    float m_minMdvOfSettings = 0;
    Outage m_outage{m_station};
};

} // namespace nuvra::observer
