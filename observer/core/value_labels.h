#pragma once

#include "observer/dialogs/instrument_dialogs.h"

// What the main window's value labels open: a click on a value shows the window where its kit is chosen or its value
// entered, a press with Shift alone the kits' service window.
namespace nuvra::observer {

void connectValueLabels(Workstation& station, InstrumentDialogs& dialogs);

} // namespace nuvra::observer
