#pragma once

#include "observer/base/workstation.h"

namespace nuvra::observer {

/// In hPa, from the dew point in °C.
double vapourPressure(double dewPoint);
/// In g/m³, from the dew point in °C.
double absoluteHumidity(double dewPoint);

/// Shows the vapour pressure and the absolute humidity of the present dew point in its tooltips, and nothing without
/// a dew point.
void showVapourToolTips(Workstation& station);

/// Keeps the present vapour pressure as that of the half-hour term, and shows it in the dew point's tooltips.
void keepVapourPressureOfTerm(Workstation& station);

} // namespace nuvra::observer
