#pragma once

namespace nuvra::observer {

/// Where the half hour's reporting stands.
struct ReportState {
    bool ProvSpeciOn = false; ///< the SPECI and SPECIAL checks are armed
    bool SrokMetarOn = false; ///< the routine reports are due
    bool DenSPECIAL = true;   ///< the day's SPECIAL thresholds apply, not the night's
    int NaprMetarOtpr = -99;  ///< wind direction of the last METAR sent; -99 before the first
};

} // namespace nuvra::observer
