#pragma once

#include "common/controls.h"
#include "common/window_stack.h"

#include <QDate>
#include <QObject>

#include <array>
#include <optional>

// Kalendar, the date picker of all three programs: one month, weeks from Monday. It only hands out a day, a month
// and a year; what range the archive takes is its caller's check.
namespace nuvra {

class Kalendar : public QObject {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Kalendar";
    static constexpr int Cells = 37;
    static constexpr int FirstYear = 1500;
    static constexpr int LastYear = 3000;

    explicit Kalendar(WindowStack& windows);

    static bool isYearVis(int Y);
    static int DaysInMonth(int mo, int ye);

    /// Shows that month and selects that day; a day beyond the month's length becomes its last.
    void SetVals(int dat, int mon, int yea);
    /// The selected day, the shown month and year; true only when "Выбрать" closed the window.
    bool GetVals(int& da, int& mo, int& ye) const;

    /// Shows the window and holds the caller, with the event loop running, until it is closed.
    void showModal();

    /// The archives' day choice: the window preset with `today`, shown and waited for; the day chosen with "Выбрать",
    /// or none.
    std::optional<QDate> chooseDay(QDate today);

    // Events of the window.
    void yearSpun(int year);        ///< the spin bar YearSwit moved
    void yearTyped();               ///< YearText changed
    void yearLeft();                ///< YearText lost the focus
    void cellPressed(int cell);     ///< a press on DasList(cell)
    void arrowPressed(Qt::Key key); ///< an arrow key in DasHolder
    void unload();                  ///< the window was closed otherwise than by its buttons

    Frame Frame1{"Дата"};
    Choice MonList;
    TextBox YearText;
    std::array<Label, 7> DOWname;
    std::array<Label, Cells> DasList;
    Button OkBut{"Выбрать"};
    Button CancBut{"Отменить"};

    int YearSwit() const { return m_YearSwit; }

signals:
    /// The window is wanted on the screen, or is to be hidden.
    void shownChanged(bool shown);
    /// YearSwit moved by a rule.
    void yearSwitChanged(int year);
    /// The keyboard focus goes to the grid.
    void focusToGrid();

private:
    void hide(bool chosen);

    WindowStack& m_windows;
    int m_day = 1;
    int m_month = 0; // 0 forces a full redraw
    int m_year = 0;
    int m_firstColumn = 0;
    int m_length = 31;
    int m_YearSwit = 2000;
    bool m_chosen = false;
    bool m_updating = false;
    bool m_shown = false;
};

} // namespace nuvra
