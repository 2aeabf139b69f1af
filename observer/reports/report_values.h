#pragma once

#include "observer/base/workstation.h"

// The visibility and cloud base of the working runway end as the reports and the special checks take them.
namespace nuvra::observer {

/// The visibility of the working end, metres or a code: the hand entry, or the selected kit's; NoData without a kit.
int GetMDVVpp(const Workstation& station);

/// The least visibility of the places with a selected kit, for the thresholds; the hand entry when there is one.
/// Below the limit is MDVBelowLimit, no place with a value NoData.
float GetMinMDVPorog(const Workstation& station);

/// The cloud base of the working end in metres, its codes turned into heights: 1 for none, 0 below the least height.
/// A height entered by hand is taken as it stands.
float GetNGOKursa(const Workstation& station);

/// The half-hour term that a routine report at `time` belongs to: from hh:26:50 hh:30, from hh:56:50 the next hour.
DateTime routineTerm(DateTime time);

} // namespace nuvra::observer
