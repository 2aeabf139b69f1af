#pragma once

#include "common/ui/modal_widget.h"
#include "observer/archive/archive_window.h"

namespace nuvra::observer {

/// The screen of the archive window: a fixed border, no minimise or maximise button, centred on the screen.
class FormArxivWindow : public ModalWidget {
public:
    explicit FormArxivWindow(FormArxiv& window, QWidget* owner = nullptr);
};

} // namespace nuvra::observer
