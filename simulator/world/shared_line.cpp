/*
 * Joins three far ends by callbacks; the display's stays unset, so what it hears goes no further.
 */
#include "simulator/world/shared_line.h"

namespace nuvra::simulator {

SharedLine::SharedLine() {
    m_observer.onHeard = [this](const QByteArray& bytes) {
        m_display.pass(bytes);
        m_forecaster.pass(bytes);
    };
    m_forecaster.onHeard = [this](const QByteArray& bytes) { m_observer.pass(bytes); };
}

} // namespace nuvra::simulator
