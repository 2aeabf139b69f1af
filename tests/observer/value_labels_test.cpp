/*
 * Presses the value labels of a running observer and checks which dialog opens and which number is
 * left in IndexIzm for it. The tests act on the panel's label objects, read the open windows
 * through shown() and close them with closeAll() before the next step, because an open instrument
 * window keeps others from opening. Manual visibility is followed further, through changes of
 * working end and day phase that bring its dialog back. The last test sends real mouse events to
 * Qt widgets to show that they reach the same dialogs.
 */
#include "observer/core/ui/main_window.h"
#include "observer/dialogs/ui/instrument_windows.h"
#include "observer/processing/runway_lights.h"
#include "tests/support/observer_rig.h"

#include <QTest>

namespace nuvra::observer {
namespace {

class ValueLabels : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.start());
        rig.runUntil("2031-03-14 10:15:05");
    }

    InstrumentDialogs& dialogs() { return rig.program->dialogs(); }

    /// The names of the windows that are shown.
    QStringList shown() {
        QStringList names;
        InstrumentDialogs& d = dialogs();
        // The element type is spelled out because the addresses are of different window classes.
        // The names come out in the order of this list, whatever order the windows were opened in.
        for (const DialogWindow* window : std::initializer_list<const DialogWindow*>{
                 &d.form2, &d.form3, &d.form4, &d.form5, &d.form6, &d.form7, &d.form8, &d.form9, &d.frmOblN})
            if (window->isShown()) names << window->name();
        return names;
    }

    // Presses the closing control of every window, open or not, so a caller need not know which
    // one is shown. The kit dialogs are left by CommandQ, which keeps what was entered before;
    // manual visibility therefore stays on after it.
    void closeAll() {
        InstrumentDialogs& d = dialogs();
        for (KitChoice* kits : {&d.form2.kits, &d.form3.kits, &d.form4.kits, &d.form5.kits, &d.form6.kits})
            kits->CommandQ.click();
        d.frmOblN.Command2.click();
        d.form7.closeWindow();
        d.form8.closeWindow();
        d.form9.closeWindow();
        ASSERT_THAT(shown(), IsEmpty());
    }

    ObserverRig rig;
};

TEST_F(ValueLabels, EachOpensItsWindowForItsEndPlaceOrChannel) {
    Panel& p = rig.panel();
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList opened;
        int index;
    };
    // The cases run in order on one station. A press that opens nothing leaves the index of the
    // case before, as with Shift and Alt, where the 1 comes from the right button case, so moving
    // a case can change what is expected.
    const Case cases[] = {
        {"wind direction", [&] { p.L_Fsr2m[End::Second].click(); }, {"Form2"}, 2},
        {"wind speed", [&] { p.L_Vsr2m[End::First].click(); }, {"Form2"}, 1},
        {"wind with Shift",
         [&] {
             // A real mouse gives a press and then a click. The press with Shift opens Form8, and
             // the click that follows must not open Form2 as well.
             p.L_Vsr2m[End::Second].press(Qt::LeftButton, Qt::ShiftModifier);
             p.L_Vsr2m[End::Second].click(Qt::ShiftModifier);
         },
         {"Form8"},
         2},
        {"cloud base", [&] { p.L_NGO[Place::Middle].press(); }, {"Form3"}, 0},
        {"cloud base, right button", [&] { p.L_NGO[Place::Middle].press(Qt::RightButton); }, {}, 0},
        {"cloud base with Ctrl", [&] { p.L_NGO[Place::Middle].press(Qt::LeftButton, Qt::ControlModifier); }, {}, 0},
        {"cloud base with Shift, right button",
         [&] { p.L_NGO[Place::FirstEnd].press(Qt::RightButton, Qt::ShiftModifier); },
         {"Form9"},
         1},
        {"cloud base with Shift and Alt",
         [&] { p.L_NGO[Place::FirstEnd].press(Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier); },
         {},
         1},
        {"visibility", [&] { p.L_MDV[Place::SecondEnd].click(); }, {"Form4"}, 2},
        {"visibility with Shift",
         [&] {
             // As with the wind, the click after the press must not add Form4 to the service
             // window.
             p.L_MDV[Place::Middle].press(Qt::LeftButton, Qt::ShiftModifier);
             p.L_MDV[Place::Middle].click(Qt::ShiftModifier);
         },
         {"Form7"},
         0},
        {"temperature", [&] { p.L_ITV[itv::Temperature].click(); }, {"Form5"}, 0},
        {"humidity", [&] { p.L_ITV[itv::Humidity].click(); }, {"Form5"}, 1},
        {"pressure", [&] { p.L_BAR.click(); }, {"Form5"}, 2},
        {"precipitation", [&] { p.L_Synop[13].click(); }, {"Form6"}, 2}, // keeps the index as it was
        {"another figure of the SYNOP", [&] { p.L_Synop[5].click(); }, {}, 2},
        {"layer 1", [&] { p.L_HNDL[by_hand::Layer1].click(); }, {"FrmOblN"}, 0},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(shown(), c.opened) << c.what;
        EXPECT_EQ(rig.station().IndexIzm, c.index) << c.what;
        if (c.opened.isEmpty()) continue;
        // Nothing else opens over an instrument window, while the cycle goes on behind it.
        const QString clock = p.DaTime.caption();
        // On their own these two would open Form7 and Form5.
        p.L_MDV[Place::Middle].press(Qt::LeftButton, Qt::ShiftModifier);
        p.L_ITV[itv::Temperature].click();
        rig.clock.advance(std::chrono::seconds{2});
        EXPECT_EQ(shown(), c.opened) << c.what;
        EXPECT_NE(p.DaTime.caption(), clock) << c.what;
        closeAll();
    }
}

