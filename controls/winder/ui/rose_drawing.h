#pragma once

#include "controls/winder/winder.h"

class QPainter;

namespace nuvra {

/// Draws the largest rose that fits a surface of `size` pixels, over whatever the surface holds.
/// A surface too small for any gets nothing.
void drawRose(QPainter& painter, QSize size, const Rose& rose);

} // namespace nuvra
