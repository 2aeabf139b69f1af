/*
 * Feeds hand-made key events to digitRowKey, isAltKey and onlyShift and compares the answers. The
 * first two run over tables whose rows carry a description, which is streamed into the failure
 * message so that a failing row names itself. Both functions take the numbering of the scan codes
 * as an argument, so rows for X11 and for Windows run side by side in one program. A scan code of
 * 0 stands for an event without one, which leaves the key, the text and the modifiers to decide.
 */
#include "platform/keyboard.h"
#include "tests/support/testing.h"

#include <QKeyEvent>

namespace nuvra {
namespace {

// One row of the digit table. Rows are filled by position, so the order of the fields must match
// them. An empty `digit` means that no digit is expected, which is not the same as the digit 0.
struct Press {
    const char* what;
    int key;
    QString text;
    quint32 scanCode = 0;
    ScanCodes codes = ScanCodes::X11;
    Qt::KeyboardModifiers modifiers = Qt::ShiftModifier;
    std::optional<int> digit;
};

TEST(Keyboard, TellsTheKeyOfTheDigitRowWhateverTheLayout) {
    // With a scan code the place of the key decides, not what it types: on X11 the codes 10 to 19
    // are the keys 1 to 9 and then 0, on Windows 2 to 11 are. So code 10 is the key of 1 in one
    // numbering and of 9 in the other. Without a code the symbol decides, and one that may come
    // from another key, such as the quote, gives nothing. The keypad gives nothing either way.
    const Press presses[] = {
        {"X11, US layout", Qt::Key_Exclam, "!", 10, ScanCodes::X11, Qt::ShiftModifier, 1},
        {"X11, a layout that types a Cyrillic letter there", 0x401, "Ё", 10, ScanCodes::X11, Qt::ShiftModifier, 1},
        {"X11, the key of 0", Qt::Key_ParenRight, ")", 19, ScanCodes::X11, Qt::ShiftModifier, 0},
        {"X11, the key after 0", Qt::Key_Underscore, "_", 20, ScanCodes::X11, Qt::ShiftModifier, {}},
        {"X11, the key of 2 typing what the key of 1 types elsewhere", Qt::Key_Exclam, "!", 11, ScanCodes::X11,
         Qt::ShiftModifier, 2},
        {"Windows, the key of 1", Qt::Key_Exclam, "!", 2, ScanCodes::Windows, Qt::ShiftModifier, 1},
        {"Windows, the key of 0", Qt::Key_ParenRight, ")", 11, ScanCodes::Windows, Qt::ShiftModifier, 0},
        {"Windows, code 10 is the key of 9", Qt::Key_ParenLeft, "(", 10, ScanCodes::Windows, Qt::ShiftModifier, 9},
        {"Windows, Escape", Qt::Key_Escape, "", 1, ScanCodes::Windows, Qt::NoModifier, {}},
        {"no scan code, a digit", Qt::Key_1, "1", 0, ScanCodes::X11, Qt::NoModifier, 1},
        {"no scan code, US Shift and 1", Qt::Key_Exclam, "!", 0, ScanCodes::X11, Qt::ShiftModifier, 1},
        {"no scan code, US Shift and 2", Qt::Key_At, "@", 0, ScanCodes::X11, Qt::ShiftModifier, 2},
        {"no scan code, Russian Shift and 3", 0x2116, "№", 0, ScanCodes::X11, Qt::ShiftModifier, 3},
        {"no scan code, the text alone", Qt::Key_unknown, "!", 0, ScanCodes::X11, Qt::ShiftModifier, 1},
        {"no scan code, a quote may be the US quote key",
         Qt::Key_QuoteDbl,
         "\"",
         0,
         ScanCodes::X11,
         Qt::ShiftModifier,
         {}},
        {"no scan code, a Cyrillic letter", 0x416, "Ж", 0, ScanCodes::X11, Qt::ShiftModifier, {}},
        {"the keypad's 1", Qt::Key_1, "1", 87, ScanCodes::X11, Qt::KeypadModifier, {}},
        {"the keypad's 1 without a scan code", Qt::Key_1, "1", 0, ScanCodes::X11, Qt::KeypadModifier, {}},
    };
    for (const Press& press : presses) {
        // The two zeros after the scan code are the native virtual key and native modifiers, so no
        // answer can rest on them.
        const QKeyEvent event{QEvent::KeyPress, press.key, press.modifiers, press.scanCode, 0, 0, press.text};
        EXPECT_EQ(digitRowKey(event, press.codes), press.digit) << press.what;
    }
}

TEST(Keyboard, TellsTheAltKeysWhateverTheyAreNamed) {
    struct Key {
        const char* what;
        int key;
        quint32 scanCode;
        ScanCodes codes;
        bool alt;
    };
    for (const auto& [what, key, scanCode, codes, alt] : {
             // Codes 64 and 108 are Alt on X11 even when the key is called Meta, while 133 under
             // the same name is not. Without a code the name is all there is, so Meta is then not
             // taken for Alt.
             Key{"X11, the left Alt named Meta", Qt::Key_Meta, 64, ScanCodes::X11, true},
             Key{"X11, the right Alt named Meta", Qt::Key_Meta, 108, ScanCodes::X11, true},
             Key{"X11, the Windows key", Qt::Key_Meta, 133, ScanCodes::X11, false},
             Key{"X11, Ctrl", Qt::Key_Control, 37, ScanCodes::X11, false},
             Key{"Windows, the left Alt", Qt::Key_Alt, 0x38, ScanCodes::Windows, true},
             Key{"Windows, the right Alt", Qt::Key_Alt, 0x138, ScanCodes::Windows, true},
             Key{"Windows, the key of 7 (code 0x08)", Qt::Key_7, 0x08, ScanCodes::Windows, false},
             Key{"no scan code, Alt", Qt::Key_Alt, 0, ScanCodes::X11, true},
             Key{"no scan code, Meta", Qt::Key_Meta, 0, ScanCodes::X11, false},
         }) {
        // The event carries Shift and no Alt modifier, so the answer has to come from the key or
        // its code.
        const QKeyEvent event{QEvent::KeyRelease, key, Qt::ShiftModifier, scanCode, 0, 0};
        EXPECT_EQ(isAltKey(event, codes), alt) << what;
    }
}

TEST(Keyboard, ShiftAloneIsShiftWithoutCtrlAltOrMeta) {
    const auto shift = [](Qt::KeyboardModifiers modifiers) {
        return onlyShift(QKeyEvent{QEvent::KeyPress, Qt::Key_Exclam, modifiers, "!"});
    };
    EXPECT_TRUE(shift(Qt::ShiftModifier));
    EXPECT_TRUE(shift(Qt::ShiftModifier | Qt::GroupSwitchModifier)); // the second layout of X11
    EXPECT_FALSE(shift(Qt::NoModifier));
    // Shift is held in these three too, so a check that only looks for Shift would fail here.
    EXPECT_FALSE(shift(Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_FALSE(shift(Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_FALSE(shift(Qt::ShiftModifier | Qt::MetaModifier));
}

} // namespace
} // namespace nuvra
