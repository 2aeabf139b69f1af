/*
 * Counts down the freshness of each group of values and acts on the groups that have run out.
 * ProvRedLabel walks the groups, labelsOf tells which labels turn red, and withdraw clears the
 * stored values together with their captions. Nothing here raises a counter or restores a colour,
 * so a group stays expired until other code does both.
 */
#include "observer/core/freshness_watch.h"

#include "observer/processing/vapour.h"

#include <vector>

namespace nuvra::observer {
namespace {

std::vector<Label*> labelsOf(Panel& panel, FreshnessGroup group) {
    switch (group) {
    case FreshnessGroup::Wind:
        return {&panel.L_Fsr2m[End::First], &panel.L_Fsr2m[End::Second], &panel.L_Vsr2m[End::First],
                &panel.L_Vsr2m[End::Second]};
    // This group has no label to paint, though its counter still runs down.
    case FreshnessGroup::Visibility: return {};
    case FreshnessGroup::CloudBase: return {&panel.L_NGO[Place::Middle]};
    case FreshnessGroup::Temperature: return {&panel.L_ITV[itv::Temperature]};
    case FreshnessGroup::Humidity: return {&panel.L_ITV[itv::Humidity]};
    case FreshnessGroup::Pressure: return {&panel.L_BAR};
    case FreshnessGroup::CloudCode: return {&panel.L_HNDL[by_hand::Layer1]};
    case FreshnessGroup::Weather: return {&panel.L_HNDL[by_hand::Weather]};
    }
    return {};
}

// The dew point needs both temperature and humidity, so the loss of either one ends it. The
// tooltips are renewed last, once the value has been cleared.
void withdrawDewPoint(Workstation& station) {
    station.TekZnach.DPC = NoData;
    station.panel.L_TROSY.setCaption({});
    showVapourToolTips(station);
}

/// The instrument's value of the group has grown too old to be passed on.
void withdraw(Workstation& station, FreshnessGroup group) {
    CurrentValues& values = station.TekZnach;
    Panel& panel = station.panel;
    switch (group) {
    case FreshnessGroup::Pressure:
        // The four pressures go together, so that no QFE or QNH outlives the station pressure.
        values.PAtm = values.QFE1 = values.QFE2 = values.QNH = NoData;
        for (Label* label : {&panel.L_BAR, &panel.L_QNH, &panel.L_QFE[End::First], &panel.L_QFE[End::Second]})
            label->setCaption({});
        break;
    case FreshnessGroup::Temperature:
        values.Tv = NoData;
        panel.L_ITV[itv::Temperature].setCaption({});
        withdrawDewPoint(station);
        break;
    case FreshnessGroup::Humidity:
        // The whole and the exact humidity go together, or a reader of one would still find a
        // value.
        values.Vv = NoData;
        values.VvTochno = NoData;
        panel.L_ITV[itv::Humidity].setCaption({});
        withdrawDewPoint(station);
        break;
    default: break; // wind and cloud base lose their values by their own rules; the rest are only entered
    }
}

} // namespace

void ProvRedLabel(Workstation& station) {
    Freshness& freshness = station.freshness;
    for (int i = 0; i < Freshness::Groups; ++i) {
        const auto group = static_cast<FreshnessGroup>(i);
        int& counter = freshness.counter(group);
        // The pass that brings a counter to 0 still spares the group: a counter of 3 gives three
        // quiet passes, and the fourth paints it red.
        if (counter > 0) {
            --counter;
            continue;
        }
        for (Label* label : labelsOf(station.panel, group))
            label->setBackColor(color::Red);
        if (!freshness.enteredByHand[static_cast<std::size_t>(i)]) withdraw(station, group);
    }
}

} // namespace nuvra::observer
