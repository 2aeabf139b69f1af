/*
 * Moves text between the panel or the current values and the keypad windows of the remarks, the
 * weather and the supplement. Each constructor binds two steps: filling Text1 whenever the window
 * appears, and storing it when Command1 is clicked, after which the window is dismissed. Nothing
 * here is stored before that click, so the text in the keypad is a working copy. The weather
 * keypad serves two targets and remembers from its opening which one it was opened for.
 */
#include "observer/reports/report_keypads.h"

#include <array>

namespace nuvra::observer {
namespace {

/// The text without the blanks at its end; line breaks stay.
QString withoutTrailingBlanks(QString text) {
    // The code in yavl is padded to a fixed length, and the padding would get in the way of
    // typing. A text of blanks alone becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    text.truncate(end);
    return text;
}

/// Runs `handler` each time the keypad comes on the screen.
template <typename Handler>
void onOpening(Keypad& keypad, QObject* owner, Handler handler) {
    // The signal also reports the window's disappearance, with false, which must not refill the
    // text. With the owner as context the connection ends when the owner is destroyed.
    QObject::connect(&keypad, &ModalWindow::shownChanged, owner, [handler](bool shown) {
        if (shown) handler();
    });
}

} // namespace

RemarksKeypad::RemarksKeypad(Workstation& station, KeypadLayout layout)
    : m_station{station}, m_keypad{station.windows, std::move(layout)} {
    onOpening(m_keypad, this, [this] {
        m_keypad.Text1.setText(m_station.panel.txtRMK.text());
        m_keypad.Text1.setSelection(static_cast<int>(m_keypad.Text1.text().size())); // to go on where they end
    });
    connect(&m_keypad.Command1, &Button::clicked, this, [this] {
        // Remarks are stored in capitals without outer blanks, unlike the supplement, which keeps
        // its case and its blanks.
        m_station.panel.txtRMK.setText(m_keypad.Text1.text().trimmed().toUpper());
        m_keypad.dismiss();
    });
}

WeatherKeypad::WeatherKeypad(Workstation& station, KeypadLayout layout)
    : m_station{station}, m_keypad{station.windows, std::move(layout)} {
    onOpening(m_keypad, this, [this] { load(); });
    connect(&m_keypad.Command1, &Button::clicked, this, &WeatherKeypad::confirm);
}

void WeatherKeypad::load() {
    // Each opening starts as the present-weather keypad.
    m_keypad.Caption.setCaption("WW");
    // The window is reused, and an opening for recent weather hides the sign keys, so they are
    // shown again each time. A null from word() is skipped.
    const std::array signs{m_keypad.word("+"), m_keypad.word("-")};
    for (Button* sign : signs)
        if (sign) sign->setVisible(true);

    TextBox& text = m_keypad.Text1;
    // The choice is fixed at opening; confirm() reads this flag, so a later change of IndexIzm
    // cannot send the text to the other target.
    m_presentWeather = m_station.IndexIzm == 1;
    if (m_presentWeather) {
        // All of the old code is marked, so that the first word replaces it.
        text.setText(withoutTrailingBlanks(m_station.TekZnach.yavl));
        text.setSelection(0, static_cast<int>(text.text().size()));
        text.setFocus();
        return;
    }
    for (Button* sign : signs)
        if (sign) sign->setVisible(false);
    text.setText(withoutTrailingBlanks(m_station.panel.l_RE.caption()));
    text.setSelection(0);
    m_keypad.Caption.setCaption("ReWW");
}

// Stores the typed text in the target chosen by load(). Only the present weather renews its
// freshness group, colours its label and is journalled; recent weather just changes its caption.
void WeatherKeypad::confirm() {
    const QString typed = m_keypad.Text1.text().trimmed();
    Panel& panel = m_station.panel;
    if (m_presentWeather) {
        QString& code = m_station.TekZnach.yavl;
        // "-SHRA" gets 13 blanks to reach 18 characters, and a text of 20 loses its last two. An
        // empty entry is stored as 18 blanks.
        code = typed.left(CodeLength).leftJustified(CodeLength, ' ');
        m_station.freshness.renew(FreshnessGroup::Weather, true);
        Label& label = panel.L_HNDL[by_hand::Weather];
        label.setBackColor(color::LightCyan);
        label.setCaption(code);
        m_station.journal.ZapisGurnal("Оператор вручную ввел код явлений погоды равным " + code);
    } else {
        panel.l_RE.setCaption(typed);
    }
    m_keypad.dismiss();
}

SupplementKeypad::SupplementKeypad(Workstation& station, KeypadLayout layout)
    : m_station{station}, m_keypad{station.windows, std::move(layout)} {
    onOpening(m_keypad, this, [this] {
        TextBox& text = m_keypad.Text1;
        text.setText(withoutTrailingBlanks(m_station.panel.MessaSvodka.text()));
        text.setFocus();
        text.setSelection(static_cast<int>(text.text().size()));
    });
    connect(&m_keypad.Command1, &Button::clicked, this, [this] {
        m_station.panel.MessaSvodka.setText(m_keypad.Text1.text());
        m_keypad.dismiss();
    });
}

} // namespace nuvra::observer
