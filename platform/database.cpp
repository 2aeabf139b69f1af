#include "platform/database.h"

#include <QFileInfo>
#include <QScopeGuard>

#define SQLITE_HAS_CODEC // declares sqlite3_key
#include <sqlite3.h>

namespace nuvra {
namespace {

constexpr size_t PreparedLimit = 64;

int bindValue(sqlite3_stmt* prepared, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<qint64>(&value)) return sqlite3_bind_int64(prepared, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(prepared, index, *real);
    if (const auto* text = std::get_if<QString>(&value)) {
        const QByteArray utf8 = text->toUtf8();
        return sqlite3_bind_text(prepared, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(prepared, index);
}

SqlValue columnValue(sqlite3_stmt* prepared, int column) {
    switch (sqlite3_column_type(prepared, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return qint64{sqlite3_column_int64(prepared, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(prepared, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(prepared, column));
    }
}

} // namespace

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Release::operator()(sqlite3_stmt* prepared) const {
    sqlite3_finalize(prepared);
}

Database::Database(QString path, const QString& password, IfMissing ifMissing) : m_path{std::move(path)} {
    const int flags = SQLITE_OPEN_READWRITE | (ifMissing == IfMissing::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(m_path.toUtf8().constData(), &connection, flags, nullptr);
    m_connection.reset(connection);
    require(opened == SQLITE_OK);
    require(sqlite3_busy_timeout(connection, static_cast<int>(LockWait.count())) == SQLITE_OK);

    if (!password.isEmpty()) {
        const QByteArray key = password.toUtf8();
        require(sqlite3_key(connection, key.constData(), static_cast<int>(key.size())) == SQLITE_OK);
        run({"PRAGMA cipher_compatibility = 3"}); // an archive must outlive an upgrade of the library
    }
    run({"SELECT count(*) FROM sqlite_master"}); // the first read is what finds a wrong password
    run({"PRAGMA synchronous = EXTRA"});         // a commit is the removal of the journal: that, too, must be on disk
}

void Database::useRollbackJournal() {
    run({"PRAGMA journal_mode = DELETE"});
}

bool Database::isWritable() const {
    return sqlite3_db_readonly(m_connection.get(), "main") == 0;
}

bool Database::hasGone() const {
    int moved = 0;
    if (sqlite3_file_control(m_connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) moved = 0;
    return moved != 0 || !QFileInfo::exists(m_path);
}

void Database::execute(std::span<const Statement> batch) {
    const auto undoUnfinished = qScopeGuard([connection = m_connection.get()] {
        if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    run({"BEGIN IMMEDIATE"});
    for (const Statement& statement : batch)
        run(statement);
    run({"COMMIT"});
}

ResultSet Database::query(const Statement& statement) {
    sqlite3_stmt* prepared = prepare(statement.sql);
    if (!sqlite3_stmt_readonly(prepared)) throw DatabaseError{"a query may only read", m_path};

    ResultSet result;
    for (int column = 0; column < sqlite3_column_count(prepared); ++column)
        result.columns += QString::fromUtf8(sqlite3_column_name(prepared, column));
    result.rows = run(statement);
    return result;
}

sqlite3_stmt* Database::prepare(const QString& sql) {
    if (const auto known = m_prepared.find(sql); known != m_prepared.end()) return known->second.get();

    const QByteArray utf8 = sql.trimmed().toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    require(sqlite3_prepare_v2(m_connection.get(), utf8.constData(), -1, &prepared, &rest) == SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, Release> owned{prepared};
    if (!prepared || *rest != '\0') throw DatabaseError{"exactly one statement is expected", m_path};

    if (m_prepared.size() >= PreparedLimit) m_prepared.clear();
    m_prepared.emplace(sql, std::move(owned));
    return prepared;
}

void Database::bind(sqlite3_stmt* prepared, const Statement& statement) const {
    auto next = statement.values.begin();
    for (int index = 1; index <= sqlite3_bind_parameter_count(prepared); ++index) {
        const char* name = sqlite3_bind_parameter_name(prepared, index);
        const bool given = name ? statement.named.contains(name) : next != statement.values.end();
        if (!given) throw DatabaseError{"a parameter has no value", m_path};
        require(bindValue(prepared, index, name ? statement.named.at(name) : *next++) == SQLITE_OK);
    }
    if (next != statement.values.end()) throw DatabaseError{"a value has no parameter", m_path};
}

std::vector<SqlRow> Database::run(const Statement& statement) {
    sqlite3_stmt* prepared = prepare(statement.sql);
    const auto releaseLocks = qScopeGuard([prepared] { sqlite3_reset(prepared); });
    bind(prepared, statement);

    std::vector<SqlRow> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back(sqlite3_column_count(prepared));
        for (int column = 0; column < std::ssize(row); ++column)
            row[column] = columnValue(prepared, column);
    }
    require(step == SQLITE_DONE);
    return rows;
}

void Database::require(bool succeeded) const {
    if (!succeeded) throw DatabaseError{QString::fromUtf8(sqlite3_errmsg(m_connection.get())), m_path};
}

} // namespace nuvra
