#pragma once

#include "common/ui/confirmation_window.h"
#include "common/ui/keypad_window.h"
#include "observer/reports/report_entry.h"
#include "observer/reports/ui/runway_state_window.h"
#include "observer/reports/ui/wind_shear_window.h"
#include "observer/reports/ui/zoom_window.h"

namespace nuvra::observer {

/// The screens of the keypads and entries of report groups, each modal over the main window but the large editor,
/// which stands beside it.
class ReportEntryWindows {
public:
    ReportEntryWindows(ReportEntry& entry, QWidget* owner)
        : frmTrend{entry.frmTrend.keypad(), owner}, frmRMK{entry.frmRMK.keypad(), owner},
          frmatmj{entry.frmatmj.keypad(), owner}, frmDopInfoMetRep{entry.frmDopInfoMetRep.keypad(), owner},
          frmDaNet{entry.frmDaNet, owner}, frmSdvV{entry.frmSdvV, owner}, frmVVall{entry.frmVVall, owner},
          frmZoomMetRep{entry.frmZoomMetRep, owner} {}

private:
    KeypadWindow frmTrend;
    KeypadWindow frmRMK;
    KeypadWindow frmatmj;
    KeypadWindow frmDopInfoMetRep;
    ConfirmationWindow frmDaNet;
    FrmSdvVWindow frmSdvV;
    FrmVVallWindow frmVVall;
    FrmZoomMetRepWindow frmZoomMetRep;
};

} // namespace nuvra::observer
