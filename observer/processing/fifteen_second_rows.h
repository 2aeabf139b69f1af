#pragma once

#include "observer/processing/day_database.h"

// Every 15 seconds the day's file takes what every instrument and the observer's entries hold at that moment.
namespace nuvra::observer {

/// Eleven rows at TekVremya in one transaction: the wind of both kits of both runway ends, the cloud base, visibility
/// and RVR of both kits of the three places, and the values that the station has once; then the single light's line.
/// False when the file refused them, and then the light's line is not written either.
bool InsertData15SecToDB(Workstation& station, DayDatabase& database);

} // namespace nuvra::observer
