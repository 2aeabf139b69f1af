#pragma once

#include "observer/base/workstation.h"

// Air temperature, relative humidity and precipitation, and the dew point that follows from the first two.
namespace nuvra::observer {

/// The channels of the instrument that measures them.
namespace itv_channel {
enum Index { Temperature = 0, Humidity = 1, Precipitation = 2 };
}

/// Takes a value of a channel: °C, % or mm. `show` set means that the observer typed it; then the main window shows
/// it at once. Precipitation adds to this hour's sum.
void SetITVZnach(Workstation& station, int channel, float value, bool show);

} // namespace nuvra::observer
