#pragma once

#include "common/confirmation.h"
#include "common/keypad.h"
#include "common/trend_conversion.h"
#include "observer/base/workstation.h"

// The observer's four keypads: each fills its text from the panel when it opens and writes the panel back on its
// confirm button. The window of each is the common keypad window.
namespace nuvra::observer {

/// frmTrend: the TREND typed by the observer while the forecaster's link is down. On confirmation it becomes the
/// TREND for the METAR and, converted, the TREND for the MET REPORT; a TREND that does not convert cleanly is put to
/// the observer first, and both boxes change only once he accepts it.
class TrendKeypad : public QObject {
public:
    TrendKeypad(Workstation& station, KeypadLayout layout, const SlovarTrend& words, FrmDaNet& question);

    /// The box that holds the TREND for the METAR; the report desk gives TextTrend.
    void SetTrendTextBox(TextBox& box) { m_trend = &box; }
    void open() { m_keypad.open(); }

    Keypad& keypad() { return m_keypad; }

private:
    void load();
    void confirm();
    void accept(const QString& trend, const QString& converted);
    TextBox& trendBox() { return m_trend ? *m_trend : m_station.panel.TextTrend; }

    Workstation& m_station;
    Keypad m_keypad;
    const SlovarTrend& m_words;
    FrmDaNet& m_question;
    TextBox* m_trend = nullptr;
};

/// frmRMK: the remarks of the MET REPORT, txtRMK.
class RemarksKeypad : public QObject {
public:
    RemarksKeypad(Workstation& station, KeypadLayout layout);

    void open() { m_keypad.open(); }
    Keypad& keypad() { return m_keypad; }

private:
    Workstation& m_station;
    Keypad m_keypad;
};

/// frmatmj: the present-weather code ("WW") when IndexIzm is 1, else the recent weather ("ReWW"), which takes no
/// intensity sign.
class WeatherKeypad : public QObject {
public:
    /// The length of the present-weather code: shorter codes are padded with blanks, longer ones cut.
    static constexpr int CodeLength = 18;

    WeatherKeypad(Workstation& station, KeypadLayout layout);

    /// The opener sets IndexIzm first.
    void open() { m_keypad.open(); }
    Keypad& keypad() { return m_keypad; }

private:
    void load();
    void confirm();

    Workstation& m_station;
    Keypad m_keypad;
    bool m_presentWeather = true; ///< opened for the present weather, not the recent
};

/// frmDopInfoMetRep: the supplement to the MET REPORT and SPECIAL, MessaSvodka, stored exactly as typed.
class SupplementKeypad : public QObject {
public:
    SupplementKeypad(Workstation& station, KeypadLayout layout);

    void open() { m_keypad.open(); }
    Keypad& keypad() { return m_keypad; }

private:
    Workstation& m_station;
    Keypad m_keypad;
};

} // namespace nuvra::observer
