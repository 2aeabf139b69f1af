#include "observer/core/minute_ring.h"

#include <optional>

namespace nuvra::observer {

int minuteSlot(DateTime time) {
    return time.minute() + 60 * (time.hour() % 3);
}

void keepMinute(Workstation& station) {
    const DateTime minute = station.TekVremya.startOf(1min);
    station.MinutKoltso[minuteSlot(minute)] = {.minute = minute, .values = station.TekZnach};
}

void SetChasMaxMin(const Workstation& station, DateTime endedHour, ChasZapis& record) {
    const DateTime hour = endedHour.startOf(1h);
    std::optional<float> lowest;
    std::optional<float> highest;
    for (DateTime minute = hour; minute < hour + 1h; minute = minute + 1min) {
        // A slot that the cycle did not write in that hour holds a copy from three hours before, or nothing.
        const MinuteCopy& copy = station.MinutKoltso[minuteSlot(minute)];
        const float temperature = copy.values.Tv;
        if (copy.minute != minute || temperature == NoData) continue;
        lowest = std::min(lowest.value_or(temperature), temperature);
        highest = std::max(highest.value_or(temperature), temperature);
    }
    record.TMin = lowest.value_or(NoData);
    record.TMax = highest.value_or(NoData);
}

} // namespace nuvra::observer
