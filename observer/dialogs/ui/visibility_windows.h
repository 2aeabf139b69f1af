#pragma once

#include "observer/dialogs/ui/dialog_widget.h"
#include "observer/dialogs/visibility_dialog.h"
#include "observer/dialogs/visibility_service.h"

namespace nuvra::observer {

/// The visibility window of a place on the screen.
class Form4Window : public DialogWidget {
public:
    explicit Form4Window(Form4& window, QWidget* owner = nullptr);
};

/// The visibility kits' service window on the screen.
class Form7Window : public DialogWidget {
public:
    explicit Form7Window(Form7& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
