#include "observer/processing/day_phase.h"

#include "observer/processing/manual_entries.h"
#include "observer/processing/visibility.h"

namespace nuvra::observer {
namespace {

/// The words of the phases, by their number.
constexpr std::array PhaseWords{"ДЕНЬ", "СУМЕРКИ", "НОЧЬ", "ЯРКИЙ ДЕНЬ"};

/// Above what the instruments measure, as the rounding takes it.
constexpr float AboveMaximum = 6001;

QString word(DayPhase phase) {
    return PhaseWords.at(static_cast<std::size_t>(indexOf(phase)));
}

bool dayTables(DayPhase phase) {
    return phase == DayPhase::Day || phase == DayPhase::BrightDay;
}

void refreshRvr(Workstation& station) {
    if (station.manual.RuchMDVMode)
        reapplyManualVisibility(station);
    else
        refreshInstrumentRvr(station);
}

/// The observer sets or clears a box that forces `phase`; the other box gives way.
void forcedPhaseClick(Workstation& station, bool set, DayPhase phase, Check& other) {
    if (set) {
        other.setChecked(false);
        SetVremyaSutok(station, phase);
        station.journal.ZapisGurnal("Оператор принудительно установил время суток - " + word(phase));
    } else {
        station.journal.ZapisGurnal("Оператор отменил принудительную установку времени суток - " + word(phase));
    }
}

/// The phase chosen by hand. With RVR from the intensities and the visibility entered by hand, the entry waits for
/// the observer to give it again.
void manualPhaseClick(Workstation& station, int index, bool byIntensities) {
    if (index < indexOf(DayPhase::Day) || index > indexOf(DayPhase::BrightDay)) return;
    const auto phase = DayPhase{index};
    station.lighting.VremyaSutok = phase;
    if (!byIntensities)
        refreshRvr(station);
    else if (!station.manual.RuchMDVMode)
        refreshInstrumentRvr(station);
    // Bright day has no record of its own; it works with the day's tables, as the automatic one does.
    if (phase != DayPhase::BrightDay) station.journal.ZapisGurnal("Установлено время суток - " + word(phase));
    station.reports.DenSPECIAL = dayTables(phase);
    emit station.reportEvents.specialBracketsDue();
}

void switchOmiOff(Workstation& station) {
    Choice& stages = station.panel.ComboOgni;
    if (stages.index() == lights::OMI) stages.setIndex(lights::Off);
}

} // namespace

void SetVremyaSutok(Workstation& station, DayPhase phase) {
    if (phase == station.lighting.VremyaSutok) return;
    station.lighting.VremyaSutok = phase;
    refreshRvr(station);
    if (phase != DayPhase::Undecided) {
        station.panel.lTOD.setCaption("Время суток определено автоматически: " + word(phase));
        station.journal.ZapisGurnal("Автоматически установлено время суток - " + word(phase));
        station.reports.DenSPECIAL = dayTables(phase);
    }
    emit station.reportEvents.specialBracketsDue();
}

void followTimeOfDay(Workstation& station, TimeOfDay answer) {
    Panel& panel = station.panel;
    const bool byStages = station.settings.NetOgni;
    switch (answer) {
    case TimeOfDay::Day:
        if (panel.cbSumerki.isChecked() || (!byStages && panel.cbYarkiyDen.isChecked())) return;
        panel.cbSumerki.setVisible(true);
        if (!byStages) panel.cbYarkiyDen.setVisible(true);
        // The phase goes first: at night the lights may not be switched off.
        SetVremyaSutok(station, DayPhase::Day);
        if (byStages) switchOmiOff(station);
        return;
    case TimeOfDay::Night: {
        const bool lightsWereOff = station.lighting.StupenOgni == lights::Off;
        SetVremyaSutok(station, DayPhase::Night);
        if (lightsWereOff) (byStages ? panel.ComboOgni : panel.ComboOgniNew).setIndex(station.settings.DefaultOgni);
        // A phase forced by day ends with it, as twilight would end it: a box kept set through the night would hold
        // the night's phase through the next day.
        for (Check* box : {&panel.cbSumerki, &panel.cbYarkiyDen}) {
            box->setChecked(false);
            box->setVisible(false);
        }
        return;
    }
    case TimeOfDay::MorningTwilight:
    case TimeOfDay::EveningTwilight:
        panel.cbSumerki.setChecked(false);
        panel.cbSumerki.setVisible(false);
        if (!byStages) {
            panel.cbYarkiyDen.setChecked(false);
            panel.cbYarkiyDen.setVisible(false);
        }
        SetVremyaSutok(station, DayPhase::Twilight);
        if (byStages) switchOmiOff(station);
        return;
    }
}

DayPhase decideTimeOfDayAtStart(Workstation& station, TimeOfDay answer) {
    Panel& panel = station.panel;
    station.lighting.VremyaSutok = DayPhase::Undecided;
    switch (answer) {
    case TimeOfDay::Day:
        SetVremyaSutok(station, DayPhase::Day);
        panel.cbSumerki.setVisible(true);
        if (!station.settings.NetOgni) panel.cbYarkiyDen.setVisible(true);
        break;
    case TimeOfDay::Night: SetVremyaSutok(station, DayPhase::Night); break;
    case TimeOfDay::MorningTwilight:
    case TimeOfDay::EveningTwilight: SetVremyaSutok(station, DayPhase::Twilight); break;
    }
    return station.lighting.VremyaSutok;
}

void refreshInstrumentRvr(Workstation& station) {
    for (const Place place : Places) {
        const Selection kit = station.sensors.ActiveMDV[place];
        // A kit whose latest reading was no value no longer sees what its last value says.
        if (!kit || station.processing.MDVLastMissing[place][*kit]) continue;
        float mdv = station.processing.MDVLast[place][*kit];
        if (mdv > station.settings.MaxValMDV) mdv = AboveMaximum;
        if (mdv > 0) ObrMDVRVR(station, place, *kit, mdv);
    }
}

void connectDayPhaseControls(Workstation& station) {
    Panel& panel = station.panel;
    QObject::connect(&panel.cbSumerki, &Check::toggled, &panel.cbSumerki, [&station](bool set) {
        forcedPhaseClick(station, set, DayPhase::Twilight, station.panel.cbYarkiyDen);
    });
    QObject::connect(&panel.cbYarkiyDen, &Check::toggled, &panel.cbYarkiyDen, [&station](bool set) {
        forcedPhaseClick(station, set, DayPhase::BrightDay, station.panel.cbSumerki);
    });
    QObject::connect(&panel.OptionDay_Night, &Choice::chosen, &panel.OptionDay_Night, [&station](int index) {
        if (index <= indexOf(DayPhase::Night)) manualPhaseClick(station, index, false);
    });
    QObject::connect(&panel.OptionDay_Nightnew, &Choice::chosen, &panel.OptionDay_Nightnew,
                     [&station](int index) { manualPhaseClick(station, index, true); });
}

} // namespace nuvra::observer
