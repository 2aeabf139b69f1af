/*
 * Appends time-stamped answers to the day's raw logs, keeping what could not be written. The stamp
 * is the clock's time, but the folder follows the cycle's time.
 */
#include "observer/acquisition/frame_logs.h"

#include "common/day_folders.h"
#include "platform/files.h"

namespace nuvra::observer {

void RawFrameLog::write(const Folder& dayFolder, DateTime now, const QByteArray& text, int place, int kit) {
    m_pending += now.toString("hh:mm:ss").toLatin1() + ' ' + QByteArray::number(place) + (kit == 1 ? 'M' : 'R') + ' ' +
                 text + "\r\n";
    if (m_pending.size() > PendingLimit) {
        // The cut moves forward to the next line end, so what stays begins with a whole line.
        const qsizetype cut = m_pending.indexOf("\r\n", m_pending.size() - PendingLimit);
        m_pending.remove(0, cut < 0 ? m_pending.size() - PendingLimit : cut + 2);
    }
    const qsizetype written = appendToFile(dayFolder.file(m_fileName), m_pending);
    // A partial write leaves its remainder waiting; a negative result removes nothing.
    m_pending.remove(0, std::max<qsizetype>(written, 0));
}

void FrameLogs::write(Kind kind, const QByteArray& text, int place, int kit) {
    m_logs[kind].write(dayFolder(), m_clock.now(), text, place, kit);
}

Folder FrameLogs::dayFolder() const {
    return nuvra::dayFolder(m_archive, m_tekVremya.date());
}

} // namespace nuvra::observer
