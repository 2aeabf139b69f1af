#include "observer/archive/minute_grid.h"

#include "common/no_value.h"
#include "common/number_text.h"

#include <algorithm>
#include <array>
#include <span>

namespace nuvra::observer {
namespace {

constexpr auto NoFileNotice = "Нет данных за указаную дату и время!!!";

// Widths in twips.
constexpr int TimeWidth = 900;
constexpr int ValueWidth = 750;

/// The settings' numbers that some codes are written with.
struct Limits {
    QString greatestVisibility; ///< MaxValMDV
    QString leastByHand;        ///< MinValMDV_R
    QString leastCloudBase;     ///< MinValNGO
};

using Values = std::span<const SqlValue>;
using Writer = QString (*)(Values, const Limits&);

/// A column of the table: its heading, the values of the row that its cells are made of, and how.
struct Column {
    QString heading;
    QStringList sources; ///< an SQL expression for each value: a column of the row itself, or a sub-select on its time
    Writer text;
};

// The sources. The file holds a row of wind for each runway end and kit, and one of visibility and cloud base for each
// place and kit, every 15 s; a sub-select takes that of the selected kit at the row's time, and finds nothing while
// the kit had no value, which leaves the cell empty.

QString own(const char* column) {
    return QString{"o."} + column;
}

/// Of the runway end's selected wind kit, while it had a 2-minute mean.
QString wind(End end, const char* column) {
    return QString{"(SELECT %1 FROM VeterZnacheniya WHERE Vremya = o.Vremya AND Kurs = %2 AND IsActive = 1"
                   " AND Vsr2m <> -1000)"}
        .arg(column)
        .arg(numberOf(end));
}

/// Of the place's selected visibility kit, while it had a visibility: its RVR is shown only with one.
QString sight(Place place, const char* column) {
    return QString{"(SELECT %1 FROM NGO_MDV_RVR WHERE Vremya = o.Vremya AND Kurs = %2 AND IsActiveMDV = 1"
                   " AND MDV <> -1000)"}
        .arg(column)
        .arg(numberOf(place));
}

/// The cloud base of the runway end's selected kit, while it had one.
QString cloudBase(End end) {
    return QString{"(SELECT NGO FROM NGO_MDV_RVR WHERE Vremya = o.Vremya AND Kurs = %1 AND IsActiveNGO = 1"
                   " AND NGO <> -1000)"}
        .arg(numberOf(placeOf(end)));
}

// The writers. A value that the file does not hold leaves its cell empty, whatever the column; otherwise the tests of
// a column are made in their order, and the first that holds decides.

std::optional<double> numberIn(const SqlValue& value) {
    if (const auto* integer = std::get_if<qint64>(&value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

QString stored(Values values, const Limits&) {
    const auto* text = std::get_if<QString>(&values[0]);
    return text ? *text : QString{};
}

QString maskedNumber(Values values, std::string_view mask) {
    const auto value = numberIn(values[0]);
    return value ? masked(*value, mask) : QString{};
}

/// Temperatures and pressures leave the no-data code blank.
QString maskedUnlessNoData(Values values, std::string_view mask) {
    return numberIn(values[0]) == NoData ? QString{} : maskedNumber(values, mask);
}

QString direction(Values values, const Limits&) {
    return maskedNumber(values, "000");
}
QString speed(Values values, const Limits&) {
    return maskedNumber(values, "#0.0");
}
QString temperature(Values values, const Limits&) {
    return maskedUnlessNoData(values, "##0.0");
}
QString pressure(Values values, const Limits&) {
    return maskedUnlessNoData(values, "###0.0");
}

QString humidity(Values values, const Limits&) {
    const auto value = numberIn(values[0]);
    return !value || *value == NoData ? QString{} : plain(*value);
}

QString manualVisibility(Values values, const Limits& limits) {
    const auto mdv = numberIn(values[0]);
    if (!mdv || *mdv == NoData) return {};
    if (*mdv == MDVBelowRuchMin) return "M" + limits.leastByHand;
    if (*mdv == NotDetermined) return "////";
    return plain(*mdv);
}

/// Of the manual RVR and the manual visibility.
QString manualRvr(Values values, const Limits&) {
    const auto rvr = numberIn(values[0]);
    if (!rvr) return {};
    if (*rvr == NotDetermined) return "////";
    if (*rvr == 0) return "BLW50";
    if (*rvr == NoData) return {};
    if (*rvr == RVRBelow200) return "BLW200";
    if (numberIn(values[1]) == MDVBelowRuchMin) return "M" + plain(*rvr);
    return plain(*rvr);
}

QString visibilityText(Values values, const Limits& limits) {
    const auto mdv = numberIn(values[0]);
    if (!mdv) return {};
    if (*mdv == MDVAboveMax) return ">" + limits.greatestVisibility;
    if (*mdv == MDVBelowLimit) return "////M";
    if (*mdv == MDVZero) return "0";
    if (*mdv == MDVBelowRuchMin) return "M" + limits.leastByHand;
    return plain(*mdv);
}

/// Of an RVR and the visibility of its row.
QString rvrText(Values values, const Limits&) {
    const auto rvr = numberIn(values[0]);
    if (!rvr) return {};
    if (*rvr == NoData) return " ";
    if (*rvr <= RVRMoreThan) return ">" + plain(-*rvr);
    if (*rvr == RVRBelow200) return "BLW200";
    if (*rvr == RVRBelowLimit) return "////M";
    if (*rvr == RVRBelow50) return "BLW50";
    if (numberIn(values[1]) == MDVBelowRuchMin) return "M" + plain(*rvr);
    return plain(*rvr);
}

/// A base below the least measurable is written with a blank after it.
QString belowLeast(const Limits& limits) {
    return "<" + limits.leastCloudBase + " ";
}

QString manualCloudBase(Values values, const Limits& limits) {
    const auto ngo = numberIn(values[0]);
    if (!ngo || *ngo == 0 || *ngo == NoData) return {};
    if (*ngo == NGOBelowMin) return belowLeast(limits);
    return plain(*ngo);
}

QString cloudBaseText(Values values, const Limits& limits) {
    const auto ngo = numberIn(values[0]);
    if (!ngo) return {};
    if (*ngo == NGOAbove7500) return ">7500";
    if (*ngo == NGOAbove2000) return ">2000";
    if (*ngo == NGOAbove1000) return ">1000";
    if (*ngo == NGOBelowMin) return belowLeast(limits);
    return plain(*ngo);
}

/// The heights of layers 2 and 3 are 0 while there is none.
QString layerHeight(Values values, const Limits&) {
    const auto height = numberIn(values[0]);
    return !height || *height == 0 ? QString{} : plain(*height);
}

/// The columns of each item of lData, in the list's order. End 1 and end 2 are named by their designators.
std::vector<std::vector<Column>> itemColumns(const Settings& settings) {
    const QString first = designator(settings.course(End::First));
    const QString second = designator(settings.course(End::Second));
    const auto nameOf = [&](End end) { return end == End::First ? first : second; };

    std::vector<std::vector<Column>> items;
    items.reserve(32);
    for (const End end : Ends) {
        const QString name = nameOf(end);
        items.push_back({{"ddd" + name, {wind(end, "Fsr2m")}, direction}});
        items.push_back({{"ff" + name, {wind(end, "Vsr2m")}, speed}});
        items.push_back({{"ffm" + name, {wind(end, "Vmax2m")}, speed}});
        items.push_back({{"cvm" + name, {wind(end, "vpmax2m")}, speed}});
        items.push_back({{"lvm" + name, {wind(end, "vprodmax2m")}, speed}});
    }
    items.push_back(
        {{"МДВр", {own("MDV_Ruch")}, manualVisibility}, {"RVRр", {own("RVR_Ruch"), own("MDV_Ruch")}, manualRvr}});
    const std::array points{std::pair{Place::FirstEnd, first}, std::pair{Place::Middle, QString{"сер"}},
                            std::pair{Place::SecondEnd, second}};
    for (const auto& [place, name] : points)
        items.push_back({{"МДВ" + name, {sight(place, "MDV")}, visibilityText}});
    for (const auto& [place, name] : points)
        items.push_back({{"RVR" + name, {sight(place, "RVR"), sight(place, "MDV")}, rvrText}});
    items.push_back({{"Явления", {own("yavl")}, stored}});
    items.push_back({{"Обл", {own("KodObl")}, stored}});
    items.push_back({{"НГО_Руч", {own("NGO_Ruch")}, manualCloudBase}});
    for (const End end : Ends)
        items.push_back({{"НГО" + nameOf(end), {cloudBase(end)}, cloudBaseText}});
    items.push_back({{"Обл2", {own("Obl2")}, stored}});
    items.push_back({{"НГО2", {own("NGO2")}, layerHeight}});
    items.push_back({{"Обл3", {own("Obl3")}, stored}});
    items.push_back({{"НГО3", {own("NGO3")}, layerHeight}});
    items.push_back({{"Т_Воз", {own("Tv")}, temperature}});
    items.push_back({{"Т_Рос", {own("DPC")}, temperature}});
    items.push_back({{"Влажность", {own("Vv")}, humidity}});
    items.push_back({{"QNH", {own("QNH")}, pressure}});
    items.push_back({{"QFE" + first, {own("QFE1")}, pressure}});
    items.push_back({{"QFE" + second, {own("QFE2")}, pressure}});
    return items;
}

/// The rows of OsnZnacheniya of the hour from :DT, one every 15 s, with the values of `columns` after their time.
Statement hourQuery(const std::vector<Column>& columns) {
    QStringList selected{"o.Vremya"};
    for (const Column& column : columns)
        selected += column.sources;
    return {"SELECT " + selected.join(", ") +
            " FROM OsnZnacheniya o WHERE o.Vremya >= :DT AND o.Vremya < datetime(:DT, '+1 hour') ORDER BY o.Vremya"};
}

/// "hh:mm:ss" of a row's time.
QString timeOfDay(const SqlValue& vremya) {
    const auto* text = std::get_if<QString>(&vremya);
    return text ? text->mid(11, 8) : QString{};
}

void show(Grid& grid, const std::vector<Column>& columns, const ResultSet& result, const Limits& limits) {
    QStringList headings{"Время"};
    for (const Column& column : columns)
        headings += column.heading;
    std::vector<QStringList> rows{headings};
    rows.reserve(result.rows.size() + 1);
    for (const SqlRow& row : result.rows) {
        const Values values{row};
        QStringList cells{timeOfDay(values[0])};
        size_t next = 1;
        for (const Column& column : columns) {
            const size_t count = column.sources.size();
            cells += column.text(values.subspan(next, count), limits);
            next += count;
        }
        rows.push_back(std::move(cells));
    }

    grid.setSize(static_cast<int>(rows.size()), static_cast<int>(headings.size()));
    grid.setFixed(1, 0);
    grid.setColumnWidth(0, TimeWidth);
    for (int column = 1; column < headings.size(); ++column)
        grid.setColumnWidth(column, ValueWidth);
    grid.setRows(rows);
    // The grid opens at the end of the hour.
    grid.setCurrentRow(rows.size() > 1 ? static_cast<int>(rows.size()) - 1 : -1);
}

} // namespace

MinuteGrid::MinuteGrid(Workstation& station, DayDatabase& database) : m_station{station}, m_database{database} {
    MinuteTablePage& page = station.panel.archive.minutes;
    connect(&page.Command5, &Button::clicked, this, &MinuteGrid::fill);
    connect(&page.Command7, &Button::clicked, this, [&page] { page.lData.setAllChecked(true); });
    connect(&page.Command8, &Button::clicked, this, [&page] { page.lData.setAllChecked(false); });
}

void MinuteGrid::open() {
    MinuteTablePage& page = m_station.panel.archive.minutes;
    page.DatePicker.setDate(m_station.TekVremya.date());
    page.TimePicker.setIndex(m_station.TekVremya.hour());
    page.Command5.click();
}

void MinuteGrid::fill() {
    MinuteTablePage& page = m_station.panel.archive.minutes;
    const Settings& settings = m_station.settings;

    const std::vector<std::vector<Column>> items = itemColumns(settings);
    std::vector<Column> columns;
    for (const int index : page.lData.checkedIndexes())
        if (index < std::ssize(items)) std::ranges::copy(items[index], std::back_inserter(columns));

    const QDate day = page.DatePicker.date();
    const DateTime DT = DateTime{day, QTime{0, 0}} + std::chrono::hours{std::max(page.TimePicker.index(), 0)};
    const std::optional<ResultSet> result =
        day.isValid() ? m_database.OpenDTRecordset(hourQuery(columns), DT) : std::nullopt;
    if (!result) {
        m_station.notices.AskMSG(NoFileNotice); // both answers only close it
        return;
    }
    show(page.dgData, columns, *result,
         {plain(settings.MaxValMDV), plain(settings.MinValMDV_R), plain(settings.MinValNGO)});
}

} // namespace nuvra::observer
