/*
 * Drives the entry of the runway state through its form and through the window that shows it.
 * Opening the form clears the choice and offers the group entered last; picking an option fills
 * the text box; Command1 turns the box into the label's caption and a journal record, while
 * Command2 or Esc leaves without entering. The form keeps the group in SostVPP at a fixed length,
 * and the next opening starts from it.
 */
#include "observer/reports/runway_state.h"
#include "observer/reports/ui/runway_state_window.h"
#include "tests/support/observer_rig.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace nuvra::observer {
namespace {

constexpr auto Today = "2031_03/14_03";

/// The entry on the sample station, whose working end is 25.
struct RunwayState : testing::Test {
    RunwayState() { EXPECT_TRUE(started); }

    Label& label() { return station.panel.L_HNDL[by_hand::RunwayState]; }
    QString lastRecord() const { return rig.journal(Today).last(); }

    ObserverRig rig;
    bool started = rig.start();
    Workstation& station = rig.station();
    FrmVVall w{station};
};

TEST_F(RunwayState, OpensWithNoChoiceAndTheGroupEnteredLast) {
    EXPECT_EQ(label().caption(), "R25/CLRD//") << "the reports carry a clear runway until a state is entered";
    w.open();
    EXPECT_TRUE(w.isActive());
    EXPECT_EQ(w.Caption.caption(), "Ввод состояния ВПП");
    EXPECT_EQ(w.Option1.index(), Choice::None);
    EXPECT_EQ(w.Text3.text(), "      ");

    w.Text3.setText("1925");
    w.Command1.click();
    EXPECT_FALSE(w.isShown());
    w.open();
    EXPECT_EQ(w.Option1.index(), Choice::None);
    // The group is kept padded to six characters, so the four typed come back with two blanks.
    EXPECT_EQ(w.Text3.text(), "1925  ");
}

TEST_F(RunwayState, EntersTheGroupAfterTheWorkingEnd) {
    struct Case {
        int option; // Choice::None: the observer types into the box
        QString typed;
        QString caption;
    };
    // The caption is R, the working end, a slash and six characters, so "//99//" gives
    // "R25///99//". SNOCLO in capitals stands without the end, but "snoclo" is treated as an
    // ordinary group. Outer blanks go before the cut to six, otherwise "  SNOCLO " would be left
    // as "  SNOC". A blank group empties the caption.
    const Case cases[] = {
        {FrmVVall::ClearAndDry, "", "R25/CLRD//"},
        {FrmVVall::ClosedUntilCleared, "", "R25///99//"},
        {FrmVVall::ClosedBySnow, "", "R/SNOCLO"},
        {Choice::None, "snoclo", "R25/snoclo"},
        {Choice::None, "  SNOCLO ", "R/SNOCLO"},
        {Choice::None, "1925", "R25/1925  "},
        {Choice::None, "29019555", "R25/290195"},
        {FrmVVall::Detailed, "", ""},
        {Choice::None, "   ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + c.caption.toStdString());
        // Overwritten before each case so that an expected empty caption proves it was really
        // written.
        label().setCaption("before");
        w.open();
        // Gives the box some content first, so that picking Detailed has something to clear.
        w.Text3.setText("CLRD//");
        if (c.option != Choice::None) w.Option1.pick(c.option);
        if (!c.typed.isEmpty()) w.Text3.setText(c.typed);
        w.Command1.click();
        EXPECT_EQ(label().caption(), c.caption);
        EXPECT_TRUE(lastRecord().endsWith("Оператор установил код состояния ВПП равный " + c.caption))
            << lastRecord().toStdString();
        // The length holds even after a blank entry or one that was too long.
        EXPECT_EQ(w.SostVPP.size(), FrmVVall::GroupLength);
    }
}

TEST_F(RunwayState, TheOptionsFillTheBoxAndCancelChangesNothing) {
    w.open();
    const std::pair<int, QString> options[] = {{FrmVVall::ClearAndDry, "CLRD//"},
                                               {FrmVVall::ClosedUntilCleared, "//99//"},
                                               {FrmVVall::ClosedBySnow, "SNOCLO"},
                                               {FrmVVall::Detailed, ""}};
    for (const auto& [option, code] : options) {
        w.Option1.pick(option);
        EXPECT_EQ(w.Text3.text(), code);
    }
    EXPECT_EQ(w.Option1.items()[FrmVVall::ClosedBySnow].text, "ВПП закрыта. Снежные осадки (SNOCLO)");

    // Counted just before the cancel, so that the comparison below covers the cancel alone.
    const qsizetype records = rig.journal(Today).size();
    // Leaves a group in the box that differs from the stored one, which an accidental entry would
    // reveal.
    w.Text3.setText("SNOCLO");
    w.Command2.click();
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(label().caption(), "R25/CLRD//");
    EXPECT_EQ(w.SostVPP, "      ");
    EXPECT_EQ(rig.journal(Today).size(), records);
}

TEST_F(RunwayState, TheScreenListsTheOptionsInItsOrderAndEscCancels) {
    // Built before the form opens: the window follows the form's state and shows itself on open.
    FrmVVallWindow screen{w};
    w.open();
    ASSERT_TRUE(screen.isVisible());
    const QList<QRadioButton*> options = screen.findChildren<QRadioButton*>();
    QStringList names;
    for (const QRadioButton* option : options)
        names << option->objectName();
    // The number in a name is the option's index in the form, not its position. Index 3, the snow
    // closure, comes before index 2, and findChildren returns the buttons in the order of the
    // window's children.
    EXPECT_EQ(names, (QStringList{"Option1_0", "Option1_1", "Option1_3", "Option1_2"}));
    // Choice::None must leave every button unmarked, with no default on the screen.
    for (const QRadioButton* option : options)
        EXPECT_FALSE(option->isChecked());

    screen.findChild<QRadioButton*>("Option1_3")->click();
    EXPECT_EQ(screen.findChild<QLineEdit*>("Text3")->text(), "SNOCLO");
    screen.findChild<QRadioButton*>("Option1_3")->click();
    EXPECT_TRUE(screen.findChild<QRadioButton*>("Option1_3")->isChecked()) << "a second click keeps the mark";
    // Esc is pressed while SNOCLO is in the box, so the unchanged caption shows that the group was
    // dropped.
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(label().caption(), "R25/CLRD//");

    w.open();
    EXPECT_FALSE(screen.findChild<QRadioButton*>("Option1_3")->isChecked()) << "a new opening has no choice";
    w.Command2.click();
}

} // namespace
} // namespace nuvra::observer
