#pragma once

#include <QString>

namespace nuvra::observer {

/// Where the half hour's reporting stands.
struct ReportState {
    bool ProvSpeciOn = false; ///< the SPECI and SPECIAL checks are armed
    bool SrokMetarOn = false; ///< the routine reports are due
    bool DenSPECIAL = true;   ///< the day's SPECIAL thresholds apply, not the night's
    int NaprMetarOtpr = -99;  ///< wind direction of the last METAR sent; -99 before the first

    // What every data frame carries.
    QString PoslMetar;            ///< the last METAR or SPECI sent
    QString PoslMetRep;           ///< the last MET REPORT or SPECIAL sent
    QString PrichinaSpecial;      ///< why the last SPECIAL was made
    QString DopInfo;              ///< the observer's additional information; empty when deleted
    bool MetRepOtpravlen = false; ///< a MET REPORT or SPECIAL has just been sent
};

} // namespace nuvra::observer
