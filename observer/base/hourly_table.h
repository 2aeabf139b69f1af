#pragma once

#include "platform/date_time.h"

#include <vector>

namespace nuvra::observer {

/// The record of one hour ("chas"). The fields stand in the order of the month file; an empty record is all zeros.
struct ChasZapis {
    float T = 0;      ///< air temperature, °C
    float Vlazhn = 0; ///< relative humidity, %
    qint16 MDV = 0;   ///< visibility, m
    qint16 RVR = 0;
    qint16 NGO = 0;     ///< cloud base, m
    float Davl = 0;     ///< pressure, hPa
    float VeterSr = 0;  ///< mean wind, m/s
    float VeterMax = 0; ///< highest wind, m/s
    qint16 Napr = 0;    ///< wind direction, degrees
    QString Oblaka;     ///< clouds
    QString Yavl;       ///< weather
    qint16 Est = 0;     ///< not 0 when the record holds data
    qint16 Rezerv1 = 0;
    float QFF = 0; ///< pressure at sea level, hPa
    float Rezerv2 = 0;
    float Osadki = 0; ///< precipitation, mm
    float TMin = 0;
    float TMax = 0;
    float Rezerv3 = 0;
    QString Rezerv4;
    QString Rezerv5;
    QString Rezerv6;
    QString Rezerv7;
};

/// The hourly records of one month.
class HourlyTable {
public:
    static constexpr int Records = 770;
    static constexpr int RecordBytes = 108;

    HourlyTable() : m_records(Records) {}
    /// From the bytes of ALLmonth.TCH. The records that it does not hold whole are empty.
    explicit HourlyTable(const QByteArray& monthFile);

    /// The record of the hour that holds `time`; month and year are not looked at.
    ChasZapis& at(DateTime time) { return record(indexOf(time)); }
    /// Record `index` counts from 1, as ChasIndex does.
    ChasZapis& record(int index) { return m_records.at(index - 1); }
    /// The number of the record of the hour that holds `time`: (day - 1) × 24 + hour + 1.
    static int indexOf(DateTime time) { return (time.date().day() - 1) * 24 + time.hour() + 1; }

private:
    std::vector<ChasZapis> m_records;
};

} // namespace nuvra::observer
