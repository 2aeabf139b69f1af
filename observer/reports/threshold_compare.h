#pragma once

#include "common/no_value.h"

#include <cmath>

// How the special reports' rules compare values with thresholds. Speeds and thresholds carry tenths, and single
// precision does not hold them exactly (8.2 - 3.2 is a little less than 5), so they are compared as whole tenths.
namespace nuvra::observer {

/// The value in whole tenths.
inline long long tenths(double value) {
    return std::llround(value * 10);
}

inline bool less(double a, double b) {
    return tenths(a) < tenths(b);
}

inline bool notLess(double a, double b) {
    return tenths(a) >= tenths(b);
}

/// Rounded half up, taken from the value's tenths: 12.5 is 13, -7.5 is -7 and -7.6 is -8.
inline int roundHalfUp(double value) {
    const long long t = tenths(value) + 5;
    return static_cast<int>(t >= 0 ? t / 10 : -((-t + 9) / 10));
}

/// The observer could not say, or nothing was measured.
inline bool missing(int value) {
    return value == NoData || value == NotDetermined;
}

/// Above any RVR threshold, in metres.
inline constexpr int AboveRvr = 2001;

/// An RVR as the checks compare it with their thresholds, in metres: one below the range (0 and 1 included), or on
/// a runway whose visibility is below the limit, is 1; one above the range is above every threshold.
inline int comparedRvr(int value, bool belowLimit) {
    if (value == RVRBelow200 || value == RVRBelow50 || value == RVRBelowLimit || value == 0 || value == 1) return 1;
    if (value < 0) return AboveRvr;
    return belowLimit ? 1 : value;
}

} // namespace nuvra::observer
