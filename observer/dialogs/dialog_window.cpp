/*
 * Keeps the shown state of a window: a repeated show or close does nothing, and station.windows is
 * told of a change before shownChanged is emitted.
 */
#include "observer/dialogs/dialog_window.h"

namespace nuvra::observer {

DialogWindow::DialogWindow(Workstation& station, QString name) : m_station{station}, m_name{std::move(name)} {}

bool DialogWindow::show() {
    if (m_shown) return false;
    m_shown = true;
    m_station.windows.opened(m_name);
    emit shownChanged(true);
    return true;
}

void DialogWindow::close() {
    if (!m_shown) return;
    m_shown = false;
    m_station.windows.closed(m_name);
    emit shownChanged(false);
}

} // namespace nuvra::observer
