#include "common/day_folders.h"

namespace nuvra {

Folder monthFolder(const Folder& archive, QDate date) {
    return archive.subfolder(date.toString("yyyy_MM"));
}

Folder dayFolder(const Folder& archive, QDate date) {
    return monthFolder(archive, date).subfolder(date.toString("dd_MM"));
}

void MakeArhFolders(const Folder& archive, QDate date) {
    dayFolder(archive, date).make();
}

} // namespace nuvra
