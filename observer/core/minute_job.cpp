/*
 * Turns the stored minute rows of the working end into ten-minute values, which go both to
 * Znach10Min and to the panel's labels. ObnovlTekLabel does the wind first, adds it as a line to
 * the day's file, then turns to visibility, which leads on to the RVR only in poor visibility with
 * the lights on. The wind period of an end stays in PeriodVeter10 between calls, so one run builds
 * on the run before. recomputeForWorkingEnd takes the same path after a change of end, but leaves
 * the periods and the file alone. In the manual modes typed values take the place of measured
 * ones.
 */
#include "observer/core/minute_job.h"

#include "common/bearing.h"
#include "common/day_folders.h"
#include "common/leading_number.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/ten_minute_queries.h"
#include "observer/processing/wind_statistics.h"

#include <cmath>

namespace nuvra::observer {
namespace {

constexpr auto Minutes = " мин";
constexpr auto Degrees = "°";
constexpr auto MetresPerSecond = "м/с";
constexpr auto PreviousMinute = "RVR предш.минуты";

/// The SPECI bracket of falling RVR thresholds that holds `rvr`: above the lower, at most the upper.
std::pair<int, int> bracketAround(const QList<qint32>& thresholds, int rvr) {
    // With thresholds 800, 550, 300 an RVR of 550 gives {300, 550}, and 551 gives {550, 800}. A
    // list of fewer than two thresholds skips the loop.
    for (qsizetype k = 0; k + 1 < thresholds.size(); ++k)
        if (thresholds[k + 1] < rvr && rvr <= thresholds[k]) return {thresholds[k + 1], thresholds[k]};
    // Above the first threshold or at most the last there is no bracket, so the widest limits are
    // given and no value counts as outside.
    return {sentinel::Lowest, sentinel::Highest};
}

/// The last minute of the series, counted back from the present one, up to which the RVR keeps to its bracket: a
/// minute without a measured RVR ends the run, as do two minutes together on one side of the bracket.
int steadyMinutes(const MinuteSeries<int>& g, std::pair<int, int> bracket) {
    const auto [Lo, Hi] = bracket;
    for (int i = 0; i <= 9; ++i) {
        const int a = g[i], b = g[i + 1];
        if (b == 0 || b % 100 != 0) return i;
        // One minute outside is tolerated. With the bracket 300 to 550, minutes 3 and 4 at 600 and
        // 700 end the run at minute 2, the last before the pair.
        if ((a < Lo && b < Lo) || (a > Hi && b > Hi)) return i - 1;
    }
    return 9;
}

QString tenMinuteVisibilityText(int V) {
    // The codes are dealt with first, so that none of them is printed as a number of metres.
    if (V == NoData) return {};
    if (V == MDVAboveMax) return ">6000";
    if (V == MDVBelowLimit || V == MDVZero) return "0";
    return plain(V);
}

End otherEnd(End end) {
    return end == End::First ? End::Second : End::First;
}

bool empty(float speed) {
    return speed == NoData;
}

/// Two 2-minute means that do not overlap differ by a break: 5 m/s in speed, or 30° in direction in a wind of 5 m/s.
bool isBreak(float v1, float f1, float v2, float f2) {
    // Directions are compared the short way round: 350° and 10° differ by 340, which the loops
    // bring to -20, so they make no break.
    int turn = roundHalfEven(f1 - f2);
    while (turn > 180)
        turn -= 360;
    while (turn < -180)
        turn += 360;
    if (std::abs(v1 - v2) >= 5) return true;
    return std::abs(turn) >= 30 && (v1 >= 5 || v2 >= 5);
}

/// The wind period that a series with a present minute leaves: up to the last minute before a break, at most 10.
int periodOf(const MinuteSeries<float>& V, const MinuteSeries<float>& F) {
    // Minute 0 is known to be present here, as the caller checks it. Minutes are compared two
    // apart because the means of neighbouring minutes overlap.
    if (empty(V[1])) return 2;
    for (int i = 0; i <= 7; ++i) {
        // A gap still counts one minute more than a break: with minute 4 missing, i = 2 gives 5,
        // while a break between minutes 2 and 4 gives 4.
        if (empty(V[i]) || empty(V[i + 2])) return i + 3;
        if (isBreak(V[i], F[i], V[i + 2], F[i + 2])) return i + 2;
    }
    return 10;
}

/// A sector end in 0..360 after the deviation.
int magnetic(int degrees, int deviation) {
    // One correction each way is enough for a deviation within a full circle: 350 with a deviation
    // of 15 gives 365, then 5. Both 0 and 360 stay as they are.
    int result = degrees + deviation;
    if (result > 360) result -= 360;
    if (result < 0) result += 360;
    return result;
}

/// As reports step an RVR.
int steppedRvr(double value) {
    // The step grows with the value: 385 becomes 375, 437 becomes 400 and 1260 becomes 1200. From
    // 9998 on, only the fraction is dropped.
    if (value < 400) return roundDown(value, 25);
    if (value < 800) return roundDown(value, 50);
    if (value < 9998) return roundDown(value, 100);
    return static_cast<int>(value);
}

/// A value of the series that is a distance rather than a code.
bool isDistance(int g) {
    // Zero passes this test too, so a caller must check for a missing minute separately.
    return g % 25 == 0 || g >= 5000 || g == 2001;
}

/// The mean of g(from..to).
double meanOf(const MinuteSeries<int>& g, int from, int to) {
    // Both ends are included, so `to` must not be less than `from`: a range one short of empty
    // would divide by zero.
    double sum = 0;
    for (int i = from; i <= to; ++i)
        sum += g[i];
    return sum / (to - from + 1);
}

} // namespace

void MinuteJob::ObnovlTekLabel() {
    // A minute's first pass may come after second 0 when the cycle was held up; that minute then
    // gets no new values and no line.
    if (m_station.TekVremya.second() != 0) return;
    Panel& panel = m_station.panel;
    const DateTime now = m_station.now();
    // This must come before the line is written, since the line is put together from the captions
    // that it sets.
    const Sector sector = windOfWorkingEnd(now, false);
    appendDayLine(m_station.settings.PathArh, m_station.TekVremya.date(), "Veter10Min.DAT",
                  now.toString("hh:mm:ss") + "; " + panel.LabelToscWind.caption() + "; " + panel.L_Fsr10m.caption() +
                      "; " + panel.L_Vsr10m.caption() + "; " + panel.L_VMax10m.caption() + "; " +
                      panel.L_DFsr10m.caption() + ";" + sector.clockwise + ";" + sector.anticlockwise + ";\r\n");
    visibility();
}

void MinuteJob::recomputeForWorkingEnd() {
    // As the minute job saw the last second 0, from the rows that it read then.
    const DateTime present = std::exchange(m_station.TekVremya, m_station.TekVremya.startOf(1min));
    // The period is kept because no new minute has passed; only the values over it are taken anew
    // for the other end.
    windOfWorkingEnd(m_station.TekVremya, true);
    TenMinuteValues& ten = m_station.Znach10Min;
    // Typed visibility and RVR do not depend on the runway end, so in manual mode they stay as
    // they are.
    if (!m_station.manual.RuchMDVMode) {
        Panel& panel = m_station.panel;
        if (ten.MDV10 < 1500 && ten.MDV10 != MDVAboveMax && ten.MDV10 != NoData &&
            m_station.lighting.StupenOgni != lights::Off) {
            tenMinuteRvr();
        } else {
            ten.RVR10 = NoData;
            panel.L_RVRS.setCaption({});
            panel.L_DRVR.setCaption({});
        }
    }
    // The queries read TekVremya, hence the loan of second 0 above. The true time must be put back
    // on every way out, or the rest of the program would work with the wrong second.
    m_station.TekVremya = present;
}

MinuteJob::Sector MinuteJob::windOfWorkingEnd(DateTime now, bool keepPeriod) {
    Workstation& station = m_station;
    Panel& panel = station.panel;
    TenMinuteValues& ten = station.Znach10Min;
    const End working = station.RabKurs;

    // Tests an end for breaks; false when the end has no wind in the present minute.
    const auto test = [&](End end, MinuteSeries<float>& V, MinuteSeries<float>& F) {
        V.fill(NoData);
        F.fill(NoData);
        QryVeter10Min(station, m_database, V, F, end);
        int& period = ten.PeriodVeter10[end];
        // Blanking the minute just past the old period lets the period grow by at most one minute
        // a run, and never back over an earlier break. From 4, minute 4 is blanked, so periodOf
        // stops there and gives 5 at most.
        if (period >= 2) V[period] = F[period] = NoData;
        // The working end returns here with its period unchanged, while the other end, without a
        // present wind, goes on and gets period 0.
        if (empty(V[0]) && end == working) return false;
        const int m = empty(V[0]) ? 0 : periodOf(V, F);
        // A period that became shorter means that the older minutes no longer belong to this wind,
        // so the statistics of that end are asked to compact.
        if (m < period) station.processing.VeterStat[end].CompactRequest = true;
        period = m;
        return true;
    };

    MinuteSeries<float> V, F;
    // The idle end is tested each minute too, so that its period is ready if it becomes the
    // working end. The series can be used again below, as they are refilled before each query.
    if (!keepPeriod) test(otherEnd(working), V, F);

    if (station.manual.RuchVeterMode) {
        windByHand();
        return {};
    }

    bool present = false;
    if (station.sensors.ProvSvyazVeter(working)) {
        // Testing twice in one minute would let the period grow twice, so a kept period only needs
        // a present wind and a period above 0.
        if (keepPeriod) {
            V.fill(NoData);
            F.fill(NoData);
            QryVeter10Min(station, m_database, V, F, working);
            present = !empty(V[0]) && ten.PeriodVeter10[working] > 0;
        } else {
            present = test(working, V, F);
        }
    }
    // The values and their labels are cleared together, so that an old wind is not taken for the
    // present one.
    if (!present) {
        ten.VeterSr10 = ten.VeterMax10 = NoData;
        ten.Napr10 = ten.IzmNapr10 = NoData;
        for (Label* label : {&panel.L_Fsr10m, &panel.L_Vsr10m, &panel.L_VMax10m, &panel.L_DFsr10m})
            label->setCaption({});
        return {};
    }

    const int m = ten.PeriodVeter10[working];
    panel.LabelToscWind.setCaption(plain(m) + Minutes);
    // The offsets include both ends: a period of 10 asks for minutes -9 to 0.
    MeanWind mean = QryVeterAvg(station, m_database, 1, -(m - 1), 0, now);
    int direction = 0;
    // Direction 0 is kept for calm, under 0.01 m/s. A wind whose direction comes to 0 is given as
    // 360 instead.
    if (mean.V < 0.01f) {
        mean.V = 0;
    } else {
        direction = intoCircle(roundHalfEven(mean.F));
        if (direction == 0) direction = 360;
    }
    const float G = greatestGust(m);
    ten.VeterSr10 = mean.V;
    ten.Napr10 = direction;
    ten.VeterMax10 = G;
    panel.L_Fsr10m.setCaption(masked(direction, "000") + Degrees);
    panel.L_Vsr10m.setCaption(masked(mean.V, "##0.0") + MetresPerSecond);
    panel.L_VMax10m.setCaption(masked(G, "##0.0") + MetresPerSecond);

    // Statistics left from before a gap, which a clock moved forward also makes, no longer describe this wind.
    const WindStatistics statistics = currentWindStatistics(station.processing.VeterStat[working], station.now());
    const int R = magnetic(statistics.FMax, station.settings.M_Deviac);
    const int L = magnetic(statistics.FMin, station.settings.M_Deviac);
    // Adding 360 keeps the width right across north: from 340 clockwise to 10 is (10 - 340 + 360)
    // % 360 = 30.
    ten.IzmNapr10 = (R - L + 360) % 360;
    panel.L_DFsr10m.setCaption(masked(ten.IzmNapr10, "##0") + Degrees);
    return {masked(R, "000"), masked(L, "000")};
}

void MinuteJob::windByHand() {
    Panel& panel = m_station.panel;
    TenMinuteValues& ten = m_station.Znach10Min;
    const ManualEntries::Wind& typed = m_station.manual.VeterRuch;
    ten.VeterSr10 = static_cast<float>(leadingNumber(typed.speed));
    ten.Napr10 = roundHalfEven(leadingNumber(typed.direction));
    ten.VeterMax10 = static_cast<float>(leadingNumber(typed.gust));
    ten.IzmNapr10 = NoData;
    // Without a typed speed the labels keep what they showed, though the values above have already
    // been set.
    if (leadingNumber(typed.speed) == NoData) return;
    panel.L_Fsr10m.setCaption(typed.direction + Degrees);
    panel.L_Vsr10m.setCaption(typed.speed + MetresPerSecond);
    panel.L_VMax10m.setCaption(typed.gust + MetresPerSecond);
    panel.L_DFsr10m.setCaption({});
}

float MinuteJob::greatestGust(int period) {
    const DateTime now = m_station.TekVremya;
    // Only rows of second 00 count, picked by characters 18 and 19 of the time. The oldest row
    // asked for is period - 2 minutes back, so 8 minutes for a period of 10.
    const auto gust = m_database.OpenDTRecordset(
        {"SELECT coalesce(max(Vmax2m), 0) FROM VeterZnacheniya WHERE Kurs = ? AND IsActive = 1 AND Vsr2m <> -1000 "
         "AND Vremya >= ? AND substr(Vremya, 18, 2) = '00'",
         {numberOf(m_station.RabKurs), sqlTime(now - (period - 2) * Duration{1min})}},
        now);
    if (!gust || gust->rows.empty()) return 0;
    const SqlValue& value = gust->rows[0][0];
    // The greatest gust comes back as a real number, but coalesce gives a whole 0 when no row
    // fits, so both types must be read.
    if (const auto* real = std::get_if<double>(&value)) return static_cast<float>(*real);
    if (const auto* integer = std::get_if<qint64>(&value)) return static_cast<float>(*integer);
    return 0;
}

void MinuteJob::visibility() {
    Workstation& station = m_station;
    Panel& panel = station.panel;
    TenMinuteValues& ten = station.Znach10Min;
    const bool lightsOn = station.lighting.StupenOgni != lights::Off;
    if (station.manual.RuchMDVMode) return visibilityByHand(lightsOn);

    const int V = static_cast<int>(QryMDV10Min(station, m_database));
    ten.MDV10 = V;
    panel.L_MDVS.setCaption(tenMinuteVisibilityText(V));
    // The two codes are excluded by name, since the comparison with 1500 alone does not tell a
    // code from a distance.
    if (V < 1500 && V != MDVAboveMax && V != NoData && lightsOn) {
        tenMinuteRvr();
    } else {
        ten.RVR10 = NoData;
        panel.L_RVRS.setCaption({});
        panel.L_DRVR.setCaption({});
    }
}

void MinuteJob::visibilityByHand(bool lightsOn) {
    Panel& panel = m_station.panel;
    TenMinuteValues& ten = m_station.Znach10Min;
    const int mdv = m_station.TekZnach.MDV_Ruch;
    const int rvr = m_station.TekZnach.RVR_Ruch;
    ten.MDV10 = mdv;
    ten.RVR10 = rvr;
    // A visibility under the lowest that can be typed shows that limit with "M" before it: with a
    // limit of 50, "M50".
    if (mdv == MDVBelowRuchMin) {
        panel.L_MDVS.setCaption("M" + plain(m_station.settings.MinValMDV_R));
        panel.L_RVRS.setCaption(rvr > 0 ? "M" + plain(rvr) : rvr == RVRBelow200 ? "M200" : QString{});
    } else {
        panel.L_MDVS.setCaption(mdv == NotDetermined ? "////" : mdv == NoData ? QString{} : plain(mdv));
        if (lightsOn) panel.L_RVRS.setCaption(tenMinuteRvrText(rvr));
    }
    // One typed RVR has no spread and no tendency, so the least and the greatest are both set to
    // it.
    if (lightsOn) {
        ten.RVRMin10 = ten.RVRMax10 = rvr;
        panel.L_DRVR.setCaption(" - нет");
    }
}

void MinuteJob::tenMinuteRvr() {
    Workstation& station = m_station;
    Panel& panel = station.panel;
    TenMinuteValues& ten = station.Znach10Min;

    MinuteSeries<int> g{};
    QryRVR10Min(station, m_database, g);
    // When the present minute has no RVR yet, the series starts from the minute before: 0, 600,
    // 700 becomes 600, 700. Zero marks a missing minute.
    if (g[0] == 0 && g[1] != 0) std::shift_left(g.begin(), g.end(), 1);
    const int h = g[0], p = g[1];
    ten.RVRMin10 = ten.RVRMax10 = h;

    // Shows the newest RVR alone, without a tendency, where the series cannot give a mean.
    const auto single = [&](const QString& shown, int value) {
        panel.L_RVRS.setCaption(shown);
        panel.L_DRVR.setCaption(" ");
        ten.RVR10 = value;
        panel.LabelToscRVR.setCaption(PreviousMinute);
    };
    if (h == 0) {
        panel.L_RVRS.setCaption({});
        panel.L_DRVR.setCaption(" ");
        ten.RVR10 = NoData;
        panel.LabelToscRVR.setCaption("Нет данных RVR");
        return;
    }
    // A distance ending in 01 means "above": 2001 is shown as ">2000" and stored as -2000, the
    // minus telling it from a measured 2000.
    if (h > 2000 && h % 100 == 1) return single(">" + plain(h - 1), 1 - h);
    if (!isDistance(h)) return single(h == RVRBelow200 ? "M200" : "M50", h);
    if (p == 0 || !isDistance(p)) return single(masked(h, "###0"), h);

    // The bracket is taken around the minute before, not the present one, so a single jump in the
    // newest minute does not move it.
    const int n = steadyMinutes(g, bracketAround(station.thresholds.PorogSPECIRVR, p));
    // From here on n is at least 1, which leaves at least one minute for the older half below.
    if (n < 1) return single(masked(h, "###0"), h);

    panel.LabelToscRVR.setCaption("RVR за " + plain(n + 1) + Minutes);
    // Splits the run into a newer and an older half. For n = 9, 4.5 rounds to 4, giving minutes 0
    // to 4 and 5 to 9; for n = 1 each half is one minute.
    const int c = roundHalfEven(n / 2.0);
    for (int i = 0; i <= n; ++i) {
        ten.RVRMax10 = std::max(ten.RVRMax10, g[i]);
        ten.RVRMin10 = std::min(ten.RVRMin10, g[i]);
    }
    const int M = steppedRvr(meanOf(g, 0, n));
    const double Mnew = meanOf(g, 0, c);
    const double Mold = meanOf(g, c + 1, n);

    const float limit = station.manual.RuchMDVMode ? station.settings.MinValMDV_R : station.settings.MinMDV;
    // The RVR at the lowest measurable visibility is the least that can be reported as a number.
    const double atLimit = m_rvr(station, limit);
    if (roundDown(atLimit, 25) <= M) {
        ten.RVR10 = M;
        panel.L_RVRS.setCaption(masked(M, "###0"));
    } else {
        // With 330 at the limit, a mean of 300 is under 325, so "M325" is shown, RVR10 becomes 0
        // and the hour's record gets 324. ChasIndex 0 leaves the hourly table untouched.
        const int least = steppedRvr(atLimit);
        ten.RVR10 = 0;
        panel.L_RVRS.setCaption("M" + masked(least, "###0"));
        if (station.ChasIndex != 0) station.ChasTablica.record(station.ChasIndex).RVR = static_cast<qint16>(least - 1);
    }

    int T = 0;
    // The change is cut to whole tens towards zero: -58 becomes -50 and is shown as a fall of 50,
    // while 49 becomes 40 and counts as no tendency.
    if (Mold > 10 && Mnew > 10) T = roundHalfEven(Mnew - Mold) / 10 * 10;
    panel.L_DRVR.setCaption(T >= 50   ? "ув." + masked(T, "##0")
                            : T > -50 ? QString{" - нет"}
                                      : "ум." + masked(-T, "##0"));
}

} // namespace nuvra::observer
