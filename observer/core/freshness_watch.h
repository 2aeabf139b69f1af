#pragma once

#include "observer/base/workstation.h"

namespace nuvra::observer {

/// The minute's count of each group's freshness. A group that has run out is painted red, every minute until a new
/// value comes; a pressure, temperature or humidity that an instrument gave is then withdrawn, and what follows from
/// it with it. What the observer typed stands.
void ProvRedLabel(Workstation& station);

} // namespace nuvra::observer
