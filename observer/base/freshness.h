#pragma once

#include <array>

// How long ago each group of the main window's values was renewed, in minutes: a group that stands 30 minutes
// without a new value is painted red, and a stale value from an instrument is withdrawn.
namespace nuvra::observer {

enum class FreshnessGroup {
    Wind = 0,
    Visibility = 1,
    CloudBase = 2,
    Temperature = 3,
    Humidity = 4,
    Pressure = 5,
    CloudCode = 6,
    Weather = 7,
};

struct Freshness {
    static constexpr int Minutes = 30;
    static constexpr int Groups = 8;

    std::array<int, 11> RedLabelTimer{}; ///< minutes left of each group; all run out at start
    /// The group's last value was typed by the observer, so it stands when its counter runs out.
    std::array<bool, Groups> enteredByHand{};

    int& counter(FreshnessGroup group) { return RedLabelTimer[static_cast<std::size_t>(group)]; }
    /// A real value of the group has come, from an instrument or from the observer.
    void renew(FreshnessGroup group, bool byHand = false) {
        counter(group) = Minutes;
        enteredByHand[static_cast<std::size_t>(group)] = byHand;
    }
};

} // namespace nuvra::observer
