/*
 * A press of a button works out a new date for one view and tests it against the archive's limits.
 * Only a date that passes goes to show, which stores it in the station's ArchiveDates and, for the
 * hourly table and the journal, redraws the view. A refused date brings a notice and leaves the
 * stored one as it was.
 */
#include "observer/archive/archive_dates.h"

#include "common/day_folders.h"
#include "observer/archive/hourly_view.h"

namespace nuvra::observer {
namespace {

constexpr Duration ThreeHours = 3h;

DateTime midnight(QDate day) {
    return {day, QTime{0, 0}};
}

} // namespace

DateSteps::DateSteps(Workstation& station, Kalendar& kalendar, JournalView& journal)
    : m_station{station}, m_kalendar{kalendar}, m_journal{journal} {
    ArchivePanel& panel = station.panel.archive;
    for (const auto view : {archive_view::HourlyTable, archive_view::Journal, archive_view::ThreeHourTable}) {
        // The view is captured by value, as the loop's variable is gone by the time a button is
        // clicked.
        connect(&panel.ComChasMin[view], &Button::clicked, this, [this, view] { stepBack(view); });
        connect(&panel.ComChasPlus[view], &Button::clicked, this, [this, view] { stepForward(view); });
        connect(&panel.KalendarTab[view], &Button::clicked, this, [this, view] { chooseDay(view); });
    }
}

// A step back can only leave the archive's start behind, a step forward only reach past the present.
void DateSteps::stepBack(archive_view::Index view) {
    // For the three-hour table 01:30 becomes 22:30 of the day before; the other two views go by
    // whole calendar days.
    const DateTime date = view == archive_view::ThreeHourTable ? viewDate(view) - ThreeHours
                                                               : midnight(viewDate(view).date().addDays(-1));
    if (notBeforeArchive(date)) show(view, date);
}

void DateSteps::stepForward(archive_view::Index view) {
    const DateTime date =
        view == archive_view::ThreeHourTable ? viewDate(view) + ThreeHours : midnight(viewDate(view).date().addDays(1));
    // With the cycle's time still in today, today's midnight passes and tomorrow's is refused.
    if (notAfterNow(date)) show(view, date);
}

void DateSteps::chooseDay(archive_view::Index view) {
    const std::optional<QDate> chosen = m_kalendar.chooseDay(m_station.now().date());
    if (!chosen) return;
    const DateTime date = midnight(*chosen);
    // The second test runs only if the first passes, so a refused day brings one notice.
    if (notBeforeArchive(date) && notAfterNow(date)) show(view, date);
}

DateTime DateSteps::viewDate(archive_view::Index view) const {
    const ArchiveDates& dates = m_station.archive;
    switch (view) {
    case archive_view::HourlyTable: return midnight(dates.DataTablChas);
    case archive_view::Journal: return midnight(dates.DataGurnal);
    default: return dates.Data3Chas;
    }
}

void DateSteps::show(archive_view::Index view, DateTime date) {
    ArchiveDates& dates = m_station.archive;
    switch (view) {
    case archive_view::HourlyTable:
        // The date is stored first, as OtobrTablChas is handed the station and no date.
        dates.DataTablChas = date.date();
        OtobrTablChas(m_station);
        break;
    case archive_view::Journal:
        dates.DataGurnal = date.date();
        m_journal.OtobrGurnal();
        break;
    default: dates.Data3Chas = date;
    }
}

// The archive's start goes by the computer's clock, its end by the cycle's present second.
bool DateSteps::notBeforeArchive(DateTime date) {
    if (date >= archiveStart(m_station.now().date())) return true;
    m_station.notices.ShowMSG(OutsideArchive);
    return false;
}

bool DateSteps::notAfterNow(DateTime date) {
    if (date <= m_station.TekVremya) return true;
    m_station.notices.ShowMSG(NotYet);
    return false;
}

} // namespace nuvra::observer
