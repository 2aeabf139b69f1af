#pragma once

#include "platform/date_time.h"

#include <functional>
#include <memory>

namespace nuvra {

/// The one source of every "now", timer and time-out of a program.
class Clock {
public:
    Clock() = default;
    virtual ~Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)

    virtual DateTime now() const = 0;
    /// Moves the wall clock. Timers and uptime() do not notice.
    virtual void setNow(DateTime time) = 0;
    /// A count that only goes forward, for measuring intervals.
    virtual Duration uptime() const = 0;

    /// True while the handler of a Timer runs: such code must not wait for a person.
    bool isInTimer() const { return m_runningHandlers > 0; }

protected:
    /// What a kind of clock provides for one Timer.
    class Alarm {
    public:
        virtual ~Alarm() = default;
        virtual void start(Duration interval, bool repeat) = 0;
        virtual void stop() = 0;
        virtual bool isRunning() const = 0;
    };

    virtual std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) = 0;

private:
    friend class Timer;

    int m_runningHandlers = 0;
};

/// Calls its handler when the clock says so. A tick that falls due while the handler still runs is skipped.
class Timer {
public:
    Timer(Clock& clock, std::function<void()> handler);
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Duration interval) { m_alarm->start(interval, true); }
    void startOnce(Duration delay) { m_alarm->start(delay, false); }
    void stop() { m_alarm->stop(); }
    bool isRunning() const { return m_alarm->isRunning(); }

private:
    void tick();

    Clock& m_clock;
    std::function<void()> m_handler;
    std::unique_ptr<Clock::Alarm> m_alarm;
    bool m_inHandler = false;
};

} // namespace nuvra
