#include "observer/reports/zoom_met_report.h"

namespace nuvra::observer {

FrmZoomMetRep::FrmZoomMetRep(Panel& panel) : m_panel{panel} {}

void FrmZoomMetRep::open() {
    if (m_shown) {
        emit raiseWanted();
    } else {
        m_shown = true;
        emit shownChanged(true);
    }
    m_taken = m_panel.txtMetRep.text();
    txtZoomMR.setText(m_taken);
}

void FrmZoomMetRep::close() {
    if (!m_shown) return;
    m_shown = false;
    if (m_panel.txtMetRep.text() == m_taken) m_panel.txtMetRep.setText(txtZoomMR.text());
    emit shownChanged(false);
}

} // namespace nuvra::observer
