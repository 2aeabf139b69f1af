/*
 * Follows a wind shear group from its entry to the places it must reach: the label on the panel,
 * the supplement, the journal and the proposed SPECIAL. The fixture starts a station and builds
 * the window's logic on it, so most tests tick boxes and press OK without a widget. Ticks change
 * the label at once; the stored ends, the supplement and the journal change on OK, and leaving by
 * other ways restores the label. A table checks the text functions for the supplement on their
 * own.
 */
#include "common/colors.h"
#include "observer/reports/ui/wind_shear_window.h"
#include "observer/reports/wind_shear.h"
#include "tests/support/observer_rig.h"

#include <QCheckBox>
#include <QTest>

namespace nuvra::observer {
namespace {

using testing::Contains;
using testing::Not;

constexpr auto Today = "2031_03/14_03";

/// The entry on the sample station, whose first end's course is 250, between the routine report times.
struct WindShear : testing::Test {
    // The button is disabled and the box locked, the opposite of what an entry leaves while
    // proposals are on, so the tests can see that the entry changed them. The time 10:17:40
    // appears in the SPECIAL as 141017Z, without its seconds.
    WindShear() {
        EXPECT_TRUE(started);
        station.TekVremya = at("2031-03-14 10:17:40");
        station.reports.ProvSpeciOn = true;
        panel.cmSendMETREP.setEnabled(false);
        panel.txtMetRep.setLocked(true);
    }

    /// Opens the window, sets the boxes as the operator does and presses OK.
    void enter(bool first, bool second) {
        // Opening sets the boxes from the stored ends, so ticks made before it would be lost. Both
        // boxes are then set, which keeps an end stored by an earlier entry out of this one.
        w.open();
        w.chk_LKurs.setChecked(first);
        w.chk_RKurs.setChecked(second);
        w.Command3.click();
    }
    QStringList journal() const { return rig.journal(Today); }

