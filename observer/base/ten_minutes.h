#pragma once

#include "common/no_value.h"
#include "common/runway.h"

// The values over the last ten minutes of the working runway end ("10 min"), as the minute job and a visibility
// entered by hand leave them for the reports.
namespace nuvra::observer {

struct TenMinuteValues {
    float VeterSr10 = NoData;  ///< vector mean speed, m/s
    int Napr10 = NoData;       ///< mean direction, 1 to 360; 0 for calm
    float VeterMax10 = NoData; ///< highest gust of the period, m/s
    int IzmNapr10 = NoData;    ///< width of the direction sector, degrees
    int MDV10 = NoData;        ///< visibility, metres or a code
    /// RVR in metres; 0 below the RVR of the lower visibility limit, -2000 or below "more than" its absolute value.
    int RVR10 = NoData;
    int RVRMin10 = NoData;    ///< least RVR of the last RVR period
    int RVRMax10 = NoData;    ///< greatest
    ByEnd<int> PeriodVeter10; ///< minutes of each end's wind period since its last break; 0 for none
};

} // namespace nuvra::observer
