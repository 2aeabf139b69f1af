/*
 * Checks how wind samples gather in a ring of 200 slots and how values gather in lists limited by
 * age. The times given with the samples decide much of the outcome: a long gap empties the ring,
 * and values too old or ahead of the clock leave a list. AddVeterStat stores a sample, compacts
 * the ring on request and renews the sector and the speed limits, so the ring is tested through
 * that one call.
 */
#include "observer/processing/wind_statistics.h"
#include "tests/support/testing.h"

namespace nuvra::observer {
namespace {

const DateTime Start = at("2031-03-14 10:15:00");

struct Sample {
    int direction;
    // Not zero by default: a speed of 0 is calm, which does not widen the sector, and directions()
    // takes it for an empty slot.
    float speed = 5;
};

class WindStatisticsTest : public testing::Test {
protected:
    /// Three seconds apart, as the usual poll comes.
    void add(std::initializer_list<Sample> samples, int deviation = 0) {
        for (const auto& [direction, speed] : samples) {
            AddVeterStat(stat, direction, speed, deviation, now);
            // After add(), now stands three seconds past the last sample; the gap test subtracts
            // them to place a sample exactly.
            now = now + 3s;
        }
    }
    /// The directions of the slots in use, which the samples below number.
    std::vector<int> directions() const {
        std::vector<int> result;
        for (int i = 0; i < WindStatistics::Slots; ++i)
            if (stat.Ring[i].V != 0) result.push_back(stat.Ring[i].F);
        return result;
    }
    void addNumbered(int from, int to) {
        for (int i = from; i <= to; ++i)
            add({{i, 1}});
    }

