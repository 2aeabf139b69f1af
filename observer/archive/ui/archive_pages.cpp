#include "observer/archive/ui/archive_pages.h"

#include "common/ui/bound_widgets.h"
#include "observer/archive/ui/dated_pages.h"

#include <QBoxLayout>

namespace nuvra::observer {
namespace {

void fillMinuteTable(QWidget* page, Panel& panel) {
    auto* minuteTable = new QHBoxLayout{page};
    minuteTable->addWidget(checkListFor(panel.archive.minutes.lData, "lData"), 0, Qt::AlignLeft);
    minuteTable->addStretch(1);
    auto* limit = new QHBoxLayout;
    QLineEdit* typed = lineFor(panel.Text1, "Text1");
    typed->setFixedWidth(80);
    limit->addWidget(typed);
    limit->addWidget(buttonFor(panel.Command9, "Command9"));
    auto* side = new QVBoxLayout;
    side->addLayout(limit);
    side->addStretch(1);
    minuteTable->addLayout(side);
}

} // namespace

void fillArchivePages(QTabWidget* tabs, Panel& panel) {
    fillMinuteTable(tabs->widget(page::MinuteTable), panel);
    fillHourlyTablePage(tabs->widget(page::HourlyTable), panel.archive);
    fillThreeHourTablePage(tabs->widget(page::ThreeHourTable), panel.archive);
    fillJournalPage(tabs->widget(page::Journal), panel.archive);
}

} // namespace nuvra::observer
