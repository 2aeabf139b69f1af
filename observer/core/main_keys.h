#pragma once

#include "observer/core/current_data.h"
#include "observer/core/language_switch.h"

// What the main window does with the keys that it sees before its controls, and with its button for the lower limit
// of visibility.
namespace nuvra::observer {

class MainKeys {
public:
    explicit MainKeys(Workstation& station);

    /// A key pressed anywhere on the main window, its repeats left out.
    void keyPressed(int key) { currentData.keyPressed(key); }
    /// A key released anywhere on the main window, with the modifiers held at that moment. The release of F10 or F11
    /// is the pop-up's (FormOsnZnach::keyReleased), which tells it from the key's repeats.
    void keyReleased(int key, Qt::KeyboardModifiers held) { languages.keyReleased(key, held); }

    LanguageSwitch languages;
    FormOsnZnach currentData;
};

} // namespace nuvra::observer
