#pragma once

#include "observer/core/main_keys.h"

#include <QWidget>

namespace nuvra::observer {

/// The main window: current values above, the pages below them, the status line at the foot.
class Form1 : public QWidget {
public:
    explicit Form1(Workstation& station);

    void fillScreen();
    /// The window sees every key before its controls do, and shows the pop-up of the current data for F10 and F11.
    void previewKeys(MainKeys& keys);

protected:
    /// The desktop's close button is one more way to press the exit button.
    void closeEvent(QCloseEvent* event) override;

private:
    Panel& m_panel;
};

} // namespace nuvra::observer
