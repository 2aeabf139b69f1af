#include "observer/core/backup_watch.h"

#include "platform/code_page.h"
#include "platform/files.h"

#include <QFile>

namespace nuvra::observer {
namespace {

constexpr int LongestMarker = 4096;

/// The first line up to its first comma or, when it starts with a quote, what the quotes enclose.
QString firstItem(const QString& content) {
    const QString line = content.section('\n', 0, 0).section('\r', 0, 0).trimmed();
    return line.startsWith('"') ? line.section('"', 1, 1) : line.section(',', 0, 0).trimmed();
}

} // namespace

void BackupWatch::check() {
    const QString path = m_station.platform.paths.file("c:\\reserv.sys");
    if (!QFile::exists(path)) return m_outage.succeeded();

    const auto content = readFile(path, LongestMarker);
    m_outage.attempted(content.has_value(), "нет чтения из файла " + path);
    const QString marker = firstItem(decode(content.value_or(QByteArray{})));
    if (marker.isEmpty()) return; // unreadable, or caught while it is rewritten: that says nothing either way

    const bool changing = !ReservPred.isEmpty() && marker.compare(ReservPred, Qt::CaseInsensitive) != 0;
    if (changing != ReservKopir)
        m_station.journal.ZapisGurnal(changing ? "Начато резервное копирование баз"
                                               : "Прекращено резервное копирование баз");
    ReservKopir = changing;
    ReservPred = marker;
}

} // namespace nuvra::observer
