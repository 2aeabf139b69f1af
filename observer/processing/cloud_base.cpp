#include "observer/processing/cloud_base.h"

#include "common/rounding.h"
#include "observer/processing/wind_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace nuvra::observer {
namespace {

bool isCloudBaseCode(float height) {
    for (const int code : {NoData, NGOAbove7500, NGOAbove2000, NGOBelowMin, NGOAbove1000})
        if (height == static_cast<float>(code)) return true;
    return false;
}

// The codes above the measuring range rank above every height.
constexpr std::array<std::pair<int, qint32>, 3> AboveRange{
    {{NGOAbove7500, 99999}, {NGOAbove2000, 99998}, {NGOAbove1000, 99997}}};

qint32 rank(qint32 value) {
    for (const auto& [code, ranked] : AboveRange)
        if (value == code) return ranked;
    return value;
}

int unrank(qint32 ranked) {
    for (const auto& [code, value] : AboveRange)
        if (ranked == value) return code;
    return ranked;
}

/// A move of the clock that costs the two-minute lists more than a reading or two. Smaller corrections, which may come
/// often, must not keep holding the warning back.
constexpr Duration ClockMovedBy = 30s;

/// Readings that two minutes must hold for a cloud base: seven tenths of what the kit gives, and at least two.
int neededReadings(int period) {
    if (period <= 0) return 2;
    return std::max(2, roundHalfEven(120.0 / period * 0.7));
}

} // namespace

void ObrNGO(Workstation& station, Place place, Kit kit, float height) {
    int& value = station.TekZnach.NGOZnach[place][kit];
    if (isCloudBaseCode(height)) {
        value = static_cast<int>(height);
    } else {
        const float offset = place == Place::Middle ? 0.F : static_cast<float>(station.settings.DH_IVO[place]);
        value = roundDown(offset + height, 10);
        if (static_cast<float>(value) < station.settings.MinValNGO) value = NGOBelowMin;
    }

    if (height != NoData) {
        station.freshness.renew(FreshnessGroup::CloudBase);
        station.panel.L_NGO[Place::Middle].setBackColor(color::DarkGreen);
    }
    const Selection selected = station.sensors.ActiveNGO[place];
    if (selected == kit && place == placeOf(station.RabKurs)) station.processing.NGOTekKurs = value;
    if (selected == kit && value != NoData)
        AddStatSample(stat_window::NGOList10Min, value, station.processing.NGOList10Min[place], station.now());
    if (place != Place::Middle) AddNGO2Min(station, place == Place::FirstEnd ? End::First : End::Second, kit, value);
}

void AddNGO2Min(Workstation& station, End end, Kit kit, int value) {
    AddStatSample(stat_window::NGOList2Min, value, station.processing.NGOList2Min[end][kit], station.now());
}

void CalcNGO2Min(Workstation& station, End end, Kit kit) {
    const StatList& list = station.processing.NGOList2Min[end][kit];
    const DateTime now = station.now();
    // The list loses its old readings only when a new one comes, so a silent kit's are left out here.
    std::vector<qint32> candidates;
    for (qsizetype i = 0; i < list.Values.size() && i < list.Times.size(); ++i)
        if (list.Times[i] <= now && now - list.Times[i] <= stat_window::NGOList2Min)
            candidates.push_back(rank(list.Values[i]));

    int& result = station.TekZnach.NGOMin2m[end][kit];
    const int needed = neededReadings(station.sensors.DatchikNGO[placeOf(end)][kit].Period_Oprosa);
    if (static_cast<int>(candidates.size()) < needed) {
        result = NoData;
        return;
    }
    std::ranges::nth_element(candidates, candidates.begin() + 1);
    result = unrank(candidates[1]);
}

void NGO2MinMain(Workstation& station) {
    for (const End end : Ends)
        for (const Kit kit : Kits)
            CalcNGO2Min(station, end, kit);

    // A clock moved either way leaves the lists without the readings of the last two minutes, as a start does, so
    // the kit gets the same time to fill them before it is called faulty.
    ProcessingState& processing = station.processing;
    const DateTime now = station.now();
    const Duration uptime = station.platform.clock.uptime();
    if (const auto& before = processing.PredNGO2Min) {
        const Duration moved = (now - before->clock) - (uptime - before->uptime);
        if (std::chrono::abs(moved) > ClockMovedBy) {
            processing.VremyaVyboraNGO = now;
            // An answer to the alarm that lies ahead of a clock set back would hold the alarm back until the clock
            // caught up with it; it counts as given now.
            station.manual.VremyaTrevogaNGO = std::min(station.manual.VremyaTrevogaNGO, now);
        }
    }
    processing.PredNGO2Min = {.clock = now, .uptime = uptime};

    const End working = station.RabKurs;
    const Selection kit = station.sensors.ActiveNGO[placeOf(working)];
    if (!kit) return;
    const int cloudBase = station.TekZnach.NGOMin2m[working][*kit];
    if (cloudBase == NGOAbove1000 || cloudBase == NGOAbove2000 || cloudBase == NGOAbove7500) return;

    if (cloudBase == NoData) {
        if (now - processing.VremyaVyboraNGO < stat_window::NGOList2Min) return;
        const QString name = station.sensors.DatchikNGO[placeOf(working)][*kit].NameIzm;
        station.status.SetLabelMSG(color::LightGreen, Beep::No,
                                   station.TekVremya.toString("hh:mm:ss ") + name +
                                       " Измеритель не исправен. Недостаточно данных для определения ВНГО");
        station.journal.ZapisGurnal("Измеритель " + name + " не исправен. Недостаточно данных для определения ВНГО.");
        return;
    }

    ManualEntries& manual = station.manual;
    if (station.TekVremya - manual.VremyaTrevogaNGO > stat_window::NGOList2Min && manual.FlagSKC) {
        station.panel.L_HNDL[by_hand::Layer1].setBackColor(color::Red);
        manual.FlagTrevogaNGO = true;
    }
}

} // namespace nuvra::observer
