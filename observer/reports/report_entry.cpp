/*
 * Creates the hand-entry windows once and ties four panel buttons to them. Three buttons open
 * their window directly, while the TREND button goes through enterTrend(), which looks at the
 * state of the forecaster's link first.
 */
#include "observer/reports/report_entry.h"

#include "observer/reports/keypad_layouts.h"
#include "observer/reports/trend_words.h"

namespace nuvra::observer {

// frmTrend keeps references to trendWords and frmDaNet, so both must stay declared ahead of it in
// the class: members are built in declaration order, whatever the order written here.
ReportEntry::ReportEntry(Workstation& station)
    : trendWords{InitSlovarTrend()}, frmDaNet{station.windows}, frmTrend{station, frmTrendLayout(), trendWords,
                                                                         frmDaNet},
      frmRMK{station, frmRMKLayout()}, frmatmj{station, frmatmjLayout()}, frmDopInfoMetRep{station,
                                                                                           frmDopInfoMetRepLayout()},
      frmSdvV{station}, frmVVall{station}, frmZoomMetRep{station.panel}, radar{station}, m_station{station} {
    Panel& panel = station.panel;
    connect(&panel.cbTrendMetar, &Button::clicked, this, &ReportEntry::enterTrend);
    connect(&panel.cmdRMK, &Button::clicked, &frmRMK, &RemarksKeypad::open);
    connect(&panel.cbDopInfoMetRep, &Button::clicked, &frmDopInfoMetRep, &SupplementKeypad::open);
    connect(&panel.cmdZoomMR, &Button::clicked, &frmZoomMetRep, &FrmZoomMetRep::open);
}

void ReportEntry::enterTrend() {
    // With the link up the observer gets only the notice, and the keypad stays shut.
    if (m_station.links.SvyazSinoptOK) {
        m_station.notices.ShowMSG("При наличии связи с НУВРА Синоптика ручной ввода TREND-а невозможен!!!");
        return;
    }
    frmTrend.SetTrendTextBox(m_station.panel.TextTrend);
    frmTrend.open();
}

} // namespace nuvra::observer
