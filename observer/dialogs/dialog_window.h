#pragma once

#include "observer/base/workstation.h"

// What the observer's instrument windows have in common: each is shown modally over the main window, is the program's
// active window until it closes or another window opens over it, and never holds the cycle.
namespace nuvra::observer {

class DialogWindow : public QObject {
    Q_OBJECT

public:
    DialogWindow(Workstation& station, QString name);

    /// The form's name, which the window stack knows it by.
    const QString& name() const { return m_name; }
    bool isShown() const { return m_shown; }
    /// Shown, and no other window of the program above it: only then do the instruments write into it.
    bool isActive() const { return m_shown && m_station.windows.isActive(m_name); }
    /// Active, and showing that runway end, place or channel (IndexIzm).
    bool shows(int index) const { return isActive() && m_station.IndexIzm == index; }

    Label Caption; ///< the window's title

signals:
    /// The window is wanted on the screen, or is to go.
    void shownChanged(bool shown);

protected:
    /// Puts the window on top of the program's windows. False while it is shown already.
    bool show();
    /// Takes the window off the screen ("unload").
    void close();

    Workstation& m_station;

private:
    QString m_name;
    bool m_shown = false;
};

} // namespace nuvra::observer
