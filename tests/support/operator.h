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

    bool present = true;
    bool saysYes = false;
    QStringList read;
    QStringList messageBoxes;
};

} // namespace nuvra
