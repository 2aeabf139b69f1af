#pragma once

#include "common/sound_queue.h"
#include "observer/base/panel.h"

namespace nuvra::observer {

/// What the colour of the status line says.
namespace MSGColors {
constexpr QColor Receipt = color::LightGrey; ///< a telegram was taken; the forecaster's link is back
constexpr QColor Done = color::LightGreen;   ///< an action succeeded; an instrument is back
constexpr QColor Error = color::Red;
constexpr QColor Warning = color::Yellow; ///< an instrument's fault or loss; a reminder
} // namespace MSGColors

enum class Beep { No, Twice };

/// How a fault is told on the status line and in the journal. The journal's viewer finds faults by the first word.
inline QString faultText(const QString& what) {
    return "Неисправность: " + what;
}

/// The line at the foot of the main window. It keeps a message until the next one, or until the observer clears it.
class StatusLine : public QObject {
public:
    StatusLine(Panel& panel, SoundQueue& sounds);

    void SetLabelMSG(QColor ground, Beep beep, const QString& text);

private:
    void clear();

    Label& m_label;
    SoundQueue& m_sounds;
};

} // namespace nuvra::observer
