#pragma once

#include "common/sound_queue.h"
#include "forecaster/panel.h"

// The status line of the main window: one label on each page, so that it is seen whichever page is open.
namespace nuvra::forecaster {

class StatusLine {
public:
    StatusLine(Panel& panel, SoundQueue& sounds) : m_panel{panel}, m_sounds{sounds} {}

    /// All three labels take the colour and the text; with `beep`, three beeps follow.
    void SetLabelMSG(QColor colour, bool beep, const QString& text);

private:
    Panel& m_panel;
    SoundQueue& m_sounds;
};

} // namespace nuvra::forecaster
