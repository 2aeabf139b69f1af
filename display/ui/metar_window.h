#pragma once

#include "display/panel.h"

#include <QFrame>

namespace nuvra::display {

/// FormMetar: the last METAR or SPECI in a small box over the main window, shown by a press on the MET REPORT box and
/// gone as soon as the dispatcher turns to anything else.
class FormMetar : public QFrame {
public:
    static constexpr auto WindowName = "FormMetar";

    FormMetar(display::Panel& panel, QWidget* mainWindow);

    /// Where the window stands on a screen of this size: the form's place, scaled.
    static QRect placeOn(const QRect& screen);

protected:
    bool event(QEvent* event) override;

private:
    void follow(bool shown);

    display::Panel& m_panel; // not QFrame::Panel
};

} // namespace nuvra::display
