/*
 * Lays out the archive's tabs by handing each page widget, with the part of the panel that it
 * shows, to that page's own function. The tabs must exist beforehand, since QTabWidget gives a
 * null widget for an index it does not have.
 */
#include "observer/archive/ui/archive_pages.h"

#include "observer/archive/ui/charts_page.h"
#include "observer/archive/ui/cloud_page.h"
#include "observer/archive/ui/dated_pages.h"
#include "observer/archive/ui/minute_page.h"

namespace nuvra::observer {

void fillArchivePages(QTabWidget* tabs, Panel& panel) {
    fillMinutePage(tabs->widget(page::MinuteTable), panel);
    fillChartsPage(tabs->widget(page::Charts), panel.archive.charts);
    fillHourlyTablePage(tabs->widget(page::HourlyTable), panel.archive);
    fillThreeHourTablePage(tabs->widget(page::ThreeHourTable), panel.archive);
    fillJournalPage(tabs->widget(page::Journal), panel.archive);
    fillCloudChartPage(tabs->widget(page::CloudChart), panel.archive.cloud);
}

} // namespace nuvra::observer
