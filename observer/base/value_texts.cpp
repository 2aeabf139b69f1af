/*
 * Turns values and their codes into captions. Each switch catches the codes first, and what is
 * left is printed as a plain number. Both pressure texts share one helper that masks the two units
 * to a tenth, and differ only in the hectopascals from which the millimetres are worked out.
 */
#include "observer/base/value_texts.h"

#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cstdlib>

namespace nuvra::observer {
namespace {

constexpr double MillimetresPerHectopascal = 0.75006;

QString hectopascalsAndMillimetres(float hectopascals, double millimetres) {
    return masked(hectopascals, "###0.0") + " гПа (" + masked(millimetres, "###0.0") + "мм)";
}

} // namespace

QString qnhText(float hectopascals) {
    return hectopascalsAndMillimetres(hectopascals, hectopascals * MillimetresPerHectopascal);
}

QString qfeText(float hectopascals) {
    // Rounding before the conversion can change the last digit: 1000.14 becomes 1000.1 and gives
    // 750.1 mm, where the unrounded value would give 750.2.
    return hectopascalsAndMillimetres(hectopascals, roundToMask(hectopascals, "###0.0") * MillimetresPerHectopascal);
}

QString GetNGOText(int cloudBase, float least) {
    switch (cloudBase) {
    case NGOAbove1000: return ">1000";
    case NGOBelowMin: return "<" + plain(least);
    case NGOAbove2000: return ">2000";
    case NGOAbove7500: return ">7500";
    case NoData: return {};
    default: return plain(cloudBase);
    }
}

QString visibilityText(int visibility, float leastByHand, float greatest) {
    switch (visibility) {
    case NoData: return {};
    case MDVZero: return "0";
    case MDVBelowRuchMin: return "M" + plain(leastByHand);
    case MDVBelowLimit: return "////M";
    case MDVAboveMax: return ">" + plain(greatest);
    default: return plain(visibility);
    }
}

QString rvrText(int rvr) {
    switch (rvr) {
    case NoData: return {};
    case RVRBelow200: return "BLW 200";
    case RVRBelow50: return "BLW 50";
    case RVRBelowLimit: return "////M";
    // A "more than" value carries its limit as a negative number: -2200 reads ">2200".
    default: return rvr <= RVRMoreThan ? ">" + plain(std::abs(rvr)) : plain(rvr);
    }
}

} // namespace nuvra::observer
