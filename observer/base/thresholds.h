#pragma once

#include <QList>

#include <array>

// The thresholds of the special reports ("porog"), by quantity. A list runs from a leading sentinel to a closing one,
// which stand for "no threshold on this side".
namespace nuvra::observer {

namespace sentinel {
constexpr int Highest = 99999;
constexpr int Lowest = -1;
constexpr float HighestWind = 9999; ///< closes the SPECIAL tables of wind and cross wind
} // namespace sentinel

/// One SPECIAL table: element 0 is the index of its closing sentinel, or 0 while the table is off; then the leading
/// sentinel, up to 39 thresholds and the closing sentinel.
using SpecialTable = std::array<float, 43>;

/// Both tables of one SPECIAL kind. The day's serve day and bright day, the night's twilight and night.
struct SpecialTables {
    SpecialTable day{};
    SpecialTable night{};
};

struct Thresholds {
    /// SPECI wind thresholds, m/s, from the lowest up; the sentinels run from Lowest to Highest.
    QList<qint32> PorogSPECIVeter{sentinel::Lowest, sentinel::Highest};
    /// SPECI visibility thresholds, metres, from the highest down.
    QList<qint32> PorogSPECIMDV{sentinel::Highest, sentinel::Lowest};
    /// SPECI RVR thresholds, metres, from the highest down.
    QList<qint32> PorogSPECIRVR{sentinel::Highest, sentinel::Lowest};
    /// SPECI cloud-base thresholds, metres, from the highest down.
    QList<qint32> PorogSPECINGO{sentinel::Highest, sentinel::Lowest};

    /// The SPECIAL tables, by special_kind.
    std::array<SpecialTables, 5> PorogSPECIAL{};
};

/// The neighbouring thresholds of a falling list around `value`: the highest not above it and the next one up.
struct Bracket {
    float lower;
    float upper;
};
Bracket GetSosedPorogMDV(const QList<qint32>& list, int value);

} // namespace nuvra::observer
