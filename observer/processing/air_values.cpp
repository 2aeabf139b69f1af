/*
 * Takes one measured value at a time into the station's current values and refreshes the labels
 * that depend on it. Temperature and humidity are rounded, stored and marked as fresh,
 * precipitation is added to a sum, and then the dew point is worked out again from the stored
 * pair.
 */
#include "observer/processing/air_values.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/processing/vapour.h"

#include <algorithm>
#include <cmath>

namespace nuvra::observer {
namespace {

// The Magnus form over water, as the station has always worked out the dew point.
constexpr double MagnusA = 17.5043;
constexpr double MagnusB = 241.2;

constexpr float LeastHumidity = 5;
constexpr float GreatestHumidity = 100;

// The humidity must be above 0 for the logarithm. At 100 the logarithm is 0 and the result is the
// temperature itself; 20 degrees and 50 percent give l of about 0.037 and a dew point of about
// 9.3.
float dewPoint(float temperature, int humidity) {
    const double l = std::log(humidity * 0.01) / MagnusA + temperature / (temperature + MagnusB);
    return static_cast<float>(l * MagnusB / (1 - l));
}

void renew(Workstation& station, FreshnessGroup group, itv::Index label, bool byHand) {
    station.freshness.renew(group, byHand);
    station.panel.L_ITV[label].setBackColor(color::LightCyan);
}

} // namespace

void SetITVZnach(Workstation& station, int channel, float value, bool show) {
    CurrentValues& values = station.TekZnach;
    Panel& panel = station.panel;
    switch (channel) {
    case itv_channel::Temperature:
        if (value == NoData) return;
        renew(station, FreshnessGroup::Temperature, itv::Temperature, show);
        if (show) panel.L_ITV[itv::Temperature].setCaption(masked(value, "##0.0"));
        values.Tv = static_cast<float>(roundToMask(value, "##0.0"));
        break;
    case itv_channel::Humidity: {
        if (value == NoData) return;
        renew(station, FreshnessGroup::Humidity, itv::Humidity, show);
        const float humidity = std::clamp(value, LeastHumidity, GreatestHumidity);
        const double tenths = roundToMask(humidity, "##0.0");
        // Rounded from the tenths, not from the raw value: 85.46 becomes 85.5 and then 86.
        values.Vv = roundHalfEven(tenths);
        values.VvTochno = static_cast<float>(tenths);
        if (show) panel.L_ITV[itv::Humidity].setCaption(masked(humidity, "##0"));
        break;
    }
    case itv_channel::Precipitation:
        // Rain says nothing of how fresh the humidity is.
        station.processing.OsadkiHour += value;
        break;
    default: return;
    }

    // Also keeps a humidity of 0 away from the logarithm in dewPoint.
    if (values.Vv < 1) return; // no humidity yet
    if (show) panel.L_ITV[itv::Humidity].setCaption(masked(values.Vv, "##0"));
    if (values.Tv != NoData && values.Vv != NoData) {
        values.DPC = dewPoint(values.Tv, values.Vv);
        panel.L_TROSY.setCaption(masked(values.DPC, "##0.0"));
    }
    showVapourToolTips(station);
}

} // namespace nuvra::observer
