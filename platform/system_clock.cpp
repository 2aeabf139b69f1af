/*
 * Gives the program the computer's time plus a correction, and alarms that ring from Qt's event
 * loop. Setting the time either moves the computer's clock or only changes m_correction.
 */
#include "platform/system_clock.h"

#include "platform/operating_system.h"

#include <QDateTime>
#include <QTimer>

namespace nuvra {
namespace {

DateTime computerTime() {
    const QDateTime local = QDateTime::currentDateTime();
    return {local.date(), local.time()};
}

} // namespace

class SystemClock::EventLoopAlarm final : public Alarm {
public:
    explicit EventLoopAlarm(std::function<void()> ring) {
        // Qt's default coarse timers may be off by about 5 percent of the interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout(std::move(ring));
    }

    void start(Duration interval, bool repeat) override {
        m_timer.setSingleShot(!repeat);
        m_timer.start(interval);
    }
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

DateTime SystemClock::now() const {
    return computerTime() + m_correction;
}

void SystemClock::setNow(DateTime time) {
    // When the computer refuses, the program still gets the time that it asked for.
    const bool computerSet = m_reach == Reach::WholeComputer && os::setComputerClock(time);
    // Set to 12:00 while the computer shows 11:50, the correction is ten minutes; a computer that
    // took the new time needs none.
    m_correction = computerSet ? 0ms : time - computerTime();
}

Duration SystemClock::uptime() const {
    // The steady clock does not jump when the time of day is set.
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - m_started);
}

std::unique_ptr<Clock::Alarm> SystemClock::makeAlarm(std::function<void()> ring) {
    return std::make_unique<EventLoopAlarm>(std::move(ring));
}

} // namespace nuvra
