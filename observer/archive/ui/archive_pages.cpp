#include "observer/archive/ui/archive_pages.h"

#include "observer/archive/ui/charts_page.h"
#include "observer/archive/ui/minute_page.h"

namespace nuvra::observer {

void fillArchivePages(QTabWidget* tabs, Panel& panel) {
    fillMinutePage(tabs->widget(page::MinuteTable), panel);
    fillChartsPage(tabs->widget(page::Charts), panel.archive.charts);
}

} // namespace nuvra::observer
