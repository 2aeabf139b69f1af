/*
 * Compares two times by the start of the minute, hour and 3-hour window that holds each, and by
 * their calendar day and month.
 */
#include "forecaster/periods.h"

namespace nuvra::forecaster {

Periods periodsBetween(DateTime before, DateTime now) {
    const QDate from = before.date();
    const QDate to = now.date();
    return {.minute = before.startOf(1min) != now.startOf(1min),
            .hour = before.startOf(1h) != now.startOf(1h),
            .window = before.startOf(3h) != now.startOf(3h),
            .day = from != to,
            .month = from.year() != to.year() || from.month() != to.month()};
}

} // namespace nuvra::forecaster
