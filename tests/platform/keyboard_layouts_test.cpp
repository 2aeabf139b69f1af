#include "platform/keyboard_layouts.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace nuvra {
namespace {

/// Keeps the text and the key of every key press that it is given.
class KeyProbe final : public QWidget {
public:
    QString text;
    int key = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        text = event->text();
        key = event->key();
    }
};

constexpr quint32 X11Q = 24; // set 1 code 0x10 plus 8
constexpr quint32 X11S = 39;
constexpr quint32 X11C = 54;
constexpr quint32 X11Two = 11;
constexpr quint32 X11KeypadOne = 87;

struct Typing {
    const char* what;
    KeyboardLayouts::Handle layout;
    quint32 scanCode;
    int key;
    QString systemText; // what the system's own layout typed
    Qt::KeyboardModifiers modifiers;
    QString typed;
};

TEST(TypingLayer, TypesTheCharacterOfTheKeyInTheActiveLayout) {
    TypingLayer layer{ScanCodes::X11};
    qApp->installEventFilter(&layer);
    constexpr auto Ru = TypingLayer::Russian;
    constexpr auto Us = TypingLayer::UsEnglish;
    constexpr auto Ua = TypingLayer::Ukrainian;
    const Typing cases[] = {
        {"Russian, the Q key", Ru, X11Q, Qt::Key_Q, "q", Qt::NoModifier, "й"},
        {"Russian, the Q key with Shift", Ru, X11Q, Qt::Key_Q, "Q", Qt::ShiftModifier, "Й"},
        {"Russian, Caps Lock", Ru, X11Q, Qt::Key_Q, "Q", Qt::NoModifier, "Й"},
        {"Russian, a synthetic Q", Ru, 0, Qt::Key_Q, "q", Qt::NoModifier, "й"},
        {"Russian, a synthetic Q with Shift", Ru, 0, Qt::Key_Q, "Q", Qt::ShiftModifier, "Й"},
        {"US, the Q key while the system types Cyrillic", Us, X11Q, 0x419, "й", Qt::NoModifier, "q"},
        {"US, a synthetic й", Us, 0, 0x419, "й", Qt::NoModifier, "q"},
        {"Ukrainian, the S key", Ua, X11S, Qt::Key_S, "s", Qt::NoModifier, "і"},
        {"Ukrainian, a synthetic S", Ua, 0, Qt::Key_S, "s", Qt::NoModifier, "і"},
        {"Russian, a digit", Ru, X11Two, Qt::Key_2, "2", Qt::NoModifier, "2"},
        {"Russian, Shift and 2", Ru, X11Two, Qt::Key_At, "@", Qt::ShiftModifier, "\""},
    };
    for (const Typing& typing : cases) {
        layer.activate(typing.layout);
        QLineEdit box;
        QKeyEvent press{QEvent::KeyPress, typing.key, typing.modifiers, typing.scanCode, 0, 0, typing.systemText};
        QApplication::sendEvent(&box, &press);
        EXPECT_EQ(box.text(), typing.typed) << typing.what;
    }
}

TEST(TypingLayer, LeavesCombinationsTheKeypadAndOtherKeysAlone) {
    TypingLayer layer{ScanCodes::X11};
    qApp->installEventFilter(&layer);
    layer.activate(TypingLayer::Russian);
    struct Untouched {
        const char* what;
        quint32 scanCode;
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    };
    const Untouched cases[] = {
        {"Ctrl+C", X11C, Qt::Key_C, "\x03", Qt::ControlModifier},
        {"Alt+Q", X11Q, Qt::Key_Q, "q", Qt::AltModifier},
        {"the keypad's 1", X11KeypadOne, Qt::Key_1, "1", Qt::KeypadModifier},
        {"F10", 76, Qt::Key_F10, "", Qt::NoModifier},
        {"Space", 65, Qt::Key_Space, " ", Qt::NoModifier},
    };
    for (const Untouched& key : cases) {
        KeyProbe probe;
        QKeyEvent press{QEvent::KeyPress, key.key, key.modifiers, key.scanCode, 0, 0, key.text};
        QApplication::sendEvent(&probe, &press);
        EXPECT_EQ(std::pair(probe.text, probe.key), std::pair(key.text, key.key)) << key.what;
    }

    KeyProbe probe;
    QKeyEvent letter{QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, X11Q, 0, 0, "q"};
    QApplication::sendEvent(&probe, &letter);
    EXPECT_EQ(std::pair(probe.text, probe.key), std::pair(QString{"й"}, 0x419)) << "the key follows the text";
}

