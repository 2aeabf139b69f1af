/*
 * Takes a TREND from the observer in two forms: the typed text in capitals, and what ConvertTrend
 * makes of it. Showing the keypad loads the present TREND, and Command1 converts what was typed. A
 * conversion without an error is accepted at once; one with an error first needs the observer's
 * consent. Both ways end in accept(), which alone writes the two boxes, the caption, the status
 * line and the journal.
 */
#include "observer/reports/report_keypads.h"

namespace nuvra::observer {

TrendKeypad::TrendKeypad(Workstation& station, KeypadLayout layout, const SlovarTrend& words, FrmDaNet& question)
    : m_station{station}, m_keypad{station.windows, std::move(layout)}, m_words{words}, m_question{question} {
    connect(&m_keypad, &ModalWindow::shownChanged, this, [this](bool shown) {
        if (shown) load();
    });
    connect(&m_keypad.Command1, &Button::clicked, this, &TrendKeypad::confirm);
}

void TrendKeypad::load() {
    m_keypad.Text1.setText(trendBox().text());
    m_keypad.Text1.setSelection(static_cast<int>(m_keypad.Text1.text().size())); // to go on where the TREND ends
}

void TrendKeypad::confirm() {
    const QString typed = m_keypad.Text1.text().trimmed();
    QString error;
    const QString converted = ConvertTrend(typed, error, m_words);
    if (error.isEmpty()) {
        accept(typed.toUpper(), converted);
        return;
    }
    // Nothing is written before the observer has answered: a refused TREND leaves both boxes as they were.
    m_question.ask("Ошибка!!!", error + ". Принять TREND?", [this, trend = typed.toUpper(), converted] {
        // Both texts are captured by value, as confirm() may have returned before the answer
        // comes. Any result but 1 writes nothing and does not dismiss the keypad here.
        if (m_question.ModalResult == 1) accept(trend, converted);
    });
}

void TrendKeypad::accept(const QString& trend, const QString& converted) {
    Panel& panel = m_station.panel;
    TextBox& box = trendBox();
    box.setText(trend);
    panel.TextTrendMetrep.setText(converted);
    const QString time = m_station.TekVremya.toString("hh:mm");
    panel.LabelTREND.setCaption("TREND  уточнен в " + time);
    m_station.status.SetLabelMSG(MSGColors::Done, Beep::No, "Текущий TREND  уточнен в " + time);
    m_station.journal.ZapisGurnal("Наблюдателем введен TREND  - " + box.text());
    m_keypad.dismiss();
}

} // namespace nuvra::observer
