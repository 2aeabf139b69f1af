#pragma once

#include "common/scrambled_journal.h"
#include "observer/base/status_line.h"
#include "platform/clock.h"
#include "platform/folder.h"

namespace nuvra::observer {

/// The journal file of a day: GURdd_MM.GUR in the day's folder of the archive.
QString journalFile(const Folder& archive, QDate date);

/// The day journal ("gurnal"): one file in each day's folder, of records "hh:mm:ss text=".
class Journal {
public:
    Journal(const Clock& clock, StatusLine& status) : m_clock{clock}, m_status{status} {}

    /// Makes the folders of the date and sends further records to its file.
    void SetGurnalPath(const Folder& archive, QDate date);

    /// Appends a record. It never fails: a record that cannot be written now goes with a later one, and the first
    /// failure of an outage is told on the status line and, once the file takes it, in the journal.
    void ZapisGurnal(QString text);
    /// Tries the records that wait once more, so that they land once the file takes them again and not only with
    /// the next record.
    void writeWaiting();

private:
    bool append(const QString& text);

    const Clock& m_clock;
    StatusLine& m_status;
    ScrambledJournal m_file;
    bool m_outage = false;
};

} // namespace nuvra::observer
