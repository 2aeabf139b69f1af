/*
 * Measures what it costs to refill a chart with a day of data and paint it. The times, the values,
 * the chart and its view are made once before the loop, so an iteration holds just the clearing,
 * the adding and one paint. The application object comes first because Qt allows no widget without
 * one.
 */
#include "bench/application.h"
#include "platform/chart.h"
#include "platform/chart_view.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace nuvra {
namespace {

constexpr int PointsOfADay = 5760; // one every 15 s

const DateTime Midnight{QDate{2031, 3, 14}, QTime{0, 0}};

// A day's chart of three places: filling its series and drawing it anew, as a build of the chart does.
void dayChartDrawn(benchmark::State& state) {
    bench::needApplication();
    Chart chart{
        {{.style = SeriesLook::Style::Points, .color = QColor{0, 128, 0}, .marker = SeriesLook::Marker::Diamond},
         {.style = SeriesLook::Style::Points, .color = QColor{0, 0, 160}, .marker = SeriesLook::Marker::Circle},
         {.style = SeriesLook::Style::Points, .color = QColor{128, 0, 0}, .marker = SeriesLook::Marker::Triangle}}};
    std::vector<DateTime> times;
    std::vector<double> values[3];
    for (int n = 0; n < PointsOfADay; ++n) {
        // The last point, n = 5759, falls at 86385 s, which is 23:59:45, so the points stay inside
        // the 24-hour range set below.
        times.push_back(Midnight + Duration{n * 15'000});
        for (int series = 0; series < 3; ++series)
            values[series].push_back(800 + 400 * std::sin(n / 300.0 + series) + 30 * series);
    }
    chart.setTimeRange(Midnight, Midnight + std::chrono::hours{24});
    chart.setLegendVisible(true);
    const std::unique_ptr<QWidget> view{chartViewFor(chart, "chGrafiki")};
    view->resize(1000, 700);
    view->show();
    QApplication::processEvents();

    for (auto _ : state) {
        for (int series = 0; series < 3; ++series) {
            chart.clear(series);
            chart.addPoints(series, times, values[series]);
        }
        // Delivers whatever the refill has posted, which no event loop would do here; repaint()
        // then paints before it returns, where update() would only schedule the work outside the
        // measurement.
        QApplication::sendPostedEvents();
        view->repaint();
    }
}
BENCHMARK(dayChartDrawn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nuvra
