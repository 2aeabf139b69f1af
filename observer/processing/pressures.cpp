#include "observer/processing/pressures.h"

#include "common/number_text.h"
#include "observer/base/value_texts.h"

#include <cmath>

namespace nuvra::observer {
namespace {

constexpr double ZeroCelsius = 273.15;
constexpr double TemperatureWhenMissing = 293.15; // 20 °C

// The standard atmosphere.
constexpr double Gravity = 9.80665;       // m/s²
constexpr double LapseRate = 6.5e-3;      // K/m
constexpr double GasConstant = 287.05287; // J/(kg·K), dry air
constexpr double SeaLevelTemperature = 288.15;
constexpr double SeaLevelPressure = 1013.25;

/// The threshold's height as the settings file has it now; where it is missing, the barometer's, as the settings'
/// notice says.
int thresholdHeight(const Workstation& station, End end) {
    return station.settingsFile()
        .integer("KOVA_ALL", end == End::First ? "Heigh1" : "Heigh2")
        .value_or(station.settings.Heigh_Bar);
}

/// The pressure at sea level of the standard atmosphere that has `qfe` at `height` metres.
double seaLevelPressure(double qfe, double height) {
    const double n = Gravity / (LapseRate * GasConstant);
    const double altitude = (std::pow(qfe / SeaLevelPressure, 1 / n) - 1) * SeaLevelTemperature / -LapseRate;
    return SeaLevelPressure * std::pow(1 - LapseRate * (altitude - height) / SeaLevelTemperature, n);
}

} // namespace

void CalcQFEQNH(Workstation& station, float pressure, bool show) {
    if (pressure == NoData) return;
    station.freshness.renew(FreshnessGroup::Pressure, show);
    Panel& panel = station.panel;
    panel.L_BAR.setBackColor(color::LightCyan);

    CurrentValues& values = station.TekZnach;
    values.PAtm = pressure;
    const double temperature = values.Tv > NoData ? values.Tv + ZeroCelsius : TemperatureWhenMissing;
    for (const End end : Ends) {
        float& qfe = end == End::First ? values.QFE1 : values.QFE2;
        qfe = static_cast<float>(pressure * (1 + station.settings.PopravkaQFE[end] / temperature));
    }
    const End working = station.RabKurs;
    const float workingQfe = working == End::First ? values.QFE1 : values.QFE2;
    values.QNH = static_cast<float>(seaLevelPressure(workingQfe, thresholdHeight(station, working)));

    if (!show) return;
    panel.L_BAR.setCaption(masked(values.PAtm, "###0.0"));
    panel.L_QNH.setCaption(qnhText(values.QNH));
    panel.L_QFE[End::First].setCaption(qfeText(values.QFE1));
    panel.L_QFE[End::Second].setCaption(qfeText(values.QFE2));
}

} // namespace nuvra::observer
