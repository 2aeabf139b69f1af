/*
 * Builds the framed reply to the observer and keeps the two TREND texts that it carries.
 * CommPeredTREND trims and checks the texts of the panel's boxes, then stores them and raises
 * m_FlagRF. KadrOtveta reads that stored state later, so a hand-back puts nothing on the line by
 * itself but waits for the next reply. Both boxes are locked on a hand-back, and a double click
 * unlocks the one for MET REPORT.
 */
#include "forecaster/trend_handback.h"

#include "common/colors.h"
#include "common/ks.h"
#include "platform/code_page.h"

namespace nuvra::forecaster {
namespace {

const QString NoticeForbiddenSign = "В тексте TREND стоит знак \";\" или \"]\", которого наблюдатель не примет !!!" +
                                    NewLineCR + NewLineCR + "Уберите этот знак из текста TREND" + NewLineCR +
                                    "TREND наблюдателю не передан.";
const QString NoticeTooLong = "Текст TREND слишком длинный для передачи наблюдателю !!!" + NewLineCR + NewLineCR +
                              "Сократите текст TREND для METAR или для MET REPORT" + NewLineCR +
                              "TREND наблюдателю не передан.";

/// Without the blanks at either end; other white space stays, as the forecaster typed it.
QString withoutBlanks(const QString& text) {
    // For "  NOSIG " from stops at 2 and to at 7, which leaves five characters; for a text of
    // blanks alone from meets to, and the result is empty.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == ' ')
        ++from;
    while (to > from && text[to - 1] == ' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

QByteArray replyFrame(bool RF, const QString& TrendMetarOtpr, const QString& TrendMetRepOtpr) {
    QString text = "OK;";
    if (RF) text += "RF;";
    // One text is enough to bring both fields: with "NOSIG" and an empty second text the frame
    // reads [OK;TM:NOSIG;TMR:;] before the checksum.
    if (!TrendMetarOtpr.isEmpty() || !TrendMetRepOtpr.isEmpty())
        text += "TM:" + TrendMetarOtpr + ";TMR:" + TrendMetRepOtpr + ";";
    text = "[" + text + "]";
    AddKS(text);
    // The 0xFF bytes join after the checksum and the encoding, so they are neither summed nor
    // converted as characters.
    return QByteArray(5, '\xFF') + encode(text) + QByteArray(3, '\xFF');
}

TrendHandback::TrendHandback(Panel& panel, StatusLine& status, Notices& notices, const Clock& clock,
                             const bool& FlagSvyazNabl)
    : m_panel{panel}, m_status{status}, m_notices{notices}, m_clock{clock}, m_FlagSvyazNabl{FlagSvyazNabl} {
    connect(&panel.CommPeredTREND, &Button::clicked, this, &TrendHandback::CommPeredTREND);
    connect(&panel.TextTrendMetrep, &TextBox::doubleClicked, this, &TrendHandback::unlockMetReportTrend);
}

QByteArray TrendHandback::KadrOtveta() {
    // Each call uses up the RF mark, so a reply that is built and not sent would lose it; the
    // texts stay.
    return replyFrame(std::exchange(m_FlagRF, false), m_TrendMetarOtpr, m_TrendMetRepOtpr);
}

void TrendHandback::CommPeredTREND() {
    if ((m_panel.TextTrend.text().isEmpty() && m_panel.TextTrendMetrep.text().isEmpty()) || !m_FlagSvyazNabl) return;
    const QString metar = withoutBlanks(m_panel.TextTrend.text());
    const QString metReport = withoutBlanks(m_panel.TextTrendMetrep.text());
    if (const QString why = refusal(metar, metReport); !why.isEmpty()) {
        m_notices.ShowMSG(why);
        return;
    }

    const QString at = m_clock.now().toString("hh.mm");
    m_panel.LabelTimeTrend.setCaption("Текст TREND для METAR уточнен и отослан наблюдателю в " + at);
    m_panel.LabelTimeTrendMetrep.setCaption("Текст TREND для MET REPORT уточнен и отослан в " + at);
    m_TrendMetarOtpr = metar;
    m_TrendMetRepOtpr = metReport;
    emit trendSent("Отправлен TREND для METAR: " + m_TrendMetarOtpr);
    emit trendSent("Отправлен TREND для MET REPORT: " + m_TrendMetRepOtpr);
    m_panel.TextTrend.setText(m_TrendMetarOtpr);
    m_FlagRF = true;
    for (TextBox* box : {&m_panel.TextTrend, &m_panel.TextTrendMetrep}) {
        box->setBackColor(color::LightGrey);
        box->setLocked(true);
    }
    m_status.SetLabelMSG(color::LightGrey, false, {});
}

QString TrendHandback::refusal(const QString& metar, const QString& metReport) const {
    // The observer reads a value up to its ";" and a reply up to its "]".
    for (const QString& text : {metar, metReport})
        if (text.contains(';') || text.contains(']')) return NoticeForbiddenSign;
    // Measured with RF set, the longest form that these texts can give, and with the checksum and
    // the 0xFF bytes counted.
    if (replyFrame(true, metar, metReport).size() > LongestReply) return NoticeTooLong;
    return {};
}

void TrendHandback::unlockMetReportTrend() {
    if (!m_FlagSvyazNabl) return;
    m_panel.TextTrendMetrep.setBackColor(color::Yellow);
    m_panel.TextTrendMetrep.setLocked(false);
}

} // namespace nuvra::forecaster
