#pragma once

#include "common/keypad.h"

// The observer's keypads, as data: their words row by row, the tooltips that tell an observer what a word means,
// and where the text box and the buttons that edit it stand.
namespace nuvra::observer {

/// The TREND of the METAR: change indicators, periods, wind, weather, cloud, and the warning and remark words.
KeypadLayout frmTrendLayout();
/// The remarks of the MET REPORT: the TREND keypad's words without the change indicators, and OBST.
KeypadLayout frmRMKLayout();
/// The present or recent weather code.
KeypadLayout frmatmjLayout();
/// The supplementary information of the MET REPORT and SPECIAL: icing, turbulence and reports from aircraft.
KeypadLayout frmDopInfoMetRepLayout();

} // namespace nuvra::observer
