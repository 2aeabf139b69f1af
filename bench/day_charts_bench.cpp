/*
 * Times the building of a chart from a full day's file, once for each quantity registered below. A
 * DayStation supplies the file and the clock, and DayCharts is driven through its controls as a
 * user would drive it: a quantity is chosen, the places are ticked and the build button is
 * clicked. The time of the build and the number of points drawn are reported as counters, and the
 * label compares the time with its limit.
 */
#include "bench/day_station.h"
#include "observer/archive/day_charts.h"

#include <benchmark/benchmark.h>

namespace nuvra::observer::bench {
namespace {

// The chart of three hours at the end of a full day's file, with every place of the quantity ticked: well under
// 100 ms, so that the cycle does not miss its second.
void threeHourChartOnAFullDay(benchmark::State& state, day_quantity::Index quantity) {
    DayStation day;
    // 23:59:45, the time of the day's last batch. fill() leaves out its end, so the extra second
    // below brings that batch in.
    const DateTime last = Midnight + 24h - 15s;
    day.fill(Midnight, last + 1s);
    day.clock.setNow(last);
    DayChartControls controls;
    DayCharts charts{day.station, day.database, controls, DayCharts::MainPage};
    charts.open();
    controls.List1.setIndex(quantity);
    controls.List2.setAllChecked(true);
    double built = 0;
    // Adds the fastest of three clicks, so build_ms is the mean of these bests, while the
    // benchmark's own time covers all three clicks.
    for (auto _ : state)
        built += DayStation::fastest(3, [&] { controls.cbBuildGraph.click(); });
    const auto ms = built / static_cast<double>(state.iterations()) * 1000;
    // Counted from the last build only; a count of zero would show that an empty chart had been
    // timed.
    int points = 0;
    for (int series = 0; series < controls.chGrafiki.seriesCount(); ++series)
        points += static_cast<int>(controls.chGrafiki.series(series).points.size());
    state.counters["build_ms"] = ms;
    state.counters["points"] = points;
    state.SetLabel(ms < 100 ? "under 100 ms" : "ABOVE 100 ms");
}
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, visibility, day_quantity::MDV)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, rvr, day_quantity::RVR)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, cloudBase, day_quantity::NGO)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, wind, day_quantity::Wind)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, gust, day_quantity::Gust)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, pressure, day_quantity::Pressure)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, temperature, day_quantity::Temperature)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(threeHourChartOnAFullDay, humidity, day_quantity::Humidity)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
} // namespace nuvra::observer::bench
