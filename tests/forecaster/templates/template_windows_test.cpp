/*
 * Drives the widgets of both template windows with key, mouse and clipboard events, and compares
 * what they show with the forms behind them. Input goes from a widget to its control in FormTrend
 * or FormTAF, and the form's answer comes back as text, enabled state, colour or a move of the
 * focus. A form has to be shown and its window active before keys are sent, which open() sees to.
 * Widgets are found by object name, with an index after an underscore for arrays, so those names
 * and the captions are part of what is tested.
 */
#include "forecaster/templates/ui/taf_template_window.h"
#include "forecaster/templates/ui/trend_template_window.h"
#include "tests/forecaster/templates/editor_desk.h"
#include "tests/support/testing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace nuvra::forecaster {
namespace {

// Holds both forms with a window over each, so that a test can open either one or both. The desk's
// two TREND boxes receive what the TREND form hands over.
struct TemplateWindowsTest : testing::Test, EditorDesk {
    // Puts the main window on the stack first, so that an editor opens above it as in the program.
    TemplateWindowsTest() { windows.opened(WindowStack::MainWindow); }

    template <typename Widget = QWidget>
    static Widget* in(QWidget& window, const QString& name) {
        auto* found = window.findChild<Widget*>(name);
        // A fatal check cannot stand in a function that returns a value, so a missing name is
        // reported here and null goes back to the caller.
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    /// Shows the form and makes its window the one that takes the keys.
    void open(auto& form, QWidget& window) {
        form.Show();
        ASSERT_TRUE(window.isVisible());
        window.activateWindow();
        // type() asks QApplication for the focus widget, which lies in this window only once the
        // window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    /// Types as the operator does: each key goes wherever the focus is at that moment.
    static void type(const QString& keys) {
        // Sent as one string, the keys would all go to the first widget, even after the focus had
        // moved on.
        for (const QChar key : keys)
            QTest::keyClicks(QApplication::focusWidget(), key);
    }

    /// Clicks into a field and types.
    static void typeInto(QWidget& window, const QString& name, const QString& keys) {
        QWidget* field = in(window, name);
        // The reason matters: focus that comes by tab marks the whole box, and typing would then
        // replace what it holds.
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field) << name.toStdString();
        type(keys);
    }

    /// Chooses an item of a list on the screen by its text.
    static void choose(QWidget& window, const QString& name, const QString& text) {
        auto* list = in<QComboBox>(window, name);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the signal is
        // sent by hand.
        emit list->activated(index);
    }

    static void click(QWidget& window, const QString& name) { QTest::mouseClick(in(window, name), Qt::LeftButton); }

    /// The colour that fills the field's box: a list's face, an entry box's or a tick box's inside.
    static QColor ground(QWidget& window, const QString& name) {
        QWidget* field = in(window, name);
        return field->palette().color(qobject_cast<QComboBox*>(field) ? QPalette::Button : QPalette::Base);
    }

    // The forms come before the windows that are built on them, and members are destroyed in
    // reverse, so each window goes before its form.
    FormTrend trend{windows, notices, keyboard, TextTrend, TextTrendMetrep};
    FormTAF taf{windows, notices, keyboard};
    TrendTemplateWindow trendScreen{trend, nullptr};
    TafTemplateWindow tafScreen{taf, nullptr};
};

TEST_F(TemplateWindowsTest, EveryWidgetIsNamedAfterItsControlAndOnlyTheTafShowsThePeriodBox) {
    trend.Show();
    EXPECT_EQ(trendScreen.objectName(), "FormTrend");
    for (const char* name :
         {"cbPoint",    "MaskEdBox_1", "MaskEdBox_8", "Check1_0",     "Check1_8", "Check2_1", "Check2_2",
          "cbIntensiv", "cbLay3",      "cbCB3",       "CheckFM",      "MaskFM",   "CheckTL",  "MaskTL",
          "CheckAT",    "MaskAT",      "ManualMetar", "ManualMetrep", "Command1", "Command2", "Command3"})
        EXPECT_TRUE(in(trendScreen, name)->isVisibleTo(&trendScreen)) << name;
    // The period box does not exist at all in this window, while Check1_2 exists and is hidden;
    // hence one check for null and one for visibility.
    EXPECT_EQ(trendScreen.findChild<QWidget*>("MaskEdBox_0"), nullptr);
    EXPECT_FALSE(in(trendScreen, "Check1_2")->isVisibleTo(&trendScreen));
    EXPECT_EQ(in<QPushButton>(trendScreen, "Command3")->text(), "Добавить TREND в окно ручного редактирования");

    taf.Show();
    EXPECT_EQ(tafScreen.objectName(), "FormTAF");
    for (const char* name :
         {"MaskEdBox_0", "cbTAF", "MaskTAF_0", "MaskTAF_10", "ckP1", "ckG", "ckP2", "cbPOGODA", "ckTAF_0", "ckTAF_2",
          "cbLay11", "cbCB33", "Frame1", "Frame2", "Frame3", "ManualTAF", "Command3", "cbPoint", "Check1_8"})
        EXPECT_TRUE(in(tafScreen, name)->isVisibleTo(&tafScreen)) << name;
    EXPECT_EQ(in<QLineEdit>(tafScreen, "MaskEdBox_0")->text(), "FM____ TL____ AT____");
    EXPECT_EQ(in<QPlainTextEdit>(tafScreen, "ManualTAF")->toPlainText(), "MAMA МЫЛА РАМУ.");
}

/// The captions that a part of a window shows, in no particular order.
QStringList labelsIn(const QWidget& part) {
    QStringList texts;
    for (const QLabel* label : part.findChildren<QLabel*>())
        texts << label->text();
    // Sorting keeps duplicates, so "[P]", listed twice, has to be on the screen twice.
    texts.sort();
    return texts;
}

// Takes a copy, so that expected lists can be written in reading order and still compare with
// labelsIn().
QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

TEST_F(TemplateWindowsTest, EveryCaptionReadsExactlyAsTheForecasterKnowsIt) {
    // The change group's captions, in both windows alike. "Ветер:" is Cyrillic here, and layer 1 has no blank.
    const QStringList changeGroup{"Указатель изменения:",
                                  "Указатель: изменения",
                                  "Ветер:",
                                  "ddd",
                                  "[P]",
                                  "ff",
                                  "[G]",
                                  "[P]",
                                  "fmfm",
                                  "Видимость:",
                                  "vvvv",
                                  "Явления:",
                                  "w`w`",
                                  "nnn",
                                  "тип обл.",
                                  "hhhh",
                                  "Обл. слой1:",
                                  "Обл. слой 2:",
                                  "Обл. слой 3:"};
    trend.Show();
    taf.Show();
    EXPECT_EQ(trendScreen.windowTitle(), " Шаблон для ввода TREND.");
    // The whole window is searched here. The TAF window is searched frame by frame, because its
    // base forecast and its change group share captions such as ddd.
    EXPECT_EQ(labelsIn(trendScreen),
              sorted(changeGroup + QStringList{"TREND для сводки METAR", "TREND для сводки MET REPORT"}));

    EXPECT_EQ(tafScreen.windowTitle(), " Шаблон для ввода TAF.");
    EXPECT_EQ(in<QGroupBox>(tafScreen, "Frame1")->title(), "TAF");
    EXPECT_EQ(in<QGroupBox>(tafScreen, "Frame2")->title(), "Прогноз");
    EXPECT_EQ(in<QGroupBox>(tafScreen, "Frame3")->title(), "Окно ручного редактирования TAF");
    // The base forecast's wind begins with a Latin B, and its layers have a blank before the number.
    EXPECT_EQ(labelsIn(*in(tafScreen, "Frame1")), sorted({"Тип сводки:",
                                                          "Местоположение:",
                                                          "Дата и время запуска:",
                                                          "Дата и период действия:",
                                                          "Bетер:",
                                                          "ddd",
                                                          "[P]",
                                                          "ff [f]",
                                                          "[G]",
                                                          "[P]",
                                                          "ff [f]",
                                                          "Видимость:",
                                                          "vvvv",
                                                          "Погода:",
                                                          "nnn",
                                                          "hhh",
                                                          "тип обл.",
                                                          "Обл. слой 1:",
                                                          "Обл. слой 2:",
                                                          "Обл. слой 3:"}));
    EXPECT_EQ(labelsIn(*in(tafScreen, "Frame2")), sorted(changeGroup));

    const std::vector<std::tuple<QWidget*, const char*, QString>> buttons{
        {&trendScreen, "Command3", "Добавить TREND в окно ручного редактирования"},
        {&trendScreen, "Command1", "Ввод"},
        {&trendScreen, "Command2", "Отмена"},
        {&tafScreen, "Command3", "Сформировать TAF"},
        {&tafScreen, "Command1", "Ввод"},
        {&tafScreen, "Command2", "Отмена"},
    };
    for (const auto& [window, name, text] : buttons)
        EXPECT_EQ(in<QPushButton>(*window, name)->text(), text) << name;

    // The casts give the list one element type; pointers to two different window classes would not
    // deduce one.
    for (QWidget* window : {static_cast<QWidget*>(&trendScreen), static_cast<QWidget*>(&tafScreen)}) {
        const QString form = window->objectName();
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 224, 192)) << form.toStdString();
        EXPECT_FALSE(window->windowFlags() &
                     (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << form.toStdString();
        // Equal limits mean that the window cannot be resized.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << form.toStdString();
        // Column captions stand in dark red, row captions in the highlight colour.
        EXPECT_EQ(in<QLabel>(*window, "Label2_0")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        EXPECT_EQ(in<QLabel>(*window, "Label1_0")->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::Highlight));
    }
}

TEST_F(TemplateWindowsTest, NosigGreysTheFieldsOutAndBecmgOpensThemOnLightYellow) {
    // NOSIG is the choice at the load, so the fields are checked as closed before anything is
    // picked.
    open(trend, trendScreen);
    const QStringList fields{"MaskEdBox_1", "MaskEdBox_2", "MaskEdBox_4", "cbIntensiv", "cbLay1", "Check1_1"};
    for (const QString& name : fields) {
        EXPECT_FALSE(in(trendScreen, name)->isEnabled()) << name;
        EXPECT_EQ(ground(trendScreen, name), shade::ClosedField) << name;
    }
    choose(trendScreen, "cbPoint", "BECMG");
    for (const QString& name : fields) {
        EXPECT_TRUE(in(trendScreen, name)->isEnabled()) << name;
        EXPECT_EQ(ground(trendScreen, name), shade::OpenField) << name;
    }
    // Layer 1 starts at SKC, which takes no height.
    EXPECT_FALSE(in(trendScreen, "MaskEdBox_6")->isEnabled());
    // SKC also keeps layer 2 shut, although the group itself is open and its ticks are set.
    EXPECT_FALSE(in(trendScreen, "cbLay2")->isEnabled());
    EXPECT_TRUE(in<QCheckBox>(trendScreen, "Check1_1")->isChecked());
}

TEST_F(TemplateWindowsTest, TheFocusMovesOnWhenABoxIsFull) {
    open(trend, trendScreen);
    choose(trendScreen, "cbPoint", "TEMPO");
    // Two of three places are filled, so the focus stays. The third digit moves it on without a
    // further key.
    typeInto(trendScreen, "MaskEdBox_1", "24");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "MaskEdBox_1");
    type("0");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "MaskEdBox_2");
    // The speed box has two places here, so 08 fills it and the focus goes on to the gust.
    type("08");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "MaskEdBox_3");
    EXPECT_EQ(in<QLineEdit>(trendScreen, "MaskEdBox_1")->text(), "240");
}

