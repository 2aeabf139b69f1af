#pragma once

#include "common/confirmation.h"
#include "common/ui/modal_widget.h"

namespace nuvra {

/// The screen of FrmDaNet: the question in yellow on dark red, "Принять" answering Enter and "Отмена" Esc; the close
/// box answers as "Отмена" does.
class ConfirmationWindow : public ModalWidget {
public:
    explicit ConfirmationWindow(FrmDaNet& box, QWidget* owner = nullptr);
};

} // namespace nuvra
