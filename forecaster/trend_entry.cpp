#include "forecaster/trend_entry.h"

#include "forecaster/keypad_layouts.h"

namespace nuvra::forecaster {

namespace {

constexpr auto Remarks = "RMK";

/// The keypad's text, with the caret at its end to go on where the text stops.
void fill(Keypad& keypad, const QString& text) {
    keypad.Text1.setText(text);
    keypad.Text1.setSelection(static_cast<int>(text.size()));
}

} // namespace

TrendEntry::TrendEntry(Panel& panel, WindowStack& windows, const SlovarTrend& words)
    : frmTrend{windows, frmTrendLayout()}, frmRMK{windows, frmRMKLayout()}, frmDaNet{windows},
      frmZoomMet{"frmZoomMet", "Текст TREND  для  MET REPORT", "txtZoomMet"},
      frmZoomMetrep{"frmZoomMetrep", "Текст сообщения MET REPORT", "txtZoomMetrep"}, m_panel{panel}, m_words{words} {
    txtZoomMetrep.setLocked(true);

    connect(&panel.cbTrend, &Button::clicked, &frmTrend, &Keypad::open);
    connect(&panel.cmdRMK, &Button::clicked, &frmRMK, &Keypad::open);
    connect(&frmTrend, &ModalWindow::shownChanged, this, [this](bool shown) {
        if (shown) fill(frmTrend, m_panel.TextTrend.text());
    });
    connect(&frmRMK, &ModalWindow::shownChanged, this, [this](bool shown) {
        if (!shown) return;
        const QString remarks = remarksOf(m_panel.TextTrendMetrep.text());
        fill(frmRMK, remarks.isEmpty() ? QString{Remarks} : remarks);
    });
    connect(&frmTrend.Command1, &Button::clicked, this, &TrendEntry::enterTrend);
    connect(&frmRMK.Command1, &Button::clicked, this, &TrendEntry::enterRemarks);

    connect(&panel.cmdZoomTrend, &Button::clicked, this, [this] { frmZoomMet.open(m_panel.TextTrendMetrep.text()); });
    // Only an edited text goes back: one left as it was would overwrite a TREND entered on a keypad meanwhile.
    connect(&frmZoomMet, &ZoomWindow::closing, this, [this] {
        if (frmZoomMet.edited()) m_panel.TextTrendMetrep.setText(txtZoomMet.text());
    });
    connect(&panel.cmdZoomMetrep, &Button::clicked, this, [this] { frmZoomMetrep.open(m_panel.Metrep.text()); });
}

QString TrendEntry::remarksOf(const QString& trend) {
    const qsizetype start = trend.indexOf(QLatin1String(Remarks));
    return start < 0 ? QString{} : trend.mid(start);
}

void TrendEntry::enterTrend() {
    const QString typed = frmTrend.Text1.text().trimmed();
    QString error;
    const QString converted = ConvertTrend(typed, error, m_words);
    // Neither box changes before the forecaster has accepted the text: a refused TREND could otherwise be handed
    // back as it stands.
    whenAccepted(error, AcceptTrend, [this, trend = typed.toUpper(), converted] { takeTrend(trend, converted); });
}

void TrendEntry::enterRemarks() {
    const QString typed = frmRMK.Text1.text().trimmed();
    QString error; // only to learn whether every group is known; remarks go into the TREND as typed
    ConvertTrend(typed, error, m_words);
    whenAccepted(error, AcceptRemarks, [this, remarks = typed.toUpper()] { takeRemarks(remarks); });
}

void TrendEntry::whenAccepted(const QString& error, const char* ending, std::function<void()> take) {
    if (error.isEmpty()) {
        take();
        return;
    }
    frmDaNet.ask(QuestionCaption, error + QString::fromUtf8(ending), [this, take = std::move(take)] {
        if (frmDaNet.ModalResult == 1) take();
    });
}

void TrendEntry::takeTrend(const QString& trend, const QString& converted) {
    // The remark part is read as the TREND is taken, from the box as it stands then.
    const QString remarks = remarksOf(m_panel.TextTrendMetrep.text()).trimmed();
    m_panel.TextTrend.setText(trend);
    m_panel.TextTrendMetrep.setText((converted + ' ' + remarks).trimmed());
    frmTrend.dismiss();
}

void TrendEntry::takeRemarks(const QString& remarks) {
    const QString trend = m_panel.TextTrendMetrep.text();
    const qsizetype start = trend.indexOf(QLatin1String(Remarks));
    const QString before = (start < 0 ? trend : trend.left(start)).trimmed();
    m_panel.TextTrendMetrep.setText((before + ' ' + remarks).trimmed());
    frmRMK.dismiss();
}

} // namespace nuvra::forecaster
