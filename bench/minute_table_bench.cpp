#include "bench/application.h"
#include "bench/day_station.h"
#include "observer/archive/minute_grid.h"
#include "observer/archive/ui/minute_page.h"

#include <benchmark/benchmark.h>

namespace nuvra::observer {
namespace {

using bench::DayStation;
using bench::Midnight;

// A full hour of a full day's file with all 32 quantities ticked, from the click of "Получить данные" to the grid
// filled, and to its table painted on the page: each well under 100 ms. The hour changes at each run, so that every
// cell of the time is new.
void minuteTableOfAFullDay(benchmark::State& state) {
    nuvra::bench::needApplication();
    DayStation day;
    day.fill(Midnight, Midnight + 24h);
    MinuteTablePage& page = day.station.panel.archive.minutes;
    page.lData.setItems(QStringList(32, "quantity"));
    page.lData.setAllChecked(true);
    page.DatePicker.setDate(Midnight.date());
    MinuteGrid grid{day.station, day.database};
    int hour = 11;
    const auto getData = [&] {
        hour = hour == 11 ? 12 : 11;
        page.TimePicker.setIndex(hour);
        page.Command5.click();
    };

    double filled = 0, painted = 0;
    for (auto _ : state)
        filled += DayStation::fastest(1, getData);

    QWidget window;
    fillMinutePage(&window, day.station.panel);
    window.resize(1280, 1024);
    window.show();
    QApplication::processEvents();
    for (int run = 0; run < state.iterations(); ++run)
        painted += DayStation::fastest(1, [&] {
            getData();
            window.repaint();
        });

    const auto runs = static_cast<double>(state.iterations());
    state.counters["grid_ms"] = filled / runs * 1000;
    state.counters["page_ms"] = painted / runs * 1000;
    if (page.dgData.rows() != 241) state.SkipWithError("the hour did not come back whole");
    state.SetLabel(painted / runs < 0.1 ? "under 100 ms" : "ABOVE 100 ms");
}
BENCHMARK(minuteTableOfAFullDay)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace nuvra::observer
