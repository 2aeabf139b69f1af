/*
 * Runs a modal month picker on a fixed grid of day cells. Month, year, cell and arrow events lead
 * to SetVals, which bounds the date, redraws the grid if the month or year changed and moves the
 * mark. showModal holds its caller in a nested event loop until hide() reports the window gone;
 * GetVals then gives the selection and whether it was accepted. Until the first SetVals, and again
 * after unload(), m_month is 0 and the grid ignores presses and arrows.
 */
#include "common/calendar.h"

#include "common/colors.h"

#include <QDate>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <cmath>

namespace nuvra {
namespace {

constexpr int Sunday = 6;

QColor dayColor(int cell) {
    return cell % 7 == Sunday ? color::Maroon : color::Black;
}

} // namespace

Kalendar::Kalendar(WindowStack& windows) : m_windows{windows} {
    MonList.setItems({"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август", "Сентябрь", "Октябрь",
                      "Ноябрь", "Декабрь"});
    const std::array heads{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
    for (int column = 0; column < 7; ++column)
        DOWname[column].setCaption(heads[column]);
    DOWname[Sunday].setForeColor(color::Maroon);
    Frame1.setForeColor(color::Maroon);
    for (Label& cell : DasList) {
        cell.setCaption({});
        cell.setVisible(false);
        cell.setColors(color::White, color::White);
    }
    YearText.setText(QString::number(m_YearSwit));

    connect(&MonList, &Choice::chosen, this, [this](int index) {
        // SetVals moves this list itself and the signal arrives at once, so the flag keeps that
        // move from calling SetVals again.
        if (!m_updating && index != Choice::None) SetVals(m_day, index + 1, m_year);
    });
    connect(&OkBut, &Button::clicked, this, [this] { hide(true); });
    connect(&CancBut, &Button::clicked, this, [this] { hide(false); });
}

bool Kalendar::isYearVis(int Y) {
    // 1900 is a common year, 2000 a leap year.
    return (Y % 4 == 0 && Y % 100 != 0) || Y % 400 == 0;
}

int Kalendar::DaysInMonth(int mo, int ye) {
    switch (mo) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return isYearVis(ye) ? 29 : 28;
    default: return 31;
    }
}

void Kalendar::SetVals(int dat, int mon, int yea) {
    // What the callers pass is always a real date; these bounds only keep a stray call inside the grid.
    mon = std::clamp(mon, 1, 12);
    yea = std::clamp(yea, FirstYear, LastYear);
    m_updating = true;
    if (mon != m_month || yea != m_year) {
        m_month = mon;
        m_year = yea;
        // dayOfWeek() counts Monday as 1. A month that starts on Sunday gets column 6, and its day
        // 31 lands in cell 36, the last of the grid.
        m_firstColumn = QDate{yea, mon, 1}.dayOfWeek() - 1;
        m_length = DaysInMonth(mon, yea);
        for (int cell = 0; cell < Cells; ++cell) {
            Label& label = DasList[cell];
            const int day = cell - m_firstColumn + 1;
            if (day < 1 || day > m_length) {
                label.setCaption({});
                label.setVisible(false);
                label.setColors(color::White, color::White);
            } else {
                label.setCaption(QStringLiteral("%1").arg(day, 2));
                label.setVisible(true);
                label.setColors(dayColor(cell), color::White);
            }
        }
        MonList.setIndex(mon - 1);
        YearText.setText(QString::number(yea));
        // Stored before the signal, so a yearSpun() that comes back with this year returns without
        // effect.
        m_YearSwit = yea;
        emit yearSwitChanged(yea);
    } else {
        // The month is already drawn, so only the old mark has to be taken off, while m_day still
        // holds the old day.
        const int cell = m_firstColumn + m_day - 1;
        DasList[cell].setColors(dayColor(cell), color::White);
    }
    // Must follow the renewal of m_length: day 31 carried from January into February 2023 becomes
    // 28.
    m_day = std::clamp(dat, 1, m_length);
    DasList[m_firstColumn + m_day - 1].setColors(color::White, color::Navy);
    m_updating = false;
}

bool Kalendar::GetVals(int& da, int& mo, int& ye) const {
    da = m_day;
    mo = m_month;
    ye = m_year;
    return m_chosen;
}

std::optional<QDate> Kalendar::chooseDay(QDate today) {
    SetVals(today.day(), today.month(), today.year());
    showModal();
    int day = 0, month = 0, year = 0;
    if (!GetVals(day, month, year)) return std::nullopt;
    const QDate chosen{year, month, day};
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

void Kalendar::showModal() {
    // A call made while the window is shown returns at once; m_chosen is still false then, so
    // chooseDay() gives none.
    if (m_shown) return;
    m_chosen = false;
    m_shown = true;
    m_windows.opened(WindowName);
    QEventLoop loop;
    connect(this, &Kalendar::shownChanged, &loop, [&loop](bool shown) {
        if (!shown) loop.quit();
    });
    emit shownChanged(true);
    // A handler of the signal may already have closed the window. Its quit() would come before
    // exec() and be lost, and the loop would then wait without end.
    if (m_shown) loop.exec();
}

void Kalendar::yearSpun(int year) {
    year = std::clamp(year, FirstYear, LastYear);
    if (year == m_YearSwit) return;
    m_YearSwit = year;
    if (!m_updating) SetVals(m_day, m_month, year);
}

void Kalendar::yearTyped() {
    if (m_updating) return;
    bool isNumber = false;
    const double typed = YearText.text().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(typed)) {
        YearText.setText(QString::number(m_YearSwit));
        return;
    }
    const double year = std::round(typed);
    // A half-typed year such as 20 changes nothing and stays in the box, so that typing can go on
    // to 2024; yearLeft() puts the last accepted year back.
    if (year > FirstYear && year < LastYear) SetVals(m_day, m_month, static_cast<int>(year));
}

void Kalendar::yearLeft() {
    YearText.setText(QString::number(m_YearSwit));
}

void Kalendar::cellPressed(int cell) {
    // Hidden cells lie outside the month and have no day to select.
    if (m_month == 0 || cell < 0 || cell >= Cells || !DasList[cell].isVisible()) return;
    SetVals(cell - m_firstColumn + 1, m_month, m_year);
    emit focusToGrid();
}

void Kalendar::arrowPressed(Qt::Key key) {
    if (m_month == 0) return;
    switch (key) {
    case Qt::Key_Left:
        if (m_day > 1) SetVals(m_day - 1, m_month, m_year);
        break;
    case Qt::Key_Up:
        if (m_day > 7) SetVals(m_day - 7, m_month, m_year);
        break;
    // Needs no bound here: on the last day SetVals cuts the next one back to it.
    case Qt::Key_Right: SetVals(m_day + 1, m_month, m_year); break;
    case Qt::Key_Down:
        if (m_day + 7 <= m_length) SetVals(m_day + 7, m_month, m_year);
        break;
    default: break;
    }
}

void Kalendar::unload() {
    hide(false);
    m_month = 0;
}

void Kalendar::hide(bool chosen) {
    // Set before the signal below ends the loop in showModal(), because chooseDay() reads it right
    // after.
    m_chosen = chosen;
    if (!m_shown) return;
    m_shown = false;
    m_windows.closed(WindowName);
    emit shownChanged(false);
}

} // namespace nuvra
