/*
 * Turns the polled wind samples of one kit at one runway end into averages, extremes and a
 * direction sector. A sample enters a two-minute and a one-minute ring, and ObrVeter2Min and
 * ObrVeter1Min then work their values out again from the whole ring, so a peak fades once its
 * sample has left. A failed poll clears the results, and that makes the next sample refill both
 * rings. Only the kit in use goes on to the statistics, the captions and the rose.
 */
#include "observer/processing/wind_averages.h"

#include "common/bearing.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/base/value_texts.h"
#include "observer/processing/wind_statistics.h"

#include <algorithm>
#include <cmath>

namespace nuvra::observer {
namespace {

double radians(double degrees) {
    return degrees * WindPi / 180;
}

/// The wind across the runway: positive when it comes from the left of the heading.
float crossWind(float speed, float direction, int course) {
    // On course 90, a wind of 10 m/s from 0 gives sin(90) = 1 and so +10, from the left.
    return static_cast<float>(speed * std::sin(radians(course - direction)));
}

/// The wind along the runway: negative against the heading, a head wind.
float headWind(float speed, float direction, int course) {
    return static_cast<float>(-speed * std::cos(radians(course - direction)));
}

int bearingOf(float east, float north) {
    return intoCircle(roundHalfEven(GetVectorDir(east, north)));
}

/// North is 360; 0 is kept for calm.
int northAs360(int direction) {
    return direction == 0 ? 360 : direction;
}

// The signed turn from `reference` to `direction`, in -180..179. 900 is half a turn plus two whole
// ones, which keeps the sum positive: from 350 to 10 it is 560, then 200 within the circle, then
// 20.
int offsetFrom(int reference, int direction) {
    return intoCircle(direction - reference + 900) - 180;
}

} // namespace

int trueCourse(const Settings& settings, End end) {
    return intoCircle(settings.Kurs1 + settings.M_Deviac + 180 * (numberOf(end) - 1));
}

// Comparing offsets instead of bearings lets the sector cross north: around 10, candidate 350 lies
// at -20 and beats a current end of 5 at -5.
int GetLeftDir(int reference, int current, int candidate) {
    return offsetFrom(reference, candidate) < offsetFrom(reference, current) ? candidate : current;
}

int GetRightDir(int reference, int current, int candidate) {
    return offsetFrom(reference, candidate) > offsetFrom(reference, current) ? candidate : current;
}

void ObrVeter2Min(WindValues& wind, const WindRings& rings, int course, float minWind) {
    const auto& ring = rings.twoMinutes;
    const int n = ring.length;

    // The maxima start again from the first slot, otherwise a peak of an earlier call would stay
    // after its sample had left the ring.
    if (ring[1].V != NoData) {
        wind.Vmax2m = ring[1].V;
        wind.vpmax2m = crossWind(ring[1].V, ring[1].F, course);
        wind.vprodmax2m = headWind(ring[1].V, ring[1].F, course);
    }
    double speeds = 0, north = 0, east = 0, unitNorth = 0, unitEast = 0;
    for (int i = 1; i <= n; ++i) {
        const auto [v, f] = ring[i];
        const float cross = crossWind(v, f, course);
        const float head = headWind(v, f, course);
        // Magnitudes are compared but the signed value is stored, so -6 replaces 4 and the side of
        // the wind is kept.
        if (std::abs(cross) > std::abs(wind.vpmax2m)) wind.vpmax2m = cross;
        if (std::abs(head) > std::abs(wind.vprodmax2m)) wind.vprodmax2m = head;
        if (v > wind.Vmax2m) wind.Vmax2m = v;
        speeds += v;
        // Weaker samples add nothing to the vectors, yet they still count in the divisor n: one
        // sample of 4 m/s among four, the rest below the minimum, gives a vector mean of 1 m/s.
        // The scalar mean takes every speed.
        if (v >= minWind) {
            north += v * std::cos(radians(f));
            east += v * std::sin(radians(f));
            unitNorth += std::cos(radians(f));
            unitEast += std::sin(radians(f));
        }
    }
    // Unit vectors give each counted sample the same weight, while Fsr2m is weighted by speed: 9
    // m/s from 0 and 1 m/s from 90 make 45 here but 6 there.
    wind.Fed2m = static_cast<float>(bearingOf(static_cast<float>(unitEast / n), static_cast<float>(unitNorth / n)));
    wind.Vscal2m = static_cast<float>(speeds / n);
    wind.Vy2m = static_cast<float>(north / n);
    wind.Vx2m = static_cast<float>(east / n);
    wind.Fsr2m = bearingOf(wind.Vx2m, wind.Vy2m);
    wind.Vsr2m = std::sqrt(wind.Vx2m * wind.Vx2m + wind.Vy2m * wind.Vy2m);
    wind.Vp2m = crossWind(wind.Vsr2m, static_cast<float>(wind.Fsr2m), course);
    wind.Vprod2m = headWind(wind.Vsr2m, static_cast<float>(wind.Fsr2m), course);

    // The sector grows outwards from the mean, so it has no width when no sample reaches the
    // minimum.
    wind.FMin2m = wind.FMax2m = wind.Fsr2m;
    for (int i = 1; i <= n; ++i) {
        if (ring[i].V < minWind) continue;
        const int direction = intoCircle(static_cast<int>(std::floor(ring[i].F)));
        wind.FMin2m = GetLeftDir(wind.Fsr2m, wind.FMin2m, direction);
        wind.FMax2m = GetRightDir(wind.Fsr2m, wind.FMax2m, direction);
    }
    wind.FMin2m = intoCircle(wind.FMin2m);
    wind.FMax2m = intoCircle(wind.FMax2m);

    // Calm is judged by the vector mean, so strong winds that cancel out, such as 5 m/s from 0 and
    // 5 m/s from 180, count as calm too.
    if (wind.Vsr2m < 0.1F) {
        wind.Fsr2m = wind.FMin2m = wind.FMax2m = 0;
        wind.Vsr2m = wind.Fed2m = wind.Vscal2m = 0;
    } else {
        // North becomes 360 only now, after the sector is complete, because 0 is how the calm
        // branch says that there is no direction.
        wind.Fsr2m = northAs360(wind.Fsr2m);
        wind.FMin2m = northAs360(wind.FMin2m);
        wind.FMax2m = northAs360(wind.FMax2m);
        wind.Fed2m = static_cast<float>(northAs360(static_cast<int>(wind.Fed2m)));
    }
}

// Weights the samples as the two-minute mean does: those below the minimum are left out of the
// sums but not out of the divisor.
void ObrVeter1Min(WindValues& wind, const WindRings& rings, float minWind) {
    const auto& ring = rings.oneMinute;
    double north = 0, east = 0;
    for (int i = 1; i <= ring.length; ++i) {
        if (ring[i].V < minWind) continue;
        north += ring[i].V * std::cos(radians(ring[i].F));
        east += ring[i].V * std::sin(radians(ring[i].F));
    }
    const auto y = static_cast<float>(north / ring.length);
    const auto x = static_cast<float>(east / ring.length);
    wind.Vsr1m = std::sqrt(x * x + y * y);
    if (wind.Vsr1m < 0.1F) {
        wind.Fsr1m = wind.Vsr1m = 0;
    } else {
        wind.Fsr1m = static_cast<float>(northAs360(bearingOf(x, y)));
    }
}

namespace {

/// A measured sample keeps the wind fresh, and takes back the red of stale wind.
void renewWind(Workstation& station) {
    station.freshness.renew(FreshnessGroup::Wind);
    Panel& panel = station.panel;
    for (const End end : Ends)
        for (Label* label : {&panel.L_Fsr2m[end], &panel.L_Vsr2m[end]})
            if (label->backColor() == color::Red) label->setBackColor(color::LightCyan);
}

} // namespace

// The whole struct goes back to its defaults, the one-minute values and the maxima included.
// ObrVeter recognises the gap by the NoData this leaves in Fsr2m.
void ResetVeter2Min(WindValues& wind) {
    wind = WindValues{};
}

void ObrVeter(Workstation& station, End end, Kit kit, float speed, float direction) {
    WindValues& wind = station.TekZnach.VeterZnach[end][kit];
    WindRings& rings = station.processing.VeterRing[end][kit];
    const Settings& settings = station.settings;
    const WindSample sample{speed, direction};
    const bool measured = speed != NoData && direction != NoData;

    // A kit's first sample, and its first after a gap, stands for the whole two minutes.
    const int length = std::clamp(station.processing.VeterRingLen[end][kit], 1, WindRings{}.twoMinutes.Slots);
    // A changed ring length also starts both rings afresh, since the old samples were laid out for
    // another span.
    if (wind.Fsr2m == NoData || rings.twoMinutes.length != length) {
        rings.twoMinutes.fill(sample, length);
        rings.oneMinute.fill(sample, veterRing1MinLength(rings.twoMinutes.length));
    }
    rings.twoMinutes.add(sample);
    rings.oneMinute.add(sample);

    // The failed sample is already in the rings, but the reset makes the next poll overwrite them.
    // Returning before renewWind lets the wind go stale while the failures last.
    if (!measured) {
        ResetVeter2Min(wind);
        return;
    }
    renewWind(station);
    ObrVeter2Min(wind, rings, trueCourse(settings, end), settings.MinValWind);
    ObrVeter1Min(wind, rings, settings.MinValWind);

    // The statistics are kept per runway end, not per kit, so after a change of kit they carry on
    // with samples of the new one.
    if (station.sensors.ActiveWIND[end] != kit) return;
    AddVeterStat(station.processing.VeterStat[end], roundHalfEven(direction), speed, settings.M_Deviac, station.now());
    Panel& panel = station.panel;
    panel.L_Vmgn[end].setCaption(masked(speed, "#0.0") + UnitCyrillic);
    panel.L_Fmgn[end].setCaption(masked(direction, "000") + "°");
    // One degree is added on each side so that a steady wind still has a visible sector: 90 is
    // drawn as 89 to 91.
    panel.Winder1[end].SetWind(static_cast<float>(wind.Fsr2m), static_cast<float>(wind.FMin2m - 1),
                               static_cast<float>(wind.FMax2m + 1), direction);
}

} // namespace nuvra::observer
