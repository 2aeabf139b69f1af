#pragma once

#include "observer/base/workstation.h"

#include <QWidget>

namespace nuvra::observer {

/// The main window: current values above, the pages below them, the status line at the foot.
class Form1 : public QWidget {
public:
    explicit Form1(Workstation& station);

    void fillScreen();

protected:
    /// The desktop's close button is one more way to press the exit button.
    void closeEvent(QCloseEvent* event) override;

private:
    Panel& m_panel;
};

} // namespace nuvra::observer
