#pragma once

#include "common/observer_line.h"

namespace nuvra {

/// The display programs' watch over the line from the observer's workstation, by the frames that the program accepts
/// from it, on the monotonic clock (frames move the wall clock). A silence longer than the timeout loses the link,
/// once; the port is then opened again, and again after each further timeout without a frame, for the path may have
/// led to a port on which no frame ever comes.
class LinkWatch {
public:
    LinkWatch(ObserverLine& line, const Clock& clock, Duration timeout);

    /// A frame that shows the link alive; it brings the link up when it was down.
    void heard();
    /// For each tick. True once a loss: when the link was up and the timeout has passed without a frame.
    bool lost();
    bool isUp() const { return m_up; }

private:
    ObserverLine& m_line;
    const Clock& m_clock;
    Duration m_timeout;
    Duration m_since; // the last frame or, while none comes, the last opening of the port
    bool m_up = false;
};

} // namespace nuvra
