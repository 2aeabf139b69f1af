#pragma once

#include "observer/base/workstation.h"

// The brackets of the special reports: for each quantity, the neighbouring thresholds of the value last reported
// towards deterioration and towards improvement, and the counter that delays an improvement.
namespace nuvra::observer {

/// The SPECI brackets around the last METAR or SPECI formed, then shown.
void OpredPorogSPECI(Workstation& station);

/// Shows the SPECI brackets in their boxes and arms the counters of the improvements that they offer.
void OtobrPorogSPECI(Workstation& station);

/// The SPECIAL brackets around the last MET REPORT or SPECIAL formed, under the day's or the night's tables, then
/// shown. Every counter of a kind in use is armed.
void OpredPorogSPECIAL(Workstation& station);

/// Shows the SPECIAL brackets of the kinds in use.
void OtobrPorogSPECIAL(Workstation& station);

/// The start's SPECIAL brackets: the day's tables, and of each only its first threshold, towards deterioration.
void startSpecialBrackets(Workstation& station);

/// With the runway lights off, both RVR brackets go back to their start.
void resetRvrBrackets(Workstation& station);

/// The observer deletes one SPECI threshold: 0 to 3 that towards deterioration of the SPECI kind `index`, 4 to 7
/// that towards improvement of the kind `index` - 4. The bracket has no threshold on that side afterwards.
void ComDELporog(Workstation& station, int index);

/// Lets the day phase, the lights and the delete buttons reach the brackets.
void connectBrackets(Workstation& station);

} // namespace nuvra::observer
