/*
 * Turns a date into its place in the archive, month folder then day folder, and makes or writes
 * there.
 */
#include "common/day_folders.h"

#include "platform/files.h"

namespace nuvra {

Folder monthFolder(const Folder& archive, QDate date) {
    return archive.subfolder(date.toString("yyyy_MM"));
}

Folder dayFolder(const Folder& archive, QDate date) {
    return monthFolder(archive, date).subfolder(date.toString("dd_MM"));
}

DateTime archiveStart(QDate today) {
    // Going to day 1 before stepping back gives the month's start: 31.03.2016 becomes 01.02.2016,
    // and a January date 1 December of the year before.
    return {QDate{today.year(), today.month(), 1}.addMonths(-1), QTime{0, 0}};
}

void MakeArhFolders(const Folder& archive, QDate date) {
    dayFolder(archive, date).make();
}

void appendDayLine(const Folder& archive, QDate date, const QString& name, QStringView line, CodePage page) {
    (void)appendToFile(dayFolder(archive, date).file(name), encode(line, page));
}

} // namespace nuvra
