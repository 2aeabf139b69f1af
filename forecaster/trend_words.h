#pragma once

#include "common/trend_conversion.h"

// The words by which the forecaster's workstation tells the groups of a TREND apart.
namespace nuvra::forecaster {

/// The forecaster's word tables: change indicators, periods, wind, weather and cloud. They hold no remark or warning
/// word, so a remark always counts as unrecognised here.
SlovarTrend InitSlovarTrend();

} // namespace nuvra::forecaster
