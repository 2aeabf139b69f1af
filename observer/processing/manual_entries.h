#pragma once

#include "observer/base/workstation.h"

// The cloud base and the visibility that the observer enters by hand for the working runway end, and the resets of
// the current and the last reported values.
namespace nuvra::observer {

/// Layer 1's height entered by hand, in metres; what is below the least measurable height is stored as NGOBelowMin.
void SetNGORuch(Workstation& station, float height);

/// The visibility entered by hand for the working end, in metres, 0 or NotDetermined. It switches the instruments'
/// visibility off, shows the value with its RVR, and leaves `value` rounded as it is shown.
void SetMDVRuch(Workstation& station, float& value);
/// The same, but the entry grows no fresher: for an entry that the lights or the day phase apply again.
void applyManualVisibility(Workstation& station, float& value);

/// The ten-minute RVR box's text for an RVR entered by hand: "M50" for 0, "M200" below 200 m, none where there is
/// none or it was not determined.
QString tenMinuteRvrText(int rvr);

/// What a change of the day phase or of the lights does while the visibility is entered by hand: the entry is applied
/// again, as it was typed, under the new phase and lights. Nothing happens before anything has been entered.
void reapplyManualVisibility(Workstation& station);

/// The values of the last METAR or SPECI, and of the last MET REPORT or SPECIAL, become no values.
void ResetZnachMetar(Workstation& station);
void ResetZnachMetRep(Workstation& station);

/// Every processed current value becomes no value.
void ResetTekZnach(Workstation& station);

} // namespace nuvra::observer
