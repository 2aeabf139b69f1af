/*
 * On closing, copies the edited text into txtMetRep only if that box still equals given().
 */
#include "observer/reports/zoom_met_report.h"

namespace nuvra::observer {

FrmZoomMetRep::FrmZoomMetRep(Panel& panel) : ZoomWindow{WindowName, "METREP/SPECIAL", "txtZoomMR"}, m_panel{panel} {
    connect(this, &ZoomWindow::closing, this, [this] {
        if (m_panel.txtMetRep.text() == given()) m_panel.txtMetRep.setText(txtZoomMR.text());
    });
}

} // namespace nuvra::observer
