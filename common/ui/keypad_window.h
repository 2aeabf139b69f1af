#pragma once

#include "common/keypad.h"
#include "common/ui/modal_widget.h"

namespace nuvra {

/// The screen of any keypad, laid out from its layout: the text box, the rows of keys with the blocks that stand
/// apart on the right, and the confirm button as the default one. The close box takes the keypad away unwritten.
class KeypadWindow : public ModalWidget {
public:
    explicit KeypadWindow(Keypad& keypad, QWidget* owner = nullptr);
};

} // namespace nuvra