TEST_F(TemplateWindowsTest, AClickAnywhereInAnEmptyBoxTypesFromItsStart) {
    open(trend, trendScreen);
    choose(trendScreen, "cbPoint", "TEMPO");
    // Clicks three pixels from the right edge, well past the text, where a plain line edit would
    // put its cursor at the end.
    const auto clickAtEnd = [](QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint{box->width() - 3, box->height() / 2});
        ASSERT_EQ(QApplication::focusWidget(), box);
    };
    auto* direction = in<QLineEdit>(trendScreen, "MaskEdBox_1");
    clickAtEnd(direction);
    type("24");
    EXPECT_EQ(direction->text(), "24_");
    auto* from = in<QLineEdit>(trendScreen, "MaskFM");
    clickAtEnd(from);
    // The click at the end leads to the first digit place, behind the literals FM, so all four
    // digits find room.
    type("1030");
    EXPECT_EQ(from->text(), "FM1030");

    // In a box that holds something, a click past what is typed goes to the first free place.
    clickAtEnd(direction);
    // Place 2 is the prompt after 24, counted from 0.
    EXPECT_EQ(direction->cursorPosition(), 2);
}

TEST_F(TemplateWindowsTest, TheTrendTypedOnTheScreenComesIntoBothEditingBoxesAtEnter) {
    open(trend, trendScreen);
    choose(trendScreen, "cbPoint", "BECMG");
    typeInto(trendScreen, "MaskFM", "1030");
    typeInto(trendScreen, "MaskTL", "1200");
    // 240 fills the direction, and type() sends 08 to the speed box that has the focus by then.
    typeInto(trendScreen, "MaskEdBox_1", "24008"); // the focus goes from the direction on to the speed
    typeInto(trendScreen, "MaskEdBox_3", "13");
    typeInto(trendScreen, "MaskEdBox_4", "1500");
    choose(trendScreen, "cbIntensiv", "HVY");
    typeInto(trendScreen, "MaskEdBox_5", "TSRA");
    choose(trendScreen, "cbLay1", "BKN");
    choose(trendScreen, "cbCB1", "CB");
    click(trendScreen, "Check1_7"); // layer 2 unticked takes layer 3 with it
    EXPECT_FALSE(in(trendScreen, "Check1_8")->isEnabled());
    typeInto(trendScreen, "MaskEdBox_6", "0040");

    // In this window Enter composes; in the TAF window it leaves the text as it is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_THAT(person.read, IsEmpty());
    EXPECT_EQ(in<QPlainTextEdit>(trendScreen, "ManualMetar")->toPlainText(),
              "BECMG FM1030 TL1200 24008G13MPS 1500 +TSRA BKN0040CB ");
    // The same fields in the other wording: G13 becomes MAX 13, the plus becomes HVY, and the
    // cloud type comes before a height that ends in M.
    EXPECT_EQ(in<QPlainTextEdit>(trendScreen, "ManualMetrep")->toPlainText(),
              "TREND BECMG FM1030 TL1200 240/08MPS MAX 13 VIS 1500M HVY TSRA BKN CB 0040M ");
    // After a good compose the focus waits on the button that hands the text over.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");

    // A hand edit is what "Ввод" takes.
    auto* metar = in<QPlainTextEdit>(trendScreen, "ManualMetar");
    metar->setFocus();
    // Taking the focus does not bring the cursor to the end, and RMK has to land behind the
    // composed text and its trailing blank.
    metar->moveCursor(QTextCursor::End);
    QTest::keyClicks(metar, "RMK");
    click(trendScreen, "Command1");
    EXPECT_FALSE(trendScreen.isVisible());
    // The edited text, not the composed one, arrives in the main window's box.
    EXPECT_EQ(TextTrend.text(), "BECMG FM1030 TL1200 24008G13MPS 1500 +TSRA BKN0040CB RMK");
}

