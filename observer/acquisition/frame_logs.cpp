#include "observer/acquisition/frame_logs.h"

#include "common/day_folders.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace nuvra::observer {

void RawFrameLog::write(const Folder& dayFolder, DateTime now, const QByteArray& text, int place, int kit) {
    m_pending += now.toString("hh:mm:ss").toLatin1() + ' ' + QByteArray::number(place) + (kit == 1 ? 'M' : 'R') + ' ' +
                 text + "\r\n";
    if (m_pending.size() > PendingLimit) {
        const qsizetype cut = m_pending.indexOf("\r\n", m_pending.size() - PendingLimit);
        m_pending.remove(0, cut < 0 ? m_pending.size() - PendingLimit : cut + 2);
    }
    const qsizetype written = appendToFile(dayFolder.file(m_fileName), m_pending);
    m_pending.remove(0, std::max<qsizetype>(written, 0));
}

void FrameLogs::write(Kind kind, const QByteArray& text, int place, int kit) {
    m_logs[kind].write(dayFolder(), m_clock.now(), text, place, kit);
}

Folder FrameLogs::dayFolder() const {
    return nuvra::dayFolder(m_archive, m_tekVremya.date());
}

void FrameLogs::ZapisMdvSr10min(const QStringList& places) {
    const auto field = [&places](int place) { return place < places.size() ? places[place].trimmed() : QString{}; };
    const QString line = m_clock.now().toString("hh:mm:ss") + ';' + field(1) + field(0) + field(2) + "\r\n";
    (void)appendToFile(dayFolder().file("mdvSr10min.DAT"), encode(line));
}

} // namespace nuvra::observer
