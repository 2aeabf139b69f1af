#pragma once

#include "observer/dialogs/cloud_dialog.h"
#include "observer/dialogs/cloud_service.h"
#include "observer/dialogs/ui/dialog_widget.h"

// The screens of the cloud-base kit dialog and of the cloud-base service window.
namespace nuvra::observer {

class Form3Window : public DialogWidget {
public:
    explicit Form3Window(Form3& window, QWidget* owner = nullptr);
};

class Form9Window : public DialogWidget {
public:
    explicit Form9Window(Form9& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
