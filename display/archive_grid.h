#pragma once

#include "common/controls.h"
#include "display/hour_archive.h"

// The grid of the archive window: a row for each 15-second slot of an hour, a column for each value of the screen.
namespace nuvra::display {

/// SetGridZagolovok: 241 rows and 41 columns, their widths and titles, with the runway designators of KursSleva.
void SetGridZagolovok(Grid& grid, int KursSleva);

/// OtobrChasIAM: the title of the hour, and a row for each slot. The current hour comes from the archive's table up
/// to its latest record, any other hour from its file.
void OtobrChasIAM(Grid& grid, Label& title, DateTime DataChasIAM, DateTime TekVremya, const HourArchive& archive);

} // namespace nuvra::display
