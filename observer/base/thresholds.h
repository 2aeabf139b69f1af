#pragma once

#include <QList>

// The thresholds of the special reports ("porog"), by quantity. A list runs from a leading sentinel to a closing one,
// which stand for "no threshold on this side".
namespace nuvra::observer {

namespace sentinel {
constexpr int Highest = 99999;
constexpr int Lowest = -1;
} // namespace sentinel

struct Thresholds {
    /// SPECI visibility thresholds, metres, from the highest down.
    QList<qint32> PorogSPECIMDV{sentinel::Highest, sentinel::Lowest};
    /// SPECI RVR thresholds, metres, from the highest down.
    QList<qint32> PorogSPECIRVR{sentinel::Highest, sentinel::Lowest};
};

/// The neighbouring thresholds of a falling list around `value`: the highest not above it and the next one up.
struct Bracket {
    float lower;
    float upper;
};
Bracket GetSosedPorogMDV(const QList<qint32>& list, int value);

} // namespace nuvra::observer
