#include "observer/processing/visibility.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/processing/rvr.h"

#include <algorithm>
#include <cmath>

namespace nuvra::observer {
namespace {

/// What stands for "above the greatest measurable visibility" where a number is needed.
constexpr float AboveGreatest = 6001;

float stepDown(float value, float step) {
    return std::floor(value / step) * step;
}

/// Visibility as it is reported: 50 m steps below 800 m, 100 m below 5 km, whole kilometres below 9998 m, then 9999.
float visibilityStep(float mdv) {
    if (mdv < 800) return stepDown(mdv, 50);
    if (mdv < 5000) return stepDown(mdv, 100);
    if (mdv < 9998) return stepDown(mdv, 1000);
    return 9999;
}

/// RVR as it is reported: 25 m steps below 400 m (and for every "more than"), 50 m below 800 m, 100 m up to the
/// greatest visibility; above that as it is.
float rvrStep(float rvr, float greatest) {
    if (rvr < 400) return stepDown(rvr, 25);
    if (rvr < 800) return stepDown(rvr, 50);
    if (rvr <= greatest) return stepDown(rvr, 100);
    return rvr;
}

/// Both lower limits that make a visibility below them read as zero rather than as "below the limit".
bool limitReadsAsZero(float limit) {
    return limit == 20 || limit == 50;
}

} // namespace

void ObrMDV(Workstation& station, Place place, Kit kit, float mdv) {
    const bool fi1 = station.sensors.DatchikMDV[place][kit].Tip == IzmTip::FI1;
    QString raw;
    if (!fi1 && mdv == MDVZero)
        raw = "0";
    else if (!fi1 && mdv >= 0)
        raw = masked(mdv, "#0000");
    station.panel.L_MDV_Dop[place][kit].setCaption(raw);

    CurrentValues& values = station.TekZnach;
    if (mdv == NoData) {
        values.MDVZnach[place][kit] = NoData;
        values.RVRZnach[place][kit] = NoData;
        station.processing.MDVLastMissing[place][kit] = true;
        return;
    }
    station.processing.MDVLast[place][kit] = mdv;
    station.processing.MDVLastMissing[place][kit] = false;
    if (mdv > station.settings.MaxValMDV) mdv = MDVAboveMax;
    // By hand the observer's visibility stands; the instrument's is only kept for later.
    if (!station.manual.RuchMDVMode) ObrMDVRVR(station, place, kit, mdv);
}

void ObrMDVRVR(Workstation& station, Place place, Kit kit, float& mdv) {
    const Settings& settings = station.settings;
    int& visibility = station.TekZnach.MDVZnach[place][kit];
    int& runwayRange = station.TekZnach.RVRZnach[place][kit];

    if (mdv == MDVAboveMax || mdv == AboveGreatest) {
        visibility = MDVAboveMax;
        runwayRange = roundHalfEven(CalcRVR(station, 6000));
        return;
    }
    if (mdv == NoData) {
        visibility = runwayRange = NoData;
        return;
    }

    const bool byHand = station.manual.RuchMDVMode;
    const float limit = byHand ? settings.MinValMDV_R : settings.MinMDV;
    // A reading of nothing, or a code below zero, is below the limit too: an RVR worked out from it would be a code
    // that means nothing, or a negative distance.
    const bool belowLimit = mdv < limit;
    float rvr = CalcRVR(station, belowLimit ? (byHand ? settings.MinValMDV_R : std::max(mdv, 0.0F)) : mdv);
    if (belowLimit && !byHand && rvr != NoData)
        rvr = static_cast<float>(limitReadsAsZero(limit) ? RVRBelow50 : RVRBelowLimit);

    if (belowLimit) {
        if (byHand)
            visibility = MDVBelowRuchMin;
        else
            visibility = limitReadsAsZero(limit) ? MDVZero : MDVBelowLimit;
        runwayRange = roundHalfEven(rvr);
        return;
    }

    mdv = visibilityStep(mdv);
    if (rvr != NoData && rvr != RVRBelow200) rvr = rvrStep(rvr, settings.MaxValMDV);
    visibility = roundHalfEven(mdv);
    runwayRange = roundHalfEven(rvr);
}

} // namespace nuvra::observer
