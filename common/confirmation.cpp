/*
 * Puts one question at a time and gives the answer through the callback that ask() stores and
 * answer() runs.
 */
#include "common/confirmation.h"

namespace nuvra {

FrmDaNet::FrmDaNet(WindowStack& windows) : ModalWindow{windows, "FrmDaNet"} {
    connect(&btnOK, &Button::clicked, this, [this] { answer(1); });
    connect(&btnCancel, &Button::clicked, this, [this] { answer(0); });
}

void FrmDaNet::ask(const QString& title, const QString& message, std::function<void()> answered) {
    if (isShown()) return;
    Caption.setCaption(title);
    Label1.setCaption(message);
    ModalResult = 0;
    m_answered = std::move(answered);
    show();
}

void FrmDaNet::answer(int result) {
    if (!isShown()) return;
    ModalResult = result;
    // Closes before the callback runs, since ask() ignores a question while the box is shown.
    close();
    // The caller may ask again from its answer.
    if (const std::function<void()> answered = std::exchange(m_answered, {})) answered();
}

} // namespace nuvra
