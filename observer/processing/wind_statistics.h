#pragma once

#include "observer/base/wind_state.h"

namespace nuvra::observer {

/// Adds a sample of the kit in use at a runway end to its statistics, and works out the sector and the extreme speeds
/// again. `direction` in degrees, `speed` in m/s, `deviation` the magnetic one; `now` the sample's time, for the gap.
void AddVeterStat(WindStatistics& stat, int direction, float speed, int deviation, DateTime now);

/// The statistics as a report may use them at `now`. After a gap longer than the statistics bridge, they belong to a
/// wind that is gone: they then say nothing, as at start, until the next sample starts them afresh.
WindStatistics currentWindStatistics(const WindStatistics& stat, DateTime now);

/// Adds a value to a list and drops the values that are older than `window`.
void AddStatSample(Duration window, qint32 value, StatList& list, DateTime now);

} // namespace nuvra::observer