TEST_F(TemplateWindowsTest, EscapeClosesNeitherWindow) {
    open(trend, trendScreen);
    QTest::keyClick(&trendScreen, Qt::Key_Escape);
    EXPECT_TRUE(trendScreen.isVisible());
    // Command2 does close the window, which shows that it was Escape that had no effect.
    click(trendScreen, "Command2");
    EXPECT_FALSE(trendScreen.isVisible());

    open(taf, tafScreen);
    QTest::keyClick(&tafScreen, Qt::Key_Escape);
    EXPECT_TRUE(tafScreen.isVisible());
}

TEST_F(TemplateWindowsTest, AClickPastWhatIsTypedStartsAtTheFirstFreePlaceOfItsRun) {
    open(taf, tafScreen);
    // Opens the change group; under NOSIG its period box is disabled and would not take the click.
    choose(tafScreen, "cbPoint", "BECMG");
    // A run is the stretch of places between literals. In MaskEdBox_0 the runs are places 2 to 5,
    // 9 to 12 and 16 to 19, counted from 0, and a click stays in the run it hits.
    const struct {
        const char* box;
        double across; // where the click lands, as a share of the box's width
        const char* keys;
        const char* text;
    } cases[]{
        {"MaskTAF_0", 0.5, "ZZZZ", "ZZZZ"},                    // prompts are blanks, narrower than letters
        {"MaskTAF_7", 0.95, "RA", "RA  "},                     // ditto, clicked at the right-hand end
        {"MaskEdBox_0", 0.98, "1030", "FM____ TL____ AT1030"}, // the AT part, at its first digit
        {"MaskEdBox_0", 0.2, "0900", "FM0900 TL____ AT1030"},  // the FM part, clicked amid its prompts
    };
    // The cases share one window and their order counts: the last one still finds the AT1030 typed
    // by the one before.
    for (const auto& c : cases) {
        auto* field = in<QLineEdit>(tafScreen, c.box);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(int(field->width() * c.across), field->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), field) << c.box;
        QTest::keyClicks(field, c.keys);
        EXPECT_EQ(field->text(), QString{c.text}) << c.box;
    }
}

