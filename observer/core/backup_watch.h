#pragma once

#include "observer/base/outage.h"

namespace nuvra::observer {

/// Journals the outside backup of the databases, which keeps changing the marker c:\reserv.sys while it runs.
class BackupWatch {
public:
    explicit BackupWatch(Workstation& station) : m_station{station} {}

    void check();

private:
    Workstation& m_station;
    Outage m_outage{m_station};
    QString ReservPred;       // the marker at the previous read
    bool ReservKopir = false; // a backup is running
};

} // namespace nuvra::observer
