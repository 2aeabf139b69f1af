/*
 * Drives the entry windows through a started observer program, by clicking the panel's labels and
 * buttons as an operator would. The fixture starts the rig first and then takes references to its
 * station, panel and entry windows. One test goes through the windows one at a time and checks
 * that a second cannot open over the first. The other confirms entries in several windows and
 * looks for them in the two report texts that a single forming call writes.
 */
#include "observer/reports/report_forming.h"
#include "tests/support/observer_rig.h"

// The keypads and entries as the observer reaches them: from the report desk's buttons and the main window's labels,
// and on into the reports.
namespace nuvra::observer {
namespace {

struct ReportEntryTest : testing::Test {
    ReportEntryTest() { EXPECT_TRUE(started); }

    // The ASSERT ends just this helper, not the calling test, so after an unknown word the test
    // goes on with a half-typed text.
    static void press(Keypad& keypad, const QStringList& words) {
        for (const QString& word : words) {
            Button* button = word == " " ? &keypad.Probel : keypad.word(word);
            ASSERT_NE(button, nullptr) << word.toStdString();
            button->click();
        }
    }

    // Members are built in this order: start() has to run before the references below are taken
    // from the rig.
    ObserverRig rig{"2031-03-14 12:20:00"};
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
    ReportEntry& entry = rig.program->entry();
};

TEST_F(ReportEntryTest, TheLabelsAndButtonsOpenTheirWindowsOnlyFromTheMainWindow) {
    // A row holds the action that opens a window, the check that it is active, and the IndexIzm
    // expected afterwards; -1 skips that last check.
    const std::vector<std::tuple<std::function<void()>, std::function<bool()>, int>> cases{
        {[&] { panel.L_HNDL[by_hand::Weather].click(); }, [&] { return entry.frmatmj.keypad().isActive(); }, 1},
        {[&] { panel.l_RE.click(Qt::ShiftModifier); }, [&] { return entry.frmatmj.keypad().isActive(); }, 2},
        {[&] { panel.L_SDVIG_Vetra.click(); }, [&] { return entry.frmSdvV.isActive(); }, -1},
        {[&] { panel.L_HNDL[by_hand::RunwayState].click(); }, [&] { return entry.frmVVall.isActive(); }, -1},
        {[&] { panel.cmdRMK.click(); }, [&] { return entry.frmRMK.keypad().isActive(); }, -1},
        {[&] { panel.cbDopInfoMetRep.click(); }, [&] { return entry.frmDopInfoMetRep.keypad().isActive(); }, -1},
    };
    for (const auto& [open, isOpen, index] : cases) {
        // Zeroed so that a 1 or 2 found below was set by this row's click and not left by the row
        // before.
        station.IndexIzm = 0;
        open();
        ASSERT_TRUE(isOpen());
        if (index > 0) {
            EXPECT_EQ(station.IndexIzm, index);
        }
        // A second label clicked meanwhile opens nothing over it.
        panel.L_SDVIG_Vetra.click();
        EXPECT_TRUE(isOpen());
        // All five windows are closed whichever one is open, because the next row's click needs
        // the main window active again.
        entry.frmatmj.keypad().dismiss();
        entry.frmRMK.keypad().dismiss();
        entry.frmDopInfoMetRep.keypad().dismiss();
        entry.frmSdvV.closeBox();
        entry.frmVVall.Command2.click();
        ASSERT_TRUE(station.windows.isActive(WindowStack::MainWindow));
    }
    // The last weather opening in the table was the shift-click on l_RE, and its caption outlives
    // the dismissal.
    EXPECT_EQ(entry.frmatmj.keypad().Caption.caption(), "ReWW") << "the recent weather's keypad";

    panel.cmdZoomMR.click();
    EXPECT_TRUE(entry.frmZoomMetRep.isShown());
    EXPECT_TRUE(station.windows.isActive(WindowStack::MainWindow)) << "the large editor stands beside the main window";
}

TEST_F(ReportEntryTest, WhatIsEnteredGoesIntoTheReports) {
    panel.L_HNDL[by_hand::Weather].click();
    Keypad& weather = entry.frmatmj.keypad();
    press(weather, {"-", "SHRA"});
    weather.Command1.click();

    panel.L_HNDL[by_hand::RunwayState].click();
    entry.frmVVall.Option1.pick(1);
    entry.frmVVall.Command1.click();

    panel.L_SDVIG_Vetra.click();
    entry.frmSdvV.chk_LKurs.setChecked(true);
    entry.frmSdvV.Command3.click();

    panel.cmdRMK.click();
    Keypad& remarks = entry.frmRMK.keypad();
    // Emptied first, so the box holds just the pressed words and the exact comparison below is
    // valid.
    remarks.Text1.setText("");
    press(remarks, {"RMK", " ", "WS WRNG"});
    remarks.Command1.click();
    EXPECT_EQ(panel.txtRMK.text(), "RMK WS WRNG");

    station.links.SvyazSinoptOK = false;
    panel.cbTrendMetar.click();
    Keypad& trend = entry.frmTrend.keypad();
    trend.Text1.setText("");
    // Keys join without a gap, so FM, 1, 3, 0, 0 give FM1300, and a blank has to be pressed as a
    // key of its own.
    press(trend, {"BECMG", " ", "FM", "1", "3", "0", "0", " ", "1", "5", "0", "0", " ", "BR"});
    trend.Command1.click();
    // A trend still on screen was not accepted, and the report checks below would then fail for a
    // misleading reason.
    ASSERT_FALSE(trend.isShown());

    FormirMetar(station, ReportKind::Routine, false);
    const QString metar = panel.txtMetar.text();
    EXPECT_THAT(metar.toStdString(), HasSubstr(" -SHRA "));
    EXPECT_THAT(metar.toStdString(), HasSubstr(" WS RWY25 "));
    EXPECT_THAT(metar.toStdString(), HasSubstr(" R25///99// "));
    EXPECT_THAT(metar.toStdString(), HasSubstr(" BECMG FM1300 1500 BR"));
    const QString metReport = panel.txtMetRep.text();
    EXPECT_THAT(metReport.toStdString(), HasSubstr("WS RWY25"));
    // The same trend reads differently here: the METAR's bare 1500 becomes VIS 1500M.
    EXPECT_THAT(metReport.toStdString(), HasSubstr("TREND BECMG FM1300 VIS 1500M BR"));
    EXPECT_THAT(metReport.toStdString(), HasSubstr("RMK WS WRNG"));
}

} // namespace
} // namespace nuvra::observer
