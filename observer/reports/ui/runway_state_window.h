#pragma once

#include "common/ui/modal_widget.h"
#include "observer/reports/runway_state.h"

namespace nuvra::observer {

/// The runway-state entry's screen: the four options one below the other, the code box in its frame, and "Ввод" and
/// "Отмена". The window has no close box; Esc is "Отмена".
class FrmVVallWindow : public ModalWidget {
public:
    explicit FrmVVallWindow(FrmVVall& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
