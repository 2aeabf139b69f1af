#pragma once

#include "observer/base/workstation.h"
#include "platform/daylum.h"

// The day phase: day, twilight, night or bright day. It follows the time-of-day table where there is one, may be
// forced to twilight or bright day by the observer during the day, and is set by hand where there is no table.
namespace nuvra::observer {

/// Sets the phase, works the RVR out again under it, shows and records it. An unchanged phase does nothing.
void SetVremyaSutok(Workstation& station, DayPhase phase);

/// What the main cycle does with the table's answer of the second.
void followTimeOfDay(Workstation& station, TimeOfDay answer);

/// The start's decision on the table's answer; returns the phase set. At night the lights are then to be asked for.
DayPhase decideTimeOfDayAtStart(Workstation& station, TimeOfDay answer);

/// The RVR of every place worked out again from the last visibility of its selected kit.
void refreshInstrumentRvr(Workstation& station);

/// Makes the boxes that force a phase and the options of the phase set by hand do their work.
void connectDayPhaseControls(Workstation& station);

} // namespace nuvra::observer
