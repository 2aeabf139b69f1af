/*
 * Drives the display's windows from both sides: a test changes a control and reads the widget that
 * follows it, or sends a key, a click or a close and reads the control or the counter behind it.
 * The fixture keeps one panel, a main window built over it and four counters raised by the
 * window's callbacks and by Command1. The tests of the METAR window, the archive window, the table
 * and the text boxes build the piece they need themselves. Control changes are expected in the
 * widgets at once, while activation and closing are read after the event loop has turned.
 */
#include "common/ui/bound_widgets.h"
#include "common/ui/fitted_label.h"
#include "display/ui/archive_window.h"
#include "display/ui/main_window.h"
#include "display/ui/metar_window.h"
#include "tests/support/testing.h"
#include "tests/support/window_probe.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>

namespace nuvra::display {
namespace {

// The order of the members matters. The panel and the counters stand before the window, whose
// callbacks raise them through this, so they are built earlier and destroyed later than the window
// that uses them.
class DispatcherWindow : public testing::Test, public WindowProbe {
protected:
    DispatcherWindow() { window.resize(1280, 1024); }

    Panel panel;
    int toggles = 0;
    int archives = 0;
    int activations = 0;
    int exits = 0;
    Form1 window{panel,
                 {.toggleRightFrame = [this] { ++toggles; },
                  .openArchive = [this] { ++archives; },
                  .activated = [this] { ++activations; }}};
    QWidget& probed() override { return window; }
    // Listens to the panel's control and not to the push button on the screen, so an exit counts
    // when the window has passed the click on to the panel.
    QMetaObject::Connection counter = QObject::connect(&panel.Command1, &Button::clicked, [this] { ++exits; });
};

TEST_F(DispatcherWindow, ShowsEveryControlUnderItsName) {
    // findChild gives null for a missing name and also for a widget of another type, so a plain
    // QLabel under the right name fails here too. The index is printed to tell which one it was.
    for (const int index :
         {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 38, 40})
        EXPECT_TRUE(window.findChild<FittedLabel*>(elementName("Lisva", index))) << index;
    for (const int index : {5, 6, 7, 8, 12, 16, 17, 21, 24})
        EXPECT_TRUE(window.findChild<FittedLabel*>(elementName("LabZ", index))) << index;
    // Form1 is the window itself, which findChild does not look at because it searches children,
    // so its own name is compared first.
    for (const char* name :
         {"Form1", "L_KNGO_0", "L_KNGO_1", "L_KNGO_2", "CABOK", "Frame1", "Frame2", "Frame5", "Dire1", "Dire2",
          "Winder1", "Winder2", "Mentar", "Prichina", "Messa", "DaTime", "Command1"})
        EXPECT_TRUE(window.objectName() == name || window.findChild<QWidget*>(name)) << name;
    EXPECT_THAT(window.findChildren<QLabel*>(),
                testing::Contains(testing::Property(&QLabel::text, "Дата, время U T C ")));
    EXPECT_EQ(text("LabZ_24"), "QNH");
    EXPECT_EQ(text("Lisva_30"), "9999 гПа");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(DispatcherWindow, FollowsItsControls) {
    panel.Lisva[4].setCaption("240°");
    panel.Lisva[33].setCaption("751мм (1001гПа)");
    panel.Dire1.setCaption("мк250");
    EXPECT_EQ(text("Lisva_4"), "240°");
    EXPECT_EQ(text("Lisva_33"), "751мм (1001гПа)");
    EXPECT_EQ(text("Dire1"), "мк250");

    // The sector of one frame goes, the rows of the maximum winds come.
    EXPECT_TRUE(shown("LabZ_12"));
    // Hiding these three must not bring in anything by itself: LabZ_16 and Lisva_8 are still
    // hidden below and appear when their own controls are switched on.
    for (Control* control : {&panel.LabZ[12], &panel.Lisva[1], &panel.Lisva[2]})
        control->setVisible(false);
    EXPECT_FALSE(shown("LabZ_12"));
    EXPECT_FALSE(shown("Lisva_1"));
    EXPECT_TRUE(shown("LabZ_21"));
    EXPECT_FALSE(shown("LabZ_16"));
    EXPECT_FALSE(shown("Lisva_8"));
    panel.LabZ[16].setVisible(true);
    panel.Lisva[8].setVisible(true);
    EXPECT_TRUE(shown("LabZ_16"));
    EXPECT_TRUE(shown("Lisva_8"));
    // Nothing in this test has touched Dire2, so this checks that it starts hidden, unlike LabZ_12
    // above.
    EXPECT_FALSE(shown("Dire2"));

    panel.Mentar.setText("MET REPORT UUWW 121030Z 24007MPS");
    EXPECT_EQ(widget<QPlainTextEdit>("Mentar")->toPlainText(), "MET REPORT UUWW 121030Z 24007MPS");
    EXPECT_EQ(ground("Messa"), QColor{}); // a text box paints its base, not its ground
    EXPECT_EQ(widget<QPlainTextEdit>("Messa")->palette().color(QPalette::Base), shade::NoLink);
}

TEST_F(DispatcherWindow, TheWorkingEndsFrameIsDarkRedWithItsCaption) {
    EXPECT_EQ(ground("Frame1"), shade::WorkingEnd);
    EXPECT_EQ(ground("Frame2"), shade::Window);
    EXPECT_THAT(labelsIn("Frame1"), testing::Contains(WorkingEndCaption));
    EXPECT_THAT(labelsIn("Frame2"), testing::Not(testing::Contains(WorkingEndCaption)));

    // Colour and caption move from one frame to the other in four separate changes. Clearing the
    // caption has to take the words off Frame1, or both frames would carry them after the swap.
    panel.Frame1.setBackColor(shade::Window);
    panel.Frame1.setCaption("");
    panel.Frame2.setBackColor(shade::WorkingEnd);
    panel.Frame2.setCaption(WorkingEndCaption);
    EXPECT_EQ(ground("Frame1"), shade::Window);
    EXPECT_EQ(ground("Frame2"), shade::WorkingEnd);
    EXPECT_THAT(labelsIn("Frame2"), testing::Contains(WorkingEndCaption));
    EXPECT_THAT(labelsIn("Frame1"), testing::Not(testing::Contains(WorkingEndCaption)));

    // F10 takes the right frame away with its course label.
    panel.Frame2.setVisible(false);
    EXPECT_FALSE(shown("Frame2"));
    // The window is never shown in this test, so isVisible would be false for any widget in it.
    // isVisibleTo asks whether the widget would appear once the window does, and here that is
    // decided by the hidden frame.
    EXPECT_FALSE(widget("Dire2")->parentWidget()->isVisibleTo(&window));
    EXPECT_TRUE(shown("Frame1"));
}

TEST_F(DispatcherWindow, SeesItsKeysBeforeItsControlsInEveryLayout) {
    window.show();
    QWidget* box = widget("Prichina");
    // The key goes to a text box inside the window, so it counts only if the window sees keys
    // meant for its children. The second press goes to the window itself, and the total of 2 also
    // shows that neither press was counted twice.
    QTest::keyClick(box, Qt::Key_F10);
    EXPECT_EQ(toggles, 1);
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(toggles, 2);

    // One key press and whether it should open the archive. Neither the key nor the scan code
    // decides alone: the row with the Cyrillic letter has another key and is known by scan code
    // 10, the synthetic event has scan code 0 and is known by Key_Exclam. The last four rows come
    // near to one of these and must still be refused, for example Ctrl, which spoils an otherwise
    // matching press.
    struct Press {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        QString text;
        bool opens;
    };
    const Press presses[] = {
        {"US layout", Qt::Key_Exclam, Qt::ShiftModifier, 10, "!", true},
        {"Russian layout", Qt::Key_Exclam, Qt::ShiftModifier, 10, "!", true},
        {"a layout with a Cyrillic letter on that key", 0x401, Qt::ShiftModifier, 10, "Ё", true},
        {"a synthetic event", Qt::Key_Exclam, Qt::ShiftModifier, 0, "!", true},
        {"1 without Shift", Qt::Key_1, Qt::NoModifier, 10, "1", false},
        {"Ctrl, Shift and 1", Qt::Key_Exclam, Qt::ShiftModifier | Qt::ControlModifier, 10, "!", false},
        {"Shift and 2", Qt::Key_At, Qt::ShiftModifier, 11, "@", false},
        {"Shift and the keypad's 1", Qt::Key_End, Qt::ShiftModifier | Qt::KeypadModifier, 87, "", false},
    };
    for (const Press& press : presses) {
        // Set back for each row, so that a press which opens nothing is not covered by the count
        // of the row before.
        archives = 0;
        // Built by hand because QTest::keyClick has no argument for a scan code.
        QKeyEvent event{QEvent::KeyPress, press.key, press.modifiers, press.scanCode, 0, 0, press.text};
        QApplication::sendEvent(box, &event);
        EXPECT_EQ(archives, press.opens ? 1 : 0) << press.what;
    }
    archives = 0;
    // A click is a press and a release, and the two together must open the archive once.
    QTest::keyClick(box, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(archives, 1);
    EXPECT_EQ(toggles, 2);

    // Keys of another window are its own.
    QWidget other;
    other.show();
    // A filter that took keys from the whole application would catch this one as well and raise
    // the count to 3.
    QTest::keyClick(&other, Qt::Key_F10);
    EXPECT_EQ(toggles, 2);
}

TEST_F(DispatcherWindow, ActivationAndExitReachTheProgram) {
    window.show();
    QEvent activate{QEvent::WindowActivate};
    // sendEvent delivers before it returns, so the count can be read without turning the event
    // loop.
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(activations, 1);

    widget<QPushButton>("Command1")->click();
    EXPECT_EQ(exits, 1);
    window.close(); // the desktop's close button presses "X"
    // The press that stands for closing is looked for after the event loop has turned, so it need
    // not happen inside close(). The window stays visible: closing it is a request to the program
    // and does not hide it.
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DispatcherWindow, APressOnTheReportShowsTheMetarUntilItLosesTheFocus) {
    // Declared in the test's body with the main window as its parent, so it is destroyed before
    // the fixture's window. A parent that went first would delete this stack object as its child.
    FormMetar metar{panel, &window};
    window.show();
    EXPECT_FALSE(metar.isVisible());
    // The text is set while the METAR window is hidden and has to reach it all the same.
    panel.FormMetarMentar.setText("METAR UUWW 121030Z 24007MPS 9999 BKN020 M02/M05 Q1013 NOSIG=");
    EXPECT_EQ(metar.findChild<QPlainTextEdit*>("Mentar")->toPlainText(), panel.FormMetarMentar.text());

    // A scroll area such as QPlainTextEdit gets its mouse events on the viewport, so the press is
    // sent there and not to the editor.
    QWidget* report = widget<QPlainTextEdit>("Mentar")->viewport();
    QTest::mousePress(report, Qt::RightButton);
    EXPECT_FALSE(metar.isVisible());
    QTest::mousePress(report, Qt::LeftButton);
    QCoreApplication::processEvents(); // the desktop activates the window
    // FormMetarShown holds the state between the two windows: the press on the report checks it,
    // and the METAR window shows.
    EXPECT_TRUE(panel.FormMetarShown.isChecked());
    EXPECT_TRUE(metar.isVisible());
    EXPECT_EQ(metar.geometry(), FormMetar::placeOn(window.screen()->geometry()));
    EXPECT_TRUE(metar.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(metar.windowFlags().testFlag(Qt::Tool));

    EXPECT_TRUE(metar.isActiveWindow());
    // Activating the main window takes the activation away from the METAR window. That has to hide
    // it and uncheck FormMetarShown as well, so that the panel and the screen agree again.
    window.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(metar.isVisible());
    EXPECT_FALSE(panel.FormMetarShown.isChecked());
}

TEST(MetarWindow, StandsWhereTheFormDoesOnAnyScreen) {
    // 6900, 7905, 5595 and 3555 twips; 15 twips to a pixel of a 1024 x 768 screen.
    EXPECT_EQ(FormMetar::placeOn({0, 0, 1024, 768}), QRect(460, 527, 373, 237));
    // The form scales with the screen, and the screen's own left edge is added afterwards. Here
    // the scale is 2, so the left is 100 + 460 * 2 = 1020, the top 527 * 2 = 1054 and the size 746
    // by 474.
    EXPECT_EQ(FormMetar::placeOn({100, 0, 2048, 1536}), QRect(1020, 1054, 746, 474));
}

TEST(ArchiveWindow, FollowsTheProgramAndTellsItOfClosing) {
    ViewPanel panel;
    int closings = 0;
    QWidget main;
    // The callback raises closings by reference, and main is the window's parent, so both are
    // declared before the window and outlive it.
    ArchiveWindow window{panel, &main, [&] { ++closings; }};
    EXPECT_EQ(window.objectName(), "fView");
    EXPECT_EQ(window.windowTitle(), "База.");
    for (const char* name : {"Tab", "ComChasMin_0", "ComChasPlus_0", "ComChasMin_1", "ComChasPlus_1", "KalendarTab_0",
                             "KalendarTab_1", "Label1", "Label2", "Grid", "TextArx"})
        EXPECT_TRUE(window.findChild<QWidget*>(name)) << name;
    const auto* back = window.findChild<QPushButton*>("ComChasMin_1");
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_EQ(back->toolTip(), "Вывод журнала за предыдущий срок");
    EXPECT_EQ(window.findChild<QPushButton*>("KalendarTab_0")->text(), "Календарь");
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>("TextArx")->isReadOnly());

    window.follow(true);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::WindowModal); // the main window under it takes no input
    EXPECT_FALSE(window.findChild<QWidget*>("SecondTabPrint")->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>("GurPrint")->isVisible());
    // Hiding on the program's order is not reported back, so closings stays 0. Closing by the
    // user, with close() or Escape below, is reported once each time.
    window.follow(false);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closings, 0);

    window.follow(true);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closings, 1);
    // The window was closed by the user and not by follow(false), and follow(true) must bring it
    // back even so.
    window.follow(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(closings, 2);
}

TEST(GridWidget, FollowsItsGrid) {
    Grid grid;
    // Four rows and five columns, of which one row and one column are fixed. The fixed ones become
    // the table's headers, which leaves 3 by 4 cells, and every index in the table is one lower
    // than in the grid.
    grid.setSize(4, 5);
    grid.setFixed(1, 1);
    // No parent is given, so the test owns the table. The grid is declared first because the table
    // follows it and must go before it.
    const std::unique_ptr<QTableWidget> table{gridFor(grid, "Grid", 1.0 / 15)};
    EXPECT_EQ(table->objectName(), "Grid");
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 4);

