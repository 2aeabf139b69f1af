#pragma once

#include "common/scrambled_journal.h"
#include "platform/clock.h"
#include "platform/folder.h"

namespace nuvra::observer {

/// The day journal ("gurnal"): one file in each day's folder, of records "hh:mm:ss text=".
class Journal {
public:
    explicit Journal(const Clock& clock) : m_clock{clock} {}

    /// Makes the folders of the date and sends further records to its file.
    void SetGurnalPath(const Folder& archive, QDate date);

    /// Appends a record. It never fails: a record that cannot be written now goes with a later one.
    void ZapisGurnal(QString text);

private:
    const Clock& m_clock;
    ScrambledJournal m_file;
};

} // namespace nuvra::observer
