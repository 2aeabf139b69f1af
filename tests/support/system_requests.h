#pragma once

#include "common/end_requests.h"

#include <QObject>

#include <cstdlib>
#include <vector>

namespace nuvra {

/// The system's requests to end a program, met as the program's main() meets them once its start-up is done: each
/// end of the event loop is written down in place of ending it.
class SystemRequests {
public:
    template <typename Program>
    explicit SystemRequests(Program& program) {
        requests.started([&program] { program.exit(); });
        QObject::connect(&program, &Program::ended, &m_context, [this] { requests.ended(EXIT_SUCCESS); });
    }

    void request(int exitCode) { requests.request(exitCode); }

    EndRequests requests{[this](int exitCode) { loopEnds.push_back(exitCode); }};
    std::vector<int> loopEnds; ///< the exit codes with which the event loop was ended

private:
    QObject m_context;
};

} // namespace nuvra
