#pragma once

#include "common/drawing.h"
#include "forecaster/graph_series.h"

// The drawing of the two graphs on PicGraf, in its pixels: the value axis at x = 50 from y = 10 to 120, the time
// axis at y = 120 from x = 50 to 420, and four grid lines 25 pixels apart above it.
namespace nuvra::forecaster {

/// The value scale for values from `low` to `high`: lowers `low` to the first mark, writes the five value marks
/// beside the value axis and returns the step between two marks, one grid interval of 25 pixels.
float FormatChisloOsi(Drawing& PicGraf, float high, float& low);

/// The day graph ending at `G`, a whole hour: one point and one time mark an hour, 15 pixels apart.
void DrawGrafSutki(Drawing& PicGraf, const SeriyaSutki& points, DateTime G);
/// The 3-hour graph ending at `G`: one point a minute, two pixels apart.
void DrawGraf3Chasa(Drawing& PicGraf, const Seriya3Chasa& points, DateTime G);

} // namespace nuvra::forecaster
