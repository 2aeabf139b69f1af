/*
 * Tests the forecaster's main window against the Panel it displays, without the program's rules
 * behind it. Captions, colours and indexes set on the panel must show up in the widgets, and
 * clicks, double clicks and page changes made on the widgets must come back to the panel. The
 * fixture owns both and finds widgets by object name, so those names are part of what is tested.
 * The last test fills the panel with typical texts and measures every page at two screen sizes, to
 * see that no text is cut off.
 */
#include "common/ui/bound_widgets.h"
#include "common/ui/fitted_label.h"
#include "forecaster/ui/main_window.h"
#include "tests/support/testing.h"
#include "tests/support/window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

namespace nuvra::forecaster {
namespace {

class ForecasterWindow : public testing::Test, public WindowProbe {
protected:
    /// A typical frame's texts, as the rules put them on the screen.
    void fillAsAfterAFrame() {
        // The indexes have gaps, so each caption is paired with its own. The texts have to be set
        // because expectWhole skips empty labels, and their length is what puts the layout to the
        // test.
        const std::pair<int, const char*> values[] = {{1, "230°"},
                                                      {2, "260°"},
                                                      {4, "245°"},
                                                      {5, "6.5 м/с"},
                                                      {6, "12 м/с"},
                                                      {8, "3 м/с Слева"},
                                                      {0, "5 м/с"},
                                                      {10, "50°"},
                                                      {11, "90°"},
                                                      {13, "070°"},
                                                      {14, "6 м/с"},
                                                      {15, "11 м/с"},
                                                      {17, "2 м/с Справа"},
                                                      {3, "4 м/с"},
                                                      {18, "BLW 200"},
                                                      {21, "<10"},
                                                      {24, "1500"},
                                                      {26, "1700"},
                                                      {28, "2000"},
                                                      {25, "900"},
                                                      {27, ">2000"},
                                                      {29, "1200"},
                                                      {38, "CLRD//"},
                                                      {34, "-2.5°"},
                                                      {36, "85%"},
                                                      {35, "-4.6°"},
                                                      {30, "1013.6 гПа (760.2 мм)"},
                                                      {32, "1001.4 гПа (751.1 мм)"},
                                                      {39, "1000.9 гПа (750.8 мм)"}};
        for (const auto& [index, caption] : values)
            panel.Lisva.at(index).setCaption(caption);
        panel.L_KNGO[0].setCaption("BKN 200");
        panel.L_KNGO[1].setCaption(" SCT 1200 ");
        panel.L_KNGO[2].setCaption(" OVC 3000 ");
        panel.CABOK.setCaption("BR");
        panel.Dire1.setCaption("250");
        panel.Dire2.setCaption("070");
        panel.DaTime.setCaption(" 14.03.2031  10:15:02");
        // The same long sentence goes to the status label of each page, so the width check meets
        // it wherever the pages are turned.
        for (Label& line : panel.LabelMSG)
            line.setCaption("Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.");
        panel.Mentar.setText("METAR UUWW 141015Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG=");
        panel.LabelTimeMetar.setCaption("Телеграмма получена от наблюдателя в 10:15");
        panel.Metrep.setText("MET REPORT UUWW 141015Z WIND RWY 25 250/6MPS MAX12 VRB BTN 230/ AND 260/ VIS RWY 25 "
                             "1500M BR CLD BKN 200FT T M02 DP M05 QNH 1013HPA QFE RWY 25 1001HPA=");
        panel.LabelTimeMetrep.setCaption("Телеграмма получена от наблюдателя в 10:15");
        panel.TextTrend.setText("BECMG FM1100 TL1200 4000 BR");
        panel.TextTrendMetrep.setText("BECMG FM1100 TL1200 VIS 4000M BR RMK QBB200");
        panel.LabelTimeTrend.setCaption("Текст TREND для METAR уточнен и отослан наблюдателю в 10.15");
        panel.LabelTimeTrendMetrep.setCaption("Текст TREND для MET REPORT уточнен и отослан в 10.15");
        panel.LIST1.setItems({"Скорость ветра  МК 250", "Скорость ветра  МК 070", "Отн. влажность воздуха"});
        panel.LIST1.setIndex(0);
        panel.Label_Arx.setCaption("Метеосообщения  за 14.03.2031");
        panel.Label_DopInf.setCaption("Дополнительная информация от наблюдателя за 14.03.2031");
        panel.PicGraf.line({30, 20}, {400, 120}, color::Red);
        panel.PicGraf.text({2, 2}, "10", color::Black);
        panel.PicGraf.show();
    }

