/*
 * Keeps the shown flag, the window stack and the signal in step, so that repeated calls change
 * nothing.
 */
#include "common/modal_window.h"

namespace nuvra {

ModalWindow::ModalWindow(WindowStack& windows, QString name) : m_windows{windows}, m_name{std::move(name)} {}

bool ModalWindow::show() {
    if (m_shown) return false;
    // Set before the stack call and the signal, so that a nested show() from either returns false.
    m_shown = true;
    m_windows.opened(m_name);
    emit shownChanged(true);
    return true;
}

void ModalWindow::close() {
    if (!m_shown) return;
    m_shown = false;
    m_windows.closed(m_name);
    emit shownChanged(false);
}

} // namespace nuvra
