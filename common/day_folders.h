#pragma once

#include "platform/code_page.h"
#include "platform/date_time.h"
#include "platform/folder.h"

#include <QDate>

// An archive has a folder for each month and in it one for each day: 2016_05/21_05.
namespace nuvra {

Folder monthFolder(const Folder& archive, QDate date);
Folder dayFolder(const Folder& archive, QDate date);

/// The archives reach back to the start of the previous calendar month: its first moment, seen from `today`.
DateTime archiveStart(QDate today);

/// Makes the month's folder and the day's, where they are missing. A failure shows when a file in them is written.
void MakeArhFolders(const Folder& archive, QDate date);

/// Adds `line` at the end of the file `name` in the day's folder, one byte a character. A line that cannot be written
/// is lost, and nobody is told.
void appendDayLine(const Folder& archive, QDate date, const QString& name, QStringView line,
                   CodePage page = CodePage::Windows1251);

} // namespace nuvra
