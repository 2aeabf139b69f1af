#pragma once

#include "observer/base/workstation.h"

// The wind of each runway end and kit over one and two minutes ("obr veter": processing the wind), from the samples of
// its polls.
namespace nuvra::observer {

/// Takes one finished poll of a kit, selected or not: speed in m/s and direction in degrees, both NoData when the
/// exchange failed or the kit is being serviced. For the kit in use it also feeds the statistics, shows the
/// instantaneous wind and turns the rose.
void ObrVeter(Workstation& station, End end, Kit kit, float speed, float direction);

/// The two-minute values from the ring; `course` is the true heading of the runway end.
void ObrVeter2Min(WindValues& wind, const WindRings& rings, int course, float minWind);
/// The one-minute mean from its ring.
void ObrVeter1Min(WindValues& wind, const WindRings& rings, float minWind);
/// After a failed poll no value of the kit stands.
void ResetVeter2Min(WindValues& wind);

/// Of the sector's end `current` and the direction `candidate`, the one further anticlockwise from `reference`. The
/// direction opposite the reference counts as furthest anticlockwise; a tie keeps `current`.
int GetLeftDir(int reference, int current, int candidate);
/// The one further clockwise.
int GetRightDir(int reference, int current, int candidate);

/// The true heading of a runway end: its magnetic course turned by the deviation.
int trueCourse(const Settings& settings, End end);

} // namespace nuvra::observer
