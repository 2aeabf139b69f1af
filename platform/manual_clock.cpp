/*
 * Time moves only inside advance(), which rings the due alarms one by one before it returns.
 * Running alarms sit as raw pointers in the clock's m_running; start() adds them, stop() and the
 * destructor take them out.
 */
#include "platform/manual_clock.h"

#include <algorithm>

namespace nuvra {

class ManualClock::ManualAlarm final : public Alarm {
public:
    ManualAlarm(ManualClock& clock, std::function<void()> ring) : m_clock{clock}, m_ring{std::move(ring)} {}
    ~ManualAlarm() override { stop(); }
    Q_DISABLE_COPY_MOVE(ManualAlarm)

    void start(Duration interval, bool repeat) override {
        if (!isRunning()) m_clock.m_running.push_back(this);
        m_due = m_clock.m_uptime + interval;
        // A repeating alarm gets at least 1 ms, since a zero period means a single ring.
        m_period = repeat ? std::max(interval, 1ms) : 0ms;
    }
    void stop() override { std::erase(m_clock.m_running, this); }
    bool isRunning() const override { return std::ranges::count(m_clock.m_running, this) > 0; }

    Duration due() const { return m_due; }

    void ring() {
        if (m_period == 0ms) stop();
        // Set before the callback, which may restart the alarm, and counted from the due moment: a
        // 300 ms period under advance(1s) rings at 300, 600 and 900 ms.
        m_due += m_period;
        m_ring();
    }

private:
    ManualClock& m_clock;
    std::function<void()> m_ring;
    Duration m_due{};
    Duration m_period{}; // zero: rings once
};

void ManualClock::advance(Duration span) {
    const Duration end = m_uptime + span;
    while (ManualAlarm* alarm = firstDueBy(end)) {
        // A callback may itself call advance(), so time already reached is kept.
        m_uptime = std::max(m_uptime, alarm->due());
        alarm->ring();
    }
    m_uptime = std::max(m_uptime, end);
}

std::unique_ptr<Clock::Alarm> ManualClock::makeAlarm(std::function<void()> ring) {
    return std::make_unique<ManualAlarm>(*this, std::move(ring));
}

ManualClock::ManualAlarm* ManualClock::firstDueBy(Duration limit) const {
    const auto first = std::ranges::min_element(m_running, {}, &ManualAlarm::due);
    return first != m_running.end() && (*first)->due() <= limit ? *first : nullptr;
}

} // namespace nuvra
