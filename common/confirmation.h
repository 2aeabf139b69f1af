#pragma once

#include "common/modal_window.h"

#include <functional>

// FrmDaNet: a box that puts one question, accept or cancel, over the program's windows. The caller hears the answer
// when the box goes, and the cycle runs on meanwhile.
namespace nuvra {

class FrmDaNet : public ModalWindow {
public:
    explicit FrmDaNet(WindowStack& windows);

    /// Shows the box with its title and message. `answered` runs once the box has gone; ModalResult then tells the
    /// answer. A box that is already shown keeps its question and its caller.
    void ask(const QString& title, const QString& message, std::function<void()> answered);

    Label Label1;               ///< the message
    Button btnOK{"Принять"};    ///< the default button, Enter
    Button btnCancel{"Отмена"}; ///< the cancel button, Esc
    /// 1 after "Принять"; 0 from the box's showing on, and after "Отмена" or the close box.
    int ModalResult = 0;

    /// The close box, or Esc: the same as "Отмена".
    void closeBox() { btnCancel.click(); }

private:
    void answer(int result);

    std::function<void()> m_answered;
};

} // namespace nuvra