    /// Every text that the page shows is whole, and values keep their full size.
    void expectWhole(const QString& where) {
        // isVisibleTo asks whether a widget would show if the window did, so widgets on a page
        // that is not current are left out. The caller has to turn to a page before its texts are
        // measured.
        const auto visible = [&](const QWidget* found) { return found->isVisibleTo(&window); };
        for (const FittedLabel* label : window.findChildren<FittedLabel*>()) {
            if (!visible(label) || label->text().isEmpty()) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << where << " " << label->objectName() << " " << label->text();
            const QString name = label->objectName();
            // The width check above would also accept a text that fits because its font had
            // shrunk. Readings, cloud layers, courses and the clock must therefore have the full
            // Value size, and the status lines the Status size; other fitted labels are checked
            // for width alone.
            const bool isValue = name.startsWith("Lisva_") || name.startsWith("L_KNGO_") || name == "CABOK" ||
                                 name == "DaTime" || name.startsWith("Dire");
            if (isValue) {
                EXPECT_EQ(label->font().pixelSize(), text_size::Value) << where << " " << name;
            }
            if (name.startsWith("LabelMSG_")) {
                EXPECT_EQ(label->font().pixelSize(), text_size::Status) << where << " " << name;
            }
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // Fitted labels have been measured by the loop above, so this one takes the plain
            // labels.
            if (!visible(label) || dynamic_cast<const FittedLabel*>(label)) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << where << " " << label->text();
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!visible(button)) continue;
            // A radio button also needs room for its indicator, which the text's width does not
            // count, so its own size hint is the measure.
            if (qobject_cast<const QRadioButton*>(button)) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << where << " " << button->text();
                continue;
            }
            // An icon takes its width plus 4 pixels, and 8 more are kept for the edges. A button
            // with a 24-pixel icon and no text must be at least 24 + 4 + 8 = 36 pixels wide.
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + picture + 8, button->width())
                << where << " " << button->objectName();
        }
        // The title must leave 16 pixels of the frame's width free. A frame without a title passes
        // once it is that wide.
        for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
            if (!visible(frame)) continue;
            EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 16, frame->width())
                << where << " " << frame->title();
        }
        // The graph is measured whichever page is current. Its widget may be larger than the
        // drawing but not smaller, or part of the curve would be lost.
        const auto* graph = widget("PicGraf");
        EXPECT_GE(graph->width(), panel.PicGraf.size().width()) << where;
        EXPECT_GE(graph->height(), panel.PicGraf.size().height()) << where;
    }

    // The order of these members matters. The window is built on the panel and keeps using it, so
    // the panel is declared first: it is constructed before the window and destroyed after it.
    Panel panel;
    int connectionJournals = 0;
    int exits = 0;
    // The callback stands where the program would open its connection journal; here it just counts
    // the requests.
    Form1 window{panel, {.connectionJournal = [this] { ++connectionJournals; }}};
    // Gives the helpers of WindowProbe the window in which they look up widgets by name.
    QWidget& probed() override { return window; }
    // Counts clicks on the panel's button, not on the widget, so a count proves that the action
    // has passed through the window to the panel.
    QMetaObject::Connection counter = QObject::connect(&panel.Command1, &Button::clicked, [this] { ++exits; });
};

