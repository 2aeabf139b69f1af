/*
 * Checks CalcRVR when the RVR comes from bands chosen by day phase and lights step, not from the
 * lights' own intensities. One table holds the expected bands; a fixture puts phase and step into
 * the station, and expectBand judges the result by the kind of band the visibility falls in. Night
 * step 7 goes by a table of points instead and is tested apart, with the rounding of its
 * interpolation. CalcRVR takes phase and step from the station, so they must be set before each
 * call.
 */
#include "common/no_value.h"
#include "observer/processing/lights_step.h"
#include "observer/processing/rvr.h"
#include "tests/observer/rvr_reference.h"
#include "tests/support/test_platform.h"

#include <limits>
#include <vector>

namespace nuvra::observer {
namespace {

// Indexed by indexOf(phase) in this order, so a row for a further phase would first need its own
// entry here.
constexpr double Thresholds[] = {0.001, 5e-05, 7.94328234724282e-07}; // lux by day, in twilight, at night

enum class Gives { Allard, Line, Same, More };

/// Up to `limit` (itself included when `closed`) the RVR is what `gives` says with `a`, `b`, `c`.
struct Band {
    float limit;
    bool closed;
    Gives gives;
    // The meaning goes with `gives`: Allard takes a as the intensity in cd, Line is a + b ×
    // (visibility − c), More expects a itself, and Same uses none.
    double a = 0, b = 0, c = 0;
};
// Marks the last band of a row. The edge test stops there, so a row without it would make that
// test read past the end of its bands.
constexpr float Rest = std::numeric_limits<float>::infinity();

// Closed by default: by day at step 1 a visibility of 80 m still follows the law for 500 cd and
// gives 102.9 m, while 80.25 m stands for itself.
Band A(float limit, double intensity, bool closed = true) {
    return {limit, closed, Gives::Allard, intensity};
}
// Open at its limit, which shows in the numbers: by day at step 3 the line would give 252.444 +
// 1.171 × 290 = 592.03 at 530 m, but the next band's 10000 cd give the expected 592.5.
Band Line(float limit, double a, double b, double c) {
    return {limit, false, Gives::Line, a, b, c};
}
Band V(float limit) {
    return {limit, false, Gives::Same};
}
Band More(double code) {
    return {Rest, true, Gives::More, code};
}

// Limits must rise from band to band, because each band is taken to start where the one before it
// ended.
struct Row {
    DayPhase phase;
    int step;
    std::vector<Band> bands;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {DayPhase::Day, 1, {A(80, 500), V(6000), More(-6000)}},
        {DayPhase::Day, 2, {A(150, 500), V(6000), More(-6000)}},
        {DayPhase::Day, 3, {A(240, 1500), Line(530, 252.444, 1.171, 240), A(700, 10000), V(6000), More(-6000)}},
        {DayPhase::Day, 4, {A(150, 750), V(6000), More(-6000)}},
        {DayPhase::Day, 5, {A(240, 1500), V(6000), More(-6000)}},
        {DayPhase::Day, 6, {A(430, 5000), V(6000), More(-6000)}},
        {DayPhase::Twilight, 1, {A(310, 250), Line(430, 370.846, 1.771, 310), A(850, 1000), V(6000), More(-6000)}},
        {DayPhase::Twilight, 2, {A(250, 500), Line(340, 361.469, 2.488, 250), A(1690, 3000), V(6000), More(-6000)}},
        {DayPhase::Twilight, 3, {A(200, 1500), Line(300, 362.54, 2.62, 200), A(1920, 10000), More(-2300)}},
        {DayPhase::Twilight, 4, {A(630, 500), V(6000), More(-6000)}},
        {DayPhase::Twilight, 5, {A(100, 1000), A(570, 1500, false), A(1190, 1750), V(6000), More(-6000)}},
        {DayPhase::Twilight, 6, {A(40, 1500), A(1880, 5000), More(-2000)}},
        {DayPhase::Night, 1, {A(170, 500), A(1960, 1300), More(-3200)}},
        {DayPhase::Night, 2, {A(150, 500), Line(200, 411.128, 4.229, 150), A(1970, 3500), More(-3700)}},
        {DayPhase::Night, 3, {A(120, 750), Line(170, 356.93, 4.749, 120), A(1980, 10000), More(-4300)}},
        {DayPhase::Night, 4, {A(90, 250), A(1920, 500), More(-2800)}},
        {DayPhase::Night, 5, {A(50, 350), A(1930, 1500), More(-3300)}},
        {DayPhase::Night, 6, {A(50, 500), A(1950, 5000), More(-3900)}},
    };
    return all;
}

void expectBand(const Workstation& station, const Band& band, float visibility, double threshold) {
    SCOPED_TRACE(testing::Message() << "at " << visibility << " m");
    const float rvr = CalcRVR(station, visibility);
    switch (band.gives) {
    case Gives::Allard: {
        const double expected = allardDistance(visibility, threshold, band.a);
        EXPECT_NEAR(rvr, expected, 1e-4 * expected);
        break;
    }
    case Gives::Line: EXPECT_FLOAT_EQ(rvr, static_cast<float>(band.a + band.b * (visibility - band.c))); break;
    case Gives::Same: EXPECT_EQ(rvr, visibility); break;
    case Gives::More: EXPECT_EQ(rvr, band.a); break;
    }
}

class RvrLightsStep : public testing::Test {
protected:
    RvrLightsStep() { station.settings.NetOgni = true; }

