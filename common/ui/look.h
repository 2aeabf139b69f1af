#pragma once

#include <QFont>

namespace nuvra {

/// Gives all windows of the program one style, font and palette, whatever the desktop's theme: colours carry meaning
/// here, and a dark theme would hide the black text on them.
void applyStationLook();

/// Sizes are in pixels, so that a layout which fits a screen fits it at any font resolution.
QFont sansFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont monospaceFont(int pixelSize, QFont::Weight weight = QFont::Normal);

} // namespace nuvra
