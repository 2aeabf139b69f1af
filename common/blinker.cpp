/*
 * Hides a caption by painting it in its ground's colour on one timer step and restores it on the
 * next.
 */
#include "common/blinker.h"

namespace nuvra {
namespace {

constexpr int Blinks = 5;
constexpr Duration Step = 500ms;

} // namespace

Blinker::Blinker(Label& caption, const Control& ground, SoundQueue& sounds, Clock& clock)
    : m_caption{caption}, m_ground{ground}, m_sounds{sounds}, m_timer{clock, [this] { step(); }} {}

void Blinker::start() {
    if (m_timer.isRunning()) return;
    m_blinks = 0;
    m_timer.start(Step);
}

void Blinker::step() {
    m_hidden = !m_hidden;
    if (m_hidden) {
        // Read at each hiding, so a colour set while the caption shows is kept.
        m_ownColor = m_caption.foreColor();
        m_caption.setForeColor(m_ground.backColor());
        return;
    }
    m_sounds.beep();
    m_caption.setForeColor(m_ownColor);
    // Counted at the return, so the run ends with the caption visible.
    if (++m_blinks == Blinks) m_timer.stop();
}

} // namespace nuvra
