#include "bench/day_station.h"
#include "observer/archive/hourly_view.h"
#include "observer/archive/journal_view.h"

#include <benchmark/benchmark.h>

namespace nuvra::observer {
namespace {

/// A busy day: every hour of the month so far recorded, and a journal of a record every five seconds, a tenth of
/// them about a telegram.
struct BusyDay : bench::DayStation {
    BusyDay() {
        station.settings.PathWork = Folder{folder.path()};
        for (int hour = 1; hour <= 14 * 24; ++hour)
            station.ChasTablica.record(hour) = {.T = 5.2f,
                                                .Vlazhn = 87,
                                                .MDV = 1500,
                                                .Davl = 1012.3f,
                                                .VeterSr = 3.4f,
                                                .VeterMax = 7,
                                                .Napr = 250,
                                                .Oblaka = "BKN020",
                                                .Yavl = "+SHRA         ",
                                                .Est = -1,
                                                .QFF = 1015.2f};
        station.archive = {.DataTablChas = bench::Midnight.date(), .DataGurnal = bench::Midnight.date()};
        station.journal.SetGurnalPath(station.settings.PathArh, bench::Midnight.date());
        for (int record = 0; record < 86400 / 5; ++record)
            station.journal.ZapisGurnal(record % 10 == 0
                                            ? "Передан METAR UUWW 141030Z 25004MPS 9999 BKN020 05/03 Q1015 NOSIG"
                                            : "Связь с датчиком ветра ВПП 25 в норме, показания обновлены");
    }
};

// The hourly table must be drawn well within one pass of the cycle.
void hourlyTable(benchmark::State& state) {
    BusyDay day;
    for (auto _ : state)
        OtobrTablChas(day.station);
}
BENCHMARK(hourlyTable)->Unit(benchmark::kMillisecond);

// The whole journal of a day (0), and its telegrams only (1).
void journalOfADay(benchmark::State& state) {
    BusyDay day;
    JournalView view{day.station};
    day.station.panel.archive.journal.Optgurn.setIndex(static_cast<int>(state.range(0)));
    for (auto _ : state)
        view.OtobrGurnal();
}
BENCHMARK(journalOfADay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nuvra::observer
