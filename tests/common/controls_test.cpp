/*
 * Tests the pairs of a control model (Check, Choice, TextBox, Label, Button) and the Qt widget
 * that a maker such as comboFor builds for it. The tests change one side, the model from code or
 * the widget through QTest and click(), and look at the other or at the signals heard. A signal
 * goes out within the call that causes it, so the recorded lists also fix the order.
 */
#include "common/colors.h"
#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "tests/support/testing.h"

#include <QRadioButton>
#include <QTest>

namespace nuvra {

TEST(Controls, AHandlerRunsAtOnceAndOnlyOnAChangeEvenWhenHidden) {
    Check check;
    check.setVisible(false);
    const std::unique_ptr<QCheckBox> widget{checkBoxFor(check, "check")};
    std::vector<bool> states;
    QObject::connect(&check, &Check::toggled, [&](bool on) { states.push_back(on); });

    check.setChecked(true);
    check.setChecked(true);
    // Setting true twice is told once; the click on the hidden box then turns it off, which is the
    // false in the list.
    widget->click();

    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST(Controls, AChoiceThatItsHandlerTakesBackShowsTheOldItemAgain) {
    Choice choice{"off", "low", "forbidden"};
    const std::unique_ptr<QComboBox> combo{comboFor(choice, "combo")};
    const std::unique_ptr<QWidget> options{optionsFor(choice, "option")};
    std::vector<int> handled;
    QObject::connect(&choice, &Choice::chosen, [&](int index) {
        handled.push_back(index);
        // This emits chosen again from within the handler, so a 1 follows each 2 in handled. It
        // ends there, because only 2 is taken back.
        if (index == 2) choice.setIndex(1);
    });

    QTest::keyClick(combo.get(), Qt::Key_Down);
    QTest::keyClick(combo.get(), Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "low");
    options->findChild<QRadioButton*>("option_2")->click();
    EXPECT_TRUE(options->findChild<QRadioButton*>("option_1")->isChecked());

    EXPECT_THAT(handled, ElementsAre(1, 2, 1, 2, 1));
}

TEST(Controls, ATextBoxKeepsItsTextExactlyUntilTheOperatorTypes) {
    TextBox box;
    const std::unique_ptr<QPlainTextEdit> editor{editorFor(box, "box")};
    // QPlainTextEdit would turn these line ends into plain breaks, so the text of box must not be
    // read back from the editor before a key is typed.
    box.setText("A\r\r\nB ");
    box.setLocked(true);
    QTest::keyClicks(editor.get(), "x");
    EXPECT_EQ(box.text(), "A\r\r\nB ");

    box.setText("<b>");
    box.setLocked(false);
    QTest::keyClicks(editor.get(), "12");
    // The cursor stands at the start after setText, so the keys land before the old text.
    EXPECT_EQ(box.text(), "12<b>");
}

TEST(Controls, ALabelShowsItsGroundOnlyWhileOpaqueAndShrinksALongText) {
    Label label;
    QWidget parent;
    setColors(&parent, color::White, color::DarkGreen);
    FittedLabel* widget = labelFor(label, "label", sansFont(30));
    // parent takes over the bare pointer that labelFor gives; being declared after label, it goes
    // first and deletes the widget while label still stands.
    widget->setParent(&parent);
    widget->resize(150, widget->height());
    parent.show();

    label.setBackColor(color::Red);
    EXPECT_EQ(parent.grab().toImage().pixelColor(1, 1), color::Red);
    label.setOpaque(false);
    EXPECT_EQ(parent.grab().toImage().pixelColor(1, 1), color::DarkGreen);

    label.setCaption("1013.2 гПа (760.0мм)");
    EXPECT_LE(widget->fontMetrics().horizontalAdvance(widget->text()), 150);
    // Short again, so the font is back at 30 pixels; as plain text the caption cannot be taken for
    // a tag.
    label.setCaption("<10");
    EXPECT_EQ(widget->font().pixelSize(), 30);
    EXPECT_EQ(widget->textFormat(), Qt::PlainText);
}

TEST(Controls, AButtonShowsItsColourAndWithoutOneTheStylesFace) {
    Button button{"МРЛ"};
    const std::unique_ptr<QPushButton> widget{buttonFor(button, "button")};
    const QColor face = widget->palette().color(QPalette::Button);
    ASSERT_NE(face, color::Red);

    button.setBackColor(color::Red);
    EXPECT_EQ(widget->palette().color(QPalette::Button), color::Red);
    // {} is an invalid QColor and means no colour of its own.
    button.setBackColor({});
    EXPECT_EQ(widget->palette().color(QPalette::Button), face);
    EXPECT_EQ(widget->text(), "МРЛ");
}

TEST(Controls, ALabelHearsPressesAndClicksWithTheirKeysButNoClickThatEndsElsewhere) {
    Label label;
    const std::unique_ptr<FittedLabel> widget{labelFor(label, "label", sansFont(14))};
    makeClickable(label, widget.get());
    // 80 wide, so the release at x = 200 lies outside.
    widget->resize(80, 20);
    QStringList heard;
    QObject::connect(&label, &Label::pressed, [&](Qt::MouseButton button, Qt::KeyboardModifiers keys) {
        heard << QString{"press %1 %2"}.arg(int(button)).arg(int(keys));
    });
    QObject::connect(&label, &Label::clicked,
                     [&](Qt::KeyboardModifiers keys) { heard << QString{"click %1"}.arg(int(keys)); });

    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::ShiftModifier, {10, 10});
    QTest::mousePress(widget.get(), Qt::RightButton, Qt::NoModifier, {10, 10});
    QTest::mouseRelease(widget.get(), Qt::RightButton, Qt::NoModifier, {200, 10}); // dragged off the label

    EXPECT_THAT(heard, ElementsAre(QString{"press %1 %2"}.arg(int(Qt::LeftButton)).arg(int(Qt::ShiftModifier)),
                                   QString{"click %1"}.arg(int(Qt::ShiftModifier)),
                                   QString{"press %1 0"}.arg(int(Qt::RightButton))));
}

TEST(Controls, AnOptionPickedByTheOperatorIsToldAfterItsHandlersButNotWhenItWasOnAlready) {
    Choice choice{"one", "two"};
    const std::unique_ptr<QWidget> options{optionsFor(choice, "option", Qt::Vertical)};
    QStringList heard;
    QObject::connect(&choice, &Choice::chosen, [&](int index) { heard << QString{"chosen %1"}.arg(index); });
    QObject::connect(&choice, &Choice::picked, [&](int index) { heard << QString{"picked %1"}.arg(index); });

    options->findChild<QRadioButton*>("option_1")->click();
    // Already on, so the second click adds neither line.
    options->findChild<QRadioButton*>("option_1")->click();
    choice.setIndex(0); // a rule's choice is no operator's

    EXPECT_THAT(heard, ElementsAre("chosen 1", "picked 1", "chosen 0"));
}

} // namespace nuvra
