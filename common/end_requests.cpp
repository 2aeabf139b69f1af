#include "common/end_requests.h"

namespace nuvra {

void EndRequests::request(int exitCode) {
    const bool first = !m_requested;
    m_requested = exitCode;
    // An exit may go on after it returns, as the observer's waits for its last instrument request; a request that
    // comes meanwhile is a second one.
    if (first && m_exit && !m_ended) return m_exit();
    m_quit(exitCode);
}

void EndRequests::ended(int exitCode) {
    m_ended = true;
    m_quit(m_requested.value_or(exitCode));
}

} // namespace nuvra
