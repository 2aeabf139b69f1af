#pragma once

#include "common/ui/confirmation_window.h"
#include "common/ui/keypad_window.h"
#include "common/ui/zoom_window_widget.h"
#include "forecaster/trend_entry.h"

namespace nuvra::forecaster {

/// The screens of the TREND entry: the two keypads and their question, modal over the main window, and the two large
/// windows, which stand beside it.
class TrendEntryWindows {
public:
    /// Arial 18 bold, in pixels. The windows stay above the main window only: a notice or the calendar that comes up
    /// while one is open must not be hidden behind it.
    static constexpr ZoomWindowWidget::Look ZoomLook{{820, 300}, 24, true, false};

    TrendEntryWindows(TrendEntry& entry, QWidget* owner);

    KeypadWindow frmTrend;
    KeypadWindow frmRMK;
    ConfirmationWindow frmDaNet;
    ZoomWindowWidget frmZoomMet;
    ZoomWindowWidget frmZoomMetrep;
};

} // namespace nuvra::forecaster
