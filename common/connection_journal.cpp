/*
 * Builds the journal's path inside the day's folder; 5 March gives NET05_03.NET.
 */
#include "common/connection_journal.h"

#include "common/day_folders.h"

namespace nuvra {

QString connectionJournalPath(const Folder& archive, QDate day) {
    return dayFolder(archive, day).file("NET" + day.toString("dd_MM") + ".NET");
}

} // namespace nuvra
