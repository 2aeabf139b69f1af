#pragma once

#include "observer/base/workstation.h"

// Cloud base ("NGO") of each place and kit: the reading brought to the threshold, and its least over two minutes at
// the runway ends, which rows, reports and the display take.
namespace nuvra::observer {

/// Takes one finished reading of a kit: metres above the sensor or a cloud-base code, or NoData after a failed
/// exchange or while the kit is serviced.
void ObrNGO(Workstation& station, Place place, Kit kit, float height);

/// Adds a processed value, codes and NoData included, to the kit's two-minute list.
void AddNGO2Min(Workstation& station, End end, Kit kit, int value);
/// Works out the kit's two-minute cloud base from the readings of the last 125 seconds: the second lowest, so that a
/// single low reading does not count, or NoData while the kit has given too few.
void CalcNGO2Min(Workstation& station, End end, Kit kit);

/// The fifteen-second job: the two-minute cloud base of every kit at the runway ends, the warning when the working
/// end's kit gives too little, and the alarm when it sees a cloud base while layer 1 says the sky is clear.
void NGO2MinMain(Workstation& station);

} // namespace nuvra::observer
