/*
 * Builds the application object: the event loop outlives the last window, and termination requests
 * go on to m_requests with their exit code.
 */
#include "common/ui/station_application.h"

#include "common/ui/look.h"

namespace nuvra {

StationApplication::StationApplication(int& argc, char** argv) : QApplication{argc, argv} {
    setQuitOnLastWindowClosed(false);
    applyStationLook();
    connect(&m_termination, &Termination::requested, this, [this](int exitCode) { m_requests.request(exitCode); });
}

} // namespace nuvra
