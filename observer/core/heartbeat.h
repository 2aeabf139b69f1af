#pragma once

#include "observer/base/outage.h"

namespace nuvra::observer {

/// Shows an outside watcher that the cycle is alive: c:\Nuvra.sys always holds the time of the last pass.
class Heartbeat {
public:
    explicit Heartbeat(Workstation& station);

    void beat();

private:
    Workstation& m_station;
    QString m_path;
    Outage m_outage{m_station};
};

} // namespace nuvra::observer
