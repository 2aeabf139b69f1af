/*
 * Converts archive records into the points that the two graphs draw. A value's position in the
 * list texts is also the case number in value3Chasa() or valueSutki(), so a list and its switch
 * must change together. The three series functions start from an array full of NoDataGraf, choose
 * the record for each point and pass it through one of those two. What was not measured thus
 * reaches the drawing as a gap.
 */
#include "forecaster/graph_series.h"

#include "common/number_text.h"
#include "forecaster/archive.h"

namespace nuvra::forecaster {
namespace {

// Indexes into the per-place arrays of a minute record.
constexpr int EndRunway1 = 1;
constexpr int EndRunway2 = 2;
constexpr int Middle = 0;

// A pressure of 10 hPa or less is what an empty record holds, never a measurement.
constexpr float LowestQFE = 10;

// Written as "greater than" so that a NaN also becomes a gap.
float qfe(float value) {
    return value > LowestQFE ? value : NoDataGraf;
}

// The limit itself is a gap: with limit 1, a value of 1 is dropped and 2 is kept.
float above(qint16 value, int limit) {
    return value > limit ? value : NoDataGraf;
}

// In the minute records a cloud base of -2 is drawn at the ground; 0 and 1 are no measurement.
float cloudBase(qint16 value) {
    // Must come before above(), which would turn -2 into a gap.
    if (value == -2) return 0;
    return above(value, 1);
}

} // namespace

// The opposite end is taken modulo 360: Kurs1 240 gives "060", and 180 gives "000".
QStringList spisok3Chasa(int Kurs1) {
    const QString K1 = masked(Kurs1, "000");
    const QString K2 = masked((Kurs1 + 180) % 360, "000");
    return {
        "Скорость ветра  МК " + K1,
        "Скорость ветра  МК " + K2,
        "Максим. ветер  МК " + K1,
        "Максим. ветер  МК " + K2,
        " QFE МК " + K1,
        " QFE МК " + K2,
        " МДВ середины ВПП",
        " МДВ  МК " + K1,
        " МДВ  МК " + K2,
        " RVR середины ВПП",
        " RVR  МК " + K1,
        " RVR  МК " + K2,
        "Высота НГО МК " + K1,
        "Высота НГО МК " + K2,
        "Температура воздуха",
        "Отн. влажность воздуха",
    };
}

QStringList spisokSutki() {
    return {
        "Скорость ветра рабоч.курса",
        "Макс. ветер",
        "QFE ",
        "МДВ минимальная",
        "RVR рабочего курса",
        "Высота НГО рабочего курса",
        "Температура воздуха",
        "Отн. влажность воздуха",
    };
}

float value3Chasa(const MinZapisSinopt& r, int param) {
    // The only guard for wind and temperature, which are passed on unfiltered because zero is a
    // real value for them.
    if (!r.hasData()) return NoDataGraf;
    switch (param) {
    case 0: return r.VeterSr[EndRunway1];
    case 1: return r.VeterSr[EndRunway2];
    case 2: return r.VeterMax[EndRunway1];
    case 3: return r.VeterMax[EndRunway2];
    case 4: return qfe(r.QFE[EndRunway1]);
    case 5: return qfe(r.QFE[EndRunway2]);
    case 6: return above(r.MDV[Middle], 0);
    case 7: return above(r.MDV[EndRunway1], 0);
    case 8: return above(r.MDV[EndRunway2], 0);
    case 9: return above(r.RVR[Middle], 1);
    case 10: return above(r.RVR[EndRunway1], 1);
    case 11: return above(r.RVR[EndRunway2], 1);
    case 12: return cloudBase(r.NGO[EndRunway1]);
    case 13: return cloudBase(r.NGO[EndRunway2]);
    case 14: return r.T;
    case 15: return above(r.Vlazhn, 5);
    default: return NoDataGraf;
    }
}

// An hourly record holds 1 or less for a visibility, RVR or cloud base that was not measured, and 0 for such a
// humidity: these are gaps, not points.
float valueSutki(const ChasZapisSinopt* r, int param) {
    // The null test has to come first, as the lookup may return no record.
    if (!r || !r->isWritten()) return NoDataGraf;
    switch (param) {
    case 0: return r->VeterSr;
    case 1: return r->VeterMax;
    case 2: return qfe(r->QFE);
    case 3: return above(r->MDV, 1);
    case 4: return above(r->RVR, 1);
    case 5: return above(r->NGO, 1);
    case 6: return r->T;
    case 7: return r->Vlazhn > 5 ? r->Vlazhn : NoDataGraf;
    default: return NoDataGraf;
    }
}

SeriyaSutki seriyaSutki(DateTime G, int param, const HourLookup& hourRecord) {
    SeriyaSutki points;
    points.fill(NoDataGraf);
    // For G at 12:00, point 1 reads the record of 11:00 on the day before and point 25 that of
    // 11:00 today.
    for (int b = 1; b <= 25; ++b)
        points[b] = valueSutki(hourRecord(G - 24h + (b - 2) * 1h), param);
    return points;
}

Seriya3Chasa seriya3ChasaCurrent(const Buf3Chasa& ring, DateTime G, int param) {
    const int s = MinutIndex(G);
    Seriya3Chasa points;
    points.fill(NoDataGraf);
    // The slot after that of G holds the oldest minute, so the walk starts there and wraps. With s
    // = 100, point 1 reads slot 101, point 80 slot 0 and point 180 slot 100.
    for (int j = 1; j <= 180; ++j)
        points[j] = value3Chasa(ring[(j + s) % 180], param);
    return points;
}

Seriya3Chasa seriya3ChasaArchived(const Buf3Chasa& window, int param) {
    Seriya3Chasa points;
    points.fill(NoDataGraf);
    // Slot 0 is not drawn, and point 180 keeps the NoDataGraf of the fill.
    for (int j = 1; j <= 179; ++j)
        points[j] = value3Chasa(window[j], param);
    return points;
}

} // namespace nuvra::forecaster
