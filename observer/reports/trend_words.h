#pragma once

#include "common/trend_conversion.h"

// The words by which the observer's workstation tells the groups of a TREND apart.
namespace nuvra::observer {

/// The observer's word tables: the change indicators, periods, wind, weather and cloud words, and the warning and
/// remark words that a TREND passes on unchanged.
SlovarTrend InitSlovarTrend();

} // namespace nuvra::observer
