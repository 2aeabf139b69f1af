/*
 * Sets up a workstation with no hardware behind it and opens its day's database in a temporary
 * folder. The constructor prepares the settings, the folders and the current values, and opens the
 * database last. fill() then writes rows through that database, and fastest() times a job on the
 * real steady clock, not on the manual one. The manual clock and station.TekVremya both start at
 * midnight but are set separately, so a benchmark that moves to another time has to set each one
 * its job reads.
 */
#pragma once

#include "bench/sample_frame.h"
#include "common/day_folders.h"
#include "observer/base/workstation.h"
#include "observer/processing/day_database.h"
#include "platform/kadrel.h"
#include "platform/manual_clock.h"

#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>

// What the benchmarks of the observer's day file share: a workstation with the day's file and rows to fill it with.
namespace nuvra::observer::bench {

using nuvra::bench::Silence;

constexpr auto Password = "bench";
inline const DateTime Midnight{QDate{2031, 3, 14}, QTime{0, 0}};

// Yields a null port for any number, so the devices get no line to talk over.
class NoPorts final : public SerialPorts {
public:
    std::unique_ptr<SerialPort> port(int) override { return nullptr; }
};

/// An observer's shared state on a clock of its own, with the day's file in a temporary folder, every kit selected and
/// linked, and the lights on.
struct DayStation {
    DayStation() {
        station.settings.PathArh = Folder{folder.path()}.subfolder("BASE");
        station.settings.DBPassword = Password;
        station.TekVremya = Midnight;
        MakeArhFolders(station.settings.PathArh, Midnight.date());
        for (const End end : Ends) {
            station.sensors.ActiveWIND[end] = Kit::Main;
            station.sensors.DatchikWIND[end][Kit::Main].Svyaz = true;
            for (const Kit kit : Kits)
                station.TekZnach.VeterZnach[end][kit] = {.Vsr1m = 4.5f,
                                                         .Fsr1m = 250,
                                                         .Vsr2m = 4.4f,
                                                         .Fsr2m = 251,
                                                         .Vmax2m = 7.3f,
                                                         .Vp2m = 1.2f,
                                                         .vpmax2m = 2.3f,
                                                         .Vprod2m = -3.1f,
                                                         .vprodmax2m = -5.2f};
        }
        for (const Place place : Places) {
            station.sensors.ActiveMDV[place] = Kit::Main;
            station.sensors.ActiveNGO[place] = Kit::Main;
            for (const Kit kit : Kits) {
                station.TekZnach.MDVZnach[place][kit] = 1100;
                station.TekZnach.RVRZnach[place][kit] = 1200;
            }
        }
        station.lighting.StupenOgni = 3;
        station.settings.MinMDV = 300;
        // Throwing here still destroys the members already built, so the temporary folder is
        // removed even though the benchmark never gets its station.
        if (!database.OpenDayDB()) throw std::runtime_error{"the day's file did not open"};
    }

    /// The rows of the batches of 15 s from `from` up to `to`, written many batches to a transaction.
    void fill(DateTime from, DateTime to) {
        std::vector<Statement> rows;
        // The end is left out: from midnight to midnight + 24h this makes 5760 batches, the last
        // at 23:59:45. With `to` not after `from` there are none.
        for (DateTime time = from; time < to; time = time + 15s) {
            const QString vremya = sqlTime(time);
            // A batch holds a row for each end and kit, a row for each place and kit, and one
            // general row, all under the same time. Only the rows of the main kit are marked with
            // 1.
            for (const End end : Ends)
                for (const Kit kit : Kits)
                    rows.push_back(
                        table::VeterZnacheniya.insert({vremya, numberOf(end), numberOf(kit), 4.5, 250.0, 4.4, 251, 7.3,
                                                       1.2, 2.3, -3.1, -5.2, kit == Kit::Main ? 1 : 0}));
            for (const Place place : Places)
                for (const Kit kit : Kits)
                    rows.push_back(table::NGO_MDV_RVR.insert({vremya, numberOf(place), numberOf(kit), 850, 1100, 1200,
                                                              kit == Kit::Main ? 1 : 0, kit == Kit::Main ? 1 : 0}));
            rows.push_back(table::OsnZnacheniya.insert({vremya,           0,        NoData,   NoData, 10.0, 70,
                                                        1000.0,           1000.0,   1000.0,   1010.0, 5.0,  "SKC   ",
                                                        QString{18, ' '}, "      ", "      ", 0.0,    0.0,  -1000.0,
                                                        -1000.0,          -1000.0,  -1000.0,  -1000.0}));
            // Checked after a whole batch, so the rows of one time always go out in the same call,
            // and the list stays little longer than 2000 rows.
            if (rows.size() > 2000) {
                database.ExecSQLText(rows);
                rows.clear();
            }
        }
        // Writes what is left since the last full portion.
        database.ExecSQLText(rows);
    }

    /// Seconds that `job` takes, at best of `runs`.
    template <typename Job>
    static double fastest(int runs, Job job) {
        // Larger than any real run, so the first run replaces it; with no runs at all it would be
        // returned as it is.
        double best = 1e9;
        for (int run = 0; run < runs; ++run) {
            const auto start = std::chrono::steady_clock::now();
            job();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. The folder comes first because the paths, the printers and the day's file lie in
    // it, and it is removed only after the database is gone. The station is built from the objects
    // above it, and the database from the station.
    QTemporaryDir folder;
    ManualClock clock{Midnight};
    const Paths paths{Folder{folder.path()}, Folder{folder.path()}};
    NoPorts ports;
    Silence speaker;
    Kadrel devices{ports, clock};
    PdfPrinters printers{folder.filePath("printouts")};
    TypingLayer keyboard;
    Workstation station{{clock, paths, ports, speaker, devices, printers, keyboard}};
    DayDatabase database{station};
};

} // namespace nuvra::observer::bench
