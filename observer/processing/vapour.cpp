/*
 * Works out vapour pressure and absolute humidity from the dew point and shows them in two
 * tooltips, together with the pressure kept at the last term.
 */
#include "observer/processing/vapour.h"

#include "common/number_text.h"

#include <cmath>

namespace nuvra::observer {
namespace {

constexpr auto Hundredths = "##0.00";

} // namespace

double vapourPressure(double dewPoint) {
    // NoData must be ruled out by the caller. A dew point of 0 gives 6.11 and one of 10 gives
    // 12.27.
    return 6.1121 * std::exp(17.5043 * dewPoint / (dewPoint + 241.2));
}

double absoluteHumidity(double dewPoint) {
    return vapourPressure(dewPoint) / (dewPoint + 272.881) * 0.2167 * 1000; // not 273.15, and meant so
}

void showVapourToolTips(Workstation& station) {
    QString text;
    if (const double dewPoint = station.TekZnach.DPC; dewPoint != NoData)
        text = "E=" + masked(vapourPressure(dewPoint), Hundredths) +
               "  A=" + masked(absoluteHumidity(dewPoint), Hundredths) + station.processing.UprugostSrok;
    station.panel.LabZ_20.setToolTip(text);
    station.panel.L_TROSY.setToolTip(text);
}

void keepVapourPressureOfTerm(Workstation& station) {
    const double dewPoint = station.TekZnach.DPC;
    // The first text has a Cyrillic "Е", the second a Latin one.
    station.processing.UprugostSrok =
        dewPoint == NoData ? " ПР.Е=нет" : " ПР.E=" + masked(vapourPressure(dewPoint), Hundredths);
    // Comes after the assignment, as the tooltip text includes UprugostSrok.
    showVapourToolTips(station);
}

} // namespace nuvra::observer