    void set(DayPhase phase, int step) {
        station.lighting.VremyaSutok = phase;
        station.lighting.StupenOgni = step;
    }

    // Declared before the station, which is built on its platform, and therefore destroyed after
    // it.
    TestPlatform outside;
    Workstation station{outside.platform()};
};

// Each band at its edge from both sides, in its middle, and below 20 m, where Allard's law gives the visibility.
TEST_F(RvrLightsStep, EveryRowAndBandEdge) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(testing::Message() << "phase " << indexOf(row.phase) << " step " << row.step);
        set(row.phase, row.step);
        const double threshold = Thresholds[indexOf(row.phase)];
        float from = 10;
        for (std::size_t i = 0; i < row.bands.size(); ++i) {
            const Band& band = row.bands[i];
            if (band.limit == Rest) {
                expectBand(station, band, from + 0.25F, threshold);
                expectBand(station, band, 100000, threshold);
                break;
            }
            const Band& next = row.bands[i + 1];
            expectBand(station, band, (from + band.limit) / 2, threshold);
            // A float holds these quarter metres exactly, so the probes fall just beside the edge:
            // a closed limit of 80 m is tried at 80 and 80.25, an open one of 6000 m at 5999.75
            // and 6000.
            expectBand(station, band, band.closed ? band.limit : band.limit - 0.25F, threshold);
            expectBand(station, next, band.closed ? band.limit + 0.25F : band.limit, threshold);
            from = band.limit;
        }
        expectBand(station, row.bands.front(), 10, threshold);
    }
}

TEST_F(RvrLightsStep, ValuesOfTheRule) {
    struct Case {
        DayPhase phase;
        int step;
        float visibility;
        float rvr;
    };
    // Fixed figures that do not pass through allardDistance, so a mistake in that reference would
    // show here.
    for (const Case c : {Case{DayPhase::Day, 1, 80, 102.9F},
                         {DayPhase::Day, 1, 5999.5F, 5999.5F},
                         {DayPhase::Day, 3, 240, 252.8F},
                         {DayPhase::Day, 3, 240.25F, 252.444F + 1.171F * 0.25F},
                         {DayPhase::Day, 3, 530, 592.5F},
                         {DayPhase::Day, 3, 700, 702.8F},
                         {DayPhase::Twilight, 3, 1920, 2318.0F},
                         {DayPhase::Night, 1, 1960, 3285.3F}}) {
        SCOPED_TRACE(testing::Message() << indexOf(c.phase) << "/" << c.step << " at " << c.visibility);
        set(c.phase, c.step);
        EXPECT_NEAR(CalcRVR(station, c.visibility), c.rvr, 0.05);
    }
}

