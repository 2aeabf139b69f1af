#pragma once

#include <QChar>

#include <optional>

class QKeyEvent;

// Which key of the keyboard was pressed, as opposed to which character it typed: a shortcut on a digit must work in
// every keyboard layout, the Russian one above all, and the program's own typing layer types by the key.
namespace nuvra {

/// How the windowing system numbers the physical keys in an event's native scan code.
enum class ScanCodes {
    X11,     ///< X11 and Wayland key codes: those of set 1 plus 8 in the main block, the digit row 10 to 19
    Windows, ///< set 1 scan codes: the digit row is 2 to 11
    Native,  ///< those of the system that the program runs on
};

/// The layouts whose characters the key table knows.
enum class TypingLayout { UsEnglish, Russian, Ukrainian };

/// The keys of the main block that type a character, Space aside, numbered row by row: the key left of 1 is 0, the
/// digit row 1 to 10, Q is 13, A is 26, Z is 37 and the key of '/' is the last.
inline constexpr int MainBlockKeys = 47;

/// The key of the main block that the event reports, whatever the layout and the modifiers; none for any other key,
/// the keypad's included. Without a native scan code (a synthetic event) the key is told from the event's key and its
/// text, looked up in the US, then the Russian, then the Ukrainian layout, so a character that two keys of these
/// layouts type is taken for the US key.
std::optional<int> mainBlockKey(const QKeyEvent& event, ScanCodes codes = ScanCodes::Native);

/// What the key types in the layout, with Shift or without. Letters in lower case without Shift.
QChar typedBy(TypingLayout layout, int key, bool shifted);

/// The digit of the key of the digit row (above the letters) that the event reports, whatever the layout and the
/// modifiers; none for any other key, the keypad's included.
std::optional<int> digitRowKey(const QKeyEvent& event, ScanCodes codes = ScanCodes::Native);

/// Whether the event comes from the left or the right Alt key. With Shift held, the usual X11 layouts name that key
/// Meta, so the key that the event reports does not tell.
bool isAltKey(const QKeyEvent& event, ScanCodes codes = ScanCodes::Native);

/// Shift and no other of Ctrl, Alt and Meta.
bool onlyShift(const QKeyEvent& event);

} // namespace nuvra
