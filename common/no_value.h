#pragma once

// The codes that stand where a measurement would, in memory, database rows and frames alike.
// NGO is the cloud base, MDV the meteorological visibility, RVR the runway visual range.
namespace nuvra {

constexpr int NoData = -1000;

constexpr int NGOAbove7500 = -1001;
constexpr int NGOAbove2000 = -1002;
constexpr int NGOBelowMin = -1003;
constexpr int NGOAbove1000 = -1008;

constexpr int MDVAboveMax = -1004;
constexpr int MDVBelowLimit = -1005;   ///< below what the instrument can measure
constexpr int MDVBelowRuchMin = -1006; ///< below what may be entered by hand
constexpr int MDVZero = -1011;

constexpr int RVRAbove2000 = -1007;
constexpr int RVRBelow200 = -1009;
constexpr int RVRBelow50 = -1010;
constexpr int RVRBelowLimit = -1012;

/// The observer could not determine the value.
constexpr int NotDetermined = -1015;

/// An RVR at or below this means "more than" its absolute value: -2200 is more than 2200 m.
constexpr int RVRMoreThan = -2000;

} // namespace nuvra
