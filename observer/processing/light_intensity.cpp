/*
 * Works out RVR from the configured light intensities. makeLightIntensityTables prepares, for each
 * runway end, day phase and step, the visibilities at which RVR reaches 200 m and 550 m, and
 * CalcRVRNew compares the present visibility with them to choose its formula. The tables must come
 * from the same light settings that CalcRVRNew reads, or the limits no longer fit the intensities.
 */
#include "observer/processing/light_intensity.h"

#include "common/no_value.h"
#include "observer/processing/allard.h"
#include "observer/processing/rvr.h"

#include <cmath>

namespace nuvra::observer {
namespace {

const double Ln20 = std::log(20.0); // whole, unlike the cut constant of Allard's law

/// The step's share of the full intensity, 0 for a step that is not a percentage.
double shareOf(int step) {
    switch (step) {
    case 1: return 0.1;
    case 2: return 0.3;
    case 3: return 1;
    default: return 0;
    }
}

bool hasCentreLine(const RunwayLights& lights) {
    return lights.OS > 0;
}

} // namespace

float GetOgniFactor(float intensity, int step) {
    return static_cast<float>(intensity * shareOf(step));
}

// Allard's law solved for the visibility. For an rvr of 550, a threshold of 0.0001 and an
// intensity of 10000 the logarithm is that of 0.003025, about -5.80, which gives 284.04 and so 285
// m.
double CalcMDVForRVR(const Settings& settings, double rvr, double threshold, End end, int step) {
    const double share = shareOf(step);
    double visibility = 0;
    if (share > 0) {
        const RunwayLights& lights = settings.Ogni[end];
        // Near the threshold the centre-line lights count, or the edge lights at half their intensity.
        double intensity = lights.Bok * share;
        if (rvr <= 200) intensity = hasCentreLine(lights) ? lights.OS * share : intensity * 0.5;
        visibility = -Ln20 * rvr / std::log(rvr * rvr * threshold / intensity);
    }
    // A negative result means that the light is too weak to be seen at this distance even in clear
    // air, and then rvr itself is the limit. With the lights off visibility is still 0, which
    // gives 1.
    return visibility >= 0 && visibility <= rvr ? std::floor(visibility) + 1 : rvr;
}

float CalcRVRNew(const Workstation& station, float V) {
    const int phase = indexOf(station.lighting.VremyaSutok);
    const int step = station.lighting.StupenOgni;
    // Keeps the table indexes below in range; step 0, the lights off, has entries but is refused
    // here.
    if (phase < 0 || phase > 3 || step < 1 || step > lights::PercentSteps) return 0;
    const LightIntensityTables& tables = station.lighting.intensity;
    const float m200 = tables.MDV200[station.RabKurs][phase][step];
    const float m550 = tables.MDV550[station.RabKurs][phase][step];
    const double threshold = tables.PorogOsveshchNew[phase];
    const RunwayLights& lights = station.settings.Ogni[station.RabKurs];

    float rvr = 0;
    if (V < m200) {
        if (hasCentreLine(lights)) {
            rvr = CalcRVRAllard(V, threshold, GetOgniFactor(lights.OS, step));
        } else {
            rvr = CalcRVRAllard(V, threshold, GetOgniFactor(lights.Bok * 0.5F, step));
            if (rvr < 200) rvr = RVRBelow200;
        }
    } else if (V == m200) {
        rvr = 200;
    } else if (V >= m550) {
        rvr = CalcRVRAllard(V, threshold, GetOgniFactor(lights.Bok, step));
    } else {
        // Here V lies strictly between the two limits, so the divisor is positive. With limits of
        // 100 and 300, a V of 200 gives h = 0.5 and an RVR of 375.
        const float h = (V - m200) / (m550 - m200);
        rvr = (1 - h) * 200 + h * 550;
    }
    // RVRBelow200 is a code and not a distance, so it must not be replaced by the visibility.
    if (rvr < V && rvr != RVRBelow200) rvr = V;
    return rvr;
}

LightIntensityTables makeLightIntensityTables(const Settings& settings) {
    LightIntensityTables tables;
    tables.PorogOsveshchNew = {0.0001, 1e-05, 8e-07, 0.001};
    for (const End end : Ends)
        for (int phase = 0; phase < 4; ++phase)
            for (int step = 0; step < 4; ++step) {
                const double threshold = tables.PorogOsveshchNew[phase];
                tables.MDV200[end][phase][step] =
                    static_cast<qint16>(CalcMDVForRVR(settings, 200, threshold, end, step));
                tables.MDV550[end][phase][step] =
                    static_cast<qint16>(CalcMDVForRVR(settings, 550, threshold, end, step));
            }
    return tables;
}

// The same inverse of Allard's law with a fixed 100 as the intensity. A distance of 1000 and a
// threshold of 0.000001 give about 650; a result that is negative or beyond the light is cut to
// its distance.
double CalcMDVOneLight(double distance, double threshold) {
    const double visibility = -Ln20 * distance / std::log(distance * distance * threshold / 100);
    return visibility < 0 || visibility > distance ? distance : visibility;
}

} // namespace nuvra::observer
