#include "observer/processing/runway_lights.h"

#include "observer/processing/day_phase.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/rvr.h"
#include "observer/processing/visibility.h"

namespace nuvra::observer {
namespace {

// The options of the phase set by hand.
constexpr int DayOption = indexOf(DayPhase::Day);
constexpr int TwilightOption = indexOf(DayPhase::Twilight);
constexpr int NightOption = indexOf(DayPhase::Night);

bool automaticPhase(const Workstation& station) {
    return station.settings.TimeOfDayCalc.has_value();
}

/// Under the table's phase the lights stay on at night, and the low-intensity lights without a stage serve only then.
bool refused(const Workstation& station, int step, bool byStages) {
    if (!automaticPhase(station)) return false;
    const bool night = station.lighting.VremyaSutok == DayPhase::Night;
    return (night && step == lights::Off) || (byStages && !night && step == lights::OMI);
}

/// What the RVR of the working end shows over ten minutes says nothing while the lights are off.
void resetTenMinuteRvr(Workstation& station) {
    station.panel.L_RVRS.setCaption({});
    station.panel.L_DRVR.setCaption(" ");
    station.Znach10Min.RVR10 = NoData;
}

/// Without a table the phase is set by hand, and the lights decide which phases may be chosen: night only with the
/// lights on, and nothing but night with the low-intensity lights without a stage. Choosing an option sets its phase.
void limitManualPhases(Workstation& station, int step, bool byStages) {
    Choice& options = byStages ? station.panel.OptionDay_Night : station.panel.OptionDay_Nightnew;
    if (step == lights::Off) {
        options.setItemEnabled(NightOption, false);
        if (!options.items().at(DayOption).enabled) {
            options.setIndex(DayOption);
            options.setItemEnabled(TwilightOption, true);
            options.setItemEnabled(DayOption, true);
            station.reports.DenSPECIAL = true;
        }
        if (options.index() == NightOption) options.setIndex(DayOption);
    } else if (byStages && step == lights::OMI) {
        options.setItemEnabled(NightOption, true);
        options.setIndex(NightOption);
        options.setItemEnabled(TwilightOption, false);
        options.setItemEnabled(DayOption, false);
        if (!station.settings.DaylumNamed) station.journal.ZapisGurnal("Установлено время суток - НОЧЬ");
        station.reports.DenSPECIAL = false;
    } else {
        for (const int option : {DayOption, TwilightOption, NightOption})
            options.setItemEnabled(option, true);
    }
}

/// The RVR of every place whose kit answers, from the last visibility of that kit.
void refreshLinkedRvr(Workstation& station) {
    for (const Place place : Places) {
        if (!station.sensors.ProvSvyazMDV(place)) continue;
        const Kit kit = *station.sensors.ActiveMDV[place];
        if (station.processing.MDVLastMissing[place][kit]) continue;
        float mdv = station.processing.MDVLast[place][kit];
        if (mdv > station.settings.MaxValMDV) mdv = MDVAboveMax;
        ObrMDVRVR(station, place, kit, mdv);
    }
}

/// The lights list `list` now stands at `step`, by a rule or by the observer.
void lightsClick(Workstation& station, Choice& list, bool byStages, int step) {
    if (step == Choice::None) return;
    if (refused(station, step, byStages)) {
        list.setIndex(station.lighting.StupenOgni);
        return;
    }
    if (step == lights::Off) {
        resetTenMinuteRvr(station);
        emit station.reportEvents.lightsSwitchedOff();
    }
    if (step != station.lighting.StupenOgni) {
        station.lighting.StupenOgni = step;
        if (!automaticPhase(station)) limitManualPhases(station, step, byStages);
        if (!station.manual.RuchMDVMode) refreshLinkedRvr(station);
        station.journal.ZapisGurnal("Огни на ВПП установлены в режим " + list.items().at(step).text.trimmed());
    }
    if (station.manual.RuchMDVMode) reapplyManualVisibility(station);
}

void connectList(Workstation& station, Choice& list, bool byStages) {
    const auto click = [&station, &list, byStages](int step) { lightsClick(station, list, byStages, step); };
    QObject::connect(&list, &Choice::chosen, &list, click);
    QObject::connect(&list, &Choice::chosenAgain, &list, click);
}

} // namespace

Choice& lightsList(Workstation& station) {
    return station.settings.NetOgni ? station.panel.ComboOgni : station.panel.ComboOgniNew;
}

void connectLightsLists(Workstation& station) {
    connectList(station, station.panel.ComboOgni, true);
    connectList(station, station.panel.ComboOgniNew, false);
}

void InitRVRNew(Workstation& station) {
    Panel& panel = station.panel;
    station.lighting.intensity = makeLightIntensityTables(station.settings);
    // One list of lights stands in the window at a time.
    panel.ComboOgni.setVisible(false);
    if (!automaticPhase(station)) {
        panel.frTOD.setVisible(false);
        panel.frTODNew.setVisible(true);
    }
    panel.ComboOgniNew.setVisible(true);
    panel.ComboOgniNew.pick(lights::Off);
}

void startLights(Workstation& station) {
    station.panel.ComboOgni.pick(lights::Off);
    if (!station.settings.NetOgni) InitRVRNew(station);
}

} // namespace nuvra::observer
