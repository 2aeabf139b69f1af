#pragma once

#include "common/window_stack.h"
#include "platform/clock.h"

#include <QObject>

#include <deque>

namespace nuvra {

/// Joins the lines of a notice.
inline const QString NewLineCR = "\r";

/// What a program has to tell or ask its operator. There is one notice window, so notices take their turn.
/// While a caller is held, the event loop and with it every timer go on.
class Notices : public QObject {
    Q_OBJECT

public:
    static constexpr auto WindowName = "FormMSG";
    /// More different notices than anyone would read through; beyond it those of timers are dropped.
    static constexpr size_t QueueLimit = 200;

    struct Notice {
        QString text;
        bool isQuestion;
        int serial;
    };
    enum class Icon { Information, Error };

    Notices(const Clock& clock, WindowStack& windows) : m_clock{clock}, m_windows{windows} {}

    /// Holds the caller until the notice is confirmed. Called from a timer, or while an Unattended lives, it returns
    /// at once, and a text that is already waiting is not queued again.
    void ShowMSG(const QString& text);

    /// Asks yes or no. The answer is no, with nothing shown, unless the main window is the active one and the caller
    /// can be held.
    bool AskMSG(const QString& text);

    /// A plain message box, ahead of all notices, for the last words of a program that cannot go on.
    /// Always holds the caller.
    void messageBox(const QString& text, Icon icon = Icon::Error) { emit messageBoxWanted(text, icon); }

    /// While one lives, notices are queued as a timer's are: for the handlers that must not wait for a person, such
    /// as that of a received frame.
    class Unattended {
    public:
        explicit Unattended(Notices& notices) : m_notices{notices} { ++m_notices.m_unattended; }
        ~Unattended() { --m_notices.m_unattended; }
        Q_DISABLE_COPY_MOVE(Unattended)

    private:
        Notices& m_notices;
    };

    /// The notice on the screen, if any.
    const Notice* current() const { return m_queue.empty() ? nullptr : &m_queue.front(); }
    /// The operator's button on the current notice.
    void reply(bool yes);

signals:
    void currentChanged();
    void replied(int serial, bool yes);
    void messageBoxWanted(const QString& text, nuvra::Notices::Icon icon);

private:
    void enqueue(const Notice& notice);
    bool awaitReply(const Notice& notice);
    bool mayHoldCaller() const { return !m_clock.isInTimer() && m_unattended == 0; }

    const Clock& m_clock;
    WindowStack& m_windows;
    std::deque<Notice> m_queue;
    int m_lastSerial = 0;
    int m_unattended = 0;
};

} // namespace nuvra
