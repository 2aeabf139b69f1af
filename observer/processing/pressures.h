#pragma once

#include "observer/base/workstation.h"

// The station pressure and what follows from it: the pressure at both thresholds (QFE) and the working end's QNH.
namespace nuvra::observer {

/// Takes a station pressure in hPa from the barometer or, with `show` set, as the observer typed it; then the main
/// window shows it at once.
void CalcQFEQNH(Workstation& station, float pressure, bool show);

} // namespace nuvra::observer
