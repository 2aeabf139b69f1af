#pragma once

#include "observer/dialogs/air_dialog.h"
#include "observer/dialogs/rain_dialog.h"
#include "observer/dialogs/ui/dialog_widget.h"

namespace nuvra::observer {

/// The screen of the temperature, humidity and pressure window.
class Form5Window : public DialogWidget {
public:
    explicit Form5Window(Form5& window, QWidget* owner = nullptr);
};

/// The screen of the precipitation window.
class Form6Window : public DialogWidget {
public:
    explicit Form6Window(Form6& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
