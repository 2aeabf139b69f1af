#include "observer/processing/rvr.h"

#include "common/no_value.h"
#include "observer/processing/light_intensity.h"
#include "observer/processing/lights_step.h"

#include <cmath>

namespace nuvra::observer {

float CalcRVR(const Workstation& station, float V) {
    const LightingState& lighting = station.lighting;
    if (station.settings.NetOgni) return CalcRVRByStep(V, lighting.VremyaSutok, lighting.StupenOgni);

    if (lighting.StupenOgni == lights::Off) return NoData;
    if (V <= 2000) return CalcRVRNew(station, V);
    // Above 2000 m: "more than" the RVR at 2000 m, which is never below 2000 m unless the tables have no rule (0).
    float rvr = CalcRVRNew(station, 2000);
    if (rvr < 2000) return rvr;
    if (rvr <= 6000) rvr = static_cast<float>(std::floor(static_cast<double>(rvr) / 100) * 100);
    return -rvr;
}

} // namespace nuvra::observer
