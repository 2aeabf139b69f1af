#pragma once

#include "common/runway.h"

#include <array>

// The day phase ("vremya sutok": time of day) and the runway lights ("ogni"), which together decide how a visibility
// becomes an RVR.
namespace nuvra::observer {

/// Bright day is offered only when RVR comes from the lights' intensities.
enum class DayPhase { Undecided = -1, Day = 0, Twilight = 1, Night = 2, BrightDay = 3 };

constexpr int indexOf(DayPhase phase) {
    return static_cast<int>(phase);
}

/// The lights step as the list that set it last counts: 0 is off. In the stage list 1 to 3 are the high-intensity
/// lights (ОВИ) at stages 4 to 6, 4 to 6 the low-intensity lights (ОМИ) at those stages and 7 the low-intensity
/// lights without a stage. In the percentage list 1, 2 and 3 are 10 %, 30 % and 100 %.
namespace lights {
constexpr int Off = 0;
constexpr int OMI = 7;
constexpr int StageSteps = 7;   ///< the highest index of the stage list
constexpr int PercentSteps = 3; ///< of the percentage list
} // namespace lights

/// What the lights' intensities give once and for all at start: the illuminance threshold of each day phase, and for
/// each runway end, day phase and step the visibilities at which RVR is 200 m and 550 m.
struct LightIntensityTables {
    std::array<double, 4> PorogOsveshchNew{};             ///< lux, by day phase
    ByEnd<std::array<std::array<qint16, 4>, 4>> MDV200{}; ///< [end][day phase][step], metres
    ByEnd<std::array<std::array<qint16, 4>, 4>> MDV550{};
};

struct LightingState {
    DayPhase VremyaSutok = DayPhase::Day;
    int StupenOgni = lights::Off;
    LightIntensityTables intensity; ///< filled only when the lights' intensities are set
};

} // namespace nuvra::observer
