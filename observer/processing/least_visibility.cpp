/*
 * Reduces the visibility of several places, or of a list, to one value. The two minimum functions
 * look only at the active kit of each place, one returning a number and the other the text to
 * show. Special codes are sorted out before the comparison, because they are not metres.
 */
#include "common/number_text.h"
#include "observer/processing/visibility.h"

#include <algorithm>

namespace nuvra::observer {
namespace {

/// Above the greatest measurable visibility counts as this among the places.
constexpr int AboveGreatest = 6001;
// Start value of the search, larger than AboveGreatest, so it survives only when no place gave a
// value. GetMinMDV then returns it as it is, and GetMinMDVText returns an empty text.
constexpr int NoneOfThePlaces = 9999;

} // namespace

int GetMinMDV(const Workstation& station) {
    int least = NoneOfThePlaces;
    for (const Place place : Places) {
        const Selection kit = station.sensors.ActiveMDV[place];
        if (!kit) continue;
        int visibility = station.TekZnach.MDVZnach[place][*kit];
        // Nothing can be lower than these codes, so the remaining places need not be examined.
        if (visibility == MDVBelowLimit || visibility == MDVBelowRuchMin) return MDVBelowLimit;
        if (visibility == NoData) continue;
        // With 6001, a place above the limit loses to one that measured exactly 6000.
        if (visibility == MDVAboveMax) visibility = AboveGreatest;
        least = std::min(least, visibility);
    }
    return least;
}

QString GetMinMDVText(const Workstation& station) {
    int least = NoneOfThePlaces;
    for (const Place place : Places) {
        const Selection kit = station.sensors.ActiveMDV[place];
        if (!kit) continue;
        int visibility = station.TekZnach.MDVZnach[place][*kit];
        // This test must come before MDVZero is turned into 0 below, or a real zero would be
        // skipped as a missing value.
        if (visibility == 0 || visibility == NoData) continue;
        if (visibility == MDVBelowLimit) return "M" + plain(station.settings.MinMDV);
        if (visibility == MDVAboveMax) visibility = AboveGreatest;
        if (visibility == MDVZero) visibility = 0; // the visibility of zero is shown as a number
        least = std::min(least, visibility);
    }
    if (least == AboveGreatest) return ">6000";
    if (least == NoneOfThePlaces) return {};
    return plain(least);
}

// Missing values count neither in the sum nor in the divisor: 1000, NoData and 2000 give 1500. A
// list without values gives NoData instead of a division by zero.
float CalcOsrMDV(const StatList& list) {
    double sum = 0;
    int count = 0;
    for (const qint32 value : list.Values) {
        if (value == NoData) continue;
        sum += value;
        ++count;
    }
    return count == 0 ? static_cast<float>(NoData) : static_cast<float>(sum / count);
}

} // namespace nuvra::observer
