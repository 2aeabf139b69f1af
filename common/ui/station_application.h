#pragma once

#include "common/end_requests.h"
#include "platform/termination.h"

#include <QApplication>

namespace nuvra {

/// The application object of each of the station's programs: one look for all of them, notices that come and go
/// before the main window is there, and the system's requests to end the program (EndRequests).
class StationApplication : public QApplication {
public:
    StationApplication(int& argc, char** argv);

    /// The start-up is done: a request of the system now runs `exit`, the program's exit without its question.
    void endInOrderOnRequest(std::function<void()> exit) { m_requests.started(std::move(exit)); }
    /// The program's exit is done; the event loop ends, with the code of a request if one came.
    void ended(int exitCode) { m_requests.ended(exitCode); }

    /// The exit code of a request of the system, once one came.
    std::optional<int> terminated() const { return m_requests.requested(); }

private:
    Termination m_termination;
    EndRequests m_requests{[](int exitCode) { QCoreApplication::exit(exitCode); }}; // nested loops end too
};

} // namespace nuvra