TEST_F(TemplateWindowsTest, ABoxReachedByTabIsMarkedWholeSoThatTypingReplacesIt) {
    open(taf, tafScreen);
    typeInto(tafScreen, "MaskTAF_3", "270");
    typeInto(tafScreen, "MaskTAF_4", "05");
    auto* direction = in<QLineEdit>(tafScreen, "MaskTAF_3");
    // Gives the focus the reason that Shift+Tab would, and the box answers by marking its whole
    // text.
    direction->setFocus(Qt::BacktabFocusReason);
    QTest::keyClicks(direction, "300");
    EXPECT_EQ(direction->text(), "300");
    // The three new digits replace 270 and do not run on into the speed, whose third place is
    // still a blank prompt.
    EXPECT_EQ(in<QLineEdit>(tafScreen, "MaskTAF_4")->text(), "05 ");
}

TEST_F(TemplateWindowsTest, TheTabThatBringsTheFocusIntoAFullBoxDoesNotMoveItOn) {
    open(trend, trendScreen);
    choose(trendScreen, "cbPoint", "BECMG");
    // The third digit has already moved the focus to the speed box, so the way back starts there.
    typeInto(trendScreen, "MaskEdBox_1", "240");
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "MaskEdBox_2");
    // Each key goes down where the focus is and comes up where it has gone: back over the P mark into the full
    // direction box.
    for (int step = 0; step < 2; ++step) {
        // Press and release are sent apart, with the focus looked up for each. keyClick() would
        // send both to the old widget, and the full box would not see the release that must not
        // move the focus on.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "MaskEdBox_1");
    // Reached by tab, the box is marked whole, so 250 replaces 240 and does not count as typing
    // past a full box.
    type("250");
    EXPECT_EQ(in<QLineEdit>(trendScreen, "MaskEdBox_1")->text(), "250");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "MaskEdBox_2") << "filled again, it hands the focus on";
}

