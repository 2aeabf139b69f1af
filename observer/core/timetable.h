#pragma once

#include "observer/base/workstation.h"

// The half hour of the routine reports. They are proposed a minute before the term and may be sent from the term on;
// two minutes after it the checks for special reports take over.
namespace nuvra::observer {

/// Sets the flags for a start at any minute. What the timetable would have done earlier is not made up for.
void armTimetable(Workstation& station);

/// Does what belongs to the minute of TekVremya.
void runTimetable(Workstation& station);

/// Every pass: the telegrams' sequence letters stay at "А" through the term's minute, and return to it after "Ы" or
/// from no letter at all.
void restartSequenceLetters(Workstation& station);

} // namespace nuvra::observer
