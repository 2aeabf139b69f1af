#pragma once

#include "common/no_value.h"

#include <QString>

namespace nuvra::observer {

/// The values of the last METAR or SPECI formed. Speeds in m/s, heights and distances in metres or codes.
struct MetarValues {
    float VeterSr = NoData;    ///< mean wind speed
    float VeterPorog = NoData; ///< the gust
    float Rezerv = NoData;
    int Napr = NoData; ///< wind direction
    int MDV = NoData;
    int MDVVpp = NoData; ///< the runway's visibility
    int RVR = NoData;
    int NGO = NoData; ///< cloud base
    int Potolok = 0;  ///< the clouds make a ceiling
};

/// The values of the last MET REPORT or SPECIAL formed.
struct MetRepValues {
    float VeterSr = NoData;
    float VeterMax = NoData;
    float VeterBok = NoData; ///< cross wind
    int Napr = NoData;
    int MinMDV = NoData; ///< the least visibility
    int MDVVpp = NoData;
    int RVR = NoData;
    int NGO = NoData;
    int Potolok = 0;
};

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

    MetarValues ZnachMetar;
    MetRepValues ZnachMetRep;
};

} // namespace nuvra::observer
