/*
 * Reads the day's rows of wind, visibility and RVR and turns them into series by minute, a mean
 * wind and a reported visibility. The ten-minute queries share one path: SQL takes the rows after
 * TekVremya less ten minutes, and minuteIndex places each row by its age in minutes. QryMDV10Min
 * then lets runOf find each place's steady run, takes the least of the means and logs all three
 * places. The series of wind and RVR belong to the caller, and minutes without a row keep what the
 * caller put there. QryVeterAvg goes its own way, with a span counted back from the clock.
 */
#include "observer/processing/ten_minute_queries.h"

#include "common/bearing.h"
#include "common/day_folders.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <QDateTime>

#include <cmath>

namespace nuvra::observer {
namespace {

// The queries compare with a strict "later than", so a row exactly ten minutes old is left out and
// the oldest row used has index 9.
constexpr Duration Window = 10min;

// Rows are taken by a range of times, which the index on Vremya serves; only then by their second.
constexpr auto AtSecondZero = "substr(Vremya, 18, 2) = '00'";

DateTime timeOf(const SqlValue& value) {
    const auto* text = std::get_if<QString>(&value);
    const QDateTime time = QDateTime::fromString(text ? *text : QString{}, "yyyy-MM-dd hh:mm:ss");
    return DateTime{time.date(), time.time()};
}

/// The minute boundaries between the row's time and TekVremya; -1 for a row that no series holds.
int minuteIndex(const Workstation& station, const SqlValue& vremya) {
    // Both times are cut to the minute first: a row of 12:34:00 seen at 12:37:20 gets index 3.
    // Rows later than TekVremya, which the ten-minute wind and visibility queries do not bound,
    // come out negative and are dropped here.
    const DateTime time = timeOf(vremya);
    const Duration span = station.TekVremya.startOf(1min) - time.startOf(1min);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count();
    return minutes >= 0 && minutes <= 10 ? static_cast<int>(minutes) : -1;
}

// A null or a text counts as 0, so a row without MainRes reads as a place with no kit in use.
double number(const SqlValue& value) {
    if (const auto* integer = std::get_if<qint64>(&value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return 0;
}

/// A query whose window ends at TekVremya, on the file of TekVremya's day.
std::optional<ResultSet> lastTenMinutes(const Workstation& station, DayDatabase& database, const QString& sql,
                                        SqlRow values) {
    values.push_back(sqlTime(station.TekVremya - Window));
    return database.OpenDTRecordset({sql, std::move(values)}, station.TekVremya);
}

double roundHalfEvenTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return roundHalfEven(value * scale) / scale;
}

/// A place's run of steady minutes: how many and their mean, and what the log says of it.
struct PlaceRun {
    int count = 0;
    int mean = NoData;
};

PlaceRun runOf(const Workstation& station, const MinuteSeries<int>& mdv, const MinuteSeries<int>& kit) {
    // A place without a kit in use has no visibility at all, not a visibility of 0.
    if (kit[0] == 0) return {};
    // The bracket is taken from minute 1, not from the newest, and holds for minutes 1 to 9;
    // minute 0 is exempt. With a bracket of 800 to 1500 and minutes of 700, 900, 1000 and 1600,
    // the first three form the run and the mean is 866.
    float lower = 0, upper = 0;
    if (mdv[1] > 0) {
        const Bracket bracket = GetSosedPorogMDV(station.thresholds.PorogSPECIMDV, mdv[1]);
        lower = bracket.lower;
        upper = bracket.upper;
    }
    int count = 0;
    double sum = 0;
    for (int i = 0; i <= 9; ++i) {
        // A change of kit ends the run. So does a minute without a row, whose kit is still 0.
        if (kit[i] != kit[0]) break;
        const int x = mdv[i];
        if (x <= 0) {
            // In the newest minute a zero or a code becomes the mean itself, with a count of 1; in
            // an older minute it only ends the run.
            if (i == 0) count = 1, sum = x;
            break;
        }
        if (i > 0 && (x < lower || x >= upper)) break;
        sum += x;
        ++count;
    }
    // Minute 0 has either set the count or added to it, so the division is never by 0.
    return {count, static_cast<int>(std::floor(sum / count))};
}

/// As reports give a visibility.
int reportedVisibility(int value) {
    // Values below zero are codes, which rounding would change into other numbers. Of distances,
    // 790 gives 750, 4990 gives 4900 and 5600 gives 5000.
    if (value < 0) return value;
    if (value < 800) return roundDown(value, 50);
    if (value < 5000) return roundDown(value, 100);
    if (value < 9998) return roundDown(value, 1000);
    return 9999;
}

} // namespace

void QryVeter10Min(const Workstation& station, DayDatabase& database, MinuteSeries<float>& speeds,
                   MinuteSeries<float>& directions, End end) {
    const auto result = lastTenMinutes(station, database,
                                       QString{"SELECT Vremya, Vsr2m, Fsr2m FROM VeterZnacheniya "
                                               "WHERE Kurs = ? AND IsActive = 1 AND Vremya > ? AND "} +
                                           AtSecondZero,
                                       {numberOf(end)});
    if (!result) return;
    for (const SqlRow& row : result->rows) {
        const int i = minuteIndex(station, row[0]);
        if (i < 0) continue;
        const bool noDirection = number(row[2]) == NoData;
        speeds[i] = noDirection ? NoData : static_cast<float>(number(row[1]));
        directions[i] = noDirection ? NoData : static_cast<float>(number(row[2]));
    }
}

MeanWind QryVeterAvg(const Workstation& station, DayDatabase& database, int unit, int from, int to, DateTime now) {
    if (unit != 1 && unit != 2) return {0, GetVectorDir(0, 0)};
    const Duration step = unit == 1 ? Duration{1min} : Duration{1h};
    // A margin of 1.728 s below the span, and above it when it does not end now.
    constexpr Duration Margin = 1728ms;
    // `from` is negative or 0. For the ten minutes up to 12:00:01 the bound is 11:49:59.272, so
    // the row of 11:50:00 is still taken though the clock is a second past the minute.
    const DateTime lower = now + from * step - Margin;
    const DateTime upper = to == 0 ? now : now + to * step + Margin;
    const auto result = database.OpenDayRecordset(
        {QString{"SELECT Vsr1m, Fsr1m FROM VeterZnacheniya WHERE Vsr1m <> -1000 AND Kurs = ? AND IsActive = 1 AND "
                 "Vremya >= ? AND Vremya <= ? AND "} +
             AtSecondZero,
         {numberOf(station.RabKurs), sqlTime(lower), sqlTime(upper)}});
    // The mean east and north components of the 1-minute means.
    double east = 0, north = 0;
    if (result && !result->rows.empty()) {
        for (const SqlRow& row : result->rows) {
            // Averaging components keeps directions around north right: 4 m/s at 350° and at 10°
            // give 0 east and 3.94 north, where a mean of the degrees would point to 180°. Rows
            // with Vsr1m of -1000 are left out by the query, so they do not enlarge the divisor.
            const double angle = WindPi * number(row[1]) / 180;
            east += number(row[0]) * std::sin(angle);
            north += number(row[0]) * std::cos(angle);
        }
        const auto count = static_cast<double>(result->rows.size());
        // Rounding also clears the tiny remainders that sines and cosines leave when winds cancel
        // out.
        east = roundHalfEvenTo(east / count, 2);
        north = roundHalfEvenTo(north / count, 2);
    }
    return {static_cast<float>(std::sqrt(east * east + north * north)),
            GetVectorDir(static_cast<float>(east), static_cast<float>(north))};
}

float QryMDV10Min(const Workstation& station, DayDatabase& database) {
    // Larger than any reported visibility: if it is still here after the loop, no place had a
    // value and the result is NoData.
    int least = 99999;
    std::array<QString, 3> texts;
    for (const Place place : Places) {
        // The zeros matter, since runOf reads kit 0 as no kit in use. A failed query leaves them
        // all, and the place is logged as "0 мин;нет;".
        MinuteSeries<int> mdv{}, kit{};
        const auto result = lastTenMinutes(station, database,
                                           QString{"SELECT Vremya, MDV, MainRes FROM NGO_MDV_RVR "
                                                   "WHERE Kurs = ? AND IsActiveMDV = 1 AND Vremya > ? AND "} +
                                               AtSecondZero,
                                           {numberOf(place)});
        if (result)
            for (const SqlRow& row : result->rows)
                if (const int i = minuteIndex(station, row[0]); i >= 0) {
                    mdv[i] = static_cast<int>(number(row[1]));
                    kit[i] = static_cast<int>(number(row[2]));
                }

        const auto [count, v] = runOf(station, mdv, kit);
        QString& text = texts[numberOf(place)];
        text = plain(count) + " мин;";
        if (v == MDVAboveMax) {
            // "Above the maximum" takes part as one more than the maximum, so a mean up to the
            // maximum at another place wins.
            least = std::min(least, static_cast<int>(station.settings.MaxValMDV) + 1);
            text += ">" + plain(station.settings.MaxValMDV) + ";";
        } else if (v == MDVBelowLimit) {
            least = MDVBelowLimit;
            text += "0;";
        } else if (v == MDVZero || v == 0) {
            least = MDVZero;
            text += "0;";
        } else if (v == NoData) {
            text += "нет;";
        } else {
            text += plain(v) + ";";
            least = std::min(least, v);
        }
    }
    ZapisMdvSr10min(station, texts);

    if (least == 99999) return NoData;
    if (least == 6001) return MDVAboveMax;
    return static_cast<float>(reportedVisibility(least));
}

void QryRVR10Min(const Workstation& station, DayDatabase& database, MinuteSeries<int>& rvr) {
    const int place = numberOf(placeOf(station.RabKurs));
    // The kit of the place's newest row up to TekVremya. A newest row before the window leaves no row in it either, so
    // only the rows from the window's start on are looked at.
    const QString windowStart = sqlTime(station.TekVremya - Window);
    // The newest time is sought among all the place's rows, at any second, and the active row of
    // that time names the kit. If none is active then, the inner query is null and no row matches.
    // The values must follow the order of the question marks.
    const auto result = database.OpenDTRecordset(
        {QString{"SELECT Vremya, MDV, RVR, MainRes FROM NGO_MDV_RVR WHERE Kurs = ? AND IsActiveMDV = 1 AND "
                 "MainRes = (SELECT MainRes FROM NGO_MDV_RVR WHERE Kurs = ? AND IsActiveMDV = 1 AND "
                 "Vremya = (SELECT max(Vremya) FROM NGO_MDV_RVR WHERE Kurs = ? AND Vremya > ? AND Vremya <= ?)) AND "
                 "Vremya > ? AND "} +
             AtSecondZero,
         {place, place, place, windowStart, sqlTime(station.TekVremya), windowStart}},
        station.TekVremya);
    if (!result) return;
    for (const SqlRow& row : result->rows) {
        const int i = minuteIndex(station, row[0]);
        if (i < 0) continue;
        const int r = static_cast<int>(number(row[2]));
        // The codes are tested before the distances, because the steps below would round them like
        // small numbers. A stored -2200, "more than 2200 m", becomes 2201; of distances, 380 gives
        // 375, 790 gives 750 and 1250 gives 1200.
        if (r <= RVRMoreThan)
            rvr[i] = -r + 1;
        else if (r == RVRAbove2000) // more than 2000 m, which stepped as a distance would read as -1025 m
            rvr[i] = 2001;
        else if (r == RVRBelow200 || r == RVRBelowLimit || r == RVRBelow50)
            rvr[i] = r;
        else if (r == NoData)
            rvr[i] = 0;
        else if (r < 400)
            rvr[i] = roundDown(r, 25);
        else if (r < 800)
            rvr[i] = roundDown(r, 50);
        else if (r < 9998)
            rvr[i] = roundDown(r, 100);
    }
}

void ZapisMdvSr10min(const Workstation& station, const std::array<QString, 3>& places) {
    // The file is chosen by TekVremya's date, while the time in the line is the clock's. The
    // fields bring their own semicolons, so none are added between places.
    appendDayLine(station.settings.PathArh, station.TekVremya.date(), "mdvSr10min.DAT",
                  station.now().toString("hh:mm:ss") + ';' + places[1].trimmed() + places[0].trimmed() +
                      places[2].trimmed() + "\r\n");
}

} // namespace nuvra::observer
