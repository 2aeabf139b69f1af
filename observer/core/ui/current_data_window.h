#pragma once

#include "observer/core/current_data.h"

#include <QWidget>

namespace nuvra::observer {

/// The pop-up of the current data: frameless and grey over the middle of the main window, on the screen exactly
/// while its model is shown. It takes the focus, so the release of F10 or F11 comes to it.
class CurrentDataWindow : public QWidget {
public:
    CurrentDataWindow(FormOsnZnach& form, QWidget* mainWindow);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showWindow(bool shown);

    FormOsnZnach& m_form;
    QWidget* m_mainWindow;
};

} // namespace nuvra::observer
