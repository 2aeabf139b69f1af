/*
 * Runs load() on the first show and on the first one after unload(); a plain close() leaves
 * m_loaded set, so the next show skips load().
 */
#include "forecaster/templates/template_editor.h"

namespace nuvra::forecaster {

TemplateEditor::TemplateEditor(WindowStack& windows, QString name, Notices& notices, KeyboardLayouts& keyboard)
    : ModalWindow{windows, std::move(name)}, m_notices{notices}, m_keyboard{keyboard} {}

void TemplateEditor::showForm() {
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
    show();
}

void TemplateEditor::switchCapsLockOn() {
    if (!m_keyboard.capsLockOn()) m_keyboard.pressCapsLock();
}

void TemplateEditor::unload() {
    close();
    m_loaded = false;
    // The key toggles, hence the test first.
    if (m_keyboard.capsLockOn()) m_keyboard.pressCapsLock();
}

} // namespace nuvra::forecaster
