#pragma once

#include "observer/base/workstation.h"

// Air temperature, relative humidity and precipitation, and the dew point that follows from the first two.
namespace nuvra::observer {

/// Takes a value of a channel: °C, % or mm. `show` set means that the observer typed it; then the main window shows
/// it at once. Precipitation adds to this hour's sum.
void SetITVZnach(Workstation& station, int channel, float value, bool show);

} // namespace nuvra::observer
