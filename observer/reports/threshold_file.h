#pragma once

#include "observer/base/workstation.h"

// The file of thresholds for the special reports: four SPECI lists and, for each SPECIAL kind, a day table and a
// night table. It is read once at start and never written.
namespace nuvra::observer {

/// Only this much of each value counts.
inline constexpr int ThresholdValueLength = 125;
/// A list or table takes at most this many thresholds; the rest of a longer value is ignored.
inline constexpr int MaxThresholds = 39;

/// Which way a list's thresholds run, and so which sentinels close it.
enum class ThresholdOrder {
    Rising,  ///< wind: from the lowest up
    Falling, ///< visibility, RVR and cloud base: from the highest down
};

/// Reads a SPECI list, "450,300,150": the values rounded to whole metres or m/s, between the sentinels of `order`.
/// A last value that reads as 0 (as after a trailing comma) makes the text invalid: `list` is then the empty list.
bool ParsePorogSPECI(const QString& text, QList<qint32>& list, ThresholdOrder order);

/// Reads a SPECIAL table, whose values keep their fractions and must run strictly in the order of their kind, the
/// sentinels included. The sections "WIND" and "CROSS_WIND" (in any case) are the wind kinds. An invalid text leaves
/// the table off (element 0 is 0).
bool ParsePorogSPECIAL(const QString& text, SpecialTable& table, const QString& section);

/// The file's full path; empty when the settings name no file.
QString thresholdFilePath(const Workstation& station);

/// Fills the four SPECI lists and gives each SPECI bracket its first value. Tells of each list that is missing or
/// invalid; such a list stays empty.
void ReadPorogSPECI(Workstation& station);

/// Fills the SPECIAL tables. A kind that fails is off for the whole run, and its two boxes are disabled; with no
/// file, or no kind left, the page of SPECIAL thresholds is hidden.
void ReadPorogSPECIAL(Workstation& station);

} // namespace nuvra::observer
