#pragma once

#include "common/calendar.h"
#include "observer/archive/archive_dates.h"
#include "observer/archive/archive_printouts.h"
#include "observer/archive/cloud_chart.h"
#include "observer/archive/day_charts.h"
#include "observer/archive/journal_view.h"
#include "observer/archive/minute_grid.h"

// The archive's pages of the main window: the minute table, the charts, the hourly table, the journal and the cloud
// chart, with their dates and printouts.
namespace nuvra::observer {

/// Holds the pages' rules and redraws a page when the observer turns to it; nothing here follows the clock but the
/// cloud chart.
class Archive : public QObject {
public:
    Archive(Workstation& station, DayDatabase& database);

    /// The date picker of the dated pages.
    Kalendar& kalendar() { return m_kalendar; }

    JournalView& journal() { return m_journal; }
    DateSteps& steps() { return m_steps; }
    MinuteGrid& minutes() { return m_minutes; }

    /// At the end of start-up: the cloud chart's ten-second check begins.
    void start() { m_cloud.start(); }

private:
    void pageChosen(int page);

    Workstation& m_station;
    Kalendar m_kalendar;
    JournalView m_journal;
    DateSteps m_steps;
    MinuteGrid m_minutes;
    DayCharts m_charts;
    CloudChart m_cloud;
    ArchivePrintouts m_printouts;
};

} // namespace nuvra::observer
