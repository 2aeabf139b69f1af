/*
 * Holds a chart's series, axes and title, and announces changes through changed(). Points enter a
 * series only through insert(), which keeps them ascending in x whatever order they arrive in; the
 * view's lines and the point indices rely on that. A bulk call such as fill() or addPoints()
 * signals once at its end, not once for each point. An index out of range makes at() throw before
 * anything is changed.
 */
#include "platform/chart.h"

#include <algorithm>
#include <cmath>

namespace nuvra {
namespace {

constexpr double MillisecondsPerDay = 86'400'000.0;

// The first column that matches without regard to case counts; -1 means there is none.
int columnOf(const ResultSet& rows, const QString& name) {
    for (int column = 0; column < rows.columns.size(); ++column)
        if (rows.columns[column].compare(name, Qt::CaseInsensitive) == 0) return column;
    return -1;
}

// Text is read in the C locale: "3.5" gives 3.5, while "3,5" and an empty text give nothing.
std::optional<double> numberIn(const SqlValue& value) {
    if (const auto* whole = std::get_if<qint64>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* text = std::get_if<QString>(&value)) {
        bool ok = false;
        const double number = text->toDouble(&ok);
        if (ok) return number;
    }
    return std::nullopt;
}

std::optional<DateTime> timeIn(const SqlValue& value) {
    const auto* text = std::get_if<QString>(&value);
    return text ? sqlTimeOf(*text) : std::nullopt;
}

} // namespace

Chart::Chart(const std::vector<SeriesLook>& looks, QColor background) : m_background{background} {
    for (const SeriesLook& look : looks)
        m_series.push_back({.look = look});
}

void Chart::clear(int series) {
    m_series.at(series).points.clear();
    emit changed();
}

void Chart::setSeriesTitle(int series, const QString& title) {
    m_series.at(series).title = title;
    emit changed();
}

void Chart::fill(int series, const ResultSet& rows) {
    ChartSeries& target = m_series.at(series);
    const int time = columnOf(rows, "Vremya");
    const int value = columnOf(rows, "Znach");
    // Rows are added to the points already there, so a refill needs clear() first. If either
    // column is absent, the series stays as it was.
    if (time >= 0 && value >= 0) {
        for (const SqlRow& row : rows.rows) {
            const std::optional<DateTime> x = timeIn(row.at(time));
            const std::optional<double> y = numberIn(row.at(value));
            if (x && y) insert(target, {*x, *y});
        }
    }
    emit changed();
}

void Chart::addPoints(int series, const std::vector<DateTime>& x, const std::vector<double>& y) {
    ChartSeries& target = m_series.at(series);
    // With unequal lengths the surplus of the longer list is dropped.
    const std::size_t count = std::min(x.size(), y.size());
    for (std::size_t n = 0; n < count; ++n)
        insert(target, {x[n], y[n]});
    emit changed();
}

void Chart::addPoint(int series, DateTime x, double y, QColor color, const QString& label) {
    insert(m_series.at(series), {x, y, color, label});
    emit changed();
}

// After the points of the same moment, so that points added in time order keep their order.
void Chart::insert(ChartSeries& series, ChartPoint point) {
    // Finds the first later point by binary search, which needs the series sorted already. With
    // points at 10:00, 10:05 and 10:10, a second 10:05 goes in at index 2, and the indices from
    // there on move up by one.
    const auto at = std::upper_bound(series.points.begin(), series.points.end(), point.x,
                                     [](DateTime x, const ChartPoint& other) { return x < other.x; });
    series.points.insert(at, std::move(point));
}

void Chart::setPointColor(int series, int index, QColor color) {
    m_series.at(series).points.at(index).color = color;
    emit changed();
}

double Chart::maxY(int series) const {
    // Points in the background colour count here too, although the view does not draw them.
    const auto& points = m_series.at(series).points;
    if (points.empty()) return 0;
    return std::max_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

double Chart::minY(int series) const {
    const auto& points = m_series.at(series).points;
    if (points.empty()) return 0;
    return std::min_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

void Chart::setLabelsVisible(int series, bool visible) {
    m_series.at(series).labelsVisible = visible;
    emit changed();
}

void Chart::setLabelEvery(int series, int every) {
    // The view takes a point's index modulo this number, so 0 must not get through; 0 and negative
    // values become 1.
    m_series.at(series).labelEvery = std::max(every, 1);
    emit changed();
}

void Chart::setLegendVisible(bool visible) {
    m_legendVisible = visible;
    emit changed();
}

void Chart::clearTitle() {
    m_title.clear();
    emit changed();
}

void Chart::addTitleLine(const QString& line) {
    m_title += line;
    emit changed();
}

void Chart::setTitleColor(QColor color) {
    m_titleColor = color;
    emit changed();
}

void Chart::setAxis(Axis which, const ChartAxis& axis) {
    axisOf(which) = axis;
    emit changed();
}

void Chart::setAutomatic(Axis axis, bool automatic) {
    axisOf(axis).automatic = automatic;
    emit changed();
}

// This does not switch the automatic range off, and while that is on the view ignores the left
// axis's bounds.
void Chart::setMinimum(Axis axis, double minimum) {
    axisOf(axis).minimum = minimum;
    emit changed();
}

void Chart::setMaximum(Axis axis, double maximum) {
    axisOf(axis).maximum = maximum;
    emit changed();
}

void Chart::setLogarithmic(Axis axis, bool logarithmic) {
    axisOf(axis).logarithmic = logarithmic;
    emit changed();
}

// The view draws the time axis from these bounds whether or not it is marked automatic.
void Chart::setTimeRange(DateTime first, DateTime last) {
    m_bottom.minimum = daysOf(first);
    m_bottom.maximum = daysOf(last);
    emit changed();
}

// The whole part is the Julian day, counted here from midnight, and the fraction is the share of
// the day gone by: 18:00 on day 2451545 gives 2451545.75.
double Chart::daysOf(DateTime time) {
    return static_cast<double>(time.date().toJulianDay()) + time.time().msecsSinceStartOfDay() / MillisecondsPerDay;
}

DateTime Chart::timeOf(double days) {
    const double whole = std::floor(days);
    // Near such day numbers a double is exact to a few hundredths of a millisecond, so rounding
    // recovers the millisecond that daysOf() took in, where truncation could lose one.
    const int milliseconds = static_cast<int>(std::lround((days - whole) * MillisecondsPerDay));
    // The time is added to midnight rather than set as a QTime, because a fraction just below 1
    // can round up to a full 86,400,000 ms; the sum then moves on to the next day.
    return DateTime{QDate::fromJulianDay(static_cast<qint64>(whole)), QTime{0, 0}} + Duration{milliseconds};
}

} // namespace nuvra
