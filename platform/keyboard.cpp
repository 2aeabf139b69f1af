/*
 * Turns a Qt key event into the number of a physical key, and a key number back into a character.
 * The scan code table and the layout strings share one index, the key number. mainBlockKey relies
 * on a native scan code when the event has one and searches the layout strings otherwise;
 * digitRowKey narrows its answer to a digit.
 */
#include "platform/keyboard.h"

#include <QKeyEvent>

#include <array>

namespace nuvra {
namespace {

/// The set 1 scan code of each key of the main block, in the order of their numbers.
constexpr std::array<quint8, MainBlockKeys> SetOneCodes = {
    0x29, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, // ` 1 ... 0 - =
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x2B, // Q ... P [ ] backslash
    0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,             // A ... L ; '
    0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,                   // Z ... M , . /
};
constexpr quint32 X11Offset = 8;
constexpr quint32 AltCode = 0x38;        // the right Alt key has the same code, marked as an extended key
constexpr quint32 X11RightAltCode = 108; // X11 numbers it apart

/// What each key types, in the order of their numbers, without Shift and with it.
struct Characters {
    const char16_t* plain;
    const char16_t* shifted;
};

// Element n belongs to the TypingLayout enumerator of value n, and a string's position is the key
// number: 13 is q in the first and й in the others. Reordering the rows breaks typedBy and changes
// which layout wins in fromCharacter.
constexpr std::array<Characters, 3> Layouts = {{
    {u"`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./", u"~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?"},
    {u"ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.", u"Ё!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,"},
    {u"'1234567890-=йцукенгшщзхїґфівапролджєячсмитьбю.", u"~!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЇҐФІВАПРОЛДЖЄЯЧСМИТЬБЮ,"},
}};

constexpr int DigitRow = 1; // the key of 1
constexpr int Digits = 10;

ScanCodes nativeCodes() {
#ifdef Q_OS_WIN
    return ScanCodes::Windows;
#else
    return ScanCodes::X11;
#endif
}

std::optional<int> fromScanCode(quint32 code, ScanCodes codes) {
    // X11 code 10 less 8 is 2, which stands at key 1. Codes below 8 would wrap round in the
    // unsigned subtraction.
    if (codes == ScanCodes::X11) {
        if (code < X11Offset) return std::nullopt;
        code -= X11Offset;
    }
    for (int key = 0; key < MainBlockKeys; ++key)
        if (SetOneCodes[key] == code) return key;
    return std::nullopt;
}

std::optional<int> fromCharacter(char32_t character) {
    // Qt numbers keys such as Enter and the arrows from 0x01000000 up, so they stop here.
    if (character > 0xFFFF) return std::nullopt;
    for (const Characters& layout : Layouts)
        for (const char16_t* level : {layout.plain, layout.shifted})
            for (int key = 0; key < MainBlockKeys; ++key)
                if (level[key] == character) return key;
    return std::nullopt;
}

} // namespace

std::optional<int> mainBlockKey(const QKeyEvent& event, ScanCodes codes) {
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return std::nullopt;
    // A scan code from outside the main block settles the matter: the characters are not tried
    // after it.
    if (event.nativeScanCode() != 0)
        return fromScanCode(event.nativeScanCode(), codes == ScanCodes::Native ? nativeCodes() : codes);
    if (event.key() > 0)
        if (const std::optional<int> key = fromCharacter(static_cast<char32_t>(event.key()))) return key;
    const QList<uint> text = event.text().toUcs4();
    if (text.size() == 1) return fromCharacter(text.front());
    return std::nullopt;
}

QChar typedBy(TypingLayout layout, int key, bool shifted) {
    const Characters& characters = Layouts.at(static_cast<std::size_t>(layout));
    // The key must lie in 0 to MainBlockKeys - 1.
    return QChar{(shifted ? characters.shifted : characters.plain)[key]};
}

std::optional<int> digitRowKey(const QKeyEvent& event, ScanCodes codes) {
    const std::optional<int> key = mainBlockKey(event, codes);
    if (!key || *key < DigitRow || *key >= DigitRow + Digits) return std::nullopt;
    // Key 1 gives 1, key 9 gives 9, and key 10 gives 10 % 10 = 0.
    return (*key - DigitRow + 1) % Digits;
}

bool isAltKey(const QKeyEvent& event, ScanCodes codes) {
    const quint32 code = event.nativeScanCode();
    if (code == 0) return event.key() == Qt::Key_Alt;
    if ((codes == ScanCodes::Native ? nativeCodes() : codes) == ScanCodes::X11)
        return code == AltCode + X11Offset || code == X11RightAltCode;
    // The mask drops the extended mark: 0x138 compares as 0x38.
    return (code & 0xFF) == AltCode;
}

bool onlyShift(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ShiftModifier;
}

} // namespace nuvra
