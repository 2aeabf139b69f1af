#pragma once

#include "common/reply_frame.h"
#include "observer/base/workstation.h"

namespace nuvra::observer {

/// The observer's side of the line that the dispatcher's display and the forecaster's workstation share. The
/// observer speaks first, four times a minute; the forecaster answers each frame that it accepted, and may hand its
/// TRENDs over in the answer.
class DisplayLine {
public:
    explicit DisplayLine(Workstation& station) : m_station{station} {}

    /// Once a second, before the exchange: counts the forecaster's silence, and tells once when it grows too long.
    void watchForecaster();

    /// One exchange: takes the reply that arrived since the last, then sends the next data frame.
    void ObmenPDSinopt();

    /// Writes the frame in KadrBuf, lead and trailing bytes added; KadrBuf keeps what went.
    void SendKadrDannih();

    void SetSvyazSinoptOK();
    void SetSvyazSinoptLost();

private:
    void take(const reply_frame::Reply& reply);
    void takeTrend(const reply_frame::Trend& trend, bool always);
    void buildFrame();
    QString clock(const char* format) const { return m_station.now().toString(format); }

    Workstation& m_station;
};

} // namespace nuvra::observer
