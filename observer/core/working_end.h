#pragma once

#include "observer/base/workstation.h"

#include <functional>

// The working runway end ("rabochij kurs"): the one whose values the reports and the frame use.
namespace nuvra::observer {

/// Shows the working end on the main window: its designator RabStart, the colours of both wind frames and roses, and
/// the designator in the runway state and the wind shear.
void SetRabKurs(Workstation& station);

/// The observer chooses OptionKurs `index`, 0 for the first end and 1 for the second: the values entered by hand move
/// to the new working end, the window shows it, and the journal records it. Then `switched` works out the new end's
/// ten-minute values, so that none of the old end's is reported under the new designator.
void OptionKursClick(Workstation& station, int index, const std::function<void()>& switched = {});

/// Makes the observer's choice in OptionKurs switch the working end. Connect it after the start-up has chosen the
/// first end.
void connectWorkingEndChoice(Workstation& station, std::function<void()> switched = {});

} // namespace nuvra::observer
