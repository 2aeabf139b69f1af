#pragma once

#include "observer/processing/day_database.h"

// The head of the synoptic report of a three-hourly term, from the rows that the day's file holds for the term.
namespace nuvra::observer {

/// Writes the SYNOP head of the term at or before `time` into TextSynop, and the values it took into L_Synop. The
/// observer completes the text by hand.
void FormirSynop(Workstation& station, DayDatabase& database, DateTime time);

/// The cloud-base code h of a height in metres or a cloud-base code: one character.
QString GetKodNGOSynop(float cloudBase);

/// The visibility code of the head. The head carries none, so it is always empty.
QString GetKodMDVSynop(float visibility);

} // namespace nuvra::observer
