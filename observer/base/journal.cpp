#include "observer/base/journal.h"

#include "common/day_folders.h"

namespace nuvra::observer {

void Journal::SetGurnalPath(const Folder& archive, QDate date) {
    MakeArhFolders(archive, date);
    m_file.setPath(dayFolder(archive, date).file("GUR" + date.toString("dd_MM") + ".GUR"));
}

void Journal::ZapisGurnal(QString text) {
    m_file.append(m_clock.now().toString("hh:mm:ss ") + text.replace('\r', ' ').replace('\n', ' ') + '=');
}

} // namespace nuvra::observer
