#pragma once

#include "observer/dialogs/instrument_dialogs.h"
#include "observer/reports/report_entry.h"

// What the main window's value labels open: a click on a value shows the window where its kit is chosen or its value
// entered, a press with Shift alone the kits' service window.
namespace nuvra::observer {

void connectValueLabels(Workstation& station, InstrumentDialogs& dialogs);

/// The labels of the groups entered by hand: present and recent weather open the weather keypad, the wind shear and
/// the runway's state their entries.
void connectEntryLabels(Workstation& station, ReportEntry& entry);

/// While the visibility is entered by hand, a new working end or day phase brings its window back. The lights choose
/// the day phase too, so the window follows every change of the options, by the observer or by a rule. Connect it
/// after the options' own handlers, so that the window opens for the new end and phase.
void connectVisibilityReentry(Workstation& station, InstrumentDialogs& dialogs);

} // namespace nuvra::observer
