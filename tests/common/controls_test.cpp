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
    box.setText("A\r\r\nB ");
    box.setLocked(true);
    QTest::keyClicks(editor.get(), "x");
    EXPECT_EQ(box.text(), "A\r\r\nB ");

    box.setText("<b>");
    box.setLocked(false);
    QTest::keyClicks(editor.get(), "12");
    EXPECT_EQ(box.text(), "12<b>");
}

TEST(Controls, ALabelShowsItsGroundOnlyWhileOpaqueAndShrinksALongText) {
    Label label;
    QWidget parent;
    setColors(&parent, color::White, color::DarkGreen);
    FittedLabel* widget = labelFor(label, "label", sansFont(30));
    widget->setParent(&parent);
    widget->resize(150, widget->height());
    parent.show();

    label.setBackColor(color::Red);
    EXPECT_EQ(parent.grab().toImage().pixelColor(1, 1), color::Red);
    label.setOpaque(false);
    EXPECT_EQ(parent.grab().toImage().pixelColor(1, 1), color::DarkGreen);

    label.setCaption("1013.2 гПа (760.0мм)");
    EXPECT_LE(widget->fontMetrics().horizontalAdvance(widget->text()), 150);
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
    button.setBackColor({});
    EXPECT_EQ(widget->palette().color(QPalette::Button), face);
    EXPECT_EQ(widget->text(), "МРЛ");
}

} // namespace nuvra