    WindStatistics stat;
    DateTime now = Start;
};

TEST_F(WindStatisticsTest, OneSampleIsNoStatistic) {
    add({{90, 7}});
    EXPECT_EQ(std::tuple(stat.FRange, stat.FMin, stat.FMax, stat.VMin, stat.VMax), std::tuple(0, 0, 0, 0.F, 0.F));
}

TEST_F(WindStatisticsTest, TheSectorIsMagneticAndNarrowOnesHaveNoWidth) {
    struct Case {
        std::vector<Sample> samples;
        int deviation;
        int fMin, fMax, range;
    };
    // The sector runs clockwise from FMin to FMax, so 350 to 10 passes north and its 20 degrees
    // are given as range 0. The deviation is subtracted and the result kept within 1 to 360: 3 - 5
    // gives 358, 358 + 7 gives 5, and 0 becomes 360.
    const std::vector<Case> cases{
        {{{350}, {355}, {5}, {10}}, 0, 350, 10, 0},
        {{{300}, {0}, {60}}, 0, 300, 60, 120},
        {{{300}, {0}, {60}}, 5, 295, 55, 120},
        {{{3}, {3}}, 5, 358, 358, 0},
        {{{358}, {358}}, -7, 5, 5, 0},
        {{{0}, {180, 0}, {0}}, 0, 360, 360, 0}, // calm samples do not widen it
    };
    for (const auto& [samples, deviation, fMin, fMax, range] : cases) {
        SCOPED_TRACE(testing::Message() << "from " << samples.front().direction << ", deviation " << deviation);
        stat = {};
        for (const Sample& sample : samples)
            add({sample}, deviation);
        EXPECT_EQ(std::tuple(stat.FMin, stat.FMax, stat.FRange), std::tuple(fMin, fMax, range));
    }
}

TEST_F(WindStatisticsTest, SpeedsAreWholeWithHalvesAwayFromZero) {
    add({{90, 2.5F}, {90, 7.49F}, {90, 4}});
    EXPECT_EQ(stat.Ring[0].V, 3);
    EXPECT_EQ(std::pair(stat.VMin, stat.VMax), std::pair(3.F, 7.F));
}

TEST_F(WindStatisticsTest, TheTwoHundredAndFirstSampleWraps) {
    addNumbered(1, 200);
    EXPECT_EQ(std::pair(stat.Fill, stat.Wrapped), std::pair(200, false));
    addNumbered(201, 201);
    // Sample 201 overwrites slot 0, so Fill starts over at 1 while count() stays at 200.
    EXPECT_EQ(std::tuple(stat.Fill, stat.Wrapped, stat.count(), stat.Ring[0].F), std::tuple(1, true, 200, 201));
}

TEST_F(WindStatisticsTest, CompactionKeepsTheFortyNewest) {
    addNumbered(1, 150);
    stat.CompactRequest = true;
    addNumbered(151, 151);
    std::vector<int> kept;
    for (int i = 111; i <= 151; ++i)
        kept.push_back(i);
    // Forty old samples, 111 to 150, and the new 151 make 41. directions() scans the whole ring,
    // so the slots freed behind them must read as empty.
    EXPECT_EQ(directions(), kept);
    EXPECT_EQ(std::tuple(stat.Fill, stat.Wrapped, stat.CompactRequest), std::tuple(41, false, false));
}

TEST_F(WindStatisticsTest, CompactionWaitsForMoreThanFortyOneSamples) {
    addNumbered(1, 30);
    stat.CompactRequest = true;
    addNumbered(31, 41);
    EXPECT_EQ(std::pair(stat.Fill, stat.CompactRequest), std::pair(41, true));
    addNumbered(42, 42);
    EXPECT_EQ(std::pair(stat.Fill, stat.CompactRequest), std::pair(42, true));
    // The size is tested before the new sample goes in: 41 are held when 42 arrives, which is too
    // few, and 42 when 43 arrives. Then 3 to 42 are kept and 43 follows.
    addNumbered(43, 43);
    EXPECT_EQ(std::pair(stat.Fill, stat.CompactRequest), std::pair(41, false));
    EXPECT_EQ(stat.Ring[0].F, 3);
}

TEST_F(WindStatisticsTest, CompactionOfAWrappedRingTakesItsEndFirst) {
    addNumbered(1, 210); // slots 1 to 10 hold 201 to 210
    stat.CompactRequest = true;
    addNumbered(211, 211);
    // Thirty come from the ring's end, 171 to 200, ten from its start, 201 to 210, and then the
    // new 211.
    std::vector<int> kept;
    for (int i = 171; i <= 211; ++i)
        kept.push_back(i);
    EXPECT_EQ(directions(), kept);
}

TEST_F(WindStatisticsTest, AGapOfMoreThanTenMinutesStartsAfresh) {
    add({{300, 20}, {60, 20}});
    ASSERT_EQ(stat.FRange, 120);

    now = now - 3s + 10min; // exactly ten minutes after the last
    add({{0, 4}});
    EXPECT_EQ(std::pair(stat.Fill, stat.VMax), std::pair(3, 20.F));

    now = now - 3s + 10min + 1s;
    add({{90, 4}});
    // One sample again gives no statistic, hence a VMax of 0 and not 4. The next sample brings
    // one, and its VMin of 4 shows that this sample was kept.
    EXPECT_EQ(std::tuple(stat.Fill, stat.FRange, stat.VMax), std::tuple(1, 0, 0.F)) << "old gusts are gone";
    add({{90, 6}});
    EXPECT_EQ(std::tuple(stat.VMin, stat.VMax, stat.FMin), std::tuple(4.F, 6.F, 90));
}

TEST(StatLists, ValuesOlderThanTheWindowLeaveWhenANewOneComes) {
    StatList list;
    const DateTime now = Start + 130s;
    for (const int age : {130, 128, 60, 10})
        AddStatSample(125s, age, list, now - std::chrono::seconds{age});
    // When the value aged 10 arrives, the oldest came 120 seconds before it, within the 125. At
    // now it is 130 seconds old and leaves together with the 128.
    ASSERT_EQ(list.Count, 4) << "none was older than the window when it came";

    AddStatSample(125s, 0, list, now);
    EXPECT_THAT(list.Values, ElementsAre(60, 10, 0));
    EXPECT_THAT(list.Times, ElementsAre(now - 60s, now - 10s, now));
    EXPECT_EQ(list.Count, 3);
}

TEST(StatLists, AValueJustAsOldAsTheWindowStays) {
    StatList list;
    AddStatSample(60s, 1, list, Start);
    AddStatSample(60s, 2, list, Start + 60s);
    EXPECT_THAT(list.Values, ElementsAre(1, 2));

    AddStatSample(60s, 3, list, Start + 10min);
    EXPECT_THAT(list.Values, ElementsAre(3));
    EXPECT_EQ(std::pair(list.Count, list.Times.size()), std::pair(1, qsizetype{1}));
}

TEST(StatLists, ValuesAheadOfAClockSetBackAreDropped) {
    StatList list;
    for (const auto at : {0s, 15s, 30s})
        AddStatSample(125s, 1, list, Start + 1h + at);
    // Set back by an hour: the values of "later" would otherwise count as fresh for an hour and pile up.
    AddStatSample(125s, 2, list, Start);
    EXPECT_THAT(list.Values, ElementsAre(2));
    EXPECT_EQ(list.Count, 1);
}

} // namespace
} // namespace nuvra::observer
