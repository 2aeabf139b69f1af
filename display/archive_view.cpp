/*
 * Steps the archive window through hours on the grid tab and days on the journal tab. Arrow
 * buttons and the calendar each build a candidate moment, which withinArchive must accept before
 * it is stored in DataChasIAM or DataGurnal and drawn by show. Both fields need a value before
 * open or show runs, and a refused move leaves them as they were.
 */
#include "display/archive_view.h"

#include "common/day_folders.h"
#include "display/archive_grid.h"

namespace nuvra::display {
namespace {

const QString OutsideArchive = "Архив хранит данные только текущего и прошедшего месяца";
const QString NotYetByStep = "Вы хотите вывести данные за срок который ещё не наступил";
const QString NotYetByCalendar = "Вы хотите вывести данные за срок, который еще не наступил";

// The file that the journal tab is filled from, in the current folder.
constexpr auto JournalCopyName = "111";

DateTime midnight(QDate day) {
    return {day, QTime{0, 0}};
}

} // namespace

ArchiveView::ArchiveView(ViewPanel& panel, const HourArchive& archive, Kalendar& kalendar, Notices& notices,
                         WindowStack& windows, Printers& printers, const Settings& settings, const Paths& paths,
                         const DateTime& TekVremya)
    : m_panel{panel}, m_archive{archive}, m_kalendar{kalendar}, m_notices{notices}, m_windows{windows},
      m_printers{printers}, m_settings{settings}, m_paths{paths}, m_TekVremya{TekVremya} {
    // The lambdas copy tab, since the loop variable is gone by the time a button is clicked.
    for (const int tab : {ViewPanel::HourTab, ViewPanel::JournalTab}) {
        connect(&m_panel.ComChasMin[tab], &Button::clicked, this, [this, tab] { step(tab, -1); });
        connect(&m_panel.ComChasPlus[tab], &Button::clicked, this, [this, tab] { step(tab, +1); });
        connect(&m_panel.KalendarTab[tab], &Button::clicked, this, [this, tab] { chooseDay(tab); });
    }
    connect(&m_panel.Tab, &Choice::chosen, this, [this] { showTab(); });
    connect(&m_panel.GurPrint, &Button::clicked, this, [this] { printJournal(m_printers, journalCopy(), m_notices); });
    // SecondTabPrint stays hidden and does nothing: what a printout of the grid would hold is not settled.
}

void ArchiveView::open() {
    SetGridZagolovok(m_panel.Grid, m_settings.KursSleva);
    OtobrChasIAM(m_panel.Grid, m_panel.Label1, DataChasIAM, m_TekVremya, m_archive);
    m_panel.Tab.setIndex(ViewPanel::HourTab);
    m_windows.opened(WindowName);
    emit shownChanged(true);
}

void ArchiveView::closed() {
    m_windows.closed(WindowName);
    emit shownChanged(false);
}

// Filling and printing both take the path from here, so the printout reads the file that the tab
// was filled from.
QString ArchiveView::journalCopy() const {
    return m_paths.currentFolder().file(JournalCopyName);
}

void ArchiveView::showTab() {
    show(m_panel.Tab.index());
}

// OtobrGurnalNET takes DataGurnal by reference and may change it, so the next step counts from the
// day it leaves there.
void ArchiveView::show(int tab) {
    if (tab == ViewPanel::HourTab)
        OtobrChasIAM(m_panel.Grid, m_panel.Label1, DataChasIAM, m_TekVremya, m_archive);
    else if (tab == ViewPanel::JournalTab)
        OtobrGurnalNET(m_panel, DataGurnal, m_TekVremya, m_settings.PathArh, journalCopy(), m_notices);
}

// An hour on the grid's tab, a day on the journal's.
void ArchiveView::step(int tab, int direction) {
    // At 14:20 with 14:00 shown, +1 gives 15:00 and is refused. A journal day counts from its
    // midnight, so today passes at any hour and tomorrow does not.
    const DateTime d =
        tab == ViewPanel::HourTab ? DataChasIAM + direction * 1h : midnight(DataGurnal.addDays(direction));
    if (!withinArchive(d, false)) return;
    if (tab == ViewPanel::HourTab)
        DataChasIAM = d;
    else
        DataGurnal = d.date();
    show(tab);
}

void ArchiveView::chooseDay(int tab) {
    const std::optional<QDate> chosen = m_kalendar.chooseDay(m_TekVremya.date());
    if (!chosen || !withinArchive(midnight(*chosen), true)) return;
    // A day chosen on the grid tab opens at its first hour, 00:00, whatever hour was shown before.
    if (tab == ViewPanel::HourTab)
        DataChasIAM = midnight(*chosen);
    else
        DataGurnal = *chosen;
    show(tab);
}

// Both limits are inclusive. The flag only selects the wording of the notice for a future moment.
bool ArchiveView::withinArchive(DateTime moment, bool futureWithComma) {
    if (moment < archiveStart(m_TekVremya.date())) {
        m_notices.ShowMSG(OutsideArchive);
        return false;
    }
    if (moment > m_TekVremya) {
        m_notices.ShowMSG(futureWithComma ? NotYetByCalendar : NotYetByStep);
        return false;
    }
    return true;
}

} // namespace nuvra::display
