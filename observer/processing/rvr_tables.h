#pragma once

#include <array>

namespace nuvra::observer {

/// A visibility in metres, and at the same position in TablOgniRVR the RVR that the runway lights ("ogni") make of it.
constexpr std::array TablOgniMDV{75,   100,  125,  150,  200,  250,  300,  350,  400, 450,  500,
                                 550,  600,  650,  700,  750,  800,  850,  900,  950, 1000, 1100,
                                 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
constexpr std::array TablOgniRVR{250,  300,  350,  450,  550,  650,  750,  800,  900,  1000, 1100,
                                 1100, 1200, 1200, 1200, 1200, 1200, 1200, 1300, 1300, 1400, 1500,
                                 1600, 1700, 1800, 1800, 1900, 1900, 2000, 2100, 2200};
static_assert(TablOgniMDV.size() == 31 && TablOgniRVR.size() == 31);

/// The least illuminance at which the eye finds a light, in lux: by day, in twilight, at night.
constexpr std::array PorogOsveshch{0.001, 5e-05, 7.94328234724282e-07};

} // namespace nuvra::observer