// The 31-point table: each point, the middle between neighbours, and its ends.
TEST_F(RvrLightsStep, LowIntensityLightsAtNightByTheTable) {
    constexpr int points[31][2] = {
        {75, 250},    {100, 300},   {125, 350},   {150, 450},   {200, 550},   {250, 650},   {300, 750},   {350, 800},
        {400, 900},   {450, 1000},  {500, 1100},  {550, 1100},  {600, 1200},  {650, 1200},  {700, 1200},  {750, 1200},
        {800, 1200},  {850, 1200},  {900, 1300},  {950, 1300},  {1000, 1400}, {1100, 1500}, {1200, 1600}, {1300, 1700},
        {1400, 1800}, {1500, 1800}, {1600, 1900}, {1700, 1900}, {1800, 2000}, {1900, 2100}, {2000, 2200}};
    set(DayPhase::Night, 7);
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(points[i][0]);
        EXPECT_EQ(CalcRVR(station, static_cast<float>(points[i][0])), points[i][1]);
        if (i > 0) {
            // Halved as a float because 100 and 125 meet at 112.5; the RVR sums are even, so whole
            // numbers suffice: (300 + 350) / 2 = 325.
            const float middle = (points[i - 1][0] + points[i][0]) / 2.0F;
            EXPECT_EQ(CalcRVR(station, middle), (points[i - 1][1] + points[i][1]) / 2);
        }
    }
    struct Case {
        float visibility;
        float rvr;
    };
    // Between 50 and 75 m the RVR runs from 200 to 250: 62.5 m gives 200 + 50 × 12.5 / 25 = 225.
    // Below 50 m the code replaces it, and past 2000 m the last point's 2200 comes back negative.
    for (const Case c : {Case{30, RVRBelow200},
                         {0, RVRBelow200},
                         {49.5F, RVRBelow200},
                         {50, 200},
                         {62.5F, 225},
                         {75.5F, 251},
                         {2000.5F, -2200},
                         {6000, -2200}}) {
        SCOPED_TRACE(c.visibility);
        EXPECT_EQ(CalcRVR(station, c.visibility), c.rvr);
    }
}

TEST(RvrLightsStepLine, RoundsHalvesToEven) {
    EXPECT_EQ(Interpol(0, 4, 0, 1, 2), 0);    // 0.5
    EXPECT_EQ(Interpol(0, 4, 0, 3, 2), 2);    // 1.5
    EXPECT_EQ(Interpol(0, 4, 0, 5, 2), 2);    // 2.5
    EXPECT_EQ(Interpol(0, 4, 0, 3, 1.1F), 1); // 0.825
    // The line from 100 at 0 m to 250 at 75 m gives 100 + 150 × 30 / 75 = 160. That is under 200,
    // and CalcRVROgni returns the code for the same 30 m.
    EXPECT_EQ(Interpol(0, 75, 100, 250, 30), 160);
    EXPECT_EQ(CalcRVROgni(30), RVRBelow200);
}

TEST_F(RvrLightsStep, LightsOffAndRowsThatDoNotExist) {
    for (const DayPhase phase :
         {DayPhase::Day, DayPhase::Twilight, DayPhase::Night, DayPhase::BrightDay, DayPhase::Undecided}) {
        set(phase, 0);
        // Step 0 outweighs everything else: phases without a row give NoData too, and so does 6000
        // m, where a lit row by day gives -6000.
        for (const float visibility : {10.0F, 500.0F, 6000.0F})
            EXPECT_EQ(CalcRVR(station, visibility), NoData);
    }
    struct Case {
        DayPhase phase;
        int step;
    };
    // Step 7 has values at night only. A missing row gives 0, which is distinct from the NoData of
    // lights switched off.
    for (const Case c : {Case{DayPhase::BrightDay, 1},
                         {DayPhase::BrightDay, 7},
                         {DayPhase::Undecided, 3},
                         {DayPhase::Day, 7},
                         {DayPhase::Twilight, 7},
                         {DayPhase::Night, 8},
                         {DayPhase::Day, -1}}) {
        set(c.phase, c.step);
        EXPECT_EQ(CalcRVR(station, 500), 0);
    }
}

} // namespace
} // namespace nuvra::observer
