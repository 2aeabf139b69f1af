#pragma once

#include "common/controls.h"
#include "common/window_stack.h"

// A window that is shown modally over the program's other windows: it is the program's active window until it closes
// or another window opens over it, and it never holds its caller or the cycle.
namespace nuvra {

class ModalWindow : public QObject {
    Q_OBJECT

public:
    ModalWindow(WindowStack& windows, QString name);

    /// The form's name, which the window stack knows it by.
    const QString& name() const { return m_name; }
    bool isShown() const { return m_shown; }
    /// Shown, and no other window of the program above it.
    bool isActive() const { return m_shown && m_windows.isActive(m_name); }

    Label Caption; ///< the window's title

signals:
    /// The window is wanted on the screen, or is to go.
    void shownChanged(bool shown);

protected:
    /// Puts the window on top of the program's windows. False while it is shown already.
    bool show();
    /// Takes the window off the screen ("unload").
    void close();

private:
    WindowStack& m_windows;
    QString m_name;
    bool m_shown = false;
};

} // namespace nuvra
