/*
 * Holds two comparisons, each of a job against a baseline measured in the same loop, so that a
 * slow or busy machine weighs on both sides and the ratio stays meaningful. The first sets the
 * storing of a batch against a plain commit, the second the minute job on a long file against the
 * same job on a short one. Both sum the seconds from fastest(), report means in milliseconds and
 * label the ratio; a ratio above the limit changes the label only.
 */
#include "bench/day_station.h"
#include "observer/core/minute_job.h"
#include "observer/processing/fifteen_second_rows.h"

#include <benchmark/benchmark.h>

namespace nuvra::observer {
namespace {

using bench::DayStation;
using bench::Midnight;
using bench::Password;

// A batch of the day's rows against a bare durable commit of eleven rows in the same run: at most twice as long.
void batchAgainstBareCommit(benchmark::State& state) {
    DayStation rows;
    // Placed in the same temporary folder as the day's file, so both commits go to the same disk.
    Database bare{rows.folder.filePath("bare.mdb"), Password, Database::IfMissing::Create};
    bare.execute(
        std::vector<Statement>{{"CREATE TABLE rows (Vremya TEXT, a INTEGER, b INTEGER, c REAL, d REAL, e REAL)"}});
    bare.useRollbackJournal();
    double stored = 0, committed = 0;
    int second = 0;
    for (auto _ : state) {
        rows.station.TekVremya = Midnight + std::chrono::seconds{second};
        // One run only: a second would store rows for the same time again.
        stored += DayStation::fastest(1, [&] { InsertData15SecToDB(rows.station, rows.database); });
        committed += DayStation::fastest(1, [&] {
            std::vector<Statement> batch;
            for (int row = 0; row < 11; ++row)
                batch.push_back({"INSERT INTO rows VALUES (?, ?, ?, ?, ?, ?)",
                                 {sqlTime(Midnight + std::chrono::seconds{second}), row, 1, 4.5, 250.0, -1000.0}});
            bare.execute(batch);
        });
        // Moves to the next batch's time; 300 iterations end at 01:14:45, well within the day.
        second += 15;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["batch_ms"] = stored / runs * 1000;
    state.counters["bare_ms"] = committed / runs * 1000;
    state.counters["ratio"] = stored / committed;
    state.SetLabel(stored / committed <= 2 ? "within 2" : "ABOVE 2");
}
BENCHMARK(batchAgainstBareCommit)->Unit(benchmark::kMillisecond)->Iterations(300);

// The minute job at the last minute of a full day's file against that of a file of one hour: at most 1.2 times.
void minuteJobOnAFullDay(benchmark::State& state) {
    DayStation day, hour;
    // 23:59:00. The full file gets 5757 batches up to and including it, the short one 237, from
    // 23:00:00.
    const DateTime last = Midnight + 24h - 1min;
    day.fill(Midnight, last + 1s);
    hour.fill(last - 59min, last + 1s);
    for (DayStation* station : {&day, &hour}) {
        station->station.TekVremya = last;
        station->clock.setNow(last);
    }
    MinuteJob onDay{day.station, day.database}, onHour{hour.station, hour.database};
    double full = 0, short_ = 0;
    for (auto _ : state) {
        // Takes the best of five, since one short run is easily disturbed; both sides get the same
        // number of tries.
        full += DayStation::fastest(5, [&] { onDay.ObnovlTekLabel(); });
        short_ += DayStation::fastest(5, [&] { onHour.ObnovlTekLabel(); });
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["day_ms"] = full / runs * 1000;
    state.counters["hour_ms"] = short_ / runs * 1000;
    state.counters["ratio"] = full / short_;
    state.SetLabel(full / short_ <= 1.2 ? "within 1.2" : "ABOVE 1.2");
}
BENCHMARK(minuteJobOnAFullDay)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace nuvra::observer
