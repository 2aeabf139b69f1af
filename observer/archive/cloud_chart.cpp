#include "observer/archive/cloud_chart.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/wind_statistics.h"

#include <cmath>

namespace nuvra::observer {
namespace {

enum Series { Heights, StopBar };
enum Labels { NoLabels, EveryPoint, EverySecond, EveryFourth };

constexpr Duration Window = 10min;

/// The marks of the state list.
constexpr qint32 Stopped = -1;
constexpr qint32 WorksAgain = 1;
/// What the height list gets at a stop, so that the line breaks there.
constexpr qint32 StopSample = NGOAbove7500;

/// The stop bar lies just above the height axis's bottom of 10 m.
constexpr double BarHeight = 11;

constexpr auto NotWorking = "Измеритель не работает";
constexpr auto CapTooLow = "Необходимо ввести высоту облаков 100 метров или выше";
constexpr auto TakenHeight = "Оператор ввел высоту НГО 1-го слоя равной ";

/// The codes of heights that cannot be drawn: above the instrument's range, or its stop.
bool isGap(qint32 value) {
    return value == CloudChart::Gap || value == NGOAbove7500 || value == NGOAbove2000 || value == NGOAbove1000;
}

/// A number as the journal writes it: a blank holds the place of the sign of a number that is not negative.
QString withSignPlace(double value) {
    return (value >= 0 ? " " : "") + plain(value);
}

} // namespace

CloudChart::CloudChart(Workstation& station) : m_station{station}, Timer3{station.platform.clock, [this] { check(); }} {
    CloudChartPage& page = station.panel.archive.cloud;
    QObject* const self = &m_connections;
    QObject::connect(&page.OptViborIzm, &Choice::chosen, self, [this] { redraw(); });
    QObject::connect(&page.OcifrovkaOpt, &Choice::chosen, self, [this] { redraw(); });
    QObject::connect(&page.LogScaleCheck, &Check::toggled, self, [this](bool ticked) { logScaleTicked(ticked); });
    QObject::connect(&page.OgrVisCheck, &Check::toggled, self, [this](bool ticked) { capTicked(ticked); });
    QObject::connect(&page.OgrVisButton, &Button::clicked, self, [this] { applyCap(); });
    QObject::connect(&page.TChart1, &Chart::clicked, self, [this](int point) { clicked(point); });
}

void CloudChart::SetOptViborIzm() {
    Choice& places = m_station.panel.archive.cloud.OptViborIzm;
    const Settings& settings = m_station.settings;
    places.setItemText(numberOf(Place::Middle), "Высота НГО ОПН");
    for (const End end : Ends)
        places.setItemText(numberOf(placeOf(end)), "Высота НГО курс " + masked(settings.course(end), "000"));
    redraw();
}

void CloudChart::check() {
    ProcessingState& processing = m_station.processing;
    const DateTime now = m_station.now();
    for (const Place place : Places) {
        const bool working = isWorking(place);
        if (working && FlagOtkazNGO[place]) {
            FlagOtkazNGO[place] = false;
            AddStatSample(stat_window::NGOStateList, WorksAgain, processing.NGOStateList[place], now);
        } else if (!working && !FlagOtkazNGO[place]) {
            FlagOtkazNGO[place] = true;
            AddStatSample(stat_window::NGOStateList, Stopped, processing.NGOStateList[place], now);
            AddStatSample(stat_window::NGOList10Min, StopSample, processing.NGOList10Min[place], now);
        }
    }
    redraw();
}

// An instrument under service counts as stopped, whatever its link.
bool CloudChart::isWorking(Place place) const {
    const SensorTables& sensors = m_station.sensors;
    return sensors.ProvSvyazNGO(place) && !sensors.DatchikNGO[place][Kit::Main].Servis;
}

void CloudChart::redraw() {
    const int chosen = m_station.panel.archive.cloud.OptViborIzm.index();
    if (chosen >= numberOf(Place::Middle) && chosen <= numberOf(Place::SecondEnd))
        OtobrGrafNGO(static_cast<Place>(chosen));
}

void CloudChart::OtobrGrafNGO(Place place) {
    Chart& chart = m_station.panel.archive.cloud.TChart1;
    const SensorTables& sensors = m_station.sensors;
    const DateTime now = m_station.now();

    chart.clearTitle();
    if (sensors.ProvSvyazNGO(place)) {
        chart.addTitleLine(sensors.DatchikNGO[place][Kit::Main].Name_Param);
        chart.setTitleColor(color::Blue);
    } else {
        chart.addTitleLine(NotWorking);
        chart.setTitleColor(color::Red);
    }
    chart.clear(Heights);
    chart.clear(StopBar);
    fillHeights(place);
    fillStopBar(place);

    if (OgrVisota > 10) chart.setMaximum(Chart::Axis::Left, OgrVisota);
    chart.setLogarithmic(Chart::Axis::Left, m_station.processing.LogScaleNGO);
    chart.setTimeRange(now - Window, now);
    applyLabels();
}

// The codes become what the chart shows in the list itself, so that they stay rewritten.
void CloudChart::fillHeights(Place place) {
    StatList& list = m_station.processing.NGOList10Min[place];
    std::vector<double> heights;
    heights.reserve(list.Values.size());
    for (qint32& value : list.Values) {
        if (isGap(value))
            value = Gap;
        else if (value == NGOBelowMin)
            value = 0; // below the axis, so on neither scale seen
        heights.push_back(value);
    }
    Chart& chart = m_station.panel.archive.cloud.TChart1;
    chart.addPoints(Heights, std::vector<DateTime>(list.Times.begin(), list.Times.end()), heights);

    // Neither the segment into a gap nor the one out of it may be seen: the gap and the point after it take the
    // background colour. The chart's own order is walked, as a clock set back may have left the list out of order.
    const std::vector<ChartPoint>& points = chart.series(Heights).points;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        if (points[i].y != Gap) {
            chart.setPointColor(Heights, i, color::Blue);
            continue;
        }
        chart.setPointColor(Heights, i, chart.background());
        if (i + 1 < count && points[i + 1].y != Gap) chart.setPointColor(Heights, ++i, chart.background());
    }
}

