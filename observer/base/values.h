#pragma once

#include "common/no_value.h"
#include "common/runway.h"
#include "observer/base/wind_state.h"
#include "platform/date_time.h"

#include <optional>

// The measured and entered values, each with what it holds at start. In the names "Ruch" means entered by hand and
// "Znach" a value.
namespace nuvra::observer {

/// The wind of one runway end by one kit ("veter znach"): means ("sr") over one and two minutes, the gust ("max"), the
/// sector of directions, and the components across ("p") and along ("prod") the runway. Speeds in m/s, directions in
/// degrees 1 to 360 and 0 for calm. Every member is NoData until the kit has given a sample, and again after a gap.
struct WindValues {
    float Vsr1m = NoData;
    float Fsr1m = NoData;
    float Vsr2m = NoData;
    int Fsr2m = NoData;
    float Vmax2m = NoData;
    float Vp2m = NoData;       ///< cross wind of the mean wind; positive from the left
    float vpmax2m = NoData;    ///< the sample's cross wind of largest magnitude
    float Vprod2m = NoData;    ///< wind along the runway of the mean wind; negative is a head wind
    float vprodmax2m = NoData; ///< the sample's wind along the runway of largest magnitude
    int FMin2m = NoData;       ///< anticlockwise end of the sector
    int FMax2m = NoData;       ///< clockwise end
    float Vx2m = NoData;       ///< mean east component
    float Vy2m = NoData;       ///< mean north component
    float Vscal2m = NoData;    ///< mean of the speeds
    float Fed2m = NoData;      ///< direction of the mean unit vector
};

/// The processed values of this moment ("tek znach"). A default one holds no value: that is ResetTekZnach.
struct CurrentValues {
    ByEnd<ByKit<WindValues>> VeterZnach;
    ByPlace<ByKit<int>> NGOZnach = everyPlace(NoData); ///< cloud base, metres or a code
    ByEnd<ByKit<int>> NGOMin2m = everyEnd(NoData);     ///< the 2-minute cloud base at the runway ends
    ByEnd<int> NGO_Ruch;                               ///< layer 1's height entered by hand, by working end
    ByPlace<ByKit<int>> MDVZnach = everyPlace(NoData); ///< visibility, metres or a code
    ByPlace<ByKit<int>> RVRZnach = everyPlace(NoData);
    int MDV_Ruch = NoData; ///< visibility entered by hand, metres or a code
    int RVR_Ruch = NoData; ///< the RVR that follows from it
    int OgonZnach = 0;     ///< the single light's value entered by hand

    float PAtm = NoData; ///< station pressure, hPa
    float QFE1 = NoData; ///< pressure at the first end's threshold, hPa
    float QFE2 = NoData;
    float QNH = NoData;
    float Tv = NoData;               ///< air temperature, °C
    int Vv = NoData;                 ///< relative humidity, %
    float VvTochno = NoData;         ///< relative humidity to a tenth, %
    float DPC = NoData;              ///< dew point, °C
    QString yavl = QString{18, ' '}; ///< present weather

private:
    static ByPlace<ByKit<int>> everyPlace(int value) {
        return ByPlace<ByKit<int>>::filledWith(ByKit<int>::filledWith(value));
    }
    static ByEnd<ByKit<int>> everyEnd(int value) {
        return ByEnd<ByKit<int>>::filledWith(ByKit<int>::filledWith(value));
    }
};

/// What processing remembers from one reading to the next.
struct ProcessingState {
    /// The last raw visibility of each kit, from which RVR is worked out again when lights or day phase change.
    ByPlace<ByKit<float>> MDVLast = ByPlace<ByKit<float>>::filledWith(ByKit<float>::filledWith(NoData));
    /// The same of the manual entry.
    ByPlace<float> MDVLastRuch = ByPlace<float>::filledWith(NoData);
    /// The kit's latest reading was no value, so MDVLast is no longer what it sees.
    ByPlace<ByKit<bool>> MDVLastMissing = ByPlace<ByKit<bool>>::filledWith(ByKit<bool>::filledWith(true));
    int NGOTekKurs = NoData; ///< the latest cloud base of the kit in use at the working end

