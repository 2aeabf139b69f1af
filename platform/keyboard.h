#pragma once

#include <optional>

class QKeyEvent;

// Which key of the keyboard was pressed, as opposed to which character it typed: a shortcut on a digit must work in
// every keyboard layout, the Russian one above all.
namespace nuvra {

/// How the windowing system numbers the physical keys in an event's native scan code.
enum class ScanCodes {
    X11,     ///< X11 and Wayland key codes: the digit row is 10 to 19
    Windows, ///< set 1 scan codes: the digit row is 2 to 11
    Native,  ///< those of the system that the program runs on
};

/// The digit of the key of the digit row (above the letters) that the event reports, whatever the layout and the
/// modifiers; none for any other key, the keypad's included. Without a native scan code (a synthetic event) the digit
/// is told from the event's key and its text: the digits themselves and the shifted symbols of the US and the Russian
/// layouts that no other key of these two layouts types.
std::optional<int> digitRowKey(const QKeyEvent& event, ScanCodes codes = ScanCodes::Native);

/// Shift and no other of Ctrl, Alt and Meta.
bool onlyShift(const QKeyEvent& event);

} // namespace nuvra
