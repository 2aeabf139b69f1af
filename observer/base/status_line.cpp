/*
 * Writes each message over the last one in the panel's own label, which is held by reference and
 * must outlive this object.
 */
#include "observer/base/status_line.h"

namespace nuvra::observer {

StatusLine::StatusLine(Panel& panel, SoundQueue& sounds) : m_label{panel.LabelMSG}, m_sounds{sounds} {
    connect(&panel.CommClsMsg, &Button::clicked, this, &StatusLine::clear);
    // Gives the label its idle colours before the first message.
    clear();
}

void StatusLine::SetLabelMSG(QColor ground, Beep beep, const QString& text) {
    m_label.setColors(color::Black, ground);
    m_label.setCaption(text);
    if (beep == Beep::Twice) m_sounds.beep(2);
}

void StatusLine::clear() {
    m_label.setColors(color::White, color::DarkGreen); // white, since some messages set only the text
    m_label.setCaption({});
}

} // namespace nuvra::observer
