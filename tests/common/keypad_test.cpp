/*
 * Drives an on-screen keypad and a yes/no box, through their models and through real widgets. A
 * layout is turned into buttons; a press edits the text box at its caret or over its marked text
 * and asks for the focus back. The box takes a question with a callback, hides on an answer and
 * then runs the callback, which reads ModalResult. A window is built on a model that already
 * exists and follows it both ways: opening the model shows the window, and closing the window
 * dismisses the keypad or cancels the question.
 */
#include "common/confirmation.h"
#include "common/keypad.h"
#include "common/ui/confirmation_window.h"
#include "common/ui/keypad_window.h"
#include "tests/support/testing.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace nuvra {
namespace {

/// A keypad of a few words: two code words with a word of two parts, and a block apart with a tooltip.
KeypadLayout smallLayout(KeypadLayout::Place place = KeypadLayout::Place::Centred) {
    // Each row is a pair of blocks, left and right. Words on the left are named Button_0 onwards
    // and those on the right Text_0 onwards, with both counts running on from row to row, so
    // moving a word can rename those behind it. The text box and the confirm, back and space keys
    // take no number.
    return {"frmSmall",
            "Small",
            {{{{"", {}, KeyRole::Text}}, {}},
             {{{"N"}, {"WS WRNG"}, {"BC", "Обрывки, клочья", KeyRole::Word, false, QColor{255, 192, 192}}},
              {{"Ввести тренд", {}, KeyRole::Confirm, true}}},
             {{{"+"}, {"VC", "Вблизи", KeyRole::Word, false, {}, 2}}, {{"RMK", "Замечания"}, {"CELL", "очаг"}}},
             {{{"", {}, KeyRole::Back}, {"", "Пробел", KeyRole::Space, false, {}, 1, 3}}, {{"AND"}}}},
            place,
            QColor{192, 255, 255}};
}

struct KeypadTest : testing::Test {
    /// Counts the keypad's requests for the focus of its text box.
    KeypadTest() {
        QObject::connect(&keypad.Text1, &TextBox::focusWanted, [this] { ++focusWanted; });
    }

