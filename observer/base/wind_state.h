#pragma once

#include "common/no_value.h"
#include "common/rounding.h"
#include "platform/date_time.h"

#include <QList>

#include <algorithm>
#include <array>

// What wind processing keeps between samples, and the lists of recent values that other processing keeps.
namespace nuvra::observer {

/// One poll of a wind kit: speed in m/s and direction in degrees, both NoData when the exchange failed.
struct WindSample {
    float V = NoData;
    float F = NoData;
};

/// The shortest poll period accepted for a wind kit, in seconds; it gives the longest rings.
constexpr int ShortestWindPeriod = 2;

/// Samples of a kit in two minutes at a poll period in seconds, halves to even: 40 at 3 s, 8 at 16 s.
inline int veterRingLength(int period) {
    return roundHalfEven(120.0 / std::max(period, ShortestWindPeriod));
}

/// Samples in one minute, from those in two: 15 gives 8, 13 gives 6.
inline int veterRing1MinLength(int twoMinutes) {
    return roundHalfEven(twoMinutes / 2.0);
}

/// A ring of the last `length` samples, the oldest overwritten first. `index` is 1-based; 0 before the first sample.
template <int Capacity>
struct WindRing {
    static constexpr int Slots = Capacity;

    std::array<WindSample, Capacity> slot{};
    int length = 0;
    int index = 0;

    /// Every slot holds `sample`, and the next sample goes into the second slot.
    void fill(WindSample sample, int newLength) {
        length = std::clamp(newLength, 1, Capacity);
        slot.fill(sample);
        index = 1;
    }
    void add(WindSample sample) {
        if (++index > length) index = 1;
        slot[index - 1] = sample;
    }
    const WindSample& operator[](int i) const { return slot[i - 1]; } ///< 1-based
};

/// The two rings of one kit, over two minutes and over one ("VeterRing", "VeterRing1Min").
struct WindRings {
    WindRing<120 / ShortestWindPeriod> twoMinutes;
    WindRing<60 / ShortestWindPeriod> oneMinute;
};

/// The last 200 samples of the kit in use at one runway end, and what follows from them for the reports ("veter
/// stat"). Speeds in whole m/s; the sector's ends in magnetic degrees.
struct WindStatistics {
    static constexpr int Slots = 200;
    /// What a request for compaction keeps.
    static constexpr int Kept = 40;
    /// A longer gap between two samples makes the statistics start again.
    static constexpr Duration LongestGap = 10min;

    struct Sample {
        int F = 0; ///< degrees as received
        int V = 0; ///< m/s
    };

    std::array<Sample, Slots> Ring{};
    int Fill = 0;                ///< 1-based slot of the newest sample; 0 before the first
    bool Wrapped = false;        ///< all the slots are in use
    bool CompactRequest = false; ///< the minute job has seen a break in the wind: keep only the newest samples
    int FMin = 0;                ///< anticlockwise end of the sector
    int FMax = 0;                ///< clockwise end
    float VMin = 0;              ///< lowest speed
    float VMax = 0;              ///< highest speed
    int FRange = 0;              ///< width of the sector clockwise, degrees; 0 below 60
    DateTime lastSample;         ///< when the newest sample came

    int count() const { return Wrapped ? Slots : Fill; }
};

/// Values with the time at which each came, the oldest first. A value leaves when a new one comes and it has grown
/// older than the list's window.
struct StatList {
    int Count = 0;
    QList<qint32> Values;
    QList<DateTime> Times;
};

/// The windows of the system's lists.
namespace stat_window {
constexpr Duration NGOList2Min = 125s;
constexpr Duration NGOList10Min = 600s;
constexpr Duration NGOStateList = 600s;
constexpr Duration PelengList1Min = 60s;
} // namespace stat_window

} // namespace nuvra::observer
