#pragma once

#include "common/modal_window.h"
#include "common/notices.h"
#include "platform/keyboard_layouts.h"

// What the two template editors have in common as windows: they are loaded when first shown, stay loaded until
// "Отмена" unloads them, and keep Caps Lock on while they are loaded, so that every code word comes in capitals.
namespace nuvra::forecaster {

class TemplateEditor : public ModalWindow {
public:
    TemplateEditor(WindowStack& windows, QString name, Notices& notices, KeyboardLayouts& keyboard);

    bool isLoaded() const { return m_loaded; }

protected:
    /// Loads the form when it is not loaded, then puts it on top of the program's windows.
    void showForm();
    /// The form's own load: its fields from their design values, and Caps Lock on at its moment.
    virtual void load() = 0;
    /// Caps Lock on, unless it is on already.
    void switchCapsLockOn();
    /// Off the screen, Caps Lock off if it is on, and the form no longer loaded.
    void unload();

    Notices& m_notices;

private:
    KeyboardLayouts& m_keyboard;
    bool m_loaded = false;
};

} // namespace nuvra::forecaster
