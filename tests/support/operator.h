#pragma once

#include "common/notices.h"

namespace nuvra {

/// Stands in for the person at the notice window: reads every notice and, while present, answers it at once.
class Operator : public QObject {
public:
    explicit Operator(Notices& notices) {
        connect(&notices, &Notices::currentChanged, this, [this, &notices] {
            if (!notices.current()) return;
            read += notices.current()->text;
            if (present) notices.reply(saysYes);
        });
        connect(&notices, &Notices::messageBoxWanted, this, [this](const QString& text) { messageBoxes += text; });
    }

    /// Answers a modal window of the program by `answer` each time that it shows, while present. The window tells of
    /// its showing by shownChanged(bool).
    template <typename Window, typename Answer>
    void answers(Window& window, Answer answer) {
        connect(&window, &Window::shownChanged, this, [this, &window, answer](bool shown) {
            if (shown && present) answer(window);
        });
    }

    bool present = true;
    bool saysYes = false;
    QStringList read;
    QStringList messageBoxes;
};

} // namespace nuvra
