#pragma once

#include "platform/date_time.h"

#include <QString>

#include <thread>

struct sqlite3;

namespace nuvra {

/// Another program that reads a database file, as a backup, a report script or the sqlcipher shell does, on a
/// connection of its own. While its read is held, the file keeps a shared lock that no commit can pass.
class OutsideReader {
public:
    OutsideReader(const QString& path, const QString& password);
    ~OutsideReader();
    OutsideReader(const OutsideReader&) = delete;
    OutsideReader& operator=(const OutsideReader&) = delete;

    /// Begins a read and keeps it open until release().
    void hold();
    void release();
    /// Holds a read for `span` of real time in a thread of its own, and returns as soon as the read is held, so that
    /// the caller meets it.
    void holdFor(Duration span);

    /// True when this connection, waiting for nobody, can take the file for writing: nobody else holds a read.
    bool findsTheFileFree();

private:
    void run(const char* sql);
    void join();

    sqlite3* m_connection = nullptr;
    std::thread m_thread;
};

} // namespace nuvra