/// Keeps the key of every key release that it is given.
class ReleaseProbe final : public QWidget {
public:
    int key = 0;

protected:
    void keyReleaseEvent(QKeyEvent* event) override { key = event->key(); }
};

TEST(TypingLayer, TheAltKeyReportsAltWhileShiftIsHeld) {
    TypingLayer layer{ScanCodes::X11};
    qApp->installEventFilter(&layer);
    for (const bool activated : {false, true}) {
        if (activated) layer.activate(TypingLayer::Russian);
        for (const auto& [scanCode, key] : {std::pair{64u, Qt::Key_Alt}, {108u, Qt::Key_Alt}, {133u, Qt::Key_Meta}}) {
            ReleaseProbe probe;
            QKeyEvent release{QEvent::KeyRelease, Qt::Key_Meta, Qt::ShiftModifier | Qt::AltModifier, scanCode, 0, 0};
            QApplication::sendEvent(&probe, &release);
            EXPECT_EQ(probe.key, key) << scanCode << (activated ? ", a layout activated" : "");
        }
    }
}

TEST(TypingLayer, TellsTheKeyByWindowsScanCodes) {
    const QKeyEvent q{QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 0x10, 0, 0, "q"};
    EXPECT_EQ(retyped(q, TypingLayout::Russian, ScanCodes::Windows), "й");
    const QKeyEvent slash{QEvent::KeyPress, Qt::Key_Slash, Qt::ShiftModifier, 0x35, 0, 0, "?"};
    EXPECT_EQ(retyped(slash, TypingLayout::Russian, ScanCodes::Windows), ",");
    EXPECT_EQ(retyped(slash, TypingLayout::UsEnglish, ScanCodes::Windows), "?");
}

TEST(TypingLayer, LeavesTheSystemsTypingUntilALayoutIsActivated) {
    TypingLayer layer{ScanCodes::X11};
    qApp->installEventFilter(&layer);
    QLineEdit box;
    QKeyEvent press{QEvent::KeyPress, 0x419, Qt::NoModifier, X11Q, 0, 0, "й"};
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.text(), "й");
    EXPECT_EQ(layer.activeName(), "00000409");
}

TEST(TypingLayer, KnowsTheLayoutsThatItTypesAndActivatesThem) {
    TypingLayer layer;
    const std::vector<KeyboardLayouts::Handle> all{TypingLayer::UsEnglish, TypingLayer::Russian,
                                                   TypingLayer::Ukrainian};
    EXPECT_EQ(layer.installed(3), all);
    EXPECT_EQ(layer.installed(10), all);
    EXPECT_EQ(layer.installed(2), std::vector(all.begin(), all.begin() + 2));

    EXPECT_EQ(layer.activate(TypingLayer::Ukrainian), TypingLayer::UsEnglish);
    EXPECT_EQ(layer.activeName(), "00000422");
    EXPECT_EQ(layer.activate(TypingLayer::Russian), TypingLayer::Ukrainian);
    EXPECT_EQ(layer.activeName(), "00000419");
    EXPECT_EQ(layer.activate(0x04070407), 0u) << "a layout that it cannot type";
    EXPECT_EQ(layer.activeName(), "00000419");
}

TEST(TypingLayer, ItsOwnCapsLockTypesCapitalsAndSmallLettersWithShift) {
    TypingLayer layer{ScanCodes::X11};
    qApp->installEventFilter(&layer);
    const auto typed = [](QString text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        KeyProbe probe;
        QKeyEvent press{QEvent::KeyPress, Qt::Key_Q, modifiers, X11Q, 0, 0, text};
        QApplication::sendEvent(&probe, &press);
        return probe.text;
    };
    EXPECT_FALSE(layer.capsLockOn());
    EXPECT_EQ(typed("q"), "q");
    layer.pressCapsLock();
    EXPECT_TRUE(layer.capsLockOn());
    EXPECT_EQ(typed("q"), "Q");
    EXPECT_EQ(typed("Q"), "Q") << "the system's Caps Lock on as well";
    EXPECT_EQ(typed("Q", Qt::ShiftModifier), "q");
    EXPECT_EQ(typed("2"), "2");
    layer.activate(TypingLayer::Russian);
    EXPECT_EQ(typed("q"), "Й");
    layer.pressCapsLock();
    EXPECT_EQ(typed("q"), "й");
}

} // namespace
} // namespace nuvra
