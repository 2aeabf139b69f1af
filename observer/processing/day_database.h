#pragma once

#include "observer/base/outage.h"
#include "observer/processing/day_schema.h"

#include <optional>

namespace nuvra::observer {

/// The database file of each day, tesk2.mdb in the day's folder.
///
/// Once a day's file is open, nothing here throws, and nothing waits but a statement that meets another program's lock
/// on the file: up to Database::LockWait, short against the 15-second batch, so that a reader's passing lock only
/// delays the batch. A failure is tried once, reported once for each outage, and left behind.
class DayDatabase {
public:
    explicit DayDatabase(Workstation& station) : m_station{station} {}

    /// Opens the file of the day of TekVremya, a copy of the template if it is new. A file that cannot be used is left
    /// as it is; the observer is told why, the result is false, and the program must end.
    [[nodiscard]] bool OpenDayDB();
    void close();

    /// Runs the statements on the day's file as one transaction. False when it was refused, and then none has run.
    /// A day's file that has gone since it was opened is first opened again, or made as at start, with a Kurs row.
    bool ExecSQLText(const std::vector<Statement>& batch);

    void recordStart();
    void recordCourse();
    void recordExit();

    /// Right after OpenDayDB() at a change of day: brings the last three hours over from the file that was open before,
    /// so that whatever looks back sees across midnight.
    void CopyOldTables();
    /// Removes the rows of other days.
    void DeleteOldRows();

    /// The rows of a query on the day's file; nothing when it fails.
    std::optional<ResultSet> OpenDayRecordset(const Statement& query);
    /// The same on the file of the date of `DT`, which the query knows as ":DT". Also nothing when there is no file.
    std::optional<ResultSet> OpenDTRecordset(Statement query, DateTime DT);

private:
    QString pathOf(QDate date) const;
    bool keepDayFile();
    QString templatePath();
    Database openForWriting(const QString& path);
    Database* connectionFor(const QString& path);
    std::optional<ResultSet> read(const QString& path, const Statement& query);

    Workstation& m_station;
    std::optional<Database> DayDB;
    std::optional<Database> PrevDayDB;  // only between OpenDayDB() and CopyOldTables()
    std::optional<Database> m_otherDay; // the last one read, kept because opening is slow
    QByteArray m_goodTemplate;          // the digest of the template's bytes when it was last found good
    Outage m_writing{m_station};
    Outage m_reading{m_station};
};

} // namespace nuvra::observer
