#pragma once

#include "tests/support/observer_rig.h"

namespace nuvra::observer {

/// The sample station made whole: besides its kits of wind, cloud base, visibility and pressure and its soil
/// thermometers, the ИТВ's reserve channels are real instruments too, on the main channels' line. Call before
/// start(); the reserve thermometer sends degrees and its rain gauge counts 0.2 mm a step, as the main ones measure.
void makeFullStation(ObserverRig& rig);

/// Every instrument of the full station by its name in the simulator's settings.
QStringList fullStationKits();

} // namespace nuvra::observer
