#pragma once

#include "common/keypad.h"

// The forecaster's two keypads, as data: their words row by row, and where the text box and the buttons that edit
// it stand.
namespace nuvra::forecaster {

/// The TREND for the METAR: change indicators, periods, wind, visibility, weather and cloud.
KeypadLayout frmTrendLayout();
/// The remark part of the TREND for the MET REPORT: the TREND keypad's words without the change indicators and
/// periods, and beside them the words of remarks and warnings.
KeypadLayout frmRMKLayout();

} // namespace nuvra::forecaster
