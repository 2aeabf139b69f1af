#include "common/scrambled_journal.h"
#include "forecaster/archive.h"
#include "observer/core/sensor_snapshot.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Looks at what the programs of a station left in their folders, with the programs' own readers:
//
//   station-files journal <file>      the text of a scrambled day journal, in UTF-8
//   station-files batches <folder>    each day database of the observer's folder, which must pass its integrity
//                                     check, and for each of its tables and times the number of rows stored
//   station-files check <program> <folder>
//                                     every file under the program's folder that another reader takes whole,
//                                     which must be whole
//   station-files rows <folder> <table>
//                                     each row of the table in each day database of the observer's folder, its
//                                     values joined by "|"
//   station-files minutes <file>      the minutes of a forecaster's 3-hour file that hold data: the slot and the QFE
//                                     of runway end 1
//   station-files hours <file>        the written hours of a forecaster's month file: the index and the QFE
//
// A failure is told on the error output and ends with status 1.
namespace {

using namespace nuvra;

int failed(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return EXIT_FAILURE;
}

QStringList filesUnder(const QString& folder, const QStringList& patterns) {
    QStringList found;
    QDirIterator files{folder, patterns, QDir::Files, QDirIterator::Subdirectories};
    while (files.hasNext())
        found += files.next();
    found.sort();
    return found;
}

QString text(const SqlValue& value) {
    if (const auto* number = std::get_if<qint64>(&value)) return QString::number(*number);
    if (const auto* real = std::get_if<double>(&value)) return QString::number(*real);
    if (const auto* string = std::get_if<QString>(&value)) return *string;
    return {};
}

int journal(const QString& path) {
    const std::optional<QString> content = readScrambledJournal(path);
    if (!content) return failed("cannot read the journal " + path);
    std::fputs(content->toUtf8().constData(), stdout);
    return EXIT_SUCCESS;
}

// A table's rows are counted by time, so that a batch that vanished shows as a line that is missing.
int batches(const QString& folder) {
    const QString password = IniFile::load(folder + "/Kova2_N.ini").text("KOVA_ALL", "DBPassword");
    int failures = 0;
    for (const QString& path : filesUnder(folder, {"tesk2.mdb"})) {
        try {
            Database database{path, password};
            const ResultSet check = database.query({"PRAGMA integrity_check"});
            if (check.rows.size() != 1 || text(check.rows[0][0]) != "ok") {
                ++failures;
                std::fprintf(stderr, "%s fails its integrity check\n", qPrintable(path));
                continue;
            }
            const ResultSet tables =
                database.query({"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"});
            for (const SqlRow& table : tables.rows) {
                const QString name = text(table[0]);
                const ResultSet columns = database.query({QString{"PRAGMA table_info(\"%1\")"}.arg(name)});
                if (std::ranges::none_of(columns.rows,
                                         [](const SqlRow& column) { return text(column[1]) == "Vremya"; }))
                    continue;
                const ResultSet rows = database.query(
                    {QString{"SELECT Vremya, count(*) FROM \"%1\" GROUP BY Vremya ORDER BY Vremya"}.arg(name)});
                for (const SqlRow& row : rows.rows)
                    std::printf("%s|%s|%s|%s\n", qPrintable(QDir{folder}.relativeFilePath(path)), qPrintable(name),
                                qPrintable(text(row[0])), qPrintable(text(row[1])));
            }
        } catch (const DatabaseError& error) {
            ++failures;
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int rows(const QString& folder, const QString& table) {
    const QString password = IniFile::load(folder + "/Kova2_N.ini").text("KOVA_ALL", "DBPassword");
    try {
        for (const QString& path : filesUnder(folder, {"tesk2.mdb"}))
            for (const SqlRow& row :
                 Database{path, password}.query({QString{"SELECT * FROM \"%1\""}.arg(table)}).rows) {
                QStringList values;
                std::ranges::transform(row, std::back_inserter(values), text);
                std::printf("%s\n", qPrintable(values.join('|')));
            }
    } catch (const DatabaseError& error) {
        return failed(error.what());
    }
    return EXIT_SUCCESS;
}

int minutes(const QString& path) {
    const std::optional<forecaster::Buf3Chasa> ring = forecaster::readFile3AM(path);
    if (!ring) return failed("cannot read the 3-hour file " + path);
    for (int slot = 0; slot < std::ssize(*ring); ++slot)
        if ((*ring)[slot].hasData()) std::printf("%d %.1f\n", slot, double{(*ring)[slot].QFE[1]});
    return EXIT_SUCCESS;
}

int hours(const QString& path) {
    const std::optional<QByteArray> bytes = readFile(path);
    constexpr int Length = forecaster::ChasZapisSinopt::Length;
    if (!bytes || bytes->size() % Length != 0) return failed("cannot read the month file " + path);
    for (qsizetype index = 1; index <= bytes->size() / Length; ++index) {
        const auto hour =
            forecaster::ChasZapisSinopt::fromBytes(QByteArrayView{*bytes}.sliced((index - 1) * Length, Length));
        if (hour.isWritten()) std::printf("%lld %.1f\n", static_cast<long long>(index), double{hour.QFE});
    }
    return EXIT_SUCCESS;
}

// What another reader takes from a file: the forecaster's archive reads its 3-hour and month files only whole, the
// outside reader of sensor.dat one whole record. The day journals are read by every program as they stand.
int check(const QString& program, const QString& folder) {
    int failures = 0;
    const auto require = [&failures](bool whole, const QString& path, const char* what) {
        if (whole) return;
        ++failures;
        std::fprintf(stderr, "%s %s\n", qPrintable(path), what);
    };
    const auto sized = [](const QString& path, qint64 bytes) { return QFileInfo{path}.size() == bytes; };

    for (const QString& path : filesUnder(folder, {"GUR*.GUR", "NET*.NET"}))
        require(readScrambledJournal(path).has_value(), path, "cannot be read");
    if (program == "observer") {
        for (const QString& path : filesUnder(folder, {"sensor.dat"}))
            require(sized(path, observer::SensorSnapshot::Bytes), path, "is not a whole record");
    } else if (program == "forecaster") {
        for (const QString& path : filesUnder(folder, {"*.3AM"}))
            require(forecaster::readFile3AM(path).has_value(), path, "is not a whole 3-hour file");
        for (const QString& path : filesUnder(folder, {"ALLmonth.TCH"}))
            require(sized(path, qint64{std::tuple_size_v<forecaster::ChasTablicaSinopt> - 1} *
                                    forecaster::ChasZapisSinopt::Length),
                    path, "is not a whole month of records");
    } else if (program != "display") {
        return failed("no such program: " + program);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application{argc, argv};
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "journal") return journal(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "batches") return batches(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == "check") return check(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == "rows") return rows(arguments[2], arguments[3]);
    if (arguments.size() == 3 && arguments[1] == "minutes") return minutes(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "hours") return hours(arguments[2]);
    return failed("usage: station-files journal <file> | batches <folder> | check <program> <folder> | "
                  "rows <folder> <table> | minutes <file> | hours <file>");
}
