#include "common/no_value.h"
#include "observer/processing/rvr.h"

namespace nuvra::observer {
namespace {

/// The RVR of a single light at each whole 100 m of visibility: twilight with steps 1 to 6, then night with steps 1 to
/// 7. 0 where a table has ended.
struct TableRow {
    int visibility;
    int rvr[13];
};
constexpr TableRow SingleLight[] = {
    // clang-format off
    {100, {75, 100, 100, 100, 100, 125, 100, 125, 125, 125, 125, 125, 250}},
    {200, {150, 200, 200, 200, 200, 250, 200, 250, 250, 250, 250, 300, 300}},
    {300, {250, 300, 350, 300, 350, 400, 300, 350, 400, 350, 400, 450, 350}},
    {400, {300, 400, 550, 400, 450, 550, 450, 550, 600, 500, 550, 600, 450}},
    {500, {450, 650, 750, 500, 550, 700, 650, 700, 800, 600, 650, 750, 550}},
    {600, {650, 800, 900, 600, 700, 800, 800, 900, 1000, 750, 800, 900, 750}},
    {700, {750, 900, 1100, 650, 800, 1000, 900, 1000, 1200, 900, 1000, 1100, 800}},
    {800, {900, 1100, 1300, 0, 900, 1200, 1100, 1200, 1300, 1000, 1100, 1300, 1000}},
    {900, {0, 1200, 1500, 0, 1100, 1300, 1200, 1300, 1500, 1100, 1300, 1400, 1100}},
    {1000, {0, 1400, 1700, 0, 1200, 1500, 1300, 1500, 1700, 1200, 1400, 1600, 1200}},
    {1100, {0, 1500, 1900, 0, 1300, 1700, 1500, 1700, 1900, 1400, 1600, 1800, 1200}},
    {1200, {0, 1700, 2100, 0, 1500, 1900, 1600, 1900, 2100, 1500, 1700, 2000, 1200}},
    {1300, {0, 0, 2300, 0, 1600, 2100, 1800, 2000, 2300, 1600, 1900, 2200, 1300}},
    {1400, {0, 0, 2600, 0, 1700, 2300, 1900, 2200, 2500, 1800, 2100, 2400, 1400}},
    {1500, {0, 0, 2800, 0, 1900, 2500, 2100, 2400, 2700, 1900, 2200, 2600, 1500}},
    {1600, {0, 0, 3100, 0, 2000, 2700, 2200, 2600, 2900, 2100, 2400, 2800, 1600}},
    {1700, {0, 0, 3300, 0, 2200, 2900, 2400, 2700, 3200, 2200, 2600, 3000, 1700}},
    {1800, {0, 0, 3600, 0, 2300, 3100, 2600, 2900, 3400, 2300, 2700, 3200, 1800}},
    {1900, {0, 0, 3900, 0, 2500, 3500, 2700, 3100, 3600, 2500, 2900, 3400, 1900}},
    {2000, {0, 0, 4200, 0, 2600, 3600, 2900, 3300, 3900, 2600, 3100, 3600, 2000}},
    {2100, {0, 0, 0, 0, 0, 0, 3100, 3500, 4100, 2800, 3200, 3800, 2100}},
    {2200, {0, 0, 0, 0, 0, 0, 3200, 3800, 4400, 2900, 3400, 4000, 2200}},
    // clang-format on
};

DayPhase phaseOf(int column) {
    return column < 6 ? DayPhase::Twilight : DayPhase::Night;
}
int stepOf(int column) {
    return column < 6 ? column + 1 : column - 5;
}

// Every entry of every table at its whole 100 m, at the half step and just below the next whole 100 m, the last entry
// held over its half step, and the visibility itself (cut to 50 m) beyond the table's end.
TEST(RvrSingleLight, EveryTableEntryHalfStepAndEnd) {
    for (int column = 0; column < 13; ++column) {
        const DayPhase phase = phaseOf(column);
        const int step = stepOf(column);
        int length = 0;
        while (length < std::ssize(SingleLight) && SingleLight[length].rvr[column] != 0)
            ++length;
        for (int j = 0; j < length; ++j) {
            SCOPED_TRACE(testing::Message() << "phase " << indexOf(phase) << " step " << step << " row " << j);
            const int at = SingleLight[j].visibility;
            const double here = SingleLight[j].rvr[column];
            const double half = j + 1 < length ? (here + SingleLight[j + 1].rvr[column]) / 2 : here;
            EXPECT_EQ(CalcRVRTable(static_cast<float>(at), phase, step), here);
            EXPECT_EQ(CalcRVRTable(static_cast<float>(at) + 49.9F, phase, step), here);
            EXPECT_EQ(CalcRVRTable(static_cast<float>(at) + 50, phase, step), half);
            EXPECT_EQ(CalcRVRTable(static_cast<float>(at) + 99.9F, phase, step), half);
        }
        const int beyond = (length + 1) * 100;
        EXPECT_EQ(CalcRVRTable(static_cast<float>(beyond), phase, step), beyond);
        EXPECT_EQ(CalcRVRTable(static_cast<float>(beyond) + 75, phase, step), beyond + 50);
        EXPECT_EQ(CalcRVRTable(99.9F, phase, step), step == 7 ? RVRBelow200 : 0);
    }
}

TEST(RvrSingleLight, TwilightHighIntensityStageFour) {
    struct Case {
        float visibility;
        double rvr;
    };
    for (const Case c :
         {Case{99, 0}, {100, 75}, {149.9F, 75}, {150, 112.5}, {800, 900}, {850, 900}, {900, 900}, {975, 950}}) {
        SCOPED_TRACE(c.visibility);
        EXPECT_EQ(CalcRVRTable(c.visibility, DayPhase::Twilight, 1), c.rvr);
    }
}

TEST(RvrSingleLight, NightEnds) {
    EXPECT_EQ(CalcRVRTable(60, DayPhase::Night, 7), RVRBelow200);
    EXPECT_EQ(CalcRVRTable(1050, DayPhase::Night, 7), 1200);
    EXPECT_EQ(CalcRVRTable(1250, DayPhase::Night, 7), 1250);
    EXPECT_EQ(CalcRVRTable(2250, DayPhase::Night, 7), 2200);
    EXPECT_EQ(CalcRVRTable(2300, DayPhase::Night, 7), 2300);
    EXPECT_EQ(CalcRVRTable(2200, DayPhase::Night, 1), 3200);
    EXPECT_EQ(CalcRVRTable(2299, DayPhase::Night, 1), 3200);
    EXPECT_EQ(CalcRVRTable(2300, DayPhase::Night, 1), 2300);
}

// Below 100 m only the low-intensity lights give a code, whatever the day phase; then the lights off give NoData in
// any phase that has a row, and a phase or step without a table gives 0.
TEST(RvrSingleLight, CodesAndPhasesWithoutTables) {
    for (const float below : {80.0F, 0.0F, -1015.0F, -0.5F})
        for (const DayPhase phase : {DayPhase::Day, DayPhase::Twilight, DayPhase::Night, DayPhase::BrightDay}) {
            EXPECT_EQ(CalcRVRTable(below, phase, 7), RVRBelow200);
            EXPECT_EQ(CalcRVRTable(below, phase, 0), 0);
            EXPECT_EQ(CalcRVRTable(below, phase, 3), 0);
        }
    for (const DayPhase phase : {DayPhase::Day, DayPhase::Twilight, DayPhase::Night})
        EXPECT_EQ(CalcRVRTable(300, phase, 0), NoData);
    EXPECT_EQ(CalcRVRTable(300, DayPhase::Day, 3), 0);
    EXPECT_EQ(CalcRVRTable(300, DayPhase::Twilight, 7), 0);
    EXPECT_EQ(CalcRVRTable(300, DayPhase::Night, 8), 0);
    for (int step = 0; step <= 8; ++step)
        EXPECT_EQ(CalcRVRTable(300, DayPhase::BrightDay, step), 0);
}

} // namespace
} // namespace nuvra::observer
