#include "observer/archive/day_charts.h"

#include "common/no_value.h"
#include "common/number_text.h"
#include "observer/processing/day_database.h"

#include <array>
#include <utility>

namespace nuvra::observer {
namespace {

using day_quantity::Index;

/// What List2 offers for a quantity.
enum class Places {
    Runway,  ///< the first end, the middle, the second end
    Ends,    ///< the two runway ends
    Station, ///< one value for the whole aerodrome
};

/// A quantity of List1: where its values are and how its chart looks.
struct Quantity {
    QString title; ///< the chart's
    Places places;
    const char* table;
    const char* column;
    const char* selected; ///< the column that flags the row of the kit in use; none for the station's values
    bool fixedAxis = false;
    double axisMinimum = 0;
    double axisMaximum = 0;
};

const std::array<Quantity, day_quantity::Count> Quantities{{
    {"МДВ", Places::Runway, "NGO_MDV_RVR", "MDV", "IsActiveMDV"},
    {"RVR", Places::Runway, "NGO_MDV_RVR", "RVR", "IsActiveMDV"},
    {"НГО", Places::Ends, "NGO_MDV_RVR", "NGO", "IsActiveNGO"},
    {"Скорость ветра", Places::Ends, "VeterZnacheniya", "Vsr2m", "IsActive"},
    {"Максимальная скорость ветра", Places::Ends, "VeterZnacheniya", "Vmax2m", "IsActive"},
    {"Атмосферное давление", Places::Station, "OsnZnacheniya", "PAtm", nullptr},
    {"Температура воздуха", Places::Station, "OsnZnacheniya", "Tv", nullptr, true, -45, 50},
    {"Относительная влажность воздуха", Places::Station, "OsnZnacheniya", "Vv", nullptr, true, 5, 105},
}};

const QString Middle = "Середина ВПП";
const QString Unused = "Не используется";
constexpr int SeriesCount = 3;

/// The place number of the day's file for each item of List2.
constexpr std::array RunwayKurs{1, 0, 2};
constexpr std::array EndKurs{1, 2};

const std::array<Duration, day_interval::Count> Intervals{10min, 1h, 3h};

/// `column` with each code of `codes` replaced by what it is drawn at; other values pass as they are.
QString replacing(const QString& column, std::initializer_list<std::pair<int, QString>> codes) {
    QString expression = "CASE " + column;
    for (const auto& [code, value] : codes)
        expression += QString{" WHEN %1 THEN %2"}.arg(code).arg(value);
    return expression + " ELSE " + column + " END";
}

/// The value that a row is drawn at. The codes of the lowest visibility and RVR are drawn at 0, at the bottom of the
/// chart, and those of a value above the range at its top. A code named nowhere here keeps its negative number.
QString plotted(Index quantity) {
    const QString zero = "0";
    switch (quantity) {
    case day_quantity::MDV:
        return replacing("MDV", {{MDVAboveMax, ":MaxValMDV"},
                                 {MDVBelowLimit, zero},
                                 {MDVBelowRuchMin, zero},
                                 {RVRBelow200, zero},
                                 {RVRBelow50, zero},
                                 {MDVZero, zero},
                                 {RVRBelowLimit, zero}});
    case day_quantity::RVR:
        // "More than 2200 m" is stored as -2200.
        return QString{"CASE WHEN RVR<=%1 THEN -RVR ELSE "}.arg(RVRMoreThan) +
               replacing("RVR", {{RVRAbove2000, "2000"},
                                 {RVRBelow200, zero},
                                 {RVRBelow50, zero},
                                 {MDVZero, zero},
                                 {RVRBelowLimit, zero}}) +
               " END";
    case day_quantity::NGO:
        return replacing("NGO",
                         {{NGOAbove7500, "7500"}, {NGOAbove2000, "2000"}, {NGOAbove1000, "1000"}, {NGOBelowMin, zero}});
    default: return Quantities[quantity].column;
    }
}

/// The rows of one place from `from` to `to`, both included, as Vremya and Znach.
Statement queryOf(Index quantity, int kurs, DateTime from, DateTime to, double maxValMDV) {
    const Quantity& of = Quantities[quantity];
    QString sql = QString{"SELECT Vremya, %1 AS Znach FROM %2 WHERE %3<>%4"}
                      .arg(plotted(quantity), of.table, of.column)
                      .arg(NoData);
    Statement query;
    if (of.selected) {
        sql += QString{" AND %1=1 AND Kurs=:Kurs"}.arg(of.selected);
        query.named[":Kurs"] = qint64{kurs};
    }
    // The text of Vremya sorts as time does.
    query.sql = sql + " AND Vremya>=:From AND Vremya<=:To ORDER BY Vremya";
    query.named[":From"] = sqlTime(from);
    query.named[":To"] = sqlTime(to);
    if (quantity == day_quantity::MDV) query.named[":MaxValMDV"] = maxValMDV;
    return query;
}

QString extreme(double value) {
    return masked(value, "#0.0");
}

} // namespace

const DayCharts::Kind DayCharts::MainPage{
    .intervalAtBuild = true, .showsExtremes = true, .firstTitle = "Выберите график"};
const DayCharts::Kind DayCharts::ArchiveWindow{.intervalAtBuild = false, .showsExtremes = false, .firstTitle = {}};

DayCharts::DayCharts(Workstation& station, DayDatabase& database, DayChartControls& controls, Kind kind)
    : m_station{station}, m_database{database}, m_controls{controls}, m_kind{std::move(kind)} {
    Chart& chart = m_controls.chGrafiki;
    chart.clearTitle();
    if (!m_kind.firstTitle.isEmpty()) chart.addTitleLine(m_kind.firstTitle);
    m_interval = m_controls.oInt.index();
    connect(&m_controls.List1, &Choice::chosen, this, &DayCharts::fillPlaces);
    connect(&m_controls.cbBuildGraph, &Button::clicked, this, &DayCharts::build);
    if (!m_kind.intervalAtBuild)
        connect(&m_controls.oInt, &Choice::chosen, this, [this](int index) { m_interval = index; });
}

void DayCharts::open() {
    const Settings& settings = m_station.settings;
    m_controls.sKursL = "МК " + masked(settings.course(End::First), "000");
    m_controls.sKursR = "МК " + masked(settings.course(End::Second), "000");
    // The places are offered anew even when the first quantity is chosen already, so that they take the names.
    if (m_controls.List1.index() == day_quantity::MDV)
        fillPlaces();
    else
        m_controls.List1.setIndex(day_quantity::MDV);
}

void DayCharts::chooseInterval(int index) {
    m_controls.oInt.setIndex(index);
    if (!m_kind.intervalAtBuild) m_interval = m_controls.oInt.index();
}

void DayCharts::fillPlaces() {
    const int quantity = m_controls.List1.index();
    if (quantity < 0 || quantity >= day_quantity::Count) return;
    const QString& quantityName = m_controls.List1.items().at(quantity).text;
    switch (Quantities[quantity].places) {
    case Places::Runway: m_controls.List2.setItems({m_controls.sKursL, Middle, m_controls.sKursR}); break;
    case Places::Ends: m_controls.List2.setItems({m_controls.sKursL, m_controls.sKursR}); break;
    case Places::Station: m_controls.List2.setItems({quantityName}); break;
    }
    m_controls.List2.setChecked(0, true);
}

void DayCharts::build() {
    if (m_kind.intervalAtBuild) m_interval = m_controls.oInt.index();
    const DateTime now = m_station.now();
    reset(now);
    const int chosen = m_controls.List1.index();
    if (chosen < 0 || chosen >= day_quantity::Count) return;
    const auto quantity = static_cast<Index>(chosen);
    const Quantity& of = Quantities[quantity];
    Chart& chart = m_controls.chGrafiki;
    const CheckList& places = m_controls.List2;

    bool read = true;
    if (of.places == Places::Station) {
        read = fillSeries(0, quantity, 0, now);
    } else {
        for (int series = 0; series < SeriesCount; ++series) {
            const bool offered = series < std::ssize(places.items());
            chart.setSeriesTitle(series, offered ? places.items()[series].text : Unused);
        }
        chart.setLegendVisible(true);
        for (const int place : places.checkedIndexes())
            if (place < SeriesCount) read = read && fillSeries(place, quantity, place, now);
    }
    chart.clearTitle();
    chart.addTitleLine(of.title);
    if (of.fixedAxis) {
        chart.setMaximum(Chart::Axis::Left, of.axisMaximum);
        chart.setMinimum(Chart::Axis::Left, of.axisMinimum);
    } else {
        chart.setAutomatic(Chart::Axis::Left, true);
    }

    if (!read) {
        for (int series = 0; series < SeriesCount; ++series)
            chart.clear(series);
        m_station.notices.ShowMSG(DayChartUnreadable);
        return;
    }
    if (!m_kind.showsExtremes) return;
    const std::vector<int> ticked = places.checkedIndexes();
    if (of.places == Places::Station)
        showExtremes(0);
    else if (quantity == day_quantity::Gust && ticked.size() == 1)
        showExtremes(ticked.front());
}

void DayCharts::reset(DateTime now) {
    Chart& chart = m_controls.chGrafiki;
    chart.setLegendVisible(false);
    chart.setMinimum(Chart::Axis::Left, 0);
    chart.setAutomatic(Chart::Axis::Left, false);
    for (int series = 0; series < SeriesCount; ++series)
        chart.clear(series);
    chart.setTimeRange(now - Intervals.at(m_interval), now);
    m_controls.frMinMax.setVisible(false);
}

bool DayCharts::fillSeries(int series, Index quantity, int place, DateTime now) {
    const int kurs = Quantities[quantity].places == Places::Runway ? RunwayKurs.at(place) : EndKurs.at(place);
    const std::optional<ResultSet> rows = m_database.OpenDayRecordset(
        queryOf(quantity, kurs, now - Intervals.at(m_interval), now, m_station.settings.MaxValMDV));
    if (!rows) return false;
    m_controls.chGrafiki.fill(series, *rows);
    return true;
}

// Shown only over values: an empty chart would read as a calm or as a temperature of 0.
void DayCharts::showExtremes(int series) {
    const Chart& chart = m_controls.chGrafiki;
    if (chart.series(series).points.empty()) return;
    m_controls.lMax.setCaption(extreme(chart.maxY(series)));
    m_controls.lMin.setCaption(extreme(chart.minY(series)));
    m_controls.frMinMax.setVisible(true);
}

} // namespace nuvra::observer
