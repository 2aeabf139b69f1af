#pragma once

#include "observer/base/lighting.h"

#include <QtGlobal>

// RVR by the lights' step when the lights' intensities are not set: Allard's law with an intensity that the day phase,
// the step and the visibility's band give, and the 31-point table for the low-intensity lights at night.
namespace nuvra::observer {

/// RVR in metres for a visibility `V` under `phase` and the stage list's `step`. NoData with the lights off, 0 for a
/// day phase and step that have no rule, a value at or below RVRMoreThan above the last band.
float CalcRVRByStep(float V, DayPhase phase, int step);

/// RVR of the low-intensity lights at night, by TablOgniMDV and TablOgniRVR; RVRBelow200 for a result under 200 m.
int CalcRVROgni(float V);

/// The straight line through (x0, y0) and (x1, y1) at `x`, to the nearest whole number, halves to even.
int Interpol(qint16 x0, qint16 x1, qint16 y0, qint16 y1, float x);

} // namespace nuvra::observer
