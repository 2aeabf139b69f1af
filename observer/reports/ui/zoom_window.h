#pragma once

#include "common/ui/zoom_window_widget.h"
#include "observer/reports/zoom_met_report.h"

namespace nuvra::observer {

/// The large editor's screen: its close box closes the editor, which gives the text back.
class FrmZoomMetRepWindow : public ZoomWindowWidget {
public:
    static constexpr QSize Size{764, 291};

    explicit FrmZoomMetRepWindow(FrmZoomMetRep& window, QWidget* owner = nullptr)
        : ZoomWindowWidget{window, {Size, 16}, owner} {}
};

} // namespace nuvra::observer
