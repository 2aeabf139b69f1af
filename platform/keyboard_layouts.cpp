/*
 * Makes key events type in a layout chosen inside the program. activate records the layout; from
 * then on eventFilter rewrites the key and text of passing events in place, taking the new
 * character from retyped, and lets them travel on to their receiver.
 */
#include "platform/keyboard_layouts.h"

#include <QKeyEvent>

#include <array>

namespace nuvra {
namespace {

struct Installed {
    KeyboardLayouts::Handle handle;
    TypingLayout layout;
};

constexpr std::array<Installed, 3> Typed = {{
    {TypingLayer::UsEnglish, TypingLayout::UsEnglish},
    {TypingLayer::Russian, TypingLayout::Russian},
    {TypingLayer::Ukrainian, TypingLayout::Ukrainian},
}};

std::optional<TypingLayout> typingLayout(KeyboardLayouts::Handle handle) {
    for (const Installed& entry : Typed)
        if (entry.handle == handle) return entry.layout;
    return std::nullopt;
}

/// An event's text and key cannot be set from outside; a class derived from it may name them.
struct KeyEventText : QKeyEvent {
    // The member pointers are named through the derived class, which protected access demands, but
    // have type "member of QKeyEvent", so they apply to an event of the base class without a cast.
    static void set(QKeyEvent& event, const QString& text, int key) {
        event.*(&KeyEventText::m_text) = text;
        event.*(&KeyEventText::m_key) = key;
    }
    static void setKey(QKeyEvent& event, int key) { event.*(&KeyEventText::m_key) = key; }
};

} // namespace

QString layoutName(KeyboardLayouts::Handle layout) {
    // Keeps the low 16 bits, padded to eight hexadecimal digits: 0x04190419 becomes "00000419".
    return QString{"%1"}.arg(layout & 0xFFFF, 8, 16, QChar{'0'}).toUpper();
}

std::optional<QString> retyped(const QKeyEvent& event, TypingLayout layout, ScanCodes codes) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    if (event.text().size() > 1) return std::nullopt; // several presses at once: leave them
    const std::optional<int> key = mainBlockKey(event, codes);
    if (!key) return std::nullopt;
    QChar character = typedBy(layout, *key, event.modifiers().testFlag(Qt::ShiftModifier));
    const QString typed = event.text();
    // The case of the letter that the system typed overrides Shift, which keeps its Caps Lock
    // working: "Q" typed without Shift becomes Й, not й.
    if (character.isLetter() && typed.size() == 1 && typed.front().isLetter())
        character = typed.front().isUpper() ? character.toUpper() : character.toLower();
    return QString{character};
}

std::vector<KeyboardLayouts::Handle> TypingLayer::installed(int room) const {
    std::vector<Handle> layouts;
    for (const Installed& entry : Typed)
        if (std::ssize(layouts) < room) layouts.push_back(entry.handle);
    return layouts;
}

KeyboardLayouts::Handle TypingLayer::activate(Handle layout) {
    // An unknown handle changes nothing and yields 0. m_typing is set only beside a known handle,
    // which eventFilter needs when it dereferences typingLayout(m_active).
    if (!typingLayout(layout)) return 0;
    m_typing = true;
    return std::exchange(m_active, layout);
}

bool TypingLayer::eventFilter(QObject* /*receiver*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    // Shift+Alt switches the language: the Alt key is Alt whatever the system's layout calls it.
    if (key.key() == Qt::Key_Meta && isAltKey(key, m_codes)) KeyEventText::setKey(key, Qt::Key_Alt);
    if (m_typing)
        if (const std::optional<QString> text = retyped(key, *typingLayout(m_active), m_codes))
            KeyEventText::set(key, *text, text->front().toUpper().unicode());
    // Runs after the retyping, so it sets the case of the final letter; Shift reverses it to
    // small.
    if (m_capsLock && key.text().size() == 1 && key.text().front().isLetter()) {
        const QChar letter = key.text().front();
        const bool small = key.modifiers().testFlag(Qt::ShiftModifier);
        KeyEventText::set(key, small ? letter.toLower() : letter.toUpper(), key.key());
    }
    return false;
}

} // namespace nuvra
