#pragma once

#include "observer/core/current_data.h"

#include <QTimer>
#include <QWidget>

namespace nuvra::observer {

/// The pop-up of the current data: frameless and grey over the middle of the main window, on the screen exactly
/// while its model is shown. It takes the focus, so the release of F10 or F11 comes to it.
///
/// A held key repeats, and X11 sends each repeat as a release and a press at once; the release counts as a repeat
/// only when the press is already there to be seen, which it often is not while the pop-up appears. So the release of
/// F10 or F11 takes the pop-up away only when no press of the same key has followed it within a moment.
class CurrentDataWindow : public QWidget {
public:
    /// How long a release waits for the press of a repeat.
    static constexpr int RepeatWait = 100; // ms

    CurrentDataWindow(FormOsnZnach& form, QWidget* mainWindow);

    /// A press of a key, a repeat or not, wherever it came.
    void keyPressed(int key);
    /// A release that the system did not take for a repeat, wherever it came.
    void keyReleased(int key);
    /// Ends the wait at once: a release that no press of its key has followed reaches the pop-up's model.
    void settle();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showWindow(bool shown);

    FormOsnZnach& m_form;
    QWidget* m_mainWindow;
    QTimer m_repeatWait;
    int m_released = 0; ///< the key whose release waits; 0 for none
};

} // namespace nuvra::observer