    ObserverRig rig;
    // Members are initialised in the order of declaration, so the rig is started before the
    // references below are taken and before the window is built on the station.
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
    Label& label = panel.L_SDVIG_Vetra;
    FrmSdvV w{station};
};

TEST_F(WindShear, TheBoxesNameTheCoursesAndTheLabelShowsTheirGroupAtOnce) {
    struct Case {
        int course;
        QString first, second;           // the boxes' captions
        QString firstGroup, secondGroup; // each box alone
    };
    // The second course is the first plus 180, modulo 360. A group takes the course in tens with
    // halves rounded up, and 0 becomes 36: 3 gives 36, while 245 and 65 give 25 and 07, where
    // rounding halves to even would give 24 and 06.
    const Case cases[] = {
        {250, "250", "070", "WS RWY25", "WS RWY07"}, {180, "180", "000", "WS RWY18", "WS RWY36"},
        {3, "003", "183", "WS RWY36", "WS RWY18"},   {355, "355", "175", "WS RWY36", "WS RWY18"},
        {245, "245", "065", "WS RWY25", "WS RWY07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course);
        station.settings.Kurs1 = c.course;
        w.open();
        EXPECT_TRUE(w.isActive());
        EXPECT_EQ(w.Caption.caption(), "Ввод группы <Сдвиг ветра> ");
        EXPECT_EQ(std::pair(w.chk_LKurs.caption(), w.chk_RKurs.caption()), std::pair(c.first, c.second));
        EXPECT_EQ(label.caption(), "");
        w.chk_LKurs.setChecked(true);
        EXPECT_EQ(label.caption(), c.firstGroup);
        w.chk_RKurs.setChecked(true);
        EXPECT_EQ(label.caption(), "WS ALL RWY");
        w.chk_LKurs.setChecked(false);
        EXPECT_EQ(label.caption(), c.secondGroup);
        w.chk_RKurs.setChecked(false);
        EXPECT_EQ(label.caption(), "");
        // Leaving by the close box stores neither end, so the next row opens with both boxes
        // clear; the checks after the loop confirm it.
        w.closeBox();
    }
    EXPECT_EQ(station.manual.SdvigVetraKurs[End::First], false);
    EXPECT_EQ(station.manual.SdvigVetraKurs[End::Second], false);
}

TEST_F(WindShear, EachEntryGoesIntoTheSupplementAndProposesASpecial) {
    panel.MessaSvodka.setText("ICE");
    enter(true, false);
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(label.caption(), "WS RWY25");
    EXPECT_EQ(label.backColor(), QColor(255, 255, 128));
    EXPECT_EQ(panel.MessaSvodka.text(), "WS RWY25 ICE");
    EXPECT_TRUE(station.manual.SdvigVetraKurs[End::First]);
    EXPECT_FALSE(station.manual.SdvigVetraKurs[End::Second]);
    EXPECT_TRUE(panel.cmSendMETREP.isEnabled());
    EXPECT_FALSE(panel.txtMetRep.isLocked());
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "Ввод сдвига ветра");
    EXPECT_TRUE(panel.txtMetRep.text().startsWith("SPECIAL UKNN 141017Z")) << panel.txtMetRep.text().toStdString();
    EXPECT_TRUE(panel.txtMetRep.text().contains("WS RWY25 ICE")) << panel.txtMetRep.text().toStdString();
    // The record of the entry, then the proposal with its reason.
    QStringList records = journal();
    const auto entry = records.indexOf(QRegularExpression{".*Оператор ввел код сдвига ветра равный WS RWY25$"});
    const auto reason = records.indexOf(QRegularExpression{".*Причина формирования SPECIAL: Ввод сдвига ветра$"});
    // A missing entry gives -1, and the next check would then pass for a reason found anywhere.
    ASSERT_GE(entry, 0);
    EXPECT_GT(reason, entry);

    // The observer adds to the supplement; the group keeps its place among the rest.
    panel.MessaSvodka.setText("BIRDS " + panel.MessaSvodka.text());
    enter(true, true);
    EXPECT_EQ(panel.MessaSvodka.text(), "BIRDS WS ALL RWY ICE");
    EXPECT_EQ(label.caption(), "WS ALL RWY");
    enter(true, false);
    EXPECT_EQ(panel.MessaSvodka.text(), "BIRDS WS RWY25 ICE");

    // The same group again is recorded and proposed again.
    const auto count = [this](const QString& record) { return journal().filter(record).size(); };
    const QString entered = "Оператор ввел код сдвига ветра равный WS RWY25";
    const QString proposed = "Причина формирования SPECIAL: Ввод сдвига ветра";
    // Earlier entries have left the same texts in the journal, so a rise of exactly one is checked
    // instead of a total.
    const qsizetype enteredBefore = count(entered);
    const qsizetype proposedBefore = count(proposed);
    enter(true, false);
    EXPECT_EQ(panel.MessaSvodka.text(), "BIRDS WS RWY25 ICE");
    EXPECT_EQ(count(entered), enteredBefore + 1);
    EXPECT_EQ(count(proposed), proposedBefore + 1);

    // Clearing both ends removes the group and proposes a SPECIAL without it.
    panel.txtMetRep.setLocked(true);
    enter(false, false);
    EXPECT_EQ(label.caption(), "");
    EXPECT_EQ(label.backColor(), color::LightGrey);
    EXPECT_EQ(panel.MessaSvodka.text(), "BIRDS ICE");
    EXPECT_FALSE(station.manual.SdvigVetraKurs[End::First]);
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "Обнуление сдвига ветра");
    EXPECT_FALSE(panel.txtMetRep.text().contains("WS ")) << panel.txtMetRep.text().toStdString();
    EXPECT_TRUE(panel.txtMetRep.isLocked()) << "only an entry unlocks the box";
    records = journal();
    const auto cleared = records.lastIndexOf(QRegularExpression{".*Оператор обнулил код сдвига ветра$"});
    // The index of the reason comes from the earlier reading of the journal and still holds as
    // long as records are added at the end. Searching from the clearing onwards keeps earlier
    // proposals out of the match.
    ASSERT_GT(cleared, reason);
    EXPECT_THAT(records.mid(cleared), Contains(Holds("Причина формирования SPECIAL: Обнуление сдвига ветра")));
}

TEST_F(WindShear, AroundTheRoutineTimesTheGroupWaitsForTheNextReport) {
    // With proposals off, the label, the supplement and the journal record still come, and the box
    // is still unlocked, but the button, the reason and the report text must stay as they were.
    station.reports.ProvSpeciOn = false;
    panel.txtMetRep.setText("MET REPORT UKNN 141000Z");
    panel.lbSPLmotiv.setCaption("");
    enter(false, true);
    EXPECT_EQ(label.caption(), "WS RWY07");
    EXPECT_EQ(panel.MessaSvodka.text(), "WS RWY07");
    EXPECT_THAT(journal(), Contains(Holds("Оператор ввел код сдвига ветра равный WS RWY07")));
    EXPECT_FALSE(panel.cmSendMETREP.isEnabled());
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "");
    EXPECT_EQ(panel.txtMetRep.text(), "MET REPORT UKNN 141000Z");
    EXPECT_FALSE(panel.txtMetRep.isLocked());
    EXPECT_THAT(journal(), Not(Contains(Holds("Предложено SPECIAL"))));
}

