#pragma once

#include "platform/sql.h"

#include <memory>
#include <span>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace nuvra {

/// The engine's description of a failure, with the file's path. It never holds the password.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& description, const QString& path)
        : std::runtime_error{(description + " (" + path + ")").toStdString()} {}
};

/// An open SQLCipher file; with an empty password, a plain SQLite file. Opening with a password takes tens of
/// milliseconds, so keep the object. Every failure throws DatabaseError.
class Database {
public:
    enum class IfMissing { Fail, Create };

    /// How long a statement waits for another connection's lock on the file before it fails: long enough for an
    /// outside reader's ordinary read, a backup's or a report's. The lock is held in real time by another program, so
    /// this is real time too, whatever the program's own clock says.
    static constexpr Duration LockWait = std::chrono::seconds{3};

    Database(QString path, const QString& password, IfMissing ifMissing = IfMissing::Fail);

    const QString& path() const { return m_path; }
    bool isWritable() const;
    /// The path no longer leads to the file that this connection has open: it was removed, renamed or replaced. Where
    /// the system lets an open file be removed, the connection would go on writing into a file that nobody can read.
    bool hasGone() const;

    /// Commits from now on go through a rollback journal, so that the file alone holds every committed row and an
    /// outside backup copies one file. A file that came with another journal is changed to this one.
    void useRollbackJournal();

    /// One transaction: on return all the statements are on the disk, after a failure none is.
    void execute(std::span<const Statement> batch);

    /// Refuses a statement that would change the file.
    ResultSet query(const Statement& statement);

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* prepared) const;
    };

    sqlite3_stmt* prepare(const QString& sql);
    void bind(sqlite3_stmt* prepared, const Statement& statement) const;
    std::vector<SqlRow> run(const Statement& statement);
    void require(bool succeeded) const;

    QString m_path;
    std::unique_ptr<sqlite3, Release> m_connection;
    std::map<QString, std::unique_ptr<sqlite3_stmt, Release>> m_prepared; // by SQL text
};

} // namespace nuvra
