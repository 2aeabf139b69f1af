#pragma once

#include "observer/base/archive_panel.h"

#include <QWidget>

namespace nuvra::observer {

/// Lays out the page of the cloud base over the last ten minutes: the chart, and beside it the choice of place, the
/// value labels, the scale and the cap.
void fillCloudChartPage(QWidget* page, CloudChartPage& controls);

} // namespace nuvra::observer
