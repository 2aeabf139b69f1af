/*
 * Tests Kalendar, first as a bare model and then through the KalendarWindow that shows it.
 * KalendarModel drives it with SetVals, cell presses, arrows and the year box, and reads back
 * GetVals and the colours and captions of DasList. The expected cells rest on one sum: a day
 * stands in cell offset + day - 1, where offset is the number of empty cells before the 1st in a
 * row from Monday to Sunday. For the modal cases showAnd queues an action that has to close the
 * window again, or showModal would not return.
 */
#include "common/calendar.h"
#include "common/colors.h"
#include "common/ui/calendar_window.h"
#include "tests/support/testing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace nuvra {
namespace {

// The answer of GetVals as one value, so that a single EXPECT_EQ covers the date and chosen; month
// is 0 after an unload.
struct Vals {
    int day, month, year;
    bool chosen;
    bool operator==(const Vals&) const = default;
};

// gtest finds this by its name and prints a failed Vals as 29.2.2024 not chosen instead of as raw
// bytes.
void PrintTo(const Vals& vals, std::ostream* out) {
    *out << vals.day << "." << vals.month << "." << vals.year << (vals.chosen ? " chosen" : " not chosen");
}

class KalendarModel : public testing::Test {
protected:
    Vals vals() const {
        Vals result{};
        result.chosen = kalendar.GetVals(result.day, result.month, result.year);
        return result;
    }

    /// The cells painted as selected.
    std::vector<int> selected() const {
        // A list instead of a single cell, so that a test also sees a selection left behind on an
        // old cell.
        std::vector<int> cells;
        for (int cell = 0; cell < Kalendar::Cells; ++cell)
            if (kalendar.DasList[cell].backColor() == color::Navy) cells.push_back(cell);
        return cells;
    }

    void expectDay(int cell, const QString& caption, QColor text) const {
        const Label& label = kalendar.DasList[cell];
        EXPECT_TRUE(label.isVisible()) << cell;
        EXPECT_EQ(label.caption(), caption) << cell;
        EXPECT_EQ(label.foreColor(), text) << cell;
        EXPECT_EQ(label.backColor(), color::White) << cell;
    }

    void expectEmpty(int cell) const {
        const Label& label = kalendar.DasList[cell];
        EXPECT_FALSE(label.isVisible()) << cell;
        EXPECT_EQ(label.caption(), "") << cell;
        EXPECT_EQ(label.foreColor(), color::White) << cell;
        EXPECT_EQ(label.backColor(), color::White) << cell;
    }

    /// Shows the window modally and lets the operator do `action` while it is open.
    void showAnd(const std::function<void()>& action) {
        // Queued before showModal blocks, the action runs inside its event loop. It has to press
        // OK or Cancel, unload or close, otherwise the test hangs.
        QTimer::singleShot(0, [this, action] {
            EXPECT_TRUE(windows.isActive(Kalendar::WindowName));
            action();
        });
        kalendar.showModal();
        EXPECT_FALSE(windows.isActive(Kalendar::WindowName));
    }

