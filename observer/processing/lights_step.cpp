/*
 * Finds RVR by looking the visibility up in constant tables of bands. The day phase picks the
 * table, the step picks the row, and the first band that covers the visibility decides the rule:
 * Allard's law, a straight line, the visibility itself or a fixed code. CalcRVRByStep is the entry
 * point and sends lights::OMI at night to CalcRVROgni, which interpolates between the points of
 * another table.
 */
#include "observer/processing/lights_step.h"

#include "common/no_value.h"
#include "observer/processing/allard.h"
#include "observer/processing/rvr_tables.h"

#include <array>
#include <cmath>
#include <limits>

namespace nuvra::observer {
namespace {

enum class Rule {
    Allard,   ///< Allard's law with the intensity `a`
    Line,     ///< a + b × (V − c)
    Same,     ///< the visibility itself
    MoreThan, ///< the fixed code `a`
};

/// The visibilities up to `limit` (`limit` itself too when `closed`) that one rule covers.
struct Band {
    float limit;
    bool closed;
    Rule rule;
    double a = 0;
    double b = 0;
    double c = 0;
};

// Marks the last band of a row, where the search in byBand stops; every row needs one.
constexpr float Beyond = std::numeric_limits<float>::infinity();

constexpr Band allardTo(float limit, double intensity, bool closed = true) {
    return {limit, closed, Rule::Allard, intensity};
}
// Leaves the limit to the next band: in the twilight row that uses it, a V of exactly 570 is
// already computed with 1750 and not 1500.
constexpr Band allardBelow(float limit, double intensity) {
    return allardTo(limit, intensity, false);
}
constexpr Band lineBelow(float limit, double a, double b, double c) {
    return {limit, false, Rule::Line, a, b, c};
}
constexpr Band sameBelow(float limit) {
    return {limit, false, Rule::Same};
}
// The codes are negative, which keeps them apart from an RVR in metres.
constexpr Band moreThan(double code) {
    return {Beyond, true, Rule::MoreThan, code};
}

constexpr int StagedRows = 6;
using Row = std::array<Band, 5>;

// Each row's bands in rising order; the last covers every visibility above the others. Rows by the stage list's step:
// ОВИ at stages 4, 5, 6, then ОМИ at stages 4, 5, 6.
constexpr std::array<Row, StagedRows> Day{{
    {allardTo(80, 500), sameBelow(6000), moreThan(-6000)},
    {allardTo(150, 500), sameBelow(6000), moreThan(-6000)},
    {allardTo(240, 1500), lineBelow(530, 252.444, 1.171, 240), allardTo(700, 10000), sameBelow(6000), moreThan(-6000)},
    {allardTo(150, 750), sameBelow(6000), moreThan(-6000)},
    {allardTo(240, 1500), sameBelow(6000), moreThan(-6000)},
    {allardTo(430, 5000), sameBelow(6000), moreThan(-6000)},
}};
// Not every row has a band where RVR equals the visibility. The third one goes from Allard's law
// straight to its code, so a V just above 1920 gives -2300.
constexpr std::array<Row, StagedRows> Twilight{{
    {allardTo(310, 250), lineBelow(430, 370.846, 1.771, 310), allardTo(850, 1000), sameBelow(6000), moreThan(-6000)},
    {allardTo(250, 500), lineBelow(340, 361.469, 2.488, 250), allardTo(1690, 3000), sameBelow(6000), moreThan(-6000)},
    {allardTo(200, 1500), lineBelow(300, 362.54, 2.62, 200), allardTo(1920, 10000), moreThan(-2300)},
    {allardTo(630, 500), sameBelow(6000), moreThan(-6000)},
    {allardTo(100, 1000), allardBelow(570, 1500), allardTo(1190, 1750), sameBelow(6000), moreThan(-6000)},
    {allardTo(40, 1500), allardTo(1880, 5000), moreThan(-2000)},
}};
constexpr std::array<Row, StagedRows> Night{{
    {allardTo(170, 500), allardTo(1960, 1300), moreThan(-3200)},
    {allardTo(150, 500), lineBelow(200, 411.128, 4.229, 150), allardTo(1970, 3500), moreThan(-3700)},
    {allardTo(120, 750), lineBelow(170, 356.93, 4.749, 120), allardTo(1980, 10000), moreThan(-4300)},
    {allardTo(90, 250), allardTo(1920, 500), moreThan(-2800)},
    {allardTo(50, 350), allardTo(1930, 1500), moreThan(-3300)},
    {allardTo(50, 500), allardTo(1950, 5000), moreThan(-3900)},
}};

bool within(const Band& band, float V) {
    return V < band.limit || (band.closed && V == band.limit);
}

// Rows with fewer than five bands are padded with empty ones, which are never reached because the
// search stops at the Beyond band. An example for the line rule: by day at step 3 a V of 400 falls
// in the band below 530 and gives 252.444 + 1.171 × 160, about 439.8.
float byBand(const Row& row, float V, double threshold) {
    const Band* band = row.data();
    while (band->limit != Beyond && !within(*band, V))
        ++band;
    switch (band->rule) {
    case Rule::Allard: return CalcRVRAllard(V, threshold, static_cast<float>(band->a));
    case Rule::Line: return static_cast<float>(band->a + band->b * (V - band->c));
    case Rule::Same: return V;
    case Rule::MoreThan: return static_cast<float>(band->a);
    }
    return 0;
}

} // namespace

// The order of the checks matters: lights off and the night rule for lights::OMI are settled
// before the step is held against the six rows. After that the step is a valid row number, counted
// from 1. A phase without a table gives 0.
float CalcRVRByStep(float V, DayPhase phase, int step) {
    if (step == lights::Off) return NoData;
    if (phase == DayPhase::Night && step == lights::OMI) return static_cast<float>(CalcRVROgni(V));
    if (step < 1 || step > StagedRows) return 0;
    switch (phase) {
    case DayPhase::Day: return byBand(Day[step - 1], V, PorogOsveshch[0]);
    case DayPhase::Twilight: return byBand(Twilight[step - 1], V, PorogOsveshch[1]);
    case DayPhase::Night: return byBand(Night[step - 1], V, PorogOsveshch[2]);
    default: return 0;
    }
}

int CalcRVROgni(float V) {
    if (V > 2000) return -2200;
    int i = 0;
    // Stops at the first point not below V, or at the last point, so a V beyond the table but not
    // above 2000 extends the last segment.
    while (i < static_cast<int>(TablOgniMDV.size()) - 1 && TablOgniMDV[i] < V)
        ++i;
    // At or below the first point there is no earlier one, so a fixed segment from (0, 100) to
    // (75, 250) is used. On it a V of 60 gives 220, while 30 gives 160, which is returned as
    // RVRBelow200.
    const int rvr = i == 0 ? Interpol(0, 75, 100, 250, V)
                           : Interpol(static_cast<qint16>(TablOgniMDV[i - 1]), static_cast<qint16>(TablOgniMDV[i]),
                                      static_cast<qint16>(TablOgniRVR[i - 1]), static_cast<qint16>(TablOgniRVR[i]), V);
    return rvr >= 1 && rvr <= 199 ? RVRBelow200 : rvr;
}

// The points must have different x, since their difference is the divisor. An x outside them is
// not clamped but continues the line.
int Interpol(qint16 x0, qint16 x1, qint16 y0, qint16 y1, float x) {
    const float line = (x - static_cast<float>(x1)) * static_cast<float>(y1 - y0) / static_cast<float>(x1 - x0) +
                       static_cast<float>(y1);
    return static_cast<int>(std::lrint(line)); // the rounding mode is the default one, halves to even
}

} // namespace nuvra::observer
