#pragma once

#include "observer/base/workstation.h"

// The minute ring ("minut koltso") of the last three hours, and the hour's extremes that the hourly table takes from
// it ("chas max min").
namespace nuvra::observer {

/// The slot of the minute that holds `time`: minute + 60 × (hour mod 3).
int minuteSlot(DateTime time);

/// Copies the present values into the slot of TekVremya's minute.
void keepMinute(Workstation& station);

/// The lowest and the highest air temperature of the hour that has just ended, from the ring into `record`. Only
/// copies made in that hour count; without one both are NoData.
void SetChasMaxMin(const Workstation& station, DateTime endedHour, ChasZapis& record);

} // namespace nuvra::observer
