/*
 * Compares the uptime with the last frame or reopening, and reports a loss only on the poll that
 * finds the link up.
 */
#include "common/link_watch.h"

#include <utility>

namespace nuvra {

LinkWatch::LinkWatch(ObserverLine& line, const Clock& clock, Duration timeout)
    : m_line{line}, m_clock{clock}, m_timeout{timeout}, m_since{clock.uptime()} {}

void LinkWatch::heard() {
    m_up = true;
    m_since = m_clock.uptime();
}

bool LinkWatch::lost() {
    const Duration now = m_clock.uptime();
    if (now - m_since <= m_timeout) return false;
    // Without this restart every later tick would reopen the port.
    m_since = now;
    m_line.reopen();
    return std::exchange(m_up, false);
}

} // namespace nuvra
