/*
 * Rounds as double and converts to int last, where NaN and values out of range are caught.
 */
#include "common/rounding.h"

#include "common/no_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuvra {
namespace {

int saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first, since clamp() would let it through to an undefined conversion.
    return std::isnan(whole) ? NoData : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

int roundHalfEven(double value) {
    return saturated(std::nearbyint(value));
}

int roundDown(double value, int step) {
    return saturated(std::floor(value / step) * step);
}

} // namespace nuvra
