#pragma once

#include "common/scrambled_journal.h"
#include "platform/folder.h"

#include <QDate>

// NET<DD_MM>.NET in the day folder: when a display program started and ended and when its link to the observer came
// and went. Scrambled as the day journals are; the caller's text is stored as it stands, without separators.
namespace nuvra {

QString connectionJournalPath(const Folder& archive, QDate day);

class ConnectionJournal {
public:
    explicit ConnectionJournal(const Folder& archive) : m_archive{archive} {}

    /// Records go to this day's file from now on; those that still wait for the day before are tried there once more.
    void setDay(QDate day) {
        (void)m_file.append({});
        m_file.setPath(connectionJournalPath(m_archive, day));
    }
    const QString& path() const { return m_file.path(); }

    /// A record that the file does not take now waits for the next one, or for `writeWaiting()`.
    void ZapisGurnalNET(const QString& record) { (void)m_file.append(record); }
    /// Tries the records that wait once more, so that they reach the file once it takes them again.
    void writeWaiting() { (void)m_file.append({}); }

private:
    const Folder& m_archive;
    ScrambledJournal m_file;
};

} // namespace nuvra
