#pragma once

#include "common/notices.h"
#include "forecaster/panel.h"
#include "forecaster/status_line.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QObject>

// The reply to every accepted frame, and with it the TRENDs that the forecaster hands back to the observer:
//
//   5 × 0xFF, "[", "OK;", ["RF;"], ["TM:" trend ";TMR:" trend ";"], "]", KS over "[" to "]", 3 × 0xFF
//
// Once handed back, the TRENDs stand in every reply; "RF;" marks only the first reply after a hand-back.
namespace nuvra::forecaster {

/// The reply's bytes as the line carries them, in Windows-1251.
QByteArray replyFrame(bool RF, const QString& TrendMetarOtpr, const QString& TrendMetRepOtpr);

class TrendHandback : public QObject {
    Q_OBJECT

public:
    /// The observer keeps no more of a reply that waits for its rest, so no reply may be longer.
    static constexpr qsizetype LongestReply = 512;

    /// `FlagSvyazNabl` is the program's: whether the link with the observer is up.
    TrendHandback(Panel& panel, StatusLine& status, Notices& notices, const Clock& clock, const bool& FlagSvyazNabl);

    /// The reply to the frame just accepted.
    QByteArray KadrOtveta();

    /// "Передать TREND": the texts of both boxes go with the next reply and every one after it. A text that the
    /// observer could not read whole is refused with a notice, and nothing changes.
    void CommPeredTREND();

    const QString& TrendMetarOtpr() const { return m_TrendMetarOtpr; }
    const QString& TrendMetRepOtpr() const { return m_TrendMetRepOtpr; }

signals:
    /// An entry of the message journal: what was handed back.
    void trendSent(const QString& text);

private:
    /// The double click on the box of the TREND for MET REPORT unlocks it while the link is up.
    void unlockMetReportTrend();
    /// Why the observer could not take these texts; empty when it can.
    QString refusal(const QString& metar, const QString& metReport) const;

    Panel& m_panel;
    StatusLine& m_status;
    Notices& m_notices;
    const Clock& m_clock;
    const bool& m_FlagSvyazNabl;
    QString m_TrendMetarOtpr;
    QString m_TrendMetRepOtpr;
    bool m_FlagRF = false;
};

} // namespace nuvra::forecaster
