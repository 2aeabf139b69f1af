#pragma once

#include <QString>

// How a cloud base, a visibility and an RVR read on the main window, codes included. The frames copy these captions.
namespace nuvra::observer {

// The wind's unit is written two ways, and the other programs read both: with the Cyrillic "с" after the mean and the
// instantaneous speed, with a Latin "c" after the gust and the components.
inline const QString UnitCyrillic = QStringLiteral(u" \u043C/\u0441");
inline const QString UnitLatin = QStringLiteral(u" \u043C/c");

/// ">1000", "<10" below `least`, the height in metres, or nothing for NoData.
QString GetNGOText(int cloudBase, float least);

/// "0", "M50" below what may be entered (`leastByHand`), "////M", ">6000" above `greatest`, the metres, or nothing.
QString visibilityText(int visibility, float leastByHand, float greatest);

/// "BLW 200", "BLW 50", "////M", ">2200" for more than 2200 m, the metres, or nothing.
QString rvrText(int rvr);

/// QNH in hPa and in mm of mercury: "1013.2 гПа (760.0мм)".
QString qnhText(float hectopascals);
/// The same of a QFE, whose millimetres follow from the hectopascals as shown.
QString qfeText(float hectopascals);

} // namespace nuvra::observer
