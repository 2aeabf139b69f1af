#pragma once

#include "common/calendar.h"
#include "common/journal_printout.h"
#include "common/notices.h"
#include "display/hour_archive.h"
#include "display/panel.h"
#include "display/settings.h"
#include "platform/paths.h"
#include "platform/printer.h"

// fView, the dispatcher's look back: an hour of the archive or a day's connection journal, stepped within the
// current and the previous month.
namespace nuvra::display {

class ArchiveView : public QObject {
    Q_OBJECT

public:
    static constexpr auto WindowName = "fView";

    ArchiveView(ViewPanel& panel, const HourArchive& archive, Kalendar& kalendar, Notices& notices,
                WindowStack& windows, Printers& printers, const Settings& settings, const Paths& paths,
                const DateTime& TekVremya);

    /// Shift+1: the grid laid out, the hour DataChasIAM shown on tab 0, and the window wanted on the screen.
    void open();
    /// The window was closed.
    void closed();

    DateTime DataChasIAM; ///< the hour on the grid tab
    QDate DataGurnal;     ///< the day on the journal tab

    /// The file that the journal tab was filled from, which its printout reads.
    QString journalCopy() const;

signals:
    void shownChanged(bool shown);

private:
    void showTab();
    void show(int tab);
    void step(int tab, int direction);
    void chooseDay(int tab);
    bool withinArchive(DateTime moment, bool futureWithComma);

    ViewPanel& m_panel;
    const HourArchive& m_archive;
    Kalendar& m_kalendar;
    Notices& m_notices;
    WindowStack& m_windows;
    Printers& m_printers;
    const Settings& m_settings;
    const Paths& m_paths;
    const DateTime& m_TekVremya;
};

/// OtobrGurnalNET: fills the journal tab with the connection journal of DataGurnal, a record to a line, through the
/// copy at `copyPath`. A day without journal gives its notice and today's journal instead.
void OtobrGurnalNET(ViewPanel& panel, QDate& DataGurnal, DateTime TekVremya, const Folder& PathArh,
                    const QString& copyPath, Notices& notices);

/// The printout of the journal copy: a title, then pages of numbered lines (`journalPages`). No printer: its notice.
void printJournal(Printers& printers, const QString& copyPath, Notices& notices);

} // namespace nuvra::display
