#pragma once

#include "forecaster/pending_appends.h"
#include "platform/date_time.h"
#include "platform/folder.h"

#include <QStringList>

#include <functional>

// GUR<DD_MM>.GUR in the day folder, the message journal: every report received from the observer and every TREND
// handed back, one entry "hh:mm:ss text=" after another. Plain Windows-1251 text; an entry may span several lines,
// and only its last one ends with the "=" that the writer adds.
namespace nuvra::forecaster {

QString messageJournalPath(const Folder& archive, QDate day);

class MessageJournal {
public:
    /// `now` gives the time of day that each entry begins with.
    MessageJournal(const Folder& archive, std::function<DateTime()> now) : m_archive{archive}, m_now{std::move(now)} {}

    /// Entries go to this day's file from now on; those that still wait for an earlier day keep their own file.
    void setDay(QDate day) { GurnalTelegrPath = messageJournalPath(m_archive, day); }
    /// GurnalTelegrPath: the current day's file.
    const QString& path() const { return GurnalTelegrPath; }

    /// Appends one entry. Never waits: an entry that the file does not take now is tried again with the next one.
    void ZapisGurnalTelegr(const QString& text);
    /// Tries the entries that wait once more, so that they reach their files once the disk takes them again.
    void writeWaiting() { (void)m_file.writeWaiting(); }

private:
    const Folder& m_archive;
    std::function<DateTime()> m_now;
    QString GurnalTelegrPath;
    PendingAppends m_file;
};

/// Which entries the journal page shows: Option1's two choices, by their index.
enum class JournalFilter {
    ReceivedReports = 0, ///< "Принятые телеграммы": only the reports received
    AllEntries = 1,      ///< "Все записи"
};

/// The entries of a journal's text, each joined into one line. A comma or a line end ends a field, blanks before a
/// field are dropped, a field in double quotes loses them, and fields join with one blank until one ends with "=".
/// An entry that the text does not complete is left out.
QStringList journalEntries(const QString& text);

/// Whether the filter keeps the entry: a received report names METAR, SPECI or MET REPORT and has no "для", which
/// every TREND handed back has.
bool passes(const QString& entry, JournalFilter filter, Qt::CaseSensitivity sensitivity);

} // namespace nuvra::forecaster
