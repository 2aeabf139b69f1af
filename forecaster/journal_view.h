#pragma once

#include "common/calendar.h"
#include "common/notices.h"
#include "forecaster/message_journal.h"
#include "forecaster/panel.h"
#include "platform/printer.h"

#include <optional>

// The page "Журнал" of the main window: a day's message journal with its filter, its printout, and behind the key 7
// the same day's connection journal.
namespace nuvra::forecaster {

class JournalView : public QObject {
    Q_OBJECT

public:
    /// How often a connection journal that cannot be opened is tried, with the program's events served in between.
    static constexpr int OpenTries = 5;

    /// `now` is the program's clock. The view reads today's message journal where `journal` writes it.
    JournalView(Panel& panel, const Folder& PathArh, const MessageJournal& journal, Kalendar& kalendar,
                Notices& notices, Printers& printers, std::function<DateTime()> now);

    /// Fills TextArx with the message journal of DataGurnal's day, as Option1 filters it; a day without one gives a
    /// notice and today's journal.
    void OtobrGurnalTelegr();
    /// Fills TextArx with the connection journal of DataGurnal's day, a record to a line; a day without one gives a
    /// notice and today's. The key 7 in TextArx is its only way in.
    void OtobrGurnalNET();

    DateTime DataGurnal;     ///< the day that both journals are shown for
    QString GurnalPokazPath; ///< the message journal last shown, which the printout reads

private:
    void Command3_Click();
    void OptionVib_Click(int index);
    JournalFilter filter() const { return JournalFilter{m_panel.Option1.index()}; }

    Panel& m_panel;
    const Folder& m_PathArh;
    const MessageJournal& m_journal;
    Kalendar& m_kalendar;
    Notices& m_notices;
    Printers& m_printers;
    std::function<DateTime()> m_now;
};

/// The printout of the message journal: a title, then the file's entries as `filter` keeps them, each broken into
/// lines that fit the paper. A file that does not exist is an empty journal. When anything fails, nothing comes out
/// and the notice says so.
void printMessageJournal(Printers& printers, const QString& journalPath, JournalFilter filter, const QString& caption,
                         Notices& notices);

/// The lines of one entry on paper: `fits` tells whether a line fits the width of the page. Long entries are cut as
/// the filter's layout asks; a line that is still too long is cut again, the continuation indented.
QStringList printedLines(const QString& entry, JournalFilter filter, const std::function<bool(const QString&)>& fits);

} // namespace nuvra::forecaster
