#pragma once

#include "platform/date_time.h"

namespace nuvra::observer {

/// One pass of the main cycle in time. Whole periods are compared, so a clock that is moved by exactly an hour or a
/// month, either way, still starts a new one.
struct Tick {
    DateTime previous; ///< the pass before
    DateTime now;

    bool newMinute() const { return entered(1min); }
    bool newHour() const { return entered(1h); }
    bool newDay() const { return entered(24h); }
    bool newMonth() const {
        return now.date().month() != previous.date().month() || now.date().year() != previous.date().year();
    }

    /// True in the first second of each period. A second that had no pass is not made up for.
    bool every(Duration period) const { return now - now.startOf(period) < 1s; }

private:
    bool entered(Duration period) const { return now.startOf(period) != previous.startOf(period); }
};

} // namespace nuvra::observer
