/*
 * Builds the archive's pages and passes a turn of SSTab1 to the view that draws that page.
 */
#include "observer/archive/archive.h"

#include "observer/archive/hourly_view.h"

namespace nuvra::observer {

// m_steps keeps references to m_kalendar and m_journal, so the class has to declare both before
// it.
Archive::Archive(Workstation& station, DayDatabase& database)
    : m_station{station}, m_kalendar{station.windows}, m_journal{station}, m_steps{station, m_kalendar, m_journal},
      m_minutes{station, database}, m_charts{station, database, station.panel.archive.charts, DayCharts::MainPage},
      m_cloud{station}, m_printouts{station} {
    // A page is drawn when it is turned to, not when it is chosen again.
    connect(&station.panel.SSTab1, &Choice::chosen, this, &Archive::pageChosen);
}

void Archive::pageChosen(int page) {
    switch (page) {
    case page::MinuteTable: return m_minutes.open();
    case page::Charts: return m_charts.open();
    case page::HourlyTable: return OtobrTablChas(m_station);
    case page::Journal: return m_journal.OtobrGurnal();
    case page::CloudChart: return m_cloud.SetOptViborIzm();
    // A page number without a case above draws nothing.
    default: return;
    }
}

} // namespace nuvra::observer
