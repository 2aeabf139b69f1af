#include "observer/core/tick.h"
#include "tests/support/testing.h"

namespace nuvra::observer {
namespace {

/// What a pass at `now` after one at `previous` starts.
QString startedBy(const QString& previous, const QString& now) {
    const Tick tick{.previous = at(previous), .now = at(now)};
    QStringList started;
    if (tick.newMinute()) started += "minute";
    if (tick.newHour()) started += "hour";
    if (tick.newDay()) started += "day";
    if (tick.newMonth()) started += "month";
    if (tick.every(15s)) started += "15s";
    if (tick.every(30s)) started += "30s";
    return started.join(' ');
}

} // namespace

TEST(Tick, StartsEachPeriodOnceWhateverTheClockDid) {
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"2031-03-14 10:15:14", "2031-03-14 10:15:15", "15s"},
        {"2031-03-14 10:15:59", "2031-03-14 10:16:00", "minute 15s 30s"},
        {"2031-03-14 10:59:59", "2031-03-14 11:00:00.980", "minute hour 15s 30s"},
        {"2031-03-31 23:59:59", "2031-04-01 00:00:00", "minute hour day month 15s 30s"},
        {"2031-12-31 23:59:59", "2032-01-01 00:00:01", "minute hour day month"},
        // A second without a pass is not made up for; the longer periods start all the same.
        {"2031-03-14 10:15:29", "2031-03-14 10:15:31", ""},
        {"2031-03-14 10:15:29", "2031-03-14 10:45:31", "minute"},
        // Moved by whole hours, days, months or years, either way.
        {"2031-03-14 10:15:00", "2031-03-14 12:15:01", "minute hour"},
        {"2031-03-14 10:15:00", "2031-03-15 10:15:01", "minute hour day"},
        {"2031-03-14 10:15:00", "2031-05-14 10:15:01", "minute hour day month"},
        {"2031-05-14 10:15:00", "2030-05-14 10:15:01", "minute hour day month"},
        {"2031-03-15 00:00:20", "2031-03-14 23:59:55", "minute hour day"},
        {"2031-03-14 10:15:31", "2031-03-14 10:15:30", "15s 30s"},
    };
    for (const auto& [previous, now, started] : cases)
        EXPECT_EQ(startedBy(previous, now), started) << previous << " to " << now;
}

} // namespace nuvra::observer
