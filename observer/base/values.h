#pragma once

#include "common/no_value.h"
#include "common/runway.h"
#include "platform/date_time.h"

// The measured and entered values, each with what it holds at start. In the names "Ruch" means entered by hand and
// "Znach" a value.
namespace nuvra::observer {

/// The processed values of this moment.
struct CurrentValues {
    int MDV_Ruch = NoData; ///< visibility entered by hand, metres or a code
    int RVR_Ruch = NoData; ///< the RVR that follows from it
    float DPC = NoData;    ///< dew point, °C
};

/// What processing remembers from one reading to the next.
struct ProcessingState {
    /// The last raw visibility of each kit, from which RVR is worked out again when lights or day phase change.
    ByPlace<ByKit<float>> MDVLast = ByPlace<ByKit<float>>::filledWith(ByKit<float>::filledWith(NoData));
    /// The same of the manual entry.
    ByPlace<float> MDVLastRuch = ByPlace<float>::filledWith(NoData);

    DateTime VremyaVyboraNGO;           ///< when a cloud-base kit was last chosen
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

    QString KodObl = "SKC   "; ///< the code of cloud layer 1; all three have six characters
    QString Obl2 = "      ";
    QString Obl3 = "      ";
    bool FlagSKC = true;      ///< layer 1 says that the sky is clear
    bool FlagPotolok = false; ///< the clouds make a ceiling

    bool RuchOgon = false;      ///< visibility is judged by a single light
    ByEnd<bool> SdvigVetraKurs; ///< wind shear is reported for this end

    // The values around which simulated kits vary.
    float ImitPAtm = 1000; ///< hPa
    float ImitTv = 10;     ///< °C
    float ImitVv = 70;     ///< %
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
