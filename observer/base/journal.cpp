/*
 * Appends timed records to the file that SetGurnalPath has chosen, and keeps in m_outage whether
 * writing is failing, so that one outage is reported once.
 */
#include "observer/base/journal.h"

#include "common/day_folders.h"

#include <utility>

namespace nuvra::observer {
namespace {

constexpr QChar RecordEnd = '=';

} // namespace

QString journalFile(const Folder& archive, QDate date) {
    return dayFolder(archive, date).file("GUR" + date.toString("dd_MM") + ".GUR");
}

void Journal::SetGurnalPath(const Folder& archive, QDate date) {
    MakeArhFolders(archive, date);
    m_file.setPath(journalFile(archive, date));
}

void Journal::ZapisGurnal(QString text) {
    // Line breaks inside the text become spaces, so a record stays on one line.
    if (append(text.replace('\r', ' ').replace('\n', ' '))) {
        m_outage = false;
        return;
    }
    // Sets the flag and returns its old value: only the first failure of an outage goes on to the
    // report.
    if (std::exchange(m_outage, true)) return;
    const QString fault = faultText("нет записи в файл " + m_file.path());
    append(fault); // it waits with the records before it
    m_status.SetLabelMSG(MSGColors::Error, Beep::Twice, m_clock.now().toString("hh:mm:ss ") + fault);
}

void Journal::writeWaiting() {
    if (m_outage && m_file.append({})) m_outage = false;
}

bool Journal::append(const QString& text) {
    return m_file.append(m_clock.now().toString("hh:mm:ss ") + recordText(text, RecordEnd) + RecordEnd);
}

} // namespace nuvra::observer
