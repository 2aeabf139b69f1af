#include "platform/clock.h"

#include <QScopedValueRollback>

namespace nuvra {

Timer::Timer(Clock& clock, std::function<void()> handler)
    : m_clock{clock}, m_handler{std::move(handler)}, m_alarm{clock.makeAlarm([this] { tick(); })} {}

void Timer::tick() {
    if (m_inHandler) return;
    const QScopedValueRollback inHandler{m_inHandler, true};
    const QScopedValueRollback inTimer{m_clock.m_runningHandlers, m_clock.m_runningHandlers + 1};
    m_handler();
}

} // namespace nuvra
