/*
 * Holds the state of a text window and signals its changes; opening it again while shown replaces
 * the text and asks for a raise.
 */
#include "common/zoom_window.h"

namespace nuvra {

ZoomWindow::ZoomWindow(QString name, QString caption, QString boxName)
    : Caption{std::move(caption)}, m_name{std::move(name)}, m_boxName{std::move(boxName)} {}

void ZoomWindow::open(const QString& text) {
    m_given = text;
    box.setText(text);
    if (m_shown) {
        emit raiseWanted();
        return;
    }
    m_shown = true;
    emit shownChanged(true);
}

void ZoomWindow::close() {
    if (!m_shown) return;
    // Cleared before the signals, so a handler of `closing` that calls close() again returns at
    // once.
    m_shown = false;
    emit closing();
    emit shownChanged(false);
}

} // namespace nuvra
