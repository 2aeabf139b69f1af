#pragma once

#include "common/runway.h"
#include "platform/date_time.h"

#include <QString>

#include <array>
#include <optional>

// The instrument kits of visibility ("MDV"), cloud base ("NGO") and wind ("veter"), by place or runway end and kit;
// the barometer ("BAR"), the channels of the ИТВ and the soil ("pochva") sensors.
namespace nuvra::observer {

/// The instrument type codes ("IzmTip"). Code 12 is a ПЕЛЕНГ among visibility kits and a ПРОМИНЬ among cloud-base
/// kits.
enum class IzmTip {
    None = 0, ///< the kit is not configured
    Mark60 = 5,
    M63 = 6,
    LVVH = 7,
    DVO = 8,
    FI1 = 9,
    BAR1 = 10,
    ITV = 11,
    Peleng = 12,
    Promin = 12,
    VV1 = 13,
    Imit = 1000, ///< simulated
};

/// A quantity measured as A·x² + B·x + C of what the instrument gives.
struct Calibration {
    float A = 0;
    float B = 1;
    float C = 0;

    float apply(float x) const { return A * x * x + B * x + C; }
};

/// One kit: its configuration, fixed after start-up, and the state of its polls.
struct IzmeritSlot {
    QString Name_Param; ///< the place's measurement, as tooltips and window captions show it
    QString NameIzm;    ///< the kit's name in messages; empty unless the settings name the place
    IzmTip Tip = IzmTip::None;
    int hDevice = 0;    ///< in the device exchange; 0 for none
    Calibration K_T1;   ///< of the first measured quantity
    Calibration K_T2;   ///< of the second
    quint8 GerKon = 0;  ///< М63: the reed-switch bit that turns the direction by 180°
    quint8 Flag180 = 0; ///< М63: the reed switch as last decoded

    bool Svyaz = false;    ///< the link is up
    bool Servis = false;   ///< the kit's values are not used while it is serviced
    int Period_Oprosa = 0; ///< seconds between two measurement requests
    int SchetSek = 0;      ///< seconds since the last request
    int SchetSboev = 0;    ///< failed exchanges since the link was last restored, up to 4
    int MinVal = 0;        ///< visibility kits: the least visibility measured, metres
    /// A window's "Запрос" has made the present period end early.
    bool requestedAtOnce = false;

    bool isConfigured() const { return Tip != IzmTip::None; }
    /// Codes from 901 on are simulated kits.
    bool isSimulated() const { return static_cast<int>(Tip) >= 901; }

    /// What a window's "Запрос" does: the next pass of the poll round asks the kit.
    void requestNow() {
        SchetSek = Period_Oprosa;
        requestedAtOnce = true;
    }
};

/// The kit in use at a place: none, main or reserve.
using Selection = std::optional<Kit>;

/// 0 none, 1 main, 2 reserve, as rows and frames carry it.
inline int kitNumber(Selection selection) {
    return selection ? numberOf(*selection) : 0;
}

/// A kit of the barometer or of an ИТВ channel.
struct AirKit {
    IzmTip Tip = IzmTip::None;
    int hDevice = 0;  ///< in the device exchange; 0 for none
    Calibration K_T1; ///< A, B, C of the first set
    float K_T_R0 = 0; ///< a platinum thermometer's resistance at 0 °C; 0 makes K_T1 a polynomial of the raw value
    Calibration K_T2; ///< the second set, which the settings do not give
};

/// The barometer, or one channel of the ИТВ: a main and a reserve kit, the one in use, and the state of its polls.
struct AirGroup {
    QString Name_Param; ///< the quantity, as tooltips and messages name it
    ByKit<AirKit> kits;
    Selection Active; ///< "ActiveBAR", "ActiveKit"
    bool Svyaz = false;
    int Period_Oprosa = 0; ///< seconds between two measurement requests
    int SchetSek = 0;      ///< seconds since the last request
    int SchetSboev = 0;    ///< requests since the last accepted answer
    int SchetKomand = 0;   ///< control commands that failed in this run
};

/// The channels of the ИТВ.
namespace itv_channel {
enum Index { Temperature = 0, Humidity = 1, Precipitation = 2, Count = 3 };
}

/// A soil or near-ground thermometer of its own device.
struct SoilSensor {
    bool Podkl = false; ///< registered, and its coefficients have not failed
    int hDevice = 0;
    float A = 0; ///< the thermometer's coefficients and its resistance at 0 °C
    float B = 0;
    float C = 0;
    float R0 = 0;
};

/// The precipitation counter of the ИТВ as its decoder follows it.
struct PrecipitationCounter {
    float last = 0;       ///< the last count
    bool hasLast = false; ///< a count has been taken since start or since the last change of kit
    bool lost = false;    ///< the channel's link was lost or its answer refused
    DateTime lossTime;    ///< when
};

/// What the barometer's and the ИТВ's decoders leave for their polls and windows.
struct AirFlags {
    bool BARSboyPokaz = false;                           ///< the barometer's last value was out of range
    std::array<bool, itv_channel::Count> ITVSboyPokaz{}; ///< the channel's last value was unusable
    bool ITVKadrOK = true;                               ///< the last ИТВ answer passed its frame checks
    PrecipitationCounter OsadkiSchet;
};

/// The tables of kits and the selectors ("Active"), as the sensor sections make them.
struct SensorTables {
    ByPlace<ByKit<IzmeritSlot>> DatchikMDV;
    ByPlace<ByKit<IzmeritSlot>> DatchikNGO;
    ByEnd<ByKit<IzmeritSlot>> DatchikWIND;
    ByPlace<Selection> ActiveMDV;
    ByPlace<Selection> ActiveNGO;
    ByEnd<Selection> ActiveWIND;
    AirGroup DatchikBAR;
    std::array<AirGroup, itv_channel::Count> DatchikITV;
    std::array<SoilSensor, 13> DatchikPochva; ///< sensor 1 first
    AirFlags air;

    /// Whether the kit in use has its link.
    bool ProvSvyazVeter(End end) const { return isLinked(DatchikWIND[end], ActiveWIND[end]); }
    bool ProvSvyazNGO(Place place) const { return isLinked(DatchikNGO[place], ActiveNGO[place]); }
    bool ProvSvyazMDV(Place place) const { return isLinked(DatchikMDV[place], ActiveMDV[place]); }

private:
    static bool isLinked(const ByKit<IzmeritSlot>& kits, Selection selection) {
        return selection && kits[*selection].Svyaz;
    }
};

} // namespace nuvra::observer