TEST_F(ForecasterWindow, ShowsEveryControlUnderItsName) {
    // The numbering has gaps, and the window must have a fitted label for each number listed.
    // elementName builds the object name, so index 30 is found as Lisva_30.
    for (const int index : {0,  1,  2,  3,  4,  5,  6,  8,  10, 11, 13, 14, 15, 17, 18,
                            19, 21, 24, 25, 26, 27, 28, 29, 30, 32, 34, 35, 36, 38, 39})
        EXPECT_TRUE(window.findChild<FittedLabel*>(elementName("Lisva", index))) << index;
    // An element of a control array carries its index after an underscore. The search goes through
    // all levels of children, so this proves that a widget exists, not where it stands or whether
    // it shows: Frame4 is found here and is hidden further down.
    for (const char* name : {"Picture1",
                             "LabZ_24",
                             "L_KNGO_0",
                             "L_KNGO_1",
                             "L_KNGO_2",
                             "CABOK",
                             "Frame1",
                             "Frame2",
                             "Dire1",
                             "Dire2",
                             "Winder1",
                             "Winder2",
                             "DaTime",
                             "Command1",
                             "Command2",
                             "SSTab1",
                             "LabelMSG_0",
                             "LabelMSG_1",
                             "LabelMSG_2",
                             "LabelTimeMetar",
                             "Mentar",
                             "LabelTimeMetrep",
                             "Metrep",
                             "cmdZoomMetrep",
                             "SSTab2",
                             "LabelTimeTrend",
                             "TextTrend",
                             "LabelTimeTrendMetrep",
                             "TextTrendMetrep",
                             "CommPeredTREND",
                             "cbTrend",
                             "cmdRMK",
                             "cmdZoomTrend",
                             "LabelTimeSoob",
                             "Messa",
                             "Frame6",
                             "OptVidGrapf_0",
                             "OptVidGrapf_1",
                             "Frame10",
                             "OptSrGrapf_0",
                             "OptSrGrapf_1",
                             "Frame7",
                             "Comm3_Mn3H",
                             "Comm3_Pl3H",
                             "CommKalendar",
                             "LIST1",
                             "PicGraf",
                             "Label_Arx",
                             "TextArx",
                             "Command3",
                             "Comm_Print",
                             "Option1_0",
                             "Option1_1",
                             "Frame4",
                             "OptionVib_0",
                             "OptionVib_1",
                             "OptionVib_2",
                             "TextFiltr",
                             "Comm2_PereschTlg",
                             "Label_DopInf",
                             "DopInf_Viewer",
                             "Command4"})
        EXPECT_TRUE(window.findChild<QWidget*>(name)) << name;
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.windowTitle(), "Torvick");
    // Without a frame there is no title bar, so ending and minimising the window depend on
    // Command1 and Command2.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    const auto* pages = widget<QTabWidget>("SSTab1");
    // Stops the test if the number of pages is wrong, since the checks below take pages by their
    // index.
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Телеграммы");
    EXPECT_EQ(pages->tabText(1), "Журнал");
    EXPECT_EQ(pages->tabText(2), "Доп. инф.");
    EXPECT_EQ(widget<QPushButton>("Command1")->text(), "ВыXод");
    EXPECT_EQ(widget<QPushButton>("Command2")->text(), "_");
    EXPECT_EQ(text("LabZ_24"), "QNH");
    // No frame has been shown yet, so these are the texts the panel starts with. They are compared
    // exactly, down to the two blanks before "АРМ" in the status line.
    EXPECT_EQ(text("Lisva_30"), "9999 гПа");
    EXPECT_EQ(text("L_KNGO_1"), "Cлой 2");
    EXPECT_EQ(text("LabelMSG_2"), "Связь с  АРМ наблюдателя отсутствует!");
    EXPECT_EQ(ground("LabelMSG_0"), shade::NoLinkYet);
    EXPECT_EQ(ground("Picture1"), shade::Picture);

    // Each status label stands at the top of its own page.
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(pages->widget(page)->isAncestorOf(widget(elementName("LabelMSG", page)))) << page;
    // Ties the page constants of Panel to the real tabs. If the pages were reordered without them,
    // setIndex(JournalPage) would open the wrong one.
    EXPECT_TRUE(pages->widget(Panel::JournalPage)->isAncestorOf(widget("TextArx")));
    EXPECT_TRUE(pages->widget(Panel::AdditionalInfoPage)->isAncestorOf(widget("DopInf_Viewer")));

    // Picture buttons show an icon and say what they do.
    for (const char* name :
         {"CommPeredTREND", "cbTrend", "cmdZoomTrend", "cmdZoomMetrep", "Comm3_Mn3H", "Comm3_Pl3H"}) {
        const auto* button = widget<QPushButton>(name);
        // These buttons are known by a picture, so the tooltip is where their purpose can be read.
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(widget("CommPeredTREND")->toolTip(), "Передать TREND");
    EXPECT_EQ(widget("Comm3_Mn3H")->toolTip(), "Вывод таблицы за предыдущий срок");
    EXPECT_EQ(widget<QPushButton>("cmdRMK")->text(), "RMK");
    // The button for the previous period starts disabled, and the frame with the filter choices
    // starts hidden.
    EXPECT_FALSE(widget("Comm3_Mn3H")->isEnabled());
    EXPECT_FALSE(shown("Frame4"));

    // The fonts of the form, in points, at 1.5 pixels to the point: 11.25, 9, 12 and 18.
    EXPECT_EQ(widget("TextTrend")->font().pixelSize(), 17);
    EXPECT_EQ(widget("TextTrendMetrep")->font().pixelSize(), 17);
    EXPECT_EQ(widget("TextArx")->font().pixelSize(), 14);
    EXPECT_TRUE(widget("TextArx")->font().bold());
    EXPECT_EQ(widget("Label_DopInf")->font().pixelSize(), 18);
    EXPECT_EQ(widget("LabZ_24")->font().pixelSize(), 27);
    const auto* journal = widget<QPlainTextEdit>("TextArx");
    EXPECT_TRUE(journal->isReadOnly());
    EXPECT_EQ(journal->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(widget<QPlainTextEdit>("TextTrend")->isReadOnly());
    EXPECT_TRUE(widget<QPlainTextEdit>("Mentar")->isReadOnly());
    // Metrep is the one box of these four that can be typed in from the start; the test of the 7
    // key depends on it.
    EXPECT_FALSE(widget<QPlainTextEdit>("Metrep")->isReadOnly());
}

TEST_F(ForecasterWindow, FollowsItsControls) {
    // From here on the test changes the panel and reads the widgets, so each pair of lines checks
    // one route from panel to screen.
    panel.Lisva[4].setCaption("245°");
    panel.Lisva[39].setCaption("1000.9 гПа (750.8 мм)");
    panel.CABOK.setCaption("+SHRA");
    EXPECT_EQ(text("Lisva_4"), "245°");
    EXPECT_EQ(text("Lisva_39"), "1000.9 гПа (750.8 мм)");
    EXPECT_EQ(text("CABOK"), "+SHRA");

    for (Label& line : panel.LabelMSG) {
        line.setCaption("Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.");
        line.setBackColor(color::LightGreen);
    }
    for (const char* name : {"LabelMSG_0", "LabelMSG_1", "LabelMSG_2"}) {
        EXPECT_EQ(text(name), "Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.");
        EXPECT_EQ(ground(name), color::LightGreen);
    }

    // The working end moves to runway end 2: the frames and the courses change places.
    EXPECT_EQ(ground("Frame1"), shade::WorkingEnd);
    // The caption of the working end is looked for among the labels inside the frame, so it has to
    // leave one frame and appear in the other, not merely change on one of them.
    EXPECT_THAT(labelsIn("Frame1"), testing::Contains(WorkingEndCaption));
    EXPECT_THAT(labelsIn("Frame2"), testing::Not(testing::Contains(WorkingEndCaption)));
    // The course of the other end is hidden at first, so both visibility calls below make a real
    // change.
    EXPECT_FALSE(shown("Dire2"));
    panel.Frame1.setBackColor(shade::OtherEnd);
    panel.Frame1.setCaption("");
    panel.Frame2.setBackColor(shade::WorkingEnd);
    panel.Frame2.setCaption(WorkingEndCaption);
    panel.Dire1.setVisible(false);
    panel.Dire2.setVisible(true);
    EXPECT_EQ(ground("Frame1"), shade::OtherEnd);
    EXPECT_EQ(ground("Frame2"), shade::WorkingEnd);
    EXPECT_THAT(labelsIn("Frame2"), testing::Contains(WorkingEndCaption));
    EXPECT_THAT(labelsIn("Frame1"), testing::Not(testing::Contains(WorkingEndCaption)));
    EXPECT_FALSE(shown("Dire1"));
    EXPECT_TRUE(shown("Dire2"));

    // The roses hide until the first frame, and keep their room meanwhile.
    window.resize(1280, 1024);
    // The window is sized and shown before the geometry is read, since widgets get their final
    // places when the layout has run.
    window.show();
    // A copy, not a reference: geometry() returns a reference, and comparing through it later
    // would compare the rectangle with itself.
    const QRect rose = widget("Winder1")->geometry();
    panel.Winder1.setVisible(false);
    EXPECT_FALSE(shown("Winder1"));
    // Hiding a widget posts a layout request. It has to be handled before the comparison, or a
    // rose that gave up its room would still seem to be in place.
    QCoreApplication::processEvents();
    EXPECT_EQ(widget("Winder1")->geometry(), rose);

    // The QNH blink hides the caption in the ground's colour.
    panel.LabZ[24].setForeColor(shade::Picture);
    EXPECT_EQ(widget("LabZ_24")->palette().color(QPalette::WindowText), shade::Picture);

    panel.Metrep.setText("MET REPORT UUWW 141015Z");
    EXPECT_EQ(widget<QPlainTextEdit>("Metrep")->toPlainText(), "MET REPORT UUWW 141015Z");
    // The lock and the colour are separate properties of the box, and both must reach the editor:
    // one as read-only, the other as the Base colour, which text editors paint behind their text.
    panel.TextTrendMetrep.setLocked(false);
    panel.TextTrendMetrep.setBackColor(color::Yellow);
    EXPECT_FALSE(widget<QPlainTextEdit>("TextTrendMetrep")->isReadOnly());
    EXPECT_EQ(widget<QPlainTextEdit>("TextTrendMetrep")->palette().color(QPalette::Base), color::Yellow);
    // The items go in before the index, which counts from 0, so index 1 picks the second line.
    panel.LIST1.setItems({"Скорость ветра  МК 250", "Скорость ветра  МК 070"});
    panel.LIST1.setIndex(1);
    EXPECT_EQ(widget<QComboBox>("LIST1")->currentText(), "Скорость ветра  МК 070");
    panel.OptVidGrapf.setIndex(1);
    EXPECT_TRUE(widget<QRadioButton>("OptVidGrapf_1")->isChecked());
    panel.SSTab1.setIndex(Panel::JournalPage);
    EXPECT_EQ(widget<QTabWidget>("SSTab1")->currentIndex(), Panel::JournalPage);
}

TEST_F(ForecasterWindow, TheOperatorsActionsReachTheProgram) {
    // This test runs the opposite way to the one before: it acts on the widgets and reads the
    // panel.
    window.show();
    int trendClicks = 0;
    int metarTrendClicks = 0;
    QObject::connect(&panel.TextTrendMetrep, &TextBox::doubleClicked, [&] { ++trendClicks; });
    QObject::connect(&panel.TextTrend, &TextBox::doubleClicked, [&] { ++metarTrendClicks; });
    // The click goes to the viewport, because a scrolling editor receives its mouse events there
    // and not on its outer widget.
    QTest::mouseDClick(widget<QPlainTextEdit>("TextTrendMetrep")->viewport(), Qt::LeftButton);
    QTest::mouseDClick(widget<QPlainTextEdit>("TextTrend")->viewport(), Qt::LeftButton);
    EXPECT_EQ(trendClicks, 1);
    // The window reports double clicks on both boxes, even on the read-only one. Which of them
    // unlocks is not decided here: the hand-back tests show that the program keeps the METAR box
    // locked.
    EXPECT_EQ(metarTrendClicks, 1);

    int sends = 0;
    QObject::connect(&panel.CommPeredTREND, &Button::clicked, [&] { ++sends; });
    widget<QPushButton>("CommPeredTREND")->click();
    EXPECT_EQ(sends, 1);
    // Choosing a button or a page by hand must update the index on the panel, since the program
    // reads it from there.
    widget<QRadioButton>("Option1_0")->click();
    EXPECT_EQ(panel.Option1.index(), 0);
    widget<QTabWidget>("SSTab1")->setCurrentIndex(Panel::AdditionalInfoPage);
    EXPECT_EQ(panel.SSTab1.index(), Panel::AdditionalInfoPage);

    widget<QPushButton>("Command1")->click();
    EXPECT_EQ(exits, 1);
    // Closing raises the same click as Command1, so exits goes from 1 to 2, and the window itself
    // stays open: what happens next is left to whoever listens to the button.
    window.close(); // a request of the desktop ends the program as the button does
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(window.isVisible());

    // Minimising comes last, because the visibility check above needs the window still open on the
    // screen.
    widget<QPushButton>("Command2")->click();
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(ForecasterWindow, TheKeyOfSevenInTheJournalOpensTheConnectionJournal) {
    window.show();
    panel.SSTab1.setIndex(Panel::JournalPage);
    QWidget* journal = widget("TextArx");
    // One key press and whether it should open the connection journal. The digit row starts with 1
    // at code 10, so 7 has code 16 and 8 has 17. Shift changes the key and the text with the
    // layout, but not the scan code; a press with code 0 is known by its key alone. The keypad's 7
    // has the same key value as the row's and must still be told apart.
    struct Press {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        QString text;
        bool opens;
    };
    // X11 numbers the digit row's keys 10 to 19 and the keypad's 7 as 79.
    const Press presses[] = {
        {"7", Qt::Key_7, Qt::NoModifier, 16, "7", true},
        {"Shift and 7 in the US layout", Qt::Key_Ampersand, Qt::ShiftModifier, 16, "&", true},
        {"Shift and 7 in the Russian layout", Qt::Key_Question, Qt::ShiftModifier, 16, "?", true},
        {"Ctrl and 7", Qt::Key_7, Qt::ControlModifier, 16, "", true},
        {"Alt and 7", Qt::Key_7, Qt::AltModifier, 16, "", true},
        {"a synthetic 7", Qt::Key_7, Qt::NoModifier, 0, "7", true},
        {"8", Qt::Key_8, Qt::NoModifier, 17, "8", false},
        {"the keypad's 7", Qt::Key_7, Qt::KeypadModifier, 79, "7", false},
    };
    for (const Press& press : presses) {
        // Reset before each press, so that a failure in one case does not spill into the next.
        connectionJournals = 0;
        // The event is built by hand in order to set its native scan code, the first number after
        // the modifiers. The two zeros are the native virtual key and the native modifiers.
        QKeyEvent event{QEvent::KeyPress, press.key, press.modifiers, press.scanCode, 0, 0, press.text};
        QApplication::sendEvent(journal, &event);
        EXPECT_EQ(connectionJournals, press.opens ? 1 : 0) << press.what;
    }
    connectionJournals = 0;
    QTest::keyClick(widget("Metrep"), Qt::Key_7); // only the journal's box knows the key
    EXPECT_EQ(connectionJournals, 0);
    // The same key typed into an editable box is ordinary text, and the edit comes back to the
    // panel.
    EXPECT_EQ(panel.Metrep.text(), "7");
}

TEST_F(ForecasterWindow, IsWholeOnBothScreens) {
    // The texts go in before anything is measured, since an empty label would pass unexamined.
    fillAsAfterAFrame();
    for (const QSize screen : {QSize{1280, 1024}, QSize{1920, 1080}}) {
        window.resize(screen);
        window.show();
        const QString size = QString{"%1x%2"}.arg(screen.width()).arg(screen.height());
        // A layout that needs more room than the screen cannot be shown whole on it, whatever size
        // is asked for, so the minimum is checked before the single texts.
        EXPECT_LE(window.minimumSizeHint().width(), screen.width()) << size;
        EXPECT_LE(window.minimumSizeHint().height(), screen.height()) << size;
        for (int page = 0; page < 3; ++page) {
            panel.SSTab1.setIndex(page);
            // The three outer and two inner pages give six views for each screen, twelve in all.
            for (int inner = 0; inner < 2; ++inner) {
                panel.SSTab2.setIndex(inner);
                // Turning a page changes which widgets are laid out, so pending events are handled
                // before their widths are read.
                QCoreApplication::processEvents();
                // Failures are labelled with the view they came from, such as "1920x1080 page
                // 1.0".
                expectWhole(QString{"%1 page %2.%3"}.arg(size).arg(page).arg(inner));
            }
        }
        // Returns to the first pages, so the second size starts from the same view as the first.
        panel.SSTab1.setIndex(0);
        panel.SSTab2.setIndex(0);
    }
}

} // namespace
} // namespace nuvra::forecaster
