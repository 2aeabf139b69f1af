#pragma once

#include "common/confirmation.h"
#include "common/keypad.h"
#include "common/trend_conversion.h"
#include "common/zoom_window.h"
#include "forecaster/panel.h"

#include <functional>

// How the forecaster composes the two TREND texts that the reply hands back: the TREND keypad fills the TREND for
// METAR and, converted, the TREND for MET REPORT; the RMK keypad adds or replaces the remark part of the latter; a
// large window lets the forecaster edit the TREND for MET REPORT, another read the received MET REPORT.
namespace nuvra::forecaster {

class TrendEntry : public QObject {
public:
    /// The question's caption and the endings of its text.
    static constexpr auto QuestionCaption = "Ошибка!!!";
    static constexpr auto AcceptTrend = ". Принять TREND?";
    static constexpr auto AcceptRemarks = ". Принять RMK?";

    TrendEntry(Panel& panel, WindowStack& windows, const SlovarTrend& words);

    Keypad frmTrend;
    Keypad frmRMK;
    FrmDaNet frmDaNet;        ///< whether a text with groups that the conversion does not know is taken
    ZoomWindow frmZoomMet;    ///< the TREND for MET REPORT in a large editor, txtZoomMet
    ZoomWindow frmZoomMetrep; ///< the received MET REPORT in a large view, txtZoomMetrep
    TextBox& txtZoomMet = frmZoomMet.box;
    TextBox& txtZoomMetrep = frmZoomMetrep.box;

    /// The remark part of a TREND for MET REPORT: from its first "RMK" to its end; empty without one.
    static QString remarksOf(const QString& trend);

private:
    void loadTrend();
    void loadRemarks();
    /// "Ввести тренд".
    void enterTrend();
    /// "Ввести RMK".
    void enterRemarks();
    void takeTrend(const QString& trend, const QString& converted);
    void takeRemarks(const QString& remarks);
    /// The keypad's text is taken at once when every group converts; otherwise once the forecaster accepts it.
    void whenAccepted(const QString& error, const char* ending, std::function<void()> take);

    Panel& m_panel;
    const SlovarTrend& m_words;
};

} // namespace nuvra::forecaster
