#pragma once

#include "common/ui/modal_widget.h"
#include "observer/dialogs/dialog_window.h"

namespace nuvra::observer {

/// The screen of an instrument window: modal over the main window, centred on the screen.
using DialogWidget = ModalWidget;

class KitChoice;
/// The kit choice as the instrument dialogs show it: the heading, the three options one below the other, "Ввод" and
/// "Отмена" side by side, named as the window's form names them. LabelW is left to the window, which places it.
QWidget* kitChoiceColumn(KitChoice& choice, const QString& enterName = "CommandV",
                         const QString& cancelName = "CommandQ");

} // namespace nuvra::observer
