#pragma once

#include "observer/base/panel.h"

#include <QWidget>

// The archive's pages that show a date: the hourly table, the three-hour table and the journal, each under its step
// arrows, date picker, title and print button.
namespace nuvra::observer {

void fillHourlyTablePage(QWidget* page, ArchivePanel& panel);
void fillThreeHourTablePage(QWidget* page, ArchivePanel& panel);
void fillJournalPage(QWidget* page, ArchivePanel& panel);

} // namespace nuvra::observer
