/*
 * Times two costs of the database layer: opening a file with its password, and committing one
 * small batch. Each benchmark works on its own file in a temporary folder and creates its table
 * before the loop, so that setup stays out of the figures.
 */
#include "platform/database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace nuvra {
namespace {

constexpr auto Password = "bench";

Statement wideRow(int second) {
    Statement row{"INSERT INTO rows VALUES (?, ?, ?, ?, ?)", {}};
    row.values = {sqlTime(DateTime{QDate{2031, 3, 14}, QTime{10, 0}} + std::chrono::seconds{second}), qint64{second},
                  12.5, QString{"BKN020"}, qint64{-1000}};
    return row;
}

void openWithPassword(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("day.mdb");
    // The temporary is destroyed at the end of this statement, so the loop opens a file that
    // already exists.
    Database{path, Password, Database::IfMissing::Create}.execute({{{"CREATE TABLE rows (a)", {}}}});
    for (auto _ : state)
        Database opened{path, Password};
}
BENCHMARK(openWithPassword)->Unit(benchmark::kMillisecond);

// What one pass writes every 15 seconds: a batch of eleven rows, on the disk when it returns.
void durableBatchOfEleven(benchmark::State& state) {
    const QTemporaryDir folder;
    Database database{folder.filePath("day.mdb"), Password, Database::IfMissing::Create};
    database.execute({{{"CREATE TABLE rows (Vremya, a, b, c, d)", {}}}});
    // Runs on across the batches: the first takes 10:00:00 to 10:00:10, the second starts at
    // 10:00:11.
    int second = 0;
    for (auto _ : state) {
        std::vector<Statement> batch;
        for (int row = 0; row < 11; ++row)
            batch.push_back(wideRow(second++));
        database.execute(batch);
    }
}
BENCHMARK(durableBatchOfEleven)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nuvra
