#pragma once

#include "observer/base/workstation.h"

// The runway lights in use, as the observer states them in the stage list or, where the lights' intensities are set,
// in the percentage list. The step decides, with the day phase, the RVR of a visibility.
namespace nuvra::observer {

/// The list of the present method: the stage list, or the percentage list when the intensities are set.
Choice& lightsList(Workstation& station);

/// Makes both lists do their work: a choice by a rule or by the observer, and the observer's choice of the item
/// already in use, which applies a visibility entered by hand again.
void connectLightsLists(Workstation& station);

/// Prepares RVR from the lights' intensities, and puts the percentage list, off, in the stage list's place.
void InitRVRNew(Workstation& station);

/// The start's first choice of the lights, off; where the intensities are set, then InitRVRNew().
void startLights(Workstation& station);

} // namespace nuvra::observer