TEST_F(WindShear, LeavingWithoutOkRestoresTheLabelAndStoresNothing) {
    panel.MessaSvodka.setText("WS RWY25");
    enter(true, false);
    const qsizetype records = journal().size();

    // The operator ticks the other end, then leaves by the close box.
    w.open();
    EXPECT_TRUE(w.chk_LKurs.isChecked()) << "the stored end";
    EXPECT_FALSE(w.chk_RKurs.isChecked());
    w.chk_RKurs.setChecked(true);
    EXPECT_EQ(label.caption(), "WS ALL RWY");
    w.closeBox();
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(label.caption(), "WS RWY25");
    EXPECT_FALSE(station.manual.SdvigVetraKurs[End::Second]);
    EXPECT_EQ(panel.MessaSvodka.text(), "WS RWY25");
    EXPECT_EQ(journal().size(), records);

    // What is restored is the caption from before the opening, even where it differs from the stored ends.
    label.setCaption("WS RWY07");
    w.open();
    // Opening rewrites the label from the stored ends, here the first one, so the odd caption is
    // gone until the window closes and puts it back.
    EXPECT_EQ(label.caption(), "WS RWY25");
    w.closeBox();
    EXPECT_EQ(label.caption(), "WS RWY07");
}

TEST_F(WindShear, TheLabelsFollowARunwayEndSwitchButTheSupplementDoesNot) {
    EXPECT_EQ(panel.L_HNDL[by_hand::RunwayState].caption(), "R25/CLRD//") << "as start-up leaves it";
    enter(true, false);
    ASSERT_EQ(panel.MessaSvodka.text(), "WS RWY25");

    panel.OptionKurs.pick(1);
    EXPECT_EQ(station.RabStart, "07");
    EXPECT_EQ(label.caption(), "WS RWY07");
    EXPECT_EQ(panel.L_HNDL[by_hand::RunwayState].caption(), "R07/CLRD//");
    // The switch changes the group on the label from 25 to 07, but the text already in the
    // supplement goes on naming 25.
    EXPECT_EQ(panel.MessaSvodka.text(), "WS RWY25");
}

TEST(WindShearGroup, ReplacesOrRemovesOnlyTheGroupInTheSupplement) {
    struct Case {
        QString text, group, entered, removed;
    };
    // With no group in the text, the new one goes in front with one space and the end is trimmed:
    // that space and the two before ICE make three. Where a group is found, the spaces around it
    // shrink to one, so BIRDS and ICE end up one space apart.
    const Case cases[] = {
        {"", "WS RWY25", "WS RWY25", ""},
        {"ICE", "WS RWY25", "WS RWY25 ICE", "ICE"},
        {"  ICE ", "WS ALL RWY", "WS ALL RWY   ICE", "  ICE "}, // no group: the rest stays as it was
        {"BIRDS WS RWY25 ICE", "WS ALL RWY", "BIRDS WS ALL RWY ICE", "BIRDS ICE"},
        {"BIRDS  WS ALL RWY  ICE", "WS RWY07", "BIRDS WS RWY07 ICE", "BIRDS ICE"},
        {"WS RWY25", "WS RWY07", "WS RWY07", ""},
        {"WS RWY25 WS RWY07", "WS RWY36", "WS RWY36 WS RWY07", "WS RWY07"}, // the first one
        {"WS RWY25ICE", "WS RWY07", "WS RWY07 CE", "CE"},                   // the group and the character after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(withWindShear(c.text, c.group), c.entered);
        EXPECT_EQ(withoutWindShear(c.text), c.removed);
    }
}

TEST_F(WindShear, TheCloseBoxAndEscLeaveWithoutStoring) {
    FrmSdvVWindow screen{w};
    for (const bool byEsc : {false, true}) {
        // No entry produces this caption, so finding it again at the end shows that it was
        // restored and not worked out from the ends.
        label.setCaption("before");
        w.open();
        ASSERT_TRUE(screen.isVisible());
        EXPECT_EQ(screen.windowTitle(), "Ввод группы <Сдвиг ветра> ");
        // A click toggles the box, so it has to open unticked. Had the first round stored its
        // tick, the second click would clear the group and the next check would fail.
        screen.findChild<QCheckBox*>("chk_LKurs")->click();
        EXPECT_EQ(label.caption(), "WS RWY25");
        if (byEsc)
            QTest::keyClick(&screen, Qt::Key_Escape);
        else
            screen.close();
        EXPECT_FALSE(w.isShown());
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(label.caption(), "before");
        EXPECT_FALSE(station.manual.SdvigVetraKurs[End::First]);
    }
}

} // namespace
} // namespace nuvra::observer
