#pragma once

#include "observer/base/panel.h"

#include <QWidget>

namespace nuvra::observer {

/// The page "Таблица": the quantities to tick on the left, the hour to read and the table of its rows on the right,
/// and the box of a lower visibility limit above the table.
void fillMinutePage(QWidget* page, Panel& panel);

} // namespace nuvra::observer
