#pragma once

#include "observer/dialogs/cloud_layers.h"
#include "observer/dialogs/ui/dialog_widget.h"

namespace nuvra::observer {

/// The cloud entry's screen: the three layers one below the other, each in its frame, and the two buttons. Esc is
/// "Отмена"; the window has no close box.
class FrmOblNWindow : public DialogWidget {
public:
    explicit FrmOblNWindow(FrmOblN& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
