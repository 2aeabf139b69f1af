/*
 * Turns the station's current values into rows for the day's tables and hands them to the database
 * as one batch. The row builders for wind, places and the single values each make one insert, with
 * the values in the order of the table's columns, and InsertData15SecToDB runs them over the ends,
 * places and kits. Once the database has taken the batch, the single light's value may go to a
 * text file as well. The station is only read here.
 */
#include "observer/processing/fifteen_second_rows.h"

#include "common/day_folders.h"
#include "common/leading_number.h"
#include "common/number_text.h"

namespace nuvra::observer {
namespace {

/// What the columns keep of a value: the decimals that their masks write.
double hundredths(float value) {
    return roundToMask(value, "0.00");
}
double tenths(double value) {
    return roundToMask(value, "0.0");
}
double whole(double value) {
    return roundToMask(value, "0");
}
/// The shortest decimal that the value stands for, not the float's binary neighbours.
double asWritten(float value) {
    // Widening the float directly would bring in its binary error: 0.1F becomes 0.10000000149.
    // Going through the text "0.1" gives the double nearest to 0.1.
    return plain(value).toDouble();
}

qint64 flag(bool set) {
    return set ? 1 : 0;
}

// The values must stay in the order of the table's columns, because the insert goes by position.
// Both kits get a row whichever is in use, and the last value tells which one was active.
Statement windRow(const Workstation& station, End end, Kit kit, const QString& time) {
    const WindValues& wind = station.TekZnach.VeterZnach[end][kit];
    return table::VeterZnacheniya.insert(
        {time, numberOf(end), numberOf(kit), hundredths(wind.Vsr1m), asWritten(wind.Fsr1m), hundredths(wind.Vsr2m),
         wind.Fsr2m, hundredths(wind.Vmax2m), hundredths(wind.Vp2m), hundredths(wind.vpmax2m), hundredths(wind.Vprod2m),
         hundredths(wind.vprodmax2m), flag(station.sensors.ActiveWIND[end] == kit)});
}

// Cloud base is kept by runway end and the other values by place, so the place is first mapped to
// an end. The middle still gets its row, with NoData in that column, since insert needs a value
// for every column.
Statement placeRow(const Workstation& station, Place place, Kit kit, const QString& time) {
    const CurrentValues& values = station.TekZnach;
    // The middle of the runway has no cloud-base instrument.
    const int cloudBase =
        place == Place::Middle ? NoData : values.NGOMin2m[place == Place::FirstEnd ? End::First : End::Second][kit];
    return table::NGO_MDV_RVR.insert({time, numberOf(place), numberOf(kit), cloudBase, values.MDVZnach[place][kit],
                                      values.RVRZnach[place][kit], flag(station.sensors.ActiveNGO[place] == kit),
                                      flag(station.sensors.ActiveMDV[place] == kit)});
}

// The cloud base entered by hand is taken for the working runway end only. The manual wind is not
// stored as numbers, so leadingNumber extracts each one before it is rounded.
Statement mainRow(const Workstation& station, const QString& time) {
    const CurrentValues& values = station.TekZnach;
    const ManualEntries& manual = station.manual;
    const ManualEntries::Wind& wind = manual.VeterRuch;
    return table::OsnZnacheniya.insert({time,
                                        values.NGO_Ruch[station.RabKurs],
                                        values.MDV_Ruch,
                                        values.RVR_Ruch,
                                        tenths(values.Tv),
                                        whole(values.Vv),
                                        tenths(values.PAtm),
                                        tenths(values.QFE1),
                                        tenths(values.QFE2),
                                        tenths(values.QNH),
                                        tenths(values.DPC),
                                        manual.KodObl,
                                        values.yavl,
                                        manual.Obl2,
                                        manual.Obl3,
                                        whole(manual.NGO2),
                                        whole(manual.NGO3),
                                        tenths(leadingNumber(wind.speed)),
                                        whole(leadingNumber(wind.direction)),
                                        tenths(leadingNumber(wind.gust)),
                                        tenths(leadingNumber(wind.cross)),
                                        tenths(leadingNumber(wind.head))});
}

} // namespace

bool InsertData15SecToDB(Workstation& station, DayDatabase& database) {
    // Formatted once, so that all the rows of the batch carry the same time.
    const QString time = sqlTime(station.TekVremya);
    std::vector<Statement> batch;
    // Two ends by two kits give 4 wind rows, three places by two kits give 6, and the single
    // values add 1.
    batch.reserve(11);
    for (const End end : Ends)
        for (const Kit kit : Kits)
            batch.push_back(windRow(station, end, kit, time));
    for (const Place place : Places)
        for (const Kit kit : Kits)
            batch.push_back(placeRow(station, place, kit, time));
    batch.push_back(mainRow(station, time));
    if (!database.ExecSQLText(batch)) return false;

    // A light value of 0 writes no line, and neither does a station with NetOgni set. The result
    // returned below speaks for the database rows only.
    const int light = station.TekZnach.OgonZnach;
    if (!station.settings.NetOgni && light != 0)
        appendDayLine(station.settings.PathArh, station.TekVremya.date(), "Ogon.DAT",
                      station.now().toString("hh:mm:ss") + ' ' + plain(light) + "\r\n");
    return true;
}

} // namespace nuvra::observer
