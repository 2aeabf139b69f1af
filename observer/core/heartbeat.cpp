/*
 * Rewrites one file with the quoted present time at each beat and hands the outcome to the outage
 * tracker.
 */
#include "observer/core/heartbeat.h"

#include "platform/code_page.h"
#include "platform/files.h"

#include <QFileInfo>

namespace nuvra::observer {

Heartbeat::Heartbeat(Workstation& station) : m_station{station}, m_path{station.platform.paths.file("c:\\Nuvra.sys")} {}

void Heartbeat::beat() {
    const Folder drive{QFileInfo{m_path}.path()};
    const QString line = '"' + m_station.now().toString("dd.MM.yyyy hh:mm:ss") + "\"\r\n";
    // Without the folder no write is tried, and that counts as a failed attempt too.
    m_outage.attempted(drive.make() && replaceFile(m_path, encode(line), Durability::Cached),
                       "нет записи в файл " + m_path);
}

} // namespace nuvra::observer