    // The last row here has two cells and the fourth row is not given at all: what is missing
    // reads as empty text. A carriage return in a heading becomes a line feed in the header.
    grid.setRows({{"", "ddd\r 25", "cv\r 25", "Явления", "QNH"},
                  {"12:00:00", "240", "x", "+SHRA", "1013"},
                  {"12:00:15", "250"}});
    // Widths are in twips and scaled by 1/15: 750 gives 50 pixels, 1500 gives 100 and 705 gives
    // 47. Grid column 0 is the row header, so 750 belongs to table column 0, and the width 0 hides
    // table column 1.
    grid.setColumnWidth(0, 700);
    grid.setColumnWidth(1, 750);
    grid.setColumnWidth(2, 0);
    grid.setColumnWidth(3, 1500);
    grid.setColumnWidth(4, 705);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "ddd\n 25");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Явления");
    EXPECT_EQ(table->verticalHeaderItem(1)->text(), "12:00:15");
    EXPECT_EQ(table->item(0, 0)->text(), "240");
    EXPECT_EQ(table->item(1, 0)->text(), "250");
    EXPECT_EQ(table->item(1, 2)->text(), "");
    EXPECT_EQ(table->item(0, 0)->textAlignment(), Qt::AlignCenter);
    EXPECT_FALSE(table->isColumnHidden(0));
    EXPECT_TRUE(table->isColumnHidden(1));
    EXPECT_EQ(table->columnWidth(0), 50);
    EXPECT_EQ(table->columnWidth(2), 100);
    EXPECT_EQ(table->columnWidth(3), 47);
    grid.setCell(2, 4, "1013 гПа (760 мм)"); // wider than its 47 pixels
    EXPECT_GT(table->columnWidth(3), table->fontMetrics().horizontalAdvance("1013 гПа (760 мм)"));

