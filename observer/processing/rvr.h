#pragma once

#include "observer/base/workstation.h"

// The runway visual range (RVR) of a visibility on the working runway end, by whichever method the settings give: by
// the lights' step when the lights' intensities are not set, otherwise by those intensities.
namespace nuvra::observer {

/// RVR in metres for a visibility `V` in metres, under the present day phase and lights. NoData with the lights off,
/// RVRBelow200, a value at or below RVRMoreThan for "more than" its absolute value, and 0 where the method has no rule
/// for the day phase and step.
float CalcRVR(const Workstation& station, float V);

/// RVR by the tables of a single light seen at night or in twilight; `V` is the visibility in metres. NoData with the
/// lights off, RVRBelow200 below 100 m with the low-intensity lights alone, 0 where there is no table.
double CalcRVRTable(float V, DayPhase phase, int step);

/// What the lights' intensities give, worked out once at start.
LightIntensityTables makeLightIntensityTables(const Settings& settings);

/// The visibility that makes a light of 100 cd just visible at `distance` metres, at `threshold` lux.
double CalcMDVOneLight(double distance, double threshold);

} // namespace nuvra::observer
