/*
 * Fills the panel's language list with the recognised keyboard layouts and activates the one
 * picked. fill() adds to m_layouts and to the list's items together, so an index in the list is
 * also an index into m_layouts, and activateChosen relies on that. A choice comes either from the
 * list, through clicked, or from Shift with Ctrl or Alt, through keyReleased.
 */
#include "observer/core/language_switch.h"

#include <array>

namespace nuvra::observer {
namespace {

struct Language {
    const char* layoutName;
    const char* Yazyk;
};
constexpr auto Recognised = std::to_array<Language>({{"00000409", "En"}, {"00000419", "Ru"}, {"00000422", "Ua"}});

QString languageOf(const QString& layoutName) {
    // Only the first eight characters count; a layout outside the table gives an empty text, and
    // fill() leaves it out.
    for (const Language& language : Recognised)
        if (layoutName.left(8).compare(language.layoutName, Qt::CaseInsensitive) == 0) return language.Yazyk;
    return {};
}

} // namespace

LanguageSwitch::LanguageSwitch(Workstation& station) : m_station{station}, m_keyboard{station.platform.keyboard} {
    Choice& list = station.panel.CBlingvo;
    connect(&list, &Choice::chosen, this, &LanguageSwitch::clicked);
    connect(&list, &Choice::chosenAgain, this, &LanguageSwitch::clicked);
    connect(&list, &Choice::droppingDown, this, &LanguageSwitch::fill);
    connect(&list, &Choice::left, this, [this] { m_station.YazykVibran = false; });
}

void LanguageSwitch::fill() {
    m_layouts.clear();
    QStringList items;
    std::optional<KeyboardLayouts::Handle> before;
    for (const KeyboardLayouts::Handle layout : m_keyboard.installed(LayoutsAsked)) {
        // The name can be asked only of the active layout, so each one is activated in turn. The
        // first call returns the layout that was in force before the loop, which is put back
        // afterwards.
        const KeyboardLayouts::Handle previous = m_keyboard.activate(layout);
        if (!before) before = previous;
        const QString language = languageOf(m_keyboard.activeName());
        if (language.isEmpty() || std::ssize(m_layouts) == MaxLayouts) continue;
        m_layouts.push_back({layout, language});
        items += language;
    }
    if (before) m_keyboard.activate(*before);

    Choice& list = m_station.panel.CBlingvo;
    list.setItems(items);
    if (!items.isEmpty()) list.setIndex(0);
}

void LanguageSwitch::activateChosen() {
    const int index = m_station.panel.CBlingvo.index();
    // An index with no layout behind it, such as -1, leaves the keyboard as it is.
    if (index < 0 || index >= std::ssize(m_layouts)) return;
    m_keyboard.activate(m_layouts[index].hRaskladka);
}

// While the observer edits the additional information, the choice of a language must not publish it: the guard
// stands until a key is released or the list loses the focus.
void LanguageSwitch::clicked() {
    activateChosen();
    if (!m_station.panel.Messa.isLocked()) m_station.YazykVibran = true;
}

void LanguageSwitch::keyReleased(int key, Qt::KeyboardModifiers held) {
    // The release of any key ends the guard, even when it is no part of the shortcut.
    m_station.YazykVibran = false;
    if (key != Qt::Key_Control && key != Qt::Key_Alt) return;
    // Some systems still count the released key as held.
    held &= ~(key == Qt::Key_Control ? Qt::ControlModifier : Qt::AltModifier);
    // Shift alone must remain once the released key is taken out: letting go of Ctrl in Ctrl+Shift
    // passes, but not while Alt is held as well.
    if ((held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ShiftModifier) return;
    Choice& list = m_station.panel.CBlingvo;
    const int count = std::ssize(list.items());
    if (count == 0) return;
    // Steps on and wraps round: with three languages the index goes 0, 1, 2 and back to 0.
    list.setIndex(list.index() + 1 < count ? list.index() + 1 : 0);
    activateChosen();
}

} // namespace nuvra::observer
