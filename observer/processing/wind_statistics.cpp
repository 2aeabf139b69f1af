/*
 * Maintains the longer wind statistics of a runway end and, separately, lists of values trimmed by
 * age. AddVeterStat stores one sample and then derives the mean, the sector and the extreme speeds
 * again from all stored samples. It works in true bearings and turns only the finished sector ends
 * to magnetic. currentWindStatistics applies the same gap limit for readers, without changing what
 * is stored.
 */
#include "observer/processing/wind_statistics.h"

#include "common/bearing.h"
#include "common/number_text.h"
#include "observer/processing/wind_averages.h"

#include <algorithm>
#include <cmath>

namespace nuvra::observer {
namespace {

/// Keeps the newest samples, oldest first, at the start of the ring.
void compact(WindStatistics& stat) {
    constexpr int kept = WindStatistics::Kept;
    std::array<WindStatistics::Sample, kept> newest{};
    for (int i = 0; i < kept; ++i) {
        // Fill is the 1-based slot of the newest sample, so the last step reads Fill - 1. With 10
        // slots, 5 kept and Fill 3, the slots read are 8, 9, 0, 1, 2. That needs a wrapped ring
        // whenever Fill is below the number kept, which the caller checks.
        const int from = (stat.Fill - kept + i + WindStatistics::Slots) % WindStatistics::Slots; // 0-based
        newest[i] = stat.Ring[from];
    }
    stat.Ring.fill({});
    std::copy(newest.begin(), newest.end(), stat.Ring.begin());
    stat.Wrapped = false;
    stat.Fill = kept;
    stat.CompactRequest = false;
}

/// A magnetic bearing in 1..360.
int magnetic(int trueBearing, int deviation) {
    // With deviation 10, a true 5 gives -5 and so 355, and a true 10 gives 360, not 0. One turn of
    // correction is enough for a deviation smaller than a full circle.
    int result = trueBearing - deviation;
    if (result <= 0)
        result += 360;
    else if (result > 360)
        result -= 360;
    return result;
}

double radians(double degrees) {
    return degrees * WindPi / 180;
}

} // namespace

void AddVeterStat(WindStatistics& stat, int direction, float speed, int deviation, DateTime now) {
    // The restart wipes the whole struct, so the time of the sample has to be stored after it.
    if (stat.Fill > 0 && now - stat.lastSample > WindStatistics::LongestGap) stat = WindStatistics{};
    stat.lastSample = now;

    // A request made while there are too few samples stays pending, as only compact clears it.
    if (stat.CompactRequest && (stat.Fill > WindStatistics::Kept + 1 || stat.Wrapped)) compact(stat);
    if (++stat.Fill > WindStatistics::Slots) {
        stat.Fill = 1;
        stat.Wrapped = true;
    }
    stat.Ring[stat.Fill - 1] = {direction, static_cast<int>(roundToMask(speed, "#00"))};
    // A single sample makes no sector, so only the range is set and the other results wait for the
    // second one.
    if (stat.Fill < 2 && !stat.Wrapped) {
        stat.FRange = 0;
        return;
    }

    const int count = stat.count();
    stat.VMin = stat.VMax = static_cast<float>(stat.Ring[0].V);
    double north = 0, east = 0;
    for (int i = 0; i < count; ++i) {
        const auto [f, v] = stat.Ring[i];
        north += v * std::cos(radians(f));
        east += v * std::sin(radians(f));
        stat.VMin = std::min(stat.VMin, static_cast<float>(v));
        stat.VMax = std::max(stat.VMax, static_cast<float>(v));
    }
    const int mean =
        intoCircle(roundHalfEven(GetVectorDir(static_cast<float>(east / count), static_cast<float>(north / count))));
    stat.FMin = stat.FMax = mean;
    for (int i = 0; i < count; ++i) {
        // A speed that was rounded to 0 has no meaningful direction and would only widen the
        // sector.
        if (stat.Ring[i].V <= 0) continue;
        stat.FMin = GetLeftDir(mean, stat.FMin, stat.Ring[i].F);
        stat.FMax = GetRightDir(mean, stat.FMax, stat.Ring[i].F);
    }
    // Taken within the circle, so a sector across north works: from 340 to 50 is -290, then 70.
    // From 350 to 20 is 30, which is below 60 and reported as 0.
    stat.FRange = intoCircle(stat.FMax - stat.FMin);
    if (stat.FRange < 60) stat.FRange = 0;
    stat.FMin = magnetic(stat.FMin, deviation);
    stat.FMax = magnetic(stat.FMax, deviation);
}

WindStatistics currentWindStatistics(const WindStatistics& stat, DateTime now) {
    if (now - stat.lastSample > WindStatistics::LongestGap) return {};
    return stat;
}

void AddStatSample(Duration window, qint32 value, StatList& list, DateTime now) {
    // After the clock was set back, values stamped ahead of it would count as fresh until it caught up, hours
    // perhaps, and the list would grow all that while.
    for (qsizetype i = list.Times.size(); i-- > 0;) {
        // Walking backwards keeps the indices still to be visited valid after a removal.
        if (list.Times[i] <= now) continue;
        list.Values.remove(i);
        list.Times.remove(i);
    }
    // With later stamps gone, the list runs from oldest to newest, so the expired values form one
    // block at its front. A value exactly `window` old stays.
    if (!list.Times.isEmpty() && now - list.Times.front() > window) {
        qsizetype expired = 1;
        while (expired < list.Times.size() && now - list.Times[expired] > window)
            ++expired;
        list.Values.remove(0, expired);
        list.Times.remove(0, expired);
    }
    // Values and Times are parallel lists: whatever is added to or removed from one must be in the
    // other, at the same index.
    list.Values.append(value);
    list.Times.append(now);
    list.Count = static_cast<int>(list.Values.size());
}

} // namespace nuvra::observer
