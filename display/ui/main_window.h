#pragma once

#include "display/panel.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace nuvra::display {

/// What the main window asks of the program.
struct Actions {
    std::function<void()> toggleRightFrame; ///< F10
    std::function<void()> openArchive;      ///< Shift and the key of 1, in any keyboard layout
    std::function<void()> activated;        ///< the window became the active one
};

/// The dispatcher's main window, full screen: the clock and the cloud base on top, the wind of the two runway ends
/// side by side, visibility and weather below them, then the reports and the additional information.
class Form1 : public QWidget {
public:
    Form1(Panel& panel, Actions actions);

    void fillScreen();

protected:
    /// The window sees its keys before its controls do, and the presses on the MET REPORT box.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool isMine(QObject* watched) const;
    bool handleKey(const QKeyEvent& key);

    Panel& m_panel;
    Actions m_actions;
    QPlainTextEdit* m_mentar;
    Frame m_visibility; // has no control of its own: only the look of the other frames
};

} // namespace nuvra::display
