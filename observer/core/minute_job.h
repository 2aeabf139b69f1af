#pragma once

#include "observer/processing/day_database.h"
#include "observer/processing/rvr.h"

// Once a minute the values of the last ten minutes of the working runway end ("10 мин"): the mean wind over the minutes
// since its last break, its gust and its sector, the visibility, and the RVR with its tendency.
namespace nuvra::observer {

/// The RVR of a visibility in metres, under the present day phase and lights.
using RvrMethod = float (*)(const Workstation& station, float V);

class MinuteJob {
public:
    MinuteJob(Workstation& station, DayDatabase& database, RvrMethod rvr = CalcRVR)
        : m_station{station}, m_database{database}, m_rvr{rvr} {}

    /// At second 0 of TekVremya, after that second's rows are stored: works out Znach10Min, shows it in Frame14 and
    /// adds the wind's line to Veter10Min.DAT. At any other second it does nothing.
    void ObnovlTekLabel();

    /// Right after the working end has changed: the new end's wind and RVR as of the last second 0, over the periods
    /// that the ends have, and no line in any file.
    void recomputeForWorkingEnd();

private:
    struct Sector {
        QString clockwise, anticlockwise; ///< as the file line writes them; empty when not worked out
    };

    /// The wind part, as of `now` on the clock; a kept period is not tested for breaks.
    Sector windOfWorkingEnd(DateTime now, bool keepPeriod);
    void windByHand();
    /// The greatest gust of the working end over the wind period of `period` minutes, in m/s; 0 without one.
    float greatestGust(int period);
    void visibility();
    void visibilityByHand(bool lightsOn);
    void tenMinuteRvr();

    Workstation& m_station;
    DayDatabase& m_database;
    RvrMethod m_rvr;
};

} // namespace nuvra::observer