    WindowStack windows;
    Keypad keypad{windows, smallLayout()};
    int focusWanted = 0;
};

TEST_F(KeypadTest, MakesItsButtonsFromTheLayout) {
    EXPECT_EQ(keypad.name(), "frmSmall");
    EXPECT_EQ(keypad.Caption.caption(), "Small");
    EXPECT_EQ(keypad.Command1.caption(), "Ввести тренд");
    EXPECT_EQ(keypad.Back.caption(), "Backspase");
    EXPECT_EQ(keypad.Probel.caption(), "Пробел");
    EXPECT_EQ(keypad.Probel.toolTip(), "Пробел");
    EXPECT_EQ(keypad.Text1.backColor(), QColor(192, 255, 255));

    const std::vector<std::pair<QString, QString>> names = {
        {"N", "Button_0"},  {"WS WRNG", "Button_1"}, {"BC", "Button_2"}, {"+", "Button_3"},
        {"VC", "Button_4"}, {"RMK", "Text_0"},       {"CELL", "Text_1"}, {"AND", "Text_2"}};
    ASSERT_EQ(keypad.words.size(), names.size());
    for (int i = 0; i < std::ssize(names); ++i) {
        EXPECT_EQ(keypad.words[i].caption(), names[i].first);
        EXPECT_EQ(keypad.wordName(i), names[i].second) << names[i].first.toStdString();
    }
    EXPECT_EQ(keypad.word("CELL")->toolTip(), "очаг");
    EXPECT_EQ(keypad.word("BC")->backColor(), QColor(255, 192, 192));
    EXPECT_EQ(keypad.word("N")->toolTip(), "");
    EXPECT_EQ(keypad.word("TS"), nullptr);

    // The confirm key is the sole entry on the right of the second row, so clearing that side
    // leaves a layout without one, which the constructor refuses.
    KeypadLayout withoutConfirm = smallLayout();
    withoutConfirm.rows[1].right.clear();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_THROW((Keypad{windows, withoutConfirm}), std::invalid_argument);
}

TEST_F(KeypadTest, InsertsAtTheCaretOverTheMarkedText) {
    struct Case {
        const char* what;
        QString text;
        TextBox::Selection marked;
        QString key; // a word's caption, or "Пробел"
        QString expected;
        int caret;
    };
    // The caret ends at the start of the mark plus the length of what was inserted: 6 + 7 = 13 for
    // WS WRNG. No blank is added around a word, hence WRNGFM.
    const Case cases[] = {
        {"at the start", "BECMG", {0, 0}, "N", "NBECMG", 1},
        {"inside", "BECMG FM", {6, 0}, "WS WRNG", "BECMG WS WRNGFM", 13},
        {"at the end", "TEMPO", {5, 0}, "Пробел", "TEMPO ", 6},
        {"into an empty box", "", {0, 0}, "+", "+", 1},
        {"over a marked word", "TEMPO TS RA", {6, 2}, "BC", "TEMPO BC RA", 8},
        {"over all of it", "-SHRA", {0, 5}, "VC", "VC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keypad.Text1.setText(c.text);
        keypad.Text1.setSelection(c.marked.start, c.marked.length);
        // Reset after the set-up so that the count covers the press alone.
        focusWanted = 0;
        (c.key == "Пробел" ? keypad.Probel : *keypad.word(c.key)).click();
        EXPECT_EQ(keypad.Text1.text(), c.expected);
        EXPECT_EQ(keypad.Text1.selection(), (TextBox::Selection{c.caret, 0}));
        EXPECT_EQ(focusWanted, 1);
    }
}

TEST_F(KeypadTest, BackspaceTakesTheMarkedTextOrTheCharacterBeforeTheCaret) {
    struct Case {
        const char* what;
        QString text;
        TextBox::Selection marked;
        QString expected;
        int caret;
    };
    // With a mark, the caret goes to its start: cutting 7 characters from 6 on leaves it at 6.
    // Without one, the character before it goes, so 3 becomes 2. At 0 nothing is cut, yet the
    // focus is still asked for.
    const Case cases[] = {
        {"at the end", "NOSIG", {5, 0}, "NOSI", 4},
        {"inside", "BECMG FM", {3, 0}, "BEMG FM", 2},
        {"a marked group", "BECMG FM1030 BR", {6, 7}, "BECMG BR", 6},
        {"at the start", "NOSIG", {0, 0}, "NOSIG", 0},
        {"an empty box", "", {0, 0}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keypad.Text1.setText(c.text);
        keypad.Text1.setSelection(c.marked.start, c.marked.length);
        focusWanted = 0;
        keypad.Back.click();
        EXPECT_EQ(keypad.Text1.text(), c.expected);
        EXPECT_EQ(keypad.Text1.selection(), (TextBox::Selection{c.caret, 0}));
        EXPECT_EQ(focusWanted, 1);
    }
}

TEST_F(KeypadTest, OpensOverTheWindowsAndGoesUnwritten) {
    keypad.open();
    EXPECT_TRUE(keypad.isActive());
    keypad.Text1.setText("TEMPO");
    // Text in the box does not hold the keypad open, and the window stack drops it as well.
    keypad.dismiss();
    EXPECT_FALSE(keypad.isShown());
    EXPECT_FALSE(windows.isActive("frmSmall"));
}

// Records the answers of one box. The callback runs when the box has already hidden, with
// ModalResult still readable, so a test can ask again as soon as an answer has come.
struct FrmDaNetTest : testing::Test {
    WindowStack windows;
    FrmDaNet box{windows};
    std::vector<int> heard; // ModalResult as each answer came, with the box gone
    void ask(const QString& message = "Ошибка в группе . Принять TREND?") {
        box.ask("Ошибка!!!", message, [this] {
            EXPECT_FALSE(box.isShown());
            heard.push_back(box.ModalResult);
        });
    }
};

TEST_F(FrmDaNetTest, TellsTheAnswerOnceTheBoxHasGone) {
    struct Case {
        const char* what;
        std::function<void(FrmDaNet&)> answer;
        int result;
    };
    const Case cases[] = {
        {"Принять", [](FrmDaNet& b) { b.btnOK.click(); }, 1},
        {"Отмена", [](FrmDaNet& b) { b.btnCancel.click(); }, 0},
        {"the close box", [](FrmDaNet& b) { b.closeBox(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.ModalResult = 1; // the last answer is forgotten when the box shows again
        heard.clear();
        ask();
        EXPECT_EQ(box.ModalResult, 0);
        EXPECT_TRUE(box.isActive());
        EXPECT_EQ(box.Caption.caption(), "Ошибка!!!");
        EXPECT_EQ(box.Label1.caption(), "Ошибка в группе . Принять TREND?");
        // Showing the box does not wait: ask returns with the question still open.
        EXPECT_THAT(heard, IsEmpty());
        c.answer(box);
        EXPECT_THAT(heard, ElementsAre(c.result));
        box.btnOK.click(); // a box that has gone answers nothing more
        EXPECT_THAT(heard, ElementsAre(c.result));
    }
}

TEST_F(FrmDaNetTest, ABoxAlreadyShownKeepsItsQuestion) {
    ask("first");
    bool secondHeard = false;
    // A second question is dropped, not queued: neither its text nor its callback survives, and
    // the answer goes to the first.
    box.ask("Другой", "second", [&] { secondHeard = true; });
    EXPECT_EQ(box.Label1.caption(), "first");
    EXPECT_EQ(box.Caption.caption(), "Ошибка!!!");
    box.btnOK.click();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(secondHeard);
}

TEST_F(KeypadTest, TheWindowConfirmsOnEnterAndClosesUnwritten) {
    int confirmed = 0;
    QObject::connect(&keypad.Command1, &Button::clicked, [&] { ++confirmed; });
    KeypadWindow window{keypad};
    auto* editor = window.findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(editor, nullptr);
    // The widgets carry the names of the model's keys as object names, so a renamed key would not
    // be found here.
    for (const char* name : {"Button_0", "Button_4", "Text_0", "Text_2", "Back", "Probel", "Command1"})
        EXPECT_NE(window.findChild<QPushButton*>(name), nullptr) << name;
    EXPECT_EQ(window.findChild<QPushButton*>("Text_1")->toolTip(), "очаг");
    EXPECT_TRUE(window.findChild<QPushButton*>("Command1")->font().bold());
    EXPECT_FALSE(window.findChild<QPushButton*>("Button_0")->font().bold());

    keypad.open();
    EXPECT_TRUE(window.isVisible());
    keypad.Text1.setText("TEMPO");
    keypad.Text1.setSelection(5);
    QTest::mouseClick(window.findChild<QPushButton*>("Probel"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>("Button_1"), Qt::LeftButton);
    EXPECT_EQ(editor->toPlainText(), "TEMPO WS WRNG");
    // Qt has separate codes for the main Enter key and the one on the numeric pad; both have to
    // press Command1, and neither may add a line break.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(keypad.Text1.text(), "TEMPO WS WRNG") << "Enter breaks no line";

    window.close(); // the close box
    EXPECT_FALSE(keypad.isShown());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(confirmed, 2);
}

TEST(KeypadWindowTest, StandsAtTheTopLeftWhereTheLayoutSaysSo) {
    WindowStack windows;
    Keypad keypad{windows, smallLayout(KeypadLayout::Place::TopLeft)};
    KeypadWindow window{keypad};
    keypad.open();
    // Measured from the available area, which leaves out the desktop's panels: 3 to the right and
    // 22 down.
    EXPECT_EQ(window.pos(), window.screen()->availableGeometry().topLeft() + QPoint(3, 22));
    keypad.dismiss();
}

TEST_F(FrmDaNetTest, TheWindowAnswersEnterAndEsc) {
    ConfirmationWindow window{box};
    ask();
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Return);
    // The answer before has hidden the box, which is what lets this question through; a box on
    // show ignores a new one.
    ask();
    QTest::keyClick(&window, Qt::Key_Escape);
    ask();
    window.close();
    EXPECT_THAT(heard, ElementsAre(1, 0, 0));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace nuvra