// A stretch of the bar takes the colour of its right end: red up to each restart, and up to now while the instrument
// is still stopped; the stretches up to a stop are working time, in the background colour. A first mark that is a
// restart means a stop from before the window began.
void CloudChart::fillStopBar(Place place) {
    const StatList& marks = m_station.processing.NGOStateList[place];
    Chart& chart = m_station.panel.archive.cloud.TChart1;
    const DateTime now = m_station.now();
    if (marks.Values.isEmpty()) return;

    if (marks.Values.first() == WorksAgain) chart.addPoint(StopBar, now - Window, BarHeight, color::Red);
    const auto count = std::min(marks.Values.size(), marks.Times.size());
    for (qsizetype n = 0; n < count; ++n) {
        const QColor stretch = marks.Values[n] == WorksAgain ? color::Red : chart.background();
        chart.addPoint(StopBar, marks.Times[n], BarHeight, stretch);
    }
    if (marks.Values.last() == Stopped) chart.addPoint(StopBar, now, BarHeight, color::Red);
}

void CloudChart::applyLabels() {
    Chart& chart = m_station.panel.archive.cloud.TChart1;
    const int option = m_station.panel.archive.cloud.OcifrovkaOpt.index();
    // Hidden labels keep their spacing.
    chart.setLabelsVisible(Heights, option != NoLabels);
    switch (option) {
    case EveryPoint: chart.setLabelEvery(Heights, 1); break;
    case EverySecond: chart.setLabelEvery(Heights, 2); break;
    case EveryFourth: chart.setLabelEvery(Heights, 4); break;
    default: break;
    }
}

// Ticking only opens the entry; the cap applies at "Ввод".
void CloudChart::capTicked(bool ticked) {
    CloudChartPage& page = m_station.panel.archive.cloud;
    page.OgrVisText.setEnabled(ticked);
    page.OgrVisButton.setEnabled(ticked);
    if (ticked) return;
    OgrVisota = FullHeight;
    redraw();
}

// A text that is no number, or is negative, counts as too low.
void CloudChart::applyCap() {
    const double typed = leadingNumber(m_station.panel.archive.cloud.OgrVisText.text());
    if (typed > FullHeight) {
        OgrVisota = FullHeight;
    } else if (const long whole = std::lround(typed); whole < LowestCap) {
        OgrVisota = FullHeight;
        m_station.notices.ShowMSG(CapTooLow);
    } else {
        OgrVisota = static_cast<int>(whole);
    }
    redraw();
}

void CloudChart::logScaleTicked(bool ticked) {
    m_station.processing.LogScaleNGO = ticked;
    redraw();
}

void CloudChart::clicked(int point) {
    CloudChartPage& page = m_station.panel.archive.cloud;
    if (point >= 0 && m_station.manual.RuchNGOMode && isVisible(point)) {
        const double height = page.TChart1.pointY(Heights, point);
        m_station.journal.ZapisGurnal(TakenHeight + withSignPlace(height));
        SetNGORuch(m_station, static_cast<float>(height));
    }
    page.LogScaleCheck.setFocus();
}

// Only a marker that the observer can see gives a height: not a gap or the point after it, and nothing beyond the
// axes, such as a height under the bottom of 10 m or above the cap.
bool CloudChart::isVisible(int point) const {
    const Chart& chart = m_station.panel.archive.cloud.TChart1;
    const std::vector<ChartPoint>& points = chart.series(Heights).points;
    if (point >= static_cast<int>(points.size())) return false;
    const ChartPoint& shown = points[point];
    const ChartAxis& heights = chart.axis(Chart::Axis::Left);
    const ChartAxis& times = chart.axis(Chart::Axis::Bottom);
    const double x = Chart::daysOf(shown.x);
    return shown.color != chart.background() && shown.y >= heights.minimum && shown.y <= heights.maximum &&
           x >= times.minimum && x <= times.maximum;
}

} // namespace nuvra::observer
