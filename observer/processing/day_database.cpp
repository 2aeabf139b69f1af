#include "observer/processing/day_database.h"

#include "common/day_folders.h"
#include "platform/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace nuvra::observer {
namespace {

constexpr auto FileName = "tesk2.mdb";
constexpr Duration CarriedSpan = 3h;
constexpr std::array CarriedTables{&table::VeterZnacheniya, &table::NGO_MDV_RVR, &table::OsnZnacheniya,
                                   &table::SystemWork};

/// Made aside and renamed, so that an interruption leaves no half-made template.
void makeTemplate(const QString& path, const QString& password) {
    const QString aside = path + ".new";
    QFile::remove(aside);
    {
        Database fresh{aside, password, Database::IfMissing::Create};
        createDayTables(fresh);
    }
    if (!QFile::rename(aside, path)) throw DatabaseError{"unable to create the template", path};
}

/// What a file holds, in a few bytes; empty when it cannot be read.
QByteArray digestOf(const QString& path) {
    QFile file{path};
    QCryptographicHash hash{QCryptographicHash::Sha256};
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray{};
}

void copyTemplate(const QString& from, const QString& to) {
    if (!copyFile(from, to)) throw DatabaseError{"unable to create database file", to};
}

/// Statements that bring a table's rows of the three hours up to `now` into `target`. After a clock has been set back
/// across midnight, some of them are there already.
std::vector<Statement> carriedRows(const Table& table, Database& source, Database& target, DateTime now) {
    const Statement lastHours{"SELECT * FROM " + table.name + " WHERE Vremya BETWEEN ? AND ? ORDER BY Vremya, rowid",
                              {sqlTime(now - CarriedSpan), sqlTime(now)}};
    const ResultSet present = target.query(lastHours);
    const std::set<SqlRow> alreadyThere{present.rows.begin(), present.rows.end()};

    std::vector<Statement> inserts;
    for (SqlRow& row : source.query(lastHours).rows)
        if (!alreadyThere.contains(row)) inserts.push_back(table.insert(std::move(row)));
    return inserts;
}

} // namespace

bool DayDatabase::OpenDayDB() {
    try {
        m_otherDay.reset();
        PrevDayDB = std::exchange(DayDB, std::nullopt);
        DayDB = openForWriting(pathOf(m_station.TekVremya.date()));
        return true;
    } catch (const DatabaseError& error) {
        m_station.notices.messageBox(QString{error.what()} + "\r\nПродолжение программы невозможно");
        return false;
    }
}

void DayDatabase::close() {
    DayDB.reset();
    PrevDayDB.reset();
    m_otherDay.reset();
}

bool DayDatabase::ExecSQLText(const std::vector<Statement>& batch) {
    if (!DayDB || !keepDayFile()) return false;
    try {
        DayDB->execute(batch);
        m_writing.succeeded();
        return true;
    } catch (const DatabaseError& error) {
        m_writing.failed(QString{"нет записи в базу данных: "} + error.what());
        return false;
    }
}

// Something removed or replaced the day's file, or removed its folder, while it was open. The day goes on in the file
// that the path leads to now, made as at start where there is none; the rows that the old one held are lost. While no
// file can be made or opened, each write tries again.
bool DayDatabase::keepDayFile() {
    if (!DayDB->hasGone()) return true;
    const QString path = DayDB->path();
    try {
        (void)QDir{}.mkpath(QFileInfo{path}.path());
        DayDB = openForWriting(path);
    } catch (const DatabaseError& error) {
        m_writing.failed(QString{"нет записи в базу данных: "} + error.what());
        return false;
    }
    m_writing.failed("пропал файл базы данных " + path + ", открыт новый");
    recordCourse();
    return true;
}

void DayDatabase::recordStart() {
    ExecSQLText({table::SystemWork.insert({sqlTime(m_station.now()), 1})});
}

void DayDatabase::recordCourse() {
    ExecSQLText({table::Kurs.insert({sqlTime(m_station.now()), m_station.settings.Kurs1})});
}

void DayDatabase::recordExit() {
    ExecSQLText({table::SystemWork.insert({sqlTime(m_station.now()), 0})});
}

void DayDatabase::CopyOldTables() {
    auto previous = std::exchange(PrevDayDB, std::nullopt);
    if (!previous || !DayDB) return;
    try {
        std::vector<Statement> batch;
        for (const Table* table : CarriedTables)
            std::ranges::move(carriedRows(*table, *previous, *DayDB, m_station.TekVremya), std::back_inserter(batch));
        ExecSQLText(batch);
    } catch (const DatabaseError& error) {
        m_writing.failed(QString{"не перенесены данные за прошлые сутки: "} + error.what());
    }
}

void DayDatabase::DeleteOldRows() {
    const DateTime midnight = m_station.TekVremya.startOf(24h);
    std::vector<Statement> batch;
    batch.reserve(CarriedTables.size());
    for (const Table* table : CarriedTables)
        batch.push_back({"DELETE FROM " + table->name + " WHERE Vremya < ? OR Vremya >= ?",
                         {sqlTime(midnight), sqlTime(midnight + 24h)}});
    ExecSQLText(batch);
}

std::optional<ResultSet> DayDatabase::OpenDayRecordset(const Statement& query) {
    return DayDB ? read(DayDB->path(), query) : std::nullopt;
}

std::optional<ResultSet> DayDatabase::OpenDTRecordset(Statement query, DateTime DT) {
    query.named[":DT"] = sqlTime(DT);
    return read(pathOf(DT.date()), query);
}

QString DayDatabase::pathOf(QDate date) const {
    return dayFolder(m_station.settings.PathArh, date).file(FileName);
}

QString DayDatabase::templatePath() {
    QString path = m_station.platform.paths.programFolder().file(FileName);
    if (!QFile::exists(path)) {
        makeTemplate(path, m_station.settings.DBPassword);
        m_goodTemplate = digestOf(path); // made here and now, it holds the day's tables
    }
    return path;
}

Database DayDatabase::openForWriting(const QString& path) {
    const auto openVerified = [this](const QString& file) {
        Database database{file, m_station.settings.DBPassword};
        verifyDayTables(database);
        return database;
    };
    if (!QFile::exists(path)) {
        // The template is tried first: a copy of a bad one would stop every later start of this day.
        const QString source = templatePath();
        // Opening it with its password takes a large share of the midnight pass, so a template found good once is
        // not opened again while it holds the same bytes.
        if (m_goodTemplate.isEmpty() || digestOf(source) != m_goodTemplate) {
            openVerified(source);
            m_goodTemplate = digestOf(source);
        }
        copyTemplate(source, path);
    }
    Database database = openVerified(path);
    if (!database.isWritable()) throw DatabaseError{"attempt to write a readonly database", path};
    database.useRollbackJournal(); // only now: a file that is refused is left exactly as it was
    return database;
}

Database* DayDatabase::connectionFor(const QString& path) {
    if (DayDB && DayDB->path() == path) return &*DayDB;
    if (!QFile::exists(path)) return nullptr;
    if (!m_otherDay || m_otherDay->path() != path) m_otherDay.emplace(path, m_station.settings.DBPassword);
    return &*m_otherDay;
}

std::optional<ResultSet> DayDatabase::read(const QString& path, const Statement& query) {
    try {
        Database* database = connectionFor(path);
        if (!database) return std::nullopt;
        ResultSet result = database->query(query);
        m_reading.succeeded();
        return result;
    } catch (const DatabaseError& error) {
        m_reading.failed(QString{"нет чтения из базы данных: "} + error.what());
        return std::nullopt;
    }
}

} // namespace nuvra::observer
