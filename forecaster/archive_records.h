#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The records of the forecaster's archive as its files hold them: little-endian, no gaps, texts one byte a character
// in Windows-1251, cut to their field and filled with blanks.
namespace nuvra::forecaster {

/// Marks a missing wind speed or temperature in a snapshot, and a missing point of a graph.
constexpr float NoDataGraf = -99.9F;

/// MinZapisSinopt: what the screen showed after one frame, in numbers. The snapshot and each minute of a DD_HH.3AM
/// file. Arrays are indexed as the screen's places: 0 the middle of the runway, 1 and 2 the runway ends.
struct MinZapisSinopt {
    static constexpr int Length = 120;

    std::array<qint16, 3> MDV{};                                        ///< m
    std::array<qint16, 3> RVR{};                                        ///< m
    std::array<qint16, 3> NGO{};                                        ///< cloud base, m; ends only
    std::array<float, 3> VeterMax{NoDataGraf, NoDataGraf, NoDataGraf};  ///< gust, m/s; ends only
    std::array<float, 3> VeterBok{NoDataGraf, NoDataGraf, NoDataGraf};  ///< maximum cross wind, m/s; ends only
    std::array<float, 3> VeterProd{NoDataGraf, NoDataGraf, NoDataGraf}; ///< maximum head wind, m/s; ends only
    std::array<float, 3> VeterSr{NoDataGraf, NoDataGraf, NoDataGraf};   ///< 2-minute mean speed, m/s; ends only
    std::array<qint16, 3> Napr{};                                       ///< 2-minute direction, degrees; ends only
    std::array<qint16, 3> SektorMax{};                                  ///< degrees; ends only
    std::array<qint16, 3> SektorMin{};                                  ///< degrees; ends only
    QByteArray Rezerv1{16, '\0'};
    float T = NoDataGraf;       ///< °C
    qint16 Vlazhn = 0;          ///< %
    std::array<float, 3> QFE{}; ///< hPa; ends only. QFE[1] of 10 or less marks a minute without data
    QByteArray Rezerv2{6, '\0'};
    QString Yavl;   ///< the weather text, 18 characters in the file
    QString Oblaka; ///< the first cloud layer's text, 6 characters in the file

    /// A minute without data: what the exit and a minute without a fresh frame store.
    static MinZapisSinopt withoutData();
    bool hasData() const { return QFE[1] > 10; }

    QByteArray bytes() const;
    /// `bytes` holds Length bytes.
    static MinZapisSinopt fromBytes(QByteArrayView bytes);

    bool operator==(const MinZapisSinopt&) const = default;
};

/// ChasZapisSinopt: one hour of the month file ALLmonth.TCH, the values shown at the end of the hour.
struct ChasZapisSinopt {
    static constexpr int Length = 45;

    float T = 0;        ///< °C, NoDataGraf for none
    float Vlazhn = 0;   ///< %
    qint16 MDV = 0;     ///< the smallest of the three places, m
    qint16 RVR = 0;     ///< the middle's or the working end's, m
    qint16 NGO = 0;     ///< the working end's cloud base, or the other end's, m
    float QFE = 0;      ///< runway end 1, hPa
    float VeterSr = 0;  ///< the working end's 2-minute mean speed, m/s
    float VeterMax = 0; ///< the working end's gust, m/s
    qint16 Napr = 0;    ///< the working end's direction, degrees
    QByteArray Rezerv{6, ' '};
    QString Yavl;   ///< the first 9 characters of the weather text
    qint16 Est = 0; ///< -1 written, 0 blank

    bool isWritten() const { return Est == -1; }

    QByteArray bytes() const;
    static ChasZapisSinopt fromBytes(QByteArrayView bytes);

    bool operator==(const ChasZapisSinopt&) const = default;
};

/// The minute ring: slot 60 × (hour mod 3) + minute.
using Buf3Chasa = std::array<MinZapisSinopt, 180>;
/// A month's hours, index (day − 1) × 24 + hour + 1 from 1 to 770; element 0 is unused.
using ChasTablicaSinopt = std::array<ChasZapisSinopt, 771>;

} // namespace nuvra::forecaster
