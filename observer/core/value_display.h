#pragma once

#include "observer/base/workstation.h"

namespace nuvra::observer {

/// Writes the processed values into the main window's labels ("otobr info": show the information), every 15 seconds.
/// A label whose value is missing keeps its caption, unless its table reads a missing value as blank.
class ValueDisplay {
public:
    explicit ValueDisplay(Workstation& station) : m_station{station} {}

    void OtobrInfo();

    void OtobrVeter(End end);
    void OtobrNGO(Place place);
    /// The two-minute cloud base at the runway ends; the working end's keeps a height entered by hand.
    void OtobrNGORuch();
    void OtobrMDVRVR(Place place);
    /// Pressures, and the alarm when the whole hectopascals of QNH change.
    void OtobrDavlenie();
    void OtobrITV();

private:
    Workstation& m_station;
    QString m_shownQnh; // the whole hPa of the QNH last shown; "-1000" after a missing one, empty at start
};

} // namespace nuvra::observer
