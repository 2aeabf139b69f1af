#pragma once

#include "platform/folder.h"

#include <QDate>

// An archive has a folder for each month and in it one for each day: 2016_05/21_05.
namespace nuvra {

Folder monthFolder(const Folder& archive, QDate date);
Folder dayFolder(const Folder& archive, QDate date);

/// Makes the month's folder and the day's, where they are missing. A failure shows when a file in them is written.
void MakeArhFolders(const Folder& archive, QDate date);

} // namespace nuvra
