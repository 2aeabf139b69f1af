#pragma once

#include "platform/date_time.h"

// The periods of the main timer's timetable that begin between two of its ticks.
namespace nuvra::forecaster {

struct Periods {
    bool minute = false;
    bool hour = false;
    bool window = false; ///< the 3-hour window of the minute ring: 00, 03 … 21 h
    bool day = false;
    bool month = false;

    bool operator==(const Periods&) const = default;
};

/// Which periods of `now` differ from those of `before`. A clock set back across a boundary passes it again; one that
/// jumps lands in a period of its own, whatever fields of the two times happen to be equal.
Periods periodsBetween(DateTime before, DateTime now);

} // namespace nuvra::forecaster
