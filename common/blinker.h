#pragma once

#include "common/controls.h"
#include "common/sound_queue.h"

namespace nuvra {

/// Draws the eye to a caption: for five seconds it disappears and returns, five times, with a beep at each return.
class Blinker {
public:
    /// `ground` is what the caption stands on.
    Blinker(Label& caption, const Control& ground, SoundQueue& sounds, Clock& clock);

    /// A blinker that is already running goes on with its count.
    void start();

private:
    void step();

    Label& m_caption;
    const Control& m_ground;
    SoundQueue& m_sounds;
    Timer m_timer;
    QColor m_ownColor;
    bool m_hidden = false;
    int m_blinks = 0;
};

} // namespace nuvra
