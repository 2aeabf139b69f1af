#pragma once

#include "common/no_value.h"

#include <QString>

#include <array>
#include <vector>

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

/// The kinds of the SPECI brackets, as indexed in TekPorogSPECI and in the boxes TextPB and TextPG 0 to 3.
namespace speci_kind {
enum Index { Wind, Mdv, Rvr, Ngo, Count };
}

/// The kinds of the SPECIAL brackets, as indexed in TekPorogSPECIAL and in the threshold tables.
namespace special_kind {
enum Index { CrossWind, Wind, Mdv, Rvr, Ngo, Count };
}

/// One SPECI bracket ("porog para"): the thresholds on either side of the value last sent. A sentinel stands for no
/// threshold on that side.
struct PorogPara {
    float PorogUhudsh = 0;  ///< towards deterioration
    float PorogUluchsh = 0; ///< towards improvement
    int Schetchik = 0;      ///< minutes left before an improvement counts; 9 armed, 0 dormant
};

/// One SPECIAL bracket. Its counter counts on past 0, so an improvement that lasts is proposed every minute.
struct PorogParaSPECIAL {
    float PorogUluchsh = 0;
    float PorogUhudsh = 0;
    float Schetchik = 0;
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
    MetarValues ZnachMetarOtpr; ///< ZnachMetar as it stood when the last METAR or SPECI was sent

    std::array<PorogPara, speci_kind::Count> TekPorogSPECI;
    std::array<PorogParaSPECIAL, special_kind::Count> TekPorogSPECIAL;
    bool LastPotolok = false; ///< the ceiling of the report whose brackets were determined last

    QString TextSynopOtpr; ///< the SYNOP as it leaves
    /// The text typed for each kind of further telegram, by its place in VidTelegr; at most 300 characters each.
    std::vector<QString> TekstTelegrDop;
};

} // namespace nuvra::observer
