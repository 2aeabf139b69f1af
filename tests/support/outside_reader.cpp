/*
 * Runs transactions on an SQLite connection of its own, from the caller's thread or from one
 * started for a timed read. Statements that must succeed pass through a helper that turns an
 * SQLite error into an exception. Both threads share the connection, so a new timed read, the
 * check for a free file and the destructor first wait for the earlier thread.
 */
#include "tests/support/outside_reader.h"

#include <future>
#include <stdexcept>

#define SQLITE_HAS_CODEC // declares sqlite3_key
#include <sqlite3.h>

namespace nuvra {

OutsideReader::OutsideReader(const QString& path, const QString& password) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error{"the outside reader cannot open " + path.toStdString()};
    const QByteArray key = password.toUtf8();
    if (!key.isEmpty()) sqlite3_key(m_connection, key.constData(), static_cast<int>(key.size()));
    // SQLCipher takes this setting after the key and before the first read of the file.
    run("PRAGMA cipher_compatibility = 3");
}

OutsideReader::~OutsideReader() {
    join();
    sqlite3_close_v2(m_connection);
}

void OutsideReader::hold() {
    run("BEGIN");
    run("SELECT count(*) FROM sqlite_master"); // the shared lock is taken here and kept until the end of the read
}

void OutsideReader::release() {
    run("COMMIT");
}

void OutsideReader::holdFor(Duration span) {
    join();
    std::promise<void> held;
    // Brings the caller either the news that the read is held or the exception of hold(), which
    // get() rethrows.
    std::future<void> holding = held.get_future();
    m_thread = std::thread{[this, span, held = std::move(held)]() mutable {
        try {
            hold();
        } catch (...) {
            held.set_exception(std::current_exception());
            return;
        }
        held.set_value();
        std::this_thread::sleep_for(span);
        release();
    }};
    holding.get();
}

bool OutsideReader::findsTheFileFree() {
    join();
    // With no timeout, a foreign lock makes BEGIN EXCLUSIVE fail at once instead of waiting.
    sqlite3_busy_timeout(m_connection, 0);
    const bool free = sqlite3_exec(m_connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (free) run("ROLLBACK");
    return free;
}

void OutsideReader::run(const char* sql) {
    if (sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error{std::string{sql} + ": " + sqlite3_errmsg(m_connection)};
}

void OutsideReader::join() {
    if (m_thread.joinable()) m_thread.join();
}

} // namespace nuvra
