#pragma once

#include "observer/processing/day_database.h"

#include <array>

// What the last ten minutes of rows say, one row a minute (those at second 0) of the kit that was in use. A series is
// indexed by the minutes before TekVremya: 0 is the present minute's row, 9 the row of nine minutes ago; 10 stays as
// the caller set it.
namespace nuvra::observer {

template <typename T>
using MinuteSeries = std::array<T, 11>;

/// The 2-minute mean speed and direction of the end's kit in use, into the minutes that have a row. A row without a
/// direction gives NoData for both.
void QryVeter10Min(const Workstation& station, DayDatabase& database, MinuteSeries<float>& speeds,
                   MinuteSeries<float>& directions, End end);

struct MeanWind {
    float V = 0; ///< m/s
    float F = 0; ///< degrees
};

/// The vector mean of the working end's 1-minute means over a span of whole units (1 minutes, 2 hours) back from
/// `now`, the clock's present time, from `from` to `to` (0 or negative). No rows give no wind.
MeanWind QryVeterAvg(const Workstation& station, DayDatabase& database, int unit, int from, int to, DateTime now);

/// The ten-minute visibility of the runway: the least of the places' means over their runs of steady minutes, rounded
/// as reports give it, or a code. Writes the places' runs to the day's mdvSr10min.DAT.
float QryMDV10Min(const Workstation& station, DayDatabase& database);

/// The RVR of the working end's place by the kit that its newest row has in use, into the minutes that have a row, as
/// reports step it: more than 2200 m is 2201, no value 0.
void QryRVR10Min(const Workstation& station, DayDatabase& database, MinuteSeries<int>& rvr);

/// One line of the ten-minute visibility's log: the clock's time and the fields of places 1, 0 and 2, trimmed.
void ZapisMdvSr10min(const Workstation& station, const std::array<QString, 3>& places);

} // namespace nuvra::observer
