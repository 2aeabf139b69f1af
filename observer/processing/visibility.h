#pragma once

#include "observer/base/workstation.h"

// Visibility ("MDV") of each place and kit: the raw reading shown, kept, limited and rounded, with its RVR.
namespace nuvra::observer {

/// Takes one finished reading of a kit in metres, or NoData after a failed exchange.
void ObrMDV(Workstation& station, Place place, Kit kit, float mdv);

/// Rounds a visibility of the place and kit to its steps and gives it its RVR, both rounded and coded, into
/// MDVZnach and RVRZnach. MDVAboveMax or 6001 stand for "above the greatest measurable". `mdv` is rounded in place.
void ObrMDVRVR(Workstation& station, Place place, Kit kit, float& mdv);

/// The least visibility of the places, each by its selected kit: MDVBelowLimit when one is below its limit, 9999
/// when none has a value.
int GetMinMDV(const Workstation& station);
/// The same as the pop-up of current values shows it; empty when none has a value.
QString GetMinMDVText(const Workstation& station);

/// The mean of a list's values that are not NoData.
float CalcOsrMDV(const StatList& list);

} // namespace nuvra::observer
