#pragma once

#include "display/panel.h"

#include <QDialog>

#include <functional>

namespace nuvra::display {

/// fView, "База.": an hour of the archive on one tab and a day's connection journal on the other, over the whole
/// screen. While it is shown the main window takes no input, but frames, timers and sounds go on.
class ArchiveWindow : public QDialog {
public:
    static constexpr auto WindowName = "fView";

    /// `closed` is called when the dispatcher closes the window.
    ArchiveWindow(ViewPanel& panel, QWidget* mainWindow, std::function<void()> closed);

    /// The program wants the window on the screen, or no longer.
    void follow(bool shown);

    void done(int result) override;

private:
    std::function<void()> m_closed;
};

} // namespace nuvra::display