    /// Wind samples in two minutes, by the kit's own poll period; half of it are the samples of one minute.
    ByEnd<ByKit<int>> VeterRingLen = ByEnd<ByKit<int>>::filledWith(ByKit<int>::filledWith(40));
    ByEnd<ByKit<WindRings>> VeterRing;
    ByEnd<WindStatistics> VeterStat; ///< of the kit in use

    ByEnd<ByKit<StatList>> NGOList2Min;      ///< the cloud base of each kit at the runway ends, over 2 minutes
    ByPlace<StatList> NGOList10Min;          ///< the cloud base of each place, over 10 minutes
    ByPlace<StatList> NGOStateList;          ///< the state of each place's cloud base, over 10 minutes
    ByPlace<ByKit<StatList>> PelengList1Min; ///< a ПЕЛЕНГ's visibility, over 1 minute

    bool LogScaleNGO = false; ///< the cloud chart's height axis is logarithmic
    DateTime VremyaVyboraNGO; ///< when a cloud-base kit was last chosen, or the clock was moved
    /// The wall clock and the uptime at the last two-minute cloud-base pass, which tell when the clock was moved.
    struct ClockReading {
        DateTime clock;
        Duration uptime;
    };
    std::optional<ClockReading> PredNGO2Min;
    float OsadkiHour = 0;               ///< precipitation of this hour so far, mm
    QString UprugostSrok = " ПР.Е=нет"; ///< the vapour pressure of the last half-hour term, as the tooltips end
};

/// What the observer's dialogs have set.
struct ManualEntries {
    /// The wind as typed.
    struct Wind {
        QString speed = "-1000";
        QString direction = "-1000";
        QString gust = "-1000";
        QString cross = "-1000";
        QString head = "-1000";
    };
    Wind VeterRuch;
    // The captions last shown of what was entered by hand, five characters each; they follow the working end.
    QString NGORuchText = QString{5, ' '};
    QString MDVRuchText = QString{5, ' '};
    QString RVRRuchText = QString{5, ' '};

    bool RuchVeterMode = false; ///< the wind is entered by hand
    bool RuchNGOMode = false;   ///< layer 1's height may be entered by hand
    bool RuchMDVMode = false;   ///< the visibility is entered by hand

    QString KodObl = "SKC   "; ///< the code of cloud layer 1; all three have six characters
    QString Obl2 = "      ";
    QString Obl3 = "      ";
    float NGO2 = 0; ///< the heights of layers 2 and 3, metres; 0 for none
    float NGO3 = 0;
    /// The form of each layer's cloud as the cloud entry's list last had it: 0 none, 1 CB, 2 TCU.
    std::array<int, 3> FormaObl{};
    bool FlagSKC = true;      ///< layer 1 says that the sky is clear
    bool FlagPotolok = false; ///< the clouds make a ceiling
    /// A cloud base is measured while layer 1 says that the sky is clear; the next cloud entry answers it.
    bool FlagTrevogaNGO = false;
    DateTime VremyaTrevogaNGO; ///< when the observer last answered that alarm

    bool RuchOgon = false;      ///< visibility is judged by a single light
    ByEnd<bool> SdvigVetraKurs; ///< wind shear is reported for this end

    // The values around which simulated kits vary.
    float ImitPAtm = 1000; ///< hPa
    float ImitTv = 10;     ///< °C
    float ImitVv = 70;     ///< %
    float OsadkiZnach = 0; ///< mm, the base of simulated precipitation
};

/// Soil ("pochva") temperatures, °C.
struct SoilValues {
    static constexpr int Sensors = 13;

    SoilValues() { PochvaZnach.fill(NoData); }

    std::array<float, Sensors> PochvaZnach; ///< sensor 1 first
    float PochvaMax1 = NoData;              ///< sensor 1's highest since the last three-hourly term
    float PochvaMin1 = NoData;              ///< its lowest
    float PochvaMin2 = NoData;              ///< sensor 2's lowest

    void restartExtremes() {
        PochvaMax1 = PochvaMin1 = PochvaZnach[0];
        PochvaMin2 = PochvaZnach[1];
    }
};

} // namespace nuvra::observer
