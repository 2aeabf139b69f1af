#pragma once

#include "observer/base/workstation.h"

namespace nuvra::observer {

/// Watches one job that is tried again and again, so that its failure is reported once and not at every attempt.
class Outage {
public:
    explicit Outage(Workstation& station) : m_station{station} {}

    /// The first failure after a success goes to the status line and the journal.
    void failed(const QString& what);
    void succeeded() { m_reported = false; }

    void attempted(bool success, const QString& whatFailed) { success ? succeeded() : failed(whatFailed); }

private:
    Workstation& m_station;
    bool m_reported = false;
};

} // namespace nuvra::observer
