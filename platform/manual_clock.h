#pragma once

#include "platform/clock.h"

#include <vector>

namespace nuvra {

/// A clock that stands still until it is turned by hand. It must outlive its timers.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : m_origin{start} {}

    DateTime now() const override { return m_origin + m_uptime; }
    void setNow(DateTime time) override { m_origin = time - m_uptime; }
    Duration uptime() const override { return m_uptime; }

    /// Lets `span` pass. Every timer that falls due ticks at its own moment, the earliest first.
    void advance(Duration span);
    void advanceTo(DateTime time) { advance(time - now()); }

private:
    class ManualAlarm;

    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;
    ManualAlarm* firstDueBy(Duration limit) const;

    DateTime m_origin;
    Duration m_uptime{};
    std::vector<ManualAlarm*> m_running;
};

} // namespace nuvra
