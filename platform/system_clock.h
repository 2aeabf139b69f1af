#pragma once

#include "platform/clock.h"

namespace nuvra {

/// The computer's clock, with timers on the event loop.
class SystemClock final : public Clock {
public:
    /// What setNow() moves.
    enum class Reach { ThisProgram, WholeComputer };

    explicit SystemClock(Reach reach) : m_reach{reach} {}

    DateTime now() const override;
    void setNow(DateTime time) override;
    Duration uptime() const override;

private:
    class EventLoopAlarm;

    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;

    Reach m_reach;
    Duration m_correction{};
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
};

} // namespace nuvra