TEST_F(TemplateWindowsTest, CutKeepsWhatItTakesAndNoKeyEditsPastTheMask) {
    open(taf, tafScreen);
    typeInto(tafScreen, "MaskTAF_2", "150110");
    auto* validity = in<QLineEdit>(tafScreen, "MaskTAF_2");
    // Marks two characters from place 2: the 01 in 150110.
    validity->setSelection(2, 2);
    QTest::keySequence(validity, QKeySequence::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), "01");
    // Blanks take the place of what was cut, so 10 stays in its own places and does not move left.
    EXPECT_EQ(validity->text(), "15  10");
    // Widget and control are compared separately, since the line edit could change its own text
    // without the form knowing.
    EXPECT_EQ(taf.MaskTAF[2].text(), "15  10");

    // The line edit's own deleting keys would leave it showing what the box does not hold.
    validity->setCursorPosition(1);
    // The key bindings depend on the platform, and where there are none the loop sends nothing.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine))
        QTest::keySequence(validity, keys);
    EXPECT_EQ(validity->text(), taf.MaskTAF[2].text());
}

TEST_F(TemplateWindowsTest, TheTafIsComposedByItsButtonAndNotByEnter) {
    open(taf, tafScreen);
    typeInto(tafScreen, "MaskTAF_0", "ZZZZ");
    type("1"); // typed on past the end of the full box: it starts the next one
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "MaskTAF_1");
    EXPECT_EQ(in<QLineEdit>(tafScreen, "MaskTAF_1")->text(), "1     Z");
    // Enter in a field neither composes nor closes here; the design text is still in the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(in<QPlainTextEdit>(tafScreen, "ManualTAF")->toPlainText(), "MAMA МЫЛА РАМУ.");

    click(tafScreen, "Command3");
    // A partly filled box keeps its blanks in the text, so five stand between 1 and Z, while a
    // wholly empty one gives Z alone. The rest of the text is left open.
    EXPECT_THAT(in<QPlainTextEdit>(tafScreen, "ManualTAF")->toPlainText().toStdString(),
                testing::StartsWith("TAF ZZZZ 1     Z  "));
    click(tafScreen, "Command2");
    EXPECT_FALSE(tafScreen.isVisible());
}

} // namespace
} // namespace nuvra::forecaster
