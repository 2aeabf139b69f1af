#include "display/dispatcher.h"
#include "forecaster/forecaster.h"
#include "tests/support/beside_observer.h"

// The forecaster's TREND over the simulated shared line into the observer's METAR, and the METAR back to both
// display programs.
namespace nuvra::forecaster {
namespace {

TEST(ForecasterRoad, AHandedBackTrendGoesIntoTheNextMetarWhichComesBackToBothDisplays) {
    observer::ObserverRig rig{"2031-03-14 10:20:00"};
    ASSERT_TRUE(rig.start());
    Beside<Forecaster> forecaster{rig, "forecaster", rig.world->sharedLine()->forecaster()};
    Beside<display::Dispatcher> dispatcher{rig, "display", rig.world->sharedLine()->display()};
    rig.runUntil("2031-03-14 10:21:00");
    Forecaster& workstation = *forecaster.program;
    ASSERT_TRUE(workstation.FlagSvyazNabl()) << "the observer's frames arrive";

    // The forecaster composes the TREND on its keypad and hands it over.
    Panel& panel = workstation.panel;
    workstation.windows.opened(WindowStack::MainWindow);
    panel.cbTrend.click();
    Keypad& keypad = workstation.trendEntry().frmTrend;
    ASSERT_TRUE(keypad.isActive());
    keypad.Text1.setText("BECMG 3000 BR");
    keypad.Command1.click();
    ASSERT_EQ(panel.TextTrend.text(), "BECMG 3000 BR");
    panel.CommPeredTREND.click();

    // The next exchange brings it to the observer's box.
    rig.runUntil("2031-03-14 10:21:40");
    observer::Panel& desk = rig.panel();
    EXPECT_EQ(desk.TextTrend.text(), "BECMG 3000 BR");
    EXPECT_EQ(desk.TextTrendMetrep.text(), panel.TextTrendMetrep.text());

    // The routine METAR of 10:30 carries it, and once sent it comes back in the next frame.
    rig.runUntil("2031-03-14 10:30:01");
    const QString metar = desk.txtMetar.text();
    EXPECT_TRUE(metar.startsWith("METAR UKNN 141030Z ")) << metar.toStdString();
    EXPECT_TRUE(metar.endsWith(" BECMG 3000 BR")) << metar.toStdString();
    rig.clock.advance(4s);
    desk.cmSendMETAR.click();
    ASSERT_EQ(rig.station().reports.PoslMetar, metar);
    EXPECT_NE(panel.Mentar.text(), metar);
    rig.runUntil("2031-03-14 10:30:40");
    EXPECT_EQ(panel.Mentar.text(), metar);
    EXPECT_EQ(dispatcher.program->panel.FormMetarMentar.text(), metar);
}

} // namespace
} // namespace nuvra::forecaster
