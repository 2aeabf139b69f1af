#pragma once

#include "observer/base/workstation.h"

// RVR from the configured intensities of the runway lights and the brightness the observer chose: Allard's law for
// the centre-line lights (or the edge lights at half their intensity) at short range, for the edge lights at long
// range, and a straight line from 200 m to 550 m between them.
namespace nuvra::observer {

/// The intensity in cd at the percentage list's `step`: 10 %, 30 % or 100 %, and 0 for any other step.
float GetOgniFactor(float intensity, int step);

/// The visibility in metres at which this method gives an RVR of `rvr` metres (200 or 550) on runway end `end`, at
/// `threshold` lux and the percentage list's `step`: a whole number of metres, never above `rvr`, 1 for the lights
/// off.
double CalcMDVForRVR(const Settings& settings, double rvr, double threshold, End end, int step);

/// RVR in metres on the working runway end under the present day phase and step (1 to 3), or RVRBelow200. Never less
/// than the visibility; 0 for a day phase or step that the tables do not hold.
float CalcRVRNew(const Workstation& station, float V);

} // namespace nuvra::observer
