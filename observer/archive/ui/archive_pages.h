#pragma once

#include "observer/base/panel.h"

#include <QTabWidget>

namespace nuvra::observer {

/// Lays the archive's pages out on the main window's SSTab1.
void fillArchivePages(QTabWidget* tabs, Panel& panel);

} // namespace nuvra::observer
