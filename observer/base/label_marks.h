#pragma once

#include "observer/base/panel.h"
#include "observer/base/values.h"

// Blanking value labels, and marking them as entered by hand ("ruch"). "Veter" is wind, MDV visibility.
namespace nuvra::observer {

void ClearLabVeter(Panel& panel, End end);
void MarkVeterRuch(Panel& panel, End end);
/// Also blanks what the observer had entered; the sector and the instantaneous wind stay.
void UnmarkVeterRuch(Panel& panel, End end);
/// Whether the end's wind labels carry the mark of a wind entered by hand. A transparent label's back colour is no
/// mark: stale wind paints it red, and the next sample paints it light cyan again.
bool isVeterRuchMarked(const Panel& panel, End end);

void MarkMDVRuch(Panel& panel, Place place);
void UnmarkMDVRuch(Panel& panel, Place place);
/// Blanks visibility and RVR everywhere, and leaves the manual visibility undetermined until one is entered.
void ClearLabMDV(Panel& panel, CurrentValues& values);

} // namespace nuvra::observer
