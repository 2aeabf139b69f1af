#pragma once

#include "forecaster/panel.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace nuvra::forecaster {

/// What the main window asks of the program.
struct Actions {
    std::function<void()> connectionJournal; ///< the key of 7 in the journal's box, in any layout and with any modifier
};

/// Pixel sizes of the main window's texts, chosen to be read at a desk at 1280x1024 and kept at larger screens.
namespace text_size {
constexpr int Legend = 15;  ///< the words beside the values
constexpr int Value = 24;   ///< the current values
constexpr int Status = 16;  ///< the status line
constexpr int Heading = 15; ///< the labels above the report boxes
/// The points that the forms give their fonts (9 for the journal, 11.25 for the TREND boxes, 18 for "QNH") become this
/// many pixels each.
constexpr double PixelsPerPoint = 1.5;
} // namespace text_size

/// The forecaster's main window "Torvick", full screen: the current values of both runway ends above, and below them
/// the pages of the reports with the TREND and the graph, of the journal and of the additional information.
class Form1 : public QWidget {
public:
    Form1(Panel& panel, Actions actions);

    /// Maximised, without a border or a title bar.
    void fillScreen();

protected:
    /// The journal's box tells its key of 7 to the program.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Panel& m_panel;
    Actions m_actions;
    QPlainTextEdit* m_journal;
};

} // namespace nuvra::forecaster
