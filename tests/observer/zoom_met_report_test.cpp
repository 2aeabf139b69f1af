/*
 * Checks the enlarged editor for the report text: opening copies the text out of the panel's box,
 * closing puts the edited text back. What decides the return is whether the box still holds the
 * text that was taken. The first tests drive FrmZoomMetRep without a window, and the last one does
 * the same through the real widget.
 */
#include "observer/reports/ui/zoom_window.h"
#include "observer/reports/zoom_met_report.h"
#include "tests/support/observer_rig.h"

#include <QPlainTextEdit>

namespace nuvra::observer {
namespace {

struct ZoomMetReport : testing::Test {
    // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
    // does not allow.
    ZoomMetReport() {
        EXPECT_TRUE(started);
        box.setText("MET REPORT UKNN 141030Z WIND RWY 25 TDZ 250/4MPS");
    }

    ObserverRig rig;
    // Starts the program in an initialiser, so that the panel and station below are asked for only
    // afterwards. The order of these members matters.
    bool started = rig.start();
    Panel& panel = rig.panel();
    TextBox& box = panel.txtMetRep;
    Workstation& station = rig.station();
    FrmZoomMetRep zoom{panel};
};

TEST_F(ZoomMetReport, GivesItsTextBackEvenToALockedBox) {
    // Locking stops the observer's typing in the box, not the return of the text from the zoom
    // window.
    box.setLocked(true);
    zoom.open();
    EXPECT_TRUE(zoom.isShown());
    EXPECT_EQ(zoom.txtZoomMR.text(), box.text());
    const bool mainWindowActive = station.windows.isActive(WindowStack::MainWindow);
    EXPECT_TRUE(mainWindowActive) << "not modal: the main window stays the active one";

    zoom.txtZoomMR.setText("MET REPORT UKNN 141030Z WIND RWY 25 TDZ 250/5MPS");
    zoom.close();
    EXPECT_FALSE(zoom.isShown());
    EXPECT_EQ(box.text(), "MET REPORT UKNN 141030Z WIND RWY 25 TDZ 250/5MPS");
}

TEST_F(ZoomMetReport, ASecondOpeningTakesTheBoxAgain) {
    int raised = 0;
    QObject::connect(&zoom, &FrmZoomMetRep::raiseWanted, [&raised] { ++raised; });
    zoom.open();
    zoom.txtZoomMR.setText("dropped");
    box.setText("SPECIAL UKNN 141041Z WIND RWY 25 TDZ 250/9MPS");
    // Opening while already open asks for the window to be raised and loads the box anew, dropping
    // the unsaved edit. The new text also becomes the one compared on closing, which is why the
    // later edit is accepted.
    zoom.open();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(zoom.txtZoomMR.text(), "SPECIAL UKNN 141041Z WIND RWY 25 TDZ 250/9MPS");
    zoom.txtZoomMR.setText("SPECIAL UKNN 141041Z WIND RWY 25 TDZ 250/9MPS MAX12");
    zoom.close();
    EXPECT_EQ(box.text(), "SPECIAL UKNN 141041Z WIND RWY 25 TDZ 250/9MPS MAX12");
}

TEST_F(ZoomMetReport, AReportFormedMeanwhileIsNotOverwritten) {
    zoom.open();
    zoom.txtZoomMR.setText("edited old report");
    // The box no longer holds what was taken at opening, so closing discards the edit: an older
    // report must not replace a newer one.
    box.setText("SPECIAL UKNN 141044Z WIND RWY 25 TDZ 250/12MPS");
    zoom.close();
    EXPECT_FALSE(zoom.isShown());
    EXPECT_EQ(box.text(), "SPECIAL UKNN 141044Z WIND RWY 25 TDZ 250/12MPS");
}

TEST_F(ZoomMetReport, TheScreenStaysOnTopAndItsCloseBoxGivesTheTextBack) {
    // The widget is made before the opening, since it shows itself in answer to zoom.open().
    FrmZoomMetRepWindow screen{zoom};
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    zoom.open();
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.windowTitle(), "METREP/SPECIAL");
    EXPECT_EQ(screen.size(), FrmZoomMetRepWindow::Size);
    auto* editor = screen.findChild<QPlainTextEdit*>("txtZoomMR");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), box.text());
    editor->setPlainText("MET REPORT UKNN 141030Z CAVOK");
    // Closing the widget must go through the form's own close, or the text would stay in the
    // editor and the form would still count as shown.
    screen.close();
    EXPECT_FALSE(zoom.isShown());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(box.text(), "MET REPORT UKNN 141030Z CAVOK");
}

} // namespace
} // namespace nuvra::observer
