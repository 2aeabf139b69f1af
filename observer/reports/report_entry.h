#pragma once

#include "observer/reports/radar_messages.h"
#include "observer/reports/report_keypads.h"
#include "observer/reports/runway_state.h"
#include "observer/reports/wind_shear.h"
#include "observer/reports/zoom_met_report.h"

// Every window in which the observer composes a piece of the reports by hand, and the watch of the weather radar's
// messages. Each lives as long as the program; the report desk's buttons open theirs, the value labels the others.
namespace nuvra::observer {

class ReportEntry : public QObject {
public:
    explicit ReportEntry(Workstation& station);

    SlovarTrend trendWords; ///< the observer's words of a TREND
    FrmDaNet frmDaNet;      ///< the question whether a TREND with errors is taken
    TrendKeypad frmTrend;
    RemarksKeypad frmRMK;
    WeatherKeypad frmatmj; ///< present weather from L_HNDL(3), recent weather from l_RE
    SupplementKeypad frmDopInfoMetRep;
    FrmSdvV frmSdvV;             ///< wind shear
    FrmVVall frmVVall;           ///< the runway's state
    FrmZoomMetRep frmZoomMetRep; ///< the large MET REPORT editor
    RadarMessages radar;

private:
    /// cbTrendMetar: the keypad is the observer's only while the forecaster's link is down.
    void enterTrend();

    Workstation& m_station;
};

} // namespace nuvra::observer
