/*
 * Reads the visibility and cloud base from the hand entry when the manual mode is on, else from
 * the selected kits. Visibility is looked up by place and cloud base by runway end, so the working
 * end RabKurs is translated with placeOf() where a place is needed. Codes are either passed
 * through or replaced by numbers that compare correctly with thresholds.
 */
#include "observer/reports/report_values.h"

namespace nuvra::observer {
namespace {

constexpr float NoPlace = 150000;       // above any visibility, so a place without a value is never the least
constexpr Duration TermLead = 190080ms; // a report formed a little before its term belongs to it

Place workingPlace(const Workstation& station) {
    return placeOf(station.RabKurs);
}

} // namespace

// Returns the value as stored, codes included, so the caller must be ready for them.
int GetMDVVpp(const Workstation& station) {
    if (station.manual.RuchMDVMode) return station.TekZnach.MDV_Ruch;
    const Place place = workingPlace(station);
    const Selection kit = station.sensors.ActiveMDV[place];
    return kit ? station.TekZnach.MDVZnach[place][*kit] : NoData;
}

float GetMinMDVPorog(const Workstation& station) {
    if (station.manual.RuchMDVMode) return static_cast<float>(station.TekZnach.MDV_Ruch);
    float least = NoPlace;
    for (const Place place : Places) {
        const Selection kit = station.sensors.ActiveMDV[place];
        if (!kit) continue;
        const int value = station.TekZnach.MDVZnach[place][*kit];
        // Codes are mapped onto a scale where the least wins: below the limit counts as 0, above
        // the greatest as one more than that greatest. With 800 at one place and NoData at
        // another, 800 is compared with 150000 and the result is 800.
        const float counted = value == MDVBelowLimit ? 0.0F
                              : value == MDVAboveMax ? station.settings.MaxValMDV + 1
                              : value == NoData      ? NoPlace
                                                     : static_cast<float>(value);
        if (counted < least) least = counted;
    }
    // Still at the starting value, the search met no kit or only kits without a value.
    if (least == NoPlace) return NoData;
    if (least == 0) return MDVBelowLimit;
    if (least == 6001) return MDVAboveMax; // the default greatest visibility's "above"
    return least;
}

float GetNGOKursa(const Workstation& station) {
    if (station.manual.RuchNGOMode) {
        const int height = station.TekZnach.NGO_Ruch[station.RabKurs];
        return height == NGOBelowMin ? 0.0F : static_cast<float>(height);
    }
    const End end = station.RabKurs;
    const Selection kit = station.sensors.ActiveNGO[placeOf(end)];
    // Without a kit the answer is 1, the same as for a kit without a value, so callers cannot tell
    // the two apart.
    if (!kit) return 1;
    switch (const int base = station.TekZnach.NGOMin2m[end][*kit]) {
    case NoData: return 1;
    case NGOAbove7500: return 7500;
    case NGOAbove2000: return 2000;
    case NGOBelowMin: return 0;
    case NGOAbove1000: return 1000;
    default: return static_cast<float>(base);
    }
}

DateTime routineTerm(DateTime time) {
    // At 11:26:50 the lead of 3 min 10.08 s gives 11:30:00.08, hence the term 11:30; at 11:26:49
    // the sum is 11:29:59.08 and the term is still 11:00.
    return (time + TermLead).startOf(30min);
}

} // namespace nuvra::observer
