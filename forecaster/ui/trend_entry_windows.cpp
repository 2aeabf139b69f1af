/*
 * Builds five windows, handing each the entry's part of the same name and the one owner that all
 * share.
 */
#include "forecaster/ui/trend_entry_windows.h"

namespace nuvra::forecaster {

TrendEntryWindows::TrendEntryWindows(TrendEntry& entry, QWidget* owner)
    : frmTrend{entry.frmTrend, owner}, frmRMK{entry.frmRMK, owner}, frmDaNet{entry.frmDaNet, owner},
      frmZoomMet{entry.frmZoomMet, ZoomLook, owner}, frmZoomMetrep{entry.frmZoomMetrep, ZoomLook, owner} {}

} // namespace nuvra::forecaster