    WindowStack windows;
    Kalendar kalendar{windows};
};

TEST_F(KalendarModel, KnowsLeapYearsAndTheLengthsOfMonths) {
    const struct {
        int month, year, days;
    } cases[] = {{2, 1900, 28}, {2, 2000, 29}, {2, 2023, 28},  {2, 2024, 29},  {2, 2100, 28}, {2, 1600, 29},
                 {1, 2026, 31}, {3, 2026, 31}, {4, 2026, 30},  {5, 2026, 31},  {6, 2026, 30}, {7, 2026, 31},
                 {8, 2026, 31}, {9, 2026, 30}, {10, 2026, 31}, {11, 2026, 30}, {12, 2026, 31}};
    for (const auto& [month, year, days] : cases) {
        EXPECT_EQ(Kalendar::DaysInMonth(month, year), days) << month << "." << year;
        // This expects false for each row that is not a February of 29 days, so a row for another
        // month needs a year that is not leap: {1, 2024, 31} would fail.
        EXPECT_EQ(Kalendar::isYearVis(year), month == 2 && days == 29) << year;
    }
}

TEST_F(KalendarModel, ADayBeyondTheMonthBecomesItsLast) {
    const struct {
        int day, month, year, selected;
    } cases[] = {{31, 2, 2024, 29}, {31, 2, 2023, 28}, {31, 2, 1900, 28}, {31, 2, 2000, 29},
                 {31, 4, 2026, 30}, {30, 4, 2026, 30}, {1, 1, 1500, 1}};
    for (const auto& [day, month, year, selectedDay] : cases) {
        kalendar.SetVals(day, month, year);
        EXPECT_EQ(vals(), (Vals{selectedDay, month, year, false})) << day << "." << month << "." << year;
        ASSERT_THAT(selected(), SizeIs(1));
        EXPECT_EQ(kalendar.DasList[selected()[0]].caption(), QString::number(selectedDay).rightJustified(2));
        EXPECT_EQ(kalendar.DasList[selected()[0]].foreColor(), color::White);
    }
}

TEST_F(KalendarModel, LaysTheMonthOutFromMonday) {
    // 1 March 2026 is a Sunday: 31 days reach the last cell.
    kalendar.SetVals(10, 3, 2026);
    // Sunday is the seventh column, so cells 0 to 5 stay empty, and day 8 lands in 6 + 8 - 1 = 13,
    // a Sunday again.
    for (int cell = 0; cell < 6; ++cell)
        expectEmpty(cell);
    expectDay(6, " 1", color::Maroon);
    expectDay(7, " 2", color::Black);
    expectDay(13, " 8", color::Maroon);
    expectDay(34, "29", color::Maroon);
    expectDay(36, "31", color::Black);
    EXPECT_THAT(selected(), ElementsAre(6 + 9));
    // MonList counts from 0, so March is 2.
    EXPECT_EQ(kalendar.MonList.index(), 2);
    EXPECT_EQ(kalendar.YearText.text(), "2026");
    EXPECT_EQ(kalendar.YearSwit(), 2026);

    // 1 February 2027 is a Monday: 28 days fill four rows exactly.
    kalendar.SetVals(1, 2, 2027);
    EXPECT_THAT(selected(), ElementsAre(0));
    // Starts at 1 because cell 0 is selected and expectDay wants a White ground. A remainder of 6
    // is a Sunday: cell 13 holds the 14th.
    for (int cell = 1; cell < 28; ++cell)
        expectDay(cell, QString::number(cell + 1).rightJustified(2), cell % 7 == 6 ? color::Maroon : color::Black);
    for (int cell = 28; cell < Kalendar::Cells; ++cell)
        expectEmpty(cell);
}

TEST_F(KalendarModel, MovingTheSelectionGivesTheOldCellItsColoursBack) {
    kalendar.SetVals(1, 3, 2026); // a Sunday
    kalendar.SetVals(2, 3, 2026);
    // While selected, cell 6 was White on Navy; it must turn Maroon again and not Black, since the
    // 1st is a Sunday.
    expectDay(6, " 1", color::Maroon);
    EXPECT_THAT(selected(), ElementsAre(7));
    kalendar.cellPressed(13);
    expectDay(7, " 2", color::Black);
    EXPECT_THAT(selected(), ElementsAre(13));
}

TEST_F(KalendarModel, ChangingTheMonthKeepsTheDayWithinIt) {
    kalendar.SetVals(31, 1, 2024);
    kalendar.MonList.setIndex(1);
    EXPECT_EQ(vals(), (Vals{29, 2, 2024, false}));
    kalendar.MonList.setIndex(2);
    // The cut is lasting: after February the 31 is forgotten and March keeps 29.
    EXPECT_EQ(vals(), (Vals{29, 3, 2024, false}));

    kalendar.SetVals(31, 1, 2023);
    kalendar.MonList.setIndex(1);
    EXPECT_EQ(vals(), (Vals{28, 2, 2023, false}));
    EXPECT_THAT(selected(), SizeIs(1));
}

TEST_F(KalendarModel, TakesATypedYearOnlyStrictlyWithinTheSpinBarsRange) {
    const struct {
        const char* typed;
        int year;
        // What the box then shows. A number out of range stays as typed, so that 202 can still
        // grow into 2026, while text that is no number gives way to the year of the grid.
        const char* text;
    } cases[] = {
        {"2026", 2026, "2026"},
        {"1501", 1501, "1501"},
        {"2999", 2999, "2999"},
        {"2026.4", 2026, "2026"},
        {" 2027 ", 2027, "2027"},
        {"1500", 2025, "1500"},
        {"3000", 2025, "3000"},
        {"202", 2025, "202"},
        {"-2026", 2025, "-2026"},
        {"1e30", 2025, "1e30"},
        {"99999999999999999999", 2025, "99999999999999999999"},
        {"20a6", 2025, "2025"},
        {"", 2025, "2025"},
        {"год", 2025, "2025"},
    };
    for (const auto& [typed, year, text] : cases) {
        // Each case starts from 2025, or a year taken by one would carry over into the next.
        kalendar.SetVals(15, 6, 2025);
        kalendar.YearText.setText(typed);
        kalendar.yearTyped();
        EXPECT_EQ(vals(), (Vals{15, 6, year, false})) << typed;
        EXPECT_EQ(kalendar.YearText.text(), text) << typed;
    }

    // Leaving the box shows the year of the grid again.
    kalendar.SetVals(15, 6, 2025);
    kalendar.YearText.setText("3000");
    kalendar.yearTyped();
    kalendar.yearLeft();
    EXPECT_EQ(kalendar.YearText.text(), "2025");

    // The spin bar alone reaches the ends.
    QSignalSpy spun{&kalendar, &Kalendar::yearSwitChanged};
    kalendar.yearSpun(1500);
    EXPECT_EQ(vals(), (Vals{15, 6, 1500, false}));
    kalendar.yearSpun(3000);
    EXPECT_EQ(vals(), (Vals{15, 6, 3000, false}));
    EXPECT_EQ(kalendar.YearText.text(), "3000");
    EXPECT_EQ(spun.count(), 2);
}

TEST_F(KalendarModel, ArrowsStayWithinTheMonth) {
    // June 2025: 30 days from a Sunday.
    const struct {
        int day;
        Qt::Key key;
        int after;
    } cases[] = {{1, Qt::Key_Left, 1},    {2, Qt::Key_Left, 1},    {7, Qt::Key_Up, 7},     {1, Qt::Key_Up, 1},
                 {8, Qt::Key_Up, 1},      {24, Qt::Key_Down, 24},  {30, Qt::Key_Down, 30}, {23, Qt::Key_Down, 30},
                 {30, Qt::Key_Right, 30}, {29, Qt::Key_Right, 30}, {15, Qt::Key_Home, 15}};
    // 8 Up gives 1, but 7 Up would give 0 and 24 Down 31, so there the day stays. Home is no arrow
    // and changes nothing.
    for (const auto& [day, key, after] : cases) {
        kalendar.SetVals(day, 6, 2025);
        kalendar.arrowPressed(key);
        EXPECT_EQ(vals(), (Vals{after, 6, 2025, false})) << day << " key " << key;
        EXPECT_THAT(selected(), ElementsAre(6 + after - 1)) << day << " key " << key;
    }
}

TEST_F(KalendarModel, APressOnADaySelectsItAndOnAnEmptyCellNothing) {
    QSignalSpy focus{&kalendar, &Kalendar::focusToGrid};
    kalendar.SetVals(15, 6, 2025);
    // June 2025 starts in cell 6: 0 and 5 lie before it, and 36 would be day 31, which June has
    // not.
    for (int empty : {0, 5, 36}) {
        kalendar.cellPressed(empty);
        EXPECT_EQ(vals(), (Vals{15, 6, 2025, false})) << empty;
    }
    // Only a press that selects asks for the focus, so the count is still 0 here and 2 at the end.
    EXPECT_EQ(focus.count(), 0);
    kalendar.cellPressed(6);
    EXPECT_EQ(vals(), (Vals{1, 6, 2025, false}));
    kalendar.cellPressed(35);
    EXPECT_EQ(vals(), (Vals{30, 6, 2025, false}));
    EXPECT_EQ(focus.count(), 2);
}

TEST_F(KalendarModel, OnlyChoosingHandsTheDateOut) {
    kalendar.SetVals(14, 3, 2031);
    showAnd([this] {
        kalendar.cellPressed(33); // 1 March 2031 is a Saturday, so day 29
        kalendar.OkBut.click();
    });
    EXPECT_EQ(vals(), (Vals{29, 3, 2031, true}));

    // Cancel leaves the date of the last choice and clears only chosen.
    showAnd([this] { kalendar.CancBut.click(); });
    EXPECT_EQ(vals(), (Vals{29, 3, 2031, false}));

    // Chosen is set once more so that the unload below has something to clear; the unload also
    // turns the month to 0.
    showAnd([this] { kalendar.OkBut.click(); });
    EXPECT_TRUE(vals().chosen);
    showAnd([this] { kalendar.unload(); });
    EXPECT_EQ(vals(), (Vals{29, 0, 2031, false}));

    // Once unloaded, the same month is drawn anew: the year box shows its year again.
    kalendar.YearText.setText("1500");
    kalendar.SetVals(14, 3, 2031);
    EXPECT_EQ(kalendar.YearText.text(), "2031");
    EXPECT_EQ(kalendar.MonList.index(), 2);
}

class KalendarOnScreen : public KalendarModel {
protected:
    template <typename Widget = QWidget>
    Widget* find(const QString& name) const {
        auto* widget = window.findChild<Widget*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    // Declared before window, which has it as parent, so window is destroyed first and leaves its
    // children. The other way round owner would delete a member that never came from new.
    QWidget owner;
    KalendarWindow window{kalendar, &owner};
};

TEST_F(KalendarOnScreen, ShowsTheMonthInItsNamedControls) {
    EXPECT_EQ(window.objectName(), "Kalendar");
    EXPECT_EQ(window.windowTitle(), "Выберите дату");
    kalendar.SetVals(10, 3, 2026);
    showAnd([this] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(find<QComboBox>("MonList")->currentText(), "Март");
        EXPECT_EQ(find<QLineEdit>("YearText")->text(), "2026");
        EXPECT_EQ(find<QScrollBar>("YearSwit")->value(), 2026);
        EXPECT_EQ(find<QLabel>("DOWname_6")->text(), "Вс");
        EXPECT_FALSE(find("DasList_5")->isVisible());
        EXPECT_EQ(find<QLabel>("DasList_36")->text(), "31");
        EXPECT_TRUE(find("DasList_36")->isVisible());
        // Hidden cells keep their places: the first day stands in the Sunday column.
        EXPECT_EQ(find("DasList_6")->x(), find("DOWname_6")->x());
        EXPECT_EQ(find("DasList_15")->palette().color(QPalette::Window), color::Navy);
        kalendar.CancBut.click();
    });
    EXPECT_FALSE(window.isVisible());
}

TEST_F(KalendarOnScreen, TheOperatorPicksWithMouseArrowsAndKeys) {
    kalendar.SetVals(15, 6, 2025);
    showAnd([this] {
        QTest::mouseClick(find("DasList_20"), Qt::LeftButton); // 15 June
        QWidget* grid = find("DasHolder");
        EXPECT_EQ(window.focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Down);  // 22
        QTest::keyClick(grid, Qt::Key_Right); // 23
        // February 2025 has 28 days, so the 23 stays when the month changes.
        find<QComboBox>("MonList")->setCurrentIndex(1);
        // Return acts as OK, and Escape further down as Cancel.
        QTest::keyClick(&window, Qt::Key_Return);
    });
    EXPECT_EQ(vals(), (Vals{23, 2, 2025, true}));

    showAnd([this] {
        QLineEdit* year = find<QLineEdit>("YearText");
        year->selectAll();
        // The steps 2, 20 and 202 are out of range and leave the grid alone; only 2024 moves the
        // scroll bar.
        QTest::keyClicks(year, "2024");
        EXPECT_EQ(find<QScrollBar>("YearSwit")->value(), 2024);
        find<QScrollBar>("YearSwit")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(year->text(), "2025");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(vals(), (Vals{23, 2, 2025, false}));

    showAnd([this] {
        QTest::keyClick(find("DasHolder"), Qt::Key_Left);
        // Closing the window itself counts as an unload, hence month 0, while the 22 picked with
        // the arrow stays.
        window.close();
    });
    EXPECT_EQ(vals(), (Vals{22, 0, 2025, false}));
}

} // namespace
} // namespace nuvra
