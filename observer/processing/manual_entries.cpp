#include "observer/processing/manual_entries.h"

#include "common/colors.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/processing/rvr.h"

#include <cmath>

namespace nuvra::observer {
namespace {

/// How a label shows a value that was entered by hand.
constexpr QColor EnteredGround = color::LightCyan;
constexpr QColor EnteredText = color::Black;

constexpr int NoRvrFrom = 1500; // at this visibility and above no RVR is given

Place workingPlace(const Workstation& station) {
    return placeOf(station.RabKurs);
}

bool lightsOn(const Workstation& station) {
    return station.lighting.StupenOgni != lights::Off;
}

/// The RVR of a visibility entered by hand. A visibility judged by a single light takes the tables of that light,
/// which exist for twilight and night only; otherwise the RVR follows from the visibility as it was typed.
int manualRvr(const Workstation& station, float judged) {
    const DayPhase phase = station.lighting.VremyaSutok;
    const bool byDay = phase == DayPhase::Day || phase == DayPhase::BrightDay;
    if (station.settings.NetOgni && station.manual.RuchOgon && !byDay)
        return roundHalfEven(CalcRVRTable(judged, phase, station.lighting.StupenOgni));
    return roundHalfEven(CalcRVR(station, station.processing.MDVLastRuch[workingPlace(station)] + 1));
}

/// Below 800 m in steps of 50, below 5000 m of 100, then of 1000; 9998 and above is 9999.
int roundedVisibility(float value) {
    if (value < 800) return roundDown(value, 50);
    if (value < 5000) return roundDown(value, 100);
    if (value >= 9998) return 9999;
    return roundDown(value, 1000);
}

/// Below 400 m in steps of 25, below 800 m of 50, then of 100.
int roundedRvr(int rvr) {
    if (rvr < 400) return roundDown(rvr, 25);
    if (rvr < 800) return roundDown(rvr, 50);
    return roundDown(rvr, 100);
}

/// The RVR that a visibility of 0 m typed by hand gives: none with the lights off, else below 200 m or below 50 m.
void showRvrOfNoVisibility(Workstation& station, Label& rvrLabel) {
    CurrentValues& values = station.TekZnach;
    if (!lightsOn(station)) {
        rvrLabel.setCaption({});
        station.panel.L_RVRS.setCaption({});
        values.RVR_Ruch = NoData;
    } else if (manualRvr(station, 0) == RVRBelow200) {
        rvrLabel.setCaption("BLW 200");
        values.RVR_Ruch = RVRBelow200;
    } else {
        rvrLabel.setCaption("BLW 50");
        values.RVR_Ruch = 0;
    }
}

} // namespace

QString tenMinuteRvrText(int rvr) {
    switch (rvr) {
    case 0: return "M50";
    case RVRBelow200: return "M200";
    case NotDetermined:
    case NoData: return {};
    default: return QString::number(rvr);
    }
}

void SetNGORuch(Workstation& station, float height) {
    const Settings& settings = station.settings;
    int metres = roundDown(height);
    if (metres < settings.MinValNGO) metres = NGOBelowMin;
    const QString text = metres == NGOBelowMin ? "<" + QString::number(settings.MinValNGO) : masked(metres, "####0");
    station.panel.Ngo_Ruch[station.RabKurs].setCaption(text);
    station.manual.NGORuchText = text.leftJustified(5);
    station.TekZnach.NGO_Ruch = ByEnd<int>::filledWith(0);
    station.TekZnach.NGO_Ruch[station.RabKurs] = metres;
}

void SetMDVRuch(Workstation& station, float& value) {
    applyManualVisibility(station, value);
    station.freshness.renew(FreshnessGroup::Visibility, true);
}

void applyManualVisibility(Workstation& station, float& value) {
    Panel& panel = station.panel;
    CurrentValues& values = station.TekZnach;
    const Place w = workingPlace(station);
    Label& visibility = panel.L_MDV[w];
    Label& rvrLabel = panel.L_RVR[w];

    station.manual.RuchMDVMode = true;
    values.MDVZnach = ByPlace<ByKit<int>>::filledWith(ByKit<int>::filledWith(NoData));
    values.RVRZnach = values.MDVZnach;
    values.RVR_Ruch = 0;
    station.processing.MDVLastRuch[Place::FirstEnd] = value;
    station.processing.MDVLastRuch[Place::SecondEnd] = value;

    if (value == 0) {
        values.MDV_Ruch = 0;
        showRvrOfNoVisibility(station, rvrLabel);
        visibility.setCaption("0");
    } else if (value == NotDetermined) {
        values.MDV_Ruch = values.RVR_Ruch = NotDetermined;
        rvrLabel.setCaption(lightsOn(station) ? "////" : "");
        visibility.setCaption("////");
    } else {
        const int rounded = roundedVisibility(value);
        value = static_cast<float>(rounded);
        const int rvr = manualRvr(station, value);
        const bool byLight = station.manual.RuchOgon;
        visibility.setCaption(QString::number(byLight ? values.OgonZnach : rounded));
        if (byLight) values.MDV_Ruch = values.OgonZnach;
        if (rvr == RVRBelow200) {
            rvrLabel.setCaption("BLW 200");
            values.RVR_Ruch = RVRBelow200;
        } else {
            const int shown = rounded >= NoRvrFrom ? NoData : roundedRvr(rvr);
            rvrLabel.setCaption(shown == NoData ? "" : QString::number(shown));
            values.RVR_Ruch = shown;
        }
        if (!byLight) values.MDV_Ruch = rounded;
    }
    station.manual.MDVRuchText = visibility.caption();
    station.manual.RVRRuchText = rvrLabel.caption();

    visibility.setColors(EnteredText, EnteredGround);
    if (value > 9998) value = 9999;
    station.Znach10Min.MDV10 = values.MDV_Ruch;
    station.Znach10Min.RVR10 = values.RVR_Ruch;
    panel.L_MDVS.setCaption(values.MDV_Ruch == NotDetermined ? "////" : QString::number(values.MDV_Ruch));
    if (!lightsOn(station)) return;
    panel.L_RVRS.setCaption(tenMinuteRvrText(values.RVR_Ruch));
    station.Znach10Min.RVRMin10 = station.Znach10Min.RVRMax10 = values.RVR_Ruch;
    panel.L_DRVR.setCaption(" - нет");
}

void reapplyManualVisibility(Workstation& station) {
    float entered = station.processing.MDVLastRuch[workingPlace(station)];
    if (entered == NoData) return;
    // The observer has entered nothing new, so the entry grows no fresher.
    applyManualVisibility(station, entered);
}

void ResetZnachMetar(Workstation& station) {
    station.reports.ZnachMetar = {};
}

void ResetZnachMetRep(Workstation& station) {
    station.reports.ZnachMetRep = {};
}

void ResetTekZnach(Workstation& station) {
    station.TekZnach = {};
}

} // namespace nuvra::observer