    // A second fixed row is grey, and one change refills every cell.
    grid.setFixed(2, 1);
    // The header holds one fixed row. The second stays among the cells as table row 0 and is told
    // apart by its ground, while row 1 below it has no brush.
    EXPECT_EQ(table->item(0, 0)->background().color(), QColor(192, 192, 192));
    EXPECT_EQ(table->item(1, 0)->background().style(), Qt::NoBrush);
    // Empty rows clear the texts but leave the size alone: the cell and the header item are still
    // there to be asked.
    grid.setRows({});
    EXPECT_EQ(table->item(0, 0)->text(), "");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "");
    grid.setSize(241, 41);
    // 241 rows less the one in the header. The second fixed row is still counted, since it stands
    // among the cells.
    EXPECT_EQ(table->rowCount(), 240);
    EXPECT_EQ(table->columnCount(), 40);
}

TEST(EditorWidget, TakesTheFontSizeOfItsBox) {
    TextBox box;
    // With a scale the size is set in pixels, 18 * 1.5 = 27 and 12 * 1.5 = 18. Without one, as for
    // the second box, the number is taken as points.
    const std::unique_ptr<QPlainTextEdit> scaled{editorFor(box, "Mentar", 1.5)};
    // Set after editorFor has returned, so the font that size 0 restores at the end must be the
    // one the box had before its first size, not the one it was built with.
    scaled->setFont(QFont{"Liberation Sans", 9});
    const std::unique_ptr<QPlainTextEdit> inPoints{editorFor(box, "Messa")};
    box.setFontSize(18);
    EXPECT_EQ(scaled->font().pixelSize(), 27);
    EXPECT_EQ(scaled->font().family(), "Liberation Sans");
    EXPECT_EQ(inPoints->font().pointSize(), 18);
    box.setFontSize(12);
    EXPECT_EQ(scaled->font().pixelSize(), 18);
    EXPECT_EQ(inPoints->font().pointSize(), 12);
    box.setFontSize(0);
    EXPECT_EQ(scaled->font(), QFont("Liberation Sans", 9));
}

} // namespace
} // namespace nuvra::display
