#pragma once

#include "platform/keyboard.h"

#include <QObject>
#include <QString>

#include <vector>

class QKeyEvent;

// The keyboard layouts that the program can switch between, and what makes the chosen one type.
namespace nuvra {

/// The keyboard layouts of the program, as the system keeps them for each program, and its Caps Lock.
class KeyboardLayouts {
public:
    /// A layout: its language in both halves, 0x04190419 for Russian.
    using Handle = quint32;

    virtual ~KeyboardLayouts() = default;

    /// The installed layouts in their order, at most `room` of them.
    virtual std::vector<Handle> installed(int room) const = 0;
    /// Makes the layout the active one. Returns the layout that was active before; 0 for a layout that is not
    /// installed, which changes nothing.
    virtual Handle activate(Handle layout) = 0;
    /// The active layout's name: eight hexadecimal digits, "00000409" for US English, "00000419" for Russian,
    /// "00000422" for Ukrainian.
    virtual QString activeName() const = 0;

    /// Caps Lock is on (and its key not held down).
    virtual bool capsLockOn() const = 0;
    /// A press and a release of the Caps Lock key, as if the operator had typed it.
    virtual void pressCapsLock() = 0;
};

/// The layout's name as activeName() gives it.
QString layoutName(KeyboardLayouts::Handle layout);

/// What the event's key types in the layout, in place of what the system typed; none for an event that is to stay
/// as it is: a key outside the main block, a combination with Ctrl, Alt or Meta, the keypad. Shift chooses the
/// level; a letter keeps the case of the letter that the system typed, so Caps Lock still works.
std::optional<QString> retyped(const QKeyEvent& event, TypingLayout layout, ScanCodes codes = ScanCodes::Native);

/// The program's own typing layer: the layouts that it can type (US English, Russian, Ukrainian). Installed on the
/// application, it rewrites every key event of the program before any widget sees it, once a layout has been
/// activated; until then the system's typing stands and US English counts as the active layout.
///
/// Its Caps Lock is the program's own too, as its clock is: the program presses it, and while it is on every letter
/// typed into the program comes as a capital, or as a small letter with Shift, whatever the system's Caps Lock says.
/// It starts off, and the system's key does not change it.
class TypingLayer final : public QObject, public KeyboardLayouts {
public:
    static constexpr Handle UsEnglish = 0x04090409;
    static constexpr Handle Russian = 0x04190419;
    static constexpr Handle Ukrainian = 0x04220422;

    explicit TypingLayer(ScanCodes codes = ScanCodes::Native) : m_codes{codes} {}

    std::vector<Handle> installed(int room) const override;
    Handle activate(Handle layout) override;
    QString activeName() const override { return layoutName(m_active); }
    bool capsLockOn() const override { return m_capsLock; }
    void pressCapsLock() override { m_capsLock = !m_capsLock; }

    /// Rewrites the text and the key of key presses and releases. The Alt keys report Alt even where the system's
    /// layout names them Meta, as usual X11 layouts do while Shift is held.
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    ScanCodes m_codes;
    Handle m_active = UsEnglish;
    bool m_typing = false; // a layout has been activated
    bool m_capsLock = false;
};

} // namespace nuvra
