#include "observer/archive/hourly_view.h"

#include "common/leading_number.h"
#include "common/no_value.h"
#include "common/number_text.h"

namespace nuvra::observer {
namespace {

const QString Dash = "---";
constexpr int ValueColumns = 16;
constexpr qint16 NoDirection = -99;

// Codes of the hourly record's visibility.
constexpr qint16 BelowLeastMeasured = 1;
constexpr qint16 BelowLeastByHand = -1;
constexpr qint16 AboveMost = 6001;

bool sameMonth(QDate a, QDate b) {
    return a.year() == b.year() && a.month() == b.month();
}

QString value(float number, std::string_view mask) {
    return number == NoData ? Dash : masked(number, mask);
}

// The limits are today's, whatever they were in the record's hour.
QString visibility(qint16 MDV, const Settings& settings) {
    switch (MDV) {
    case BelowLeastMeasured: return "M" + masked(settings.MinMDV, "###0");
    case BelowLeastByHand: return "M" + masked(settings.MinValMDV_R, "###0");
    case AboveMost: return ">6000";
    case NoData: return Dash;
    default: return masked(int{MDV}, "###0");
    }
}

// Columns 6 and 9 would hold the RVR and the cloud base, which the table never shows.
QStringList valueCells(const ChasZapis& hour, const QString& course, const Settings& settings) {
    const bool wind = hour.VeterSr != NoData && hour.Napr != NoDirection && hour.VeterMax != NoData;
    return {course,
            wind ? masked(int{hour.Napr}, "##0") : Dash,
            wind ? masked(hour.VeterSr, "##0.0") : Dash,
            wind ? masked(hour.VeterMax, "##0.0") : Dash,
            visibility(hour.MDV, settings),
            Dash,
            hour.Yavl.trimmed(),
            hour.Oblaka.trimmed(),
            Dash,
            value(hour.T, "##0.0"),
            value(hour.TMin, "##0.0"),
            value(hour.TMax, "##0.0"),
            value(hour.Vlazhn, "##0"),
            value(hour.Davl, "###0.0"),
            value(hour.QFF, "##0.0"),
            hour.Osadki < 0 ? Dash : masked(hour.Osadki, "##0.0")};
}

} // namespace

void OtobrTablChas(Workstation& station) {
    HourlyTablePage& page = station.panel.archive.hours;
    const QDate day = station.archive.DataTablChas;
    const QDate today = station.TekVremya.date();
    // The view's day stays where it was when the month turns, and may then lie before both tables.
    const bool thisMonth = sameMonth(day, today);
    const bool loaded = thisMonth || sameMonth(day, today.addMonths(-1));
    HourlyTable& table = thisMonth ? station.ChasTablica : station.ChasTablicaPred;

    page.LabZ_54.setCaption("Значения метеорологических величин за " + day.toString("dd.MM.yyyy") + "г.");

    const int synopticEnd = numberOf(station.settings.Kurs_Synop) - 1;
    const QString course =
        masked(static_cast<int>(leadingNumber(station.panel.OptionKurs.items().at(synopticEnd).text)), "000");
    const QStringList dashes(ValueColumns, Dash);

    std::vector<QStringList> rows;
    rows.reserve(25);
    QStringList heading;
    for (int column = 0; column < page.Grid1.columns(); ++column)
        heading += page.Grid1.cell(0, column);
    rows.push_back(heading);
    for (int hour = 0; hour < 24; ++hour) {
        const DateTime start{day, QTime{hour, 0}};
        const int index = HourlyTable::indexOf(start);
        const ChasZapis& record = table.record(index);
        // The hour in progress is not complete yet; its index means nothing in last month's table.
        const bool shown = loaded && record.Est != 0 && !(thisMonth && index == station.ChasIndex);
        const QString label = (start + 1h).toString("hh") + " час";
        rows.push_back(QStringList{label} + (shown ? valueCells(record, course, station.settings) : dashes));
    }
    page.Grid1.setRows(rows);
}

} // namespace nuvra::observer