TEST_F(ValueLabels, TheUpperCloudLayersOpenOnlyWhereThereCanBeSuchALayer) {
    Panel& p = rig.panel();
    ManualEntries& manual = rig.station().manual;
    struct Case {
        bool clearSky;
        QString secondLayer;
        bool secondOpens, thirdOpens;
    };
    // The third layer needs text in the second that is not the clear sky sign. " skc " still
    // counts as that sign, so blanks and letter case do not matter, while "  600  BKN" is a layer.
    // With FlagSKC set neither layer opens.
    for (const Case& c : {Case{true, "", false, false}, Case{false, "", true, false}, Case{false, " skc ", true, false},
                          Case{false, "  600  BKN", true, true}}) {
        manual.FlagSKC = c.clearSky;
        p.L_HNDL[by_hand::Layer2].setCaption(c.secondLayer);
        p.L_HNDL[by_hand::Layer2].click();
        EXPECT_EQ(dialogs().frmOblN.isShown(), c.secondOpens) << c.secondLayer.toStdString();
        if (c.secondOpens) {
            EXPECT_EQ(rig.station().IndexIzm, 1);
        }
        // The second layer's window has to be gone first, or it would keep the third from opening
        // whatever the caption says.
        closeAll();
        p.L_HNDL[by_hand::Layer3].click();
        EXPECT_EQ(dialogs().frmOblN.isShown(), c.thirdOpens) << c.secondLayer.toStdString();
        closeAll();
    }
}

TEST_F(ValueLabels, WhileTheVisibilityIsTypedByHandANewWorkingEndOrDayPhaseAsksForItAgain) {
    Panel& p = rig.panel();
    p.OptionKurs.pick(1); // no manual visibility: nothing opens
    EXPECT_THAT(shown(), IsEmpty());

    // Manual visibility is switched on the way an operator does it: the box is ticked, 700 is
    // typed and CommandV takes it.
    p.L_MDV[Place::SecondEnd].click();
    Form4& form4 = dialogs().form4;
    form4.Check1.setChecked(true);
    form4.Text1.setText("700");
    form4.kits.CommandV.click();
    ASSERT_TRUE(rig.station().manual.RuchMDVMode);
    ASSERT_THAT(shown(), IsEmpty());

    p.OptionKurs.pick(0);
    EXPECT_THAT(shown(), ElementsAre("Form4"));
    EXPECT_EQ(rig.station().IndexIzm, 2); // as last set
    // The entry is confirmed again, which closes the window, so that the next pick can show that
    // choosing the end already in use asks for nothing.
    form4.kits.CommandV.click();
    p.OptionKurs.pick(0); // the end in use again
    EXPECT_THAT(shown(), IsEmpty());
    p.OptionDay_Night.pick(2);
    EXPECT_THAT(shown(), ElementsAre("Form4"));
    closeAll();

    // Where the phase is set by hand, the lights choose it too: at night, lights off make it day, and the entry
    // comes back for the day.
    rig.station().settings.TimeOfDayCalc.reset();
    Choice& lights = lightsList(rig.station());
    // Which list holds the day phase depends on NetOgni; the wrong one would not show the change
    // made by the lights.
    Choice& phases = rig.station().settings.NetOgni ? p.OptionDay_Night : p.OptionDay_Nightnew;
    // This sets the starting point, night with the lights on. Either pick may bring Form4 up, so
    // it is closed before the step that counts.
    lights.pick(2);
    phases.pick(2);
    closeAll();
    lights.pick(lights::Off);
    ASSERT_EQ(phases.index(), 0);
    EXPECT_THAT(shown(), ElementsAre("Form4"));
    // A single light is not offered by day, so a disabled option shows that the phase had already
    // changed when the window opened.
    EXPECT_FALSE(form4.oMdvOgon.items()[Form4::oOgon].enabled) << "opened for the new phase";
}

TEST_F(ValueLabels, TheMouseOnTheMainWindowsLabelsOpensTheirWindows) {
    Form1 window{rig.station()};
    // Joins the dialogs to Qt windows that are children of the main one, where onScreen looks for
    // them. It must outlive the clicks below.
    const InstrumentWindows screens{dialogs(), &window};
    window.show();
    const auto onScreen = [&window] {
        QStringList names;
        for (const QDialog* dialog : window.findChildren<QDialog*>())
            if (dialog->isVisible()) names << dialog->objectName();
        return names;
    };
    EXPECT_THAT(onScreen(), IsEmpty());
    QWidget* visibility = window.findChild<QWidget*>("L_MDV_1");
    ASSERT_NE(visibility, nullptr);
    // mouseClick sends both press and release, so this also shows that the release with Shift does
    // not open Form4.
    QTest::mouseClick(visibility, Qt::LeftButton, Qt::ShiftModifier, visibility->rect().center());
    EXPECT_THAT(shown(), ElementsAre("Form7"));
    EXPECT_THAT(onScreen(), ElementsAre("Form7"));
    closeAll();
    QTest::mouseClick(visibility, Qt::LeftButton, {}, visibility->rect().center());
    EXPECT_THAT(shown(), ElementsAre("Form4"));
    closeAll();
    QWidget* layer = window.findChild<QWidget*>("L_HNDL_0");
    QTest::mouseClick(layer, Qt::LeftButton, {}, layer->rect().center());
    EXPECT_THAT(shown(), ElementsAre("FrmOblN"));
}

} // namespace
} // namespace nuvra::observer
