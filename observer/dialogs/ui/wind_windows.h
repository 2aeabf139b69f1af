#pragma once

#include "observer/dialogs/ui/dialog_widget.h"
#include "observer/dialogs/wind_dialog.h"
#include "observer/dialogs/wind_service.h"

// The screens of the wind kits' windows.
namespace nuvra::observer {

/// The kit in use at one runway end, with the last answer of that kit.
class Form2Window : public DialogWidget {
public:
    explicit Form2Window(Form2& window, QWidget* owner = nullptr);
};

/// Both kits of one runway end side by side, for service work.
class Form8Window : public DialogWidget {
public:
    explicit Form8Window(Form8& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
