#include "bench/sample_frame.h"
#include "common/day_folders.h"
#include "observer/archive/hourly_view.h"
#include "observer/archive/journal_view.h"
#include "platform/kadrel.h"
#include "platform/manual_clock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace nuvra::observer {
namespace {

const DateTime Evening{QDate{2031, 3, 14}, QTime{23, 30}};

class NoPorts final : public SerialPorts {
public:
    std::unique_ptr<SerialPort> port(int) override { return nullptr; }
};

/// An observer's shared state late in a busy day: every hour of the month recorded, and a journal of a record every
/// five seconds, a tenth of them about a telegram.
struct Station {
    Station() {
        station.settings.PathArh = Folder{folder.path()}.subfolder("BASE");
        station.settings.PathWork = Folder{folder.path()};
        station.TekVremya = Evening;
        station.archive = {.DataTablChas = Evening.date(), .DataGurnal = Evening.date()};
        for (int hour = 0; hour < 14 * 24; ++hour)
            station.ChasTablica.record(hour + 1) = {.T = 5.2f,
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
        MakeArhFolders(station.settings.PathArh, Evening.date());
        station.journal.SetGurnalPath(station.settings.PathArh, Evening.date());
        for (int record = 0; record < 86400 / 5; ++record)
            station.journal.ZapisGurnal(record % 10 == 0
                                            ? "Передан METAR UUWW 141030Z 25004MPS 9999 BKN020 05/03 Q1015 NOSIG"
                                            : "Связь с датчиком ветра ВПП 25 в норме, показания обновлены");
    }

    QTemporaryDir folder;
    ManualClock clock{Evening};
    const Paths paths{Folder{folder.path()}, Folder{folder.path()}};
    NoPorts ports;
    bench::Silence speaker;
    Kadrel devices{ports, clock};
    PdfPrinters printers{folder.filePath("printouts")};
    TypingLayer keyboard;
    Workstation station{{clock, paths, ports, speaker, devices, printers, keyboard}};
};

// The hourly table must be drawn well within one pass of the cycle.
void hourlyTable(benchmark::State& state) {
    Station day;
    for (auto _ : state)
        OtobrTablChas(day.station);
}
BENCHMARK(hourlyTable)->Unit(benchmark::kMillisecond);

// The whole journal of a day, and its telegrams only.
void journalOfADay(benchmark::State& state) {
    Station day;
    JournalView view{day.station};
    day.station.panel.archive.journal.Optgurn.setIndex(static_cast<int>(state.range(0)));
    for (auto _ : state)
        view.OtobrGurnal();
}
BENCHMARK(journalOfADay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nuvra::observer
