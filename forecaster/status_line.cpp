/*
 * Puts one message and its colour on each status label, then beeps when asked to.
 */
#include "forecaster/status_line.h"

namespace nuvra::forecaster {

void StatusLine::SetLabelMSG(QColor colour, bool beep, const QString& text) {
    for (Label& label : m_panel.LabelMSG) {
        label.setBackColor(colour);
        label.setCaption(text);
    }
    if (beep) m_sounds.beep(3);
}

} // namespace nuvra::forecaster
