#pragma once

#include "simulator/world/far_end.h"

namespace nuvra::simulator {

/// The line that the observer's workstation shares with the dispatcher's display and the forecaster's workstation.
/// What the observer sends reaches both listeners, the forecaster's reply reaches the observer, and the display
/// sends nothing. Each side is the far end of that program's own line, which sets the pace.
class SharedLine {
public:
    SharedLine();

    FarEnd& observer() { return m_observer; }
    FarEnd& display() { return m_display; }
    FarEnd& forecaster() { return m_forecaster; }

private:
    class Side final : public FarEnd {
    public:
        void hear(const QByteArray& bytes) override {
            if (onHeard) onHeard(bytes);
        }
        void pass(const QByteArray& bytes) const { say(bytes); }

        Mouth onHeard;
    };

    Side m_observer;
    Side m_display;
    Side m_forecaster;
};

} // namespace nuvra::simulator
