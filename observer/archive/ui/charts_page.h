#pragma once

#include "observer/archive/day_charts.h"

#include <QWidget>

namespace nuvra::observer {

/// The names of the frames around the controls of a chart of the day's values, which differ between its windows.
struct DayChartFrames {
    QString choice;          ///< of the lists and the interval
    QString interval;        ///< of the interval's option buttons
    QString intervalCaption; ///< of the interval's heading
    QString button;          ///< of "Построить график"
};

/// The choice of quantity, places and interval at the left and the chart at the right; the frame of the extremes
/// stands over the chart's top left corner when `withExtremes`.
void layOutDayChart(QWidget* page, DayChartControls& controls, const DayChartFrames& frames, bool withExtremes);

/// The main window's page "Графики".
void fillChartsPage(QWidget* page, DayChartControls& controls);

} // namespace nuvra::observer
