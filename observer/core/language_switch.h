#pragma once

#include "observer/base/workstation.h"

// The keyboard's language: the list CBlingvo of the layouts that the observer can type in, and the switch by
// Shift+Ctrl and Shift+Alt.
namespace nuvra::observer {

class LanguageSwitch : public QObject {
public:
    /// One item of CBlingvo.
    struct Raskladka {
        KeyboardLayouts::Handle hRaskladka;
        QString Yazyk; ///< "En", "Ru" or "Ua", as the list shows it
    };
    static constexpr int MaxLayouts = 10;
    /// Only this many installed layouts are looked at.
    static constexpr int LayoutsAsked = 3;

    explicit LanguageSwitch(Workstation& station);

    /// ZapolnitSpisokRaskladok: lists the recognised layouts among the first installed ones, leaves the active
    /// layout as it was, then chooses the first item, which activates its layout.
    void fill();
    /// A key released on the main window, with the modifiers held at that moment.
    void keyReleased(int key, Qt::KeyboardModifiers held);

    /// SpisokRaskladok, in the order of CBlingvo's items.
    const std::vector<Raskladka>& layouts() const { return m_layouts; }

private:
    void activateChosen();
    void clicked(); // what a choice in the list does, the operator's or a rule's

    Workstation& m_station;
    KeyboardLayouts& m_keyboard;
    std::vector<Raskladka> m_layouts;
};

} // namespace nuvra::observer
