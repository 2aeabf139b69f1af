#pragma once

#include "forecaster/archive_records.h"
#include "platform/date_time.h"

#include <QStringList>

#include <array>
#include <functional>

// The points of the forecaster's two graphs: what each entry of the value list reads from a record, and which
// records make the 25 hours of the day graph and the 180 minutes of the 3-hour graph.
namespace nuvra::forecaster {

/// SeriyaSutki: points 1 to 25, one an hour; element 0 is unused.
using SeriyaSutki = std::array<float, 26>;
/// Seriya3Chasa: points 1 to 180, one a minute; element 0 is unused.
using Seriya3Chasa = std::array<float, 181>;

/// The value list of the 3-hour graph, 16 entries; the runway ends are named by their courses.
QStringList spisok3Chasa(int Kurs1);
/// The value list of the day graph, 8 entries.
QStringList spisokSutki();

/// Entry `param` of the 3-hour list from a minute record, or NoDataGraf.
float value3Chasa(const MinZapisSinopt& record, int param);
/// Entry `param` of the day list from an hourly record, or NoDataGraf. None stands for a month outside the archive.
float valueSutki(const ChasZapisSinopt* record, int param);

/// The hourly record of the hour that starts at the given moment, or none.
using HourLookup = std::function<const ChasZapisSinopt*(DateTime hour)>;

/// The day graph ending at `G`, a whole hour: point b holds the record of the hour G − (26 − b) h, the values at
/// the end of that hour, so point 25 is the hour before G.
SeriyaSutki seriyaSutki(DateTime G, int param, const HourLookup& hourRecord);

/// The current 3-hour graph from the ring: point 180 is the minute of `G`, point 1 the minute 179 minutes before.
Seriya3Chasa seriya3ChasaCurrent(const Buf3Chasa& ring, DateTime G, int param);
/// An archived window from its records, slot r = minute r of the window: points 1 to 179 are its minutes after the
/// first; point 180 is the first minute of the next window and has no value.
Seriya3Chasa seriya3ChasaArchived(const Buf3Chasa& window, int param);

} // namespace nuvra::forecaster
