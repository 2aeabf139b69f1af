#pragma once

#include "common/runway.h"

#include <QString>

#include <optional>

// The instrument kits of visibility ("MDV"), cloud base ("NGO") and wind ("veter"), by place or runway end and kit.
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

/// The tables of kits and the selectors ("Active"), as the sensor sections make them.
struct SensorTables {
    ByPlace<ByKit<IzmeritSlot>> DatchikMDV;
    ByPlace<ByKit<IzmeritSlot>> DatchikNGO;
    ByEnd<ByKit<IzmeritSlot>> DatchikWIND;
    ByPlace<Selection> ActiveMDV;
    ByPlace<Selection> ActiveNGO;
    ByEnd<Selection> ActiveWIND;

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
