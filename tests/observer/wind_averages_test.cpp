/*
 * Feeds wind samples to ObrVeter and checks the one- and two-minute values that it derives from a
 * ring of slots per runway end and kit. The first sample after a start, a failed poll or a cleared
 * TekZnach fills the whole ring, and each later one replaces the oldest slot. The expected means
 * follow from counting how many slots each wind still holds. The helpers for sector ends and ring
 * lengths are checked directly, without a station.
 */
#include "observer/processing/wind_averages.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

/// One runway end's kits, with the first runway end heading 90 degrees true.
class WindAverages : public testing::Test {
protected:
    WindAverages() {
        // The true heading is the sum of both settings, 80 + 10 = 90; the opposite end then heads
        // 270.
        station.settings.Kurs1 = 80;
        station.settings.M_Deviac = 10;
        // A wind below 1 m/s counts as calm.
        station.settings.MinValWind = 1;
        station.sensors.ActiveWIND[End::First] = Kit::Main;
    }

    void sample(float speed, float direction, int times = 1, End end = End::First, Kit kit = Kit::Main) {
        for (int i = 0; i < times; ++i)
            ObrVeter(station, end, kit, speed, direction);
    }
    // Gives a reference into the station, not a copy: a result taken earlier shows the values of
    // later samples too.
    const WindValues& wind(End end = End::First, Kit kit = Kit::Main) { return station.TekZnach.VeterZnach[end][kit]; }

    TestPlatform outside;
    Workstation station{outside.platform()};
};

/// Every member, as pairs of speeds and directions.
std::vector<float> members(const WindValues& w) {
    // The whole directions are cast to float so that one vector can be compared with that of an
    // empty WindValues. A field left out here would escape the check after a failed poll.
    return {w.Vsr1m,
            w.Fsr1m,
            static_cast<float>(w.Fsr2m),
            w.Vsr2m,
            w.Vmax2m,
            w.Vp2m,
            w.vpmax2m,
            w.Vprod2m,
            w.vprodmax2m,
            static_cast<float>(w.FMin2m),
            static_cast<float>(w.FMax2m),
            w.Vx2m,
            w.Vy2m,
            w.Vscal2m,
            w.Fed2m};
}

// A direction of 0 is reported as 360, which keeps 0 free to mean calm.
TEST_F(WindAverages, TheFirstSampleIsTheWholeWindAndNorthIs360) {
    sample(5, 0);

    const WindValues& w = wind();
    EXPECT_EQ(std::tuple(w.Fsr2m, w.FMin2m, w.FMax2m, w.Fsr1m, w.Fed2m), std::tuple(360, 360, 360, 360.F, 360.F));
    for (const float speed : {w.Vsr2m, w.Vsr1m, w.Vmax2m, w.Vscal2m, w.Vy2m})
        EXPECT_NEAR(speed, 5, 1e-4);
    EXPECT_NEAR(w.Vx2m, 0, 1e-4);
}

TEST_F(WindAverages, CrossWindIsPositiveFromTheLeftAndHeadWindNegative) {
    struct Case {
        End end;
        float direction;
        float cross, head;
    };
    // The first end heads 90 degrees, the second 270.
    for (const auto& [end, direction, cross, head] :
         {Case{End::First, 0, 5, 0}, Case{End::First, 90, 0, -5}, Case{End::First, 180, -5, 0},
          Case{End::First, 270, 0, 5}, Case{End::Second, 0, -5, 0}, Case{End::Second, 90, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << "end " << numberOf(end) << " wind from " << direction);
        // With the values cleared, the next sample fills the ring afresh, so no wind of the case
        // before is left in the means.
        station.TekZnach = {};
        sample(5, direction, 1, end);
        const WindValues& w = wind(end);
        EXPECT_NEAR(w.Vp2m, cross, 1e-4);
        EXPECT_NEAR(w.vpmax2m, cross, 1e-4);
        EXPECT_NEAR(w.Vprod2m, head, 1e-4);
        EXPECT_NEAR(w.vprodmax2m, head, 1e-4);
    }
}

// Winds from 0 and 180 blow across with the same strength and opposite signs, so only the order of
// the slots decides which becomes the greatest.
TEST_F(WindAverages, OfEqualCrossWindsTheEarlierSlotStays) {
    sample(5, 0); // +5 from the left, in every slot
    sample(5, 180);
    EXPECT_NEAR(wind().vpmax2m, 5, 1e-4);

    station.TekZnach = {};
    sample(5, 180);
    sample(5, 0);
    EXPECT_NEAR(wind().vpmax2m, -5, 1e-4);
}

// At 0.5 m/s directions and mean speeds become 0 while the greatest speed stays 0.5. Exactly 1 m/s
// is no longer calm, so its direction of 200 is kept.
TEST_F(WindAverages, CalmKeepsTheGustAndASpeedAtTheLimitCounts) {
    sample(0.5F, 200);
    const WindValues& calm = wind();
    EXPECT_EQ(std::tuple(calm.Fsr2m, calm.FMin2m, calm.FMax2m, calm.Fed2m, calm.Fsr1m), std::tuple(0, 0, 0, 0.F, 0.F));
    EXPECT_EQ(std::tuple(calm.Vsr2m, calm.Vscal2m, calm.Vsr1m, calm.Vx2m, calm.Vy2m),
              std::tuple(0.F, 0.F, 0.F, 0.F, 0.F));
    EXPECT_FLOAT_EQ(calm.Vmax2m, 0.5F);

    station.TekZnach = {};
    sample(1, 200);
    EXPECT_EQ(wind().Fsr2m, 200);
    EXPECT_NEAR(wind().Vsr2m, 1, 1e-4);
}

TEST_F(WindAverages, TheSectorOverNorthRunsFromItsWesternEnd) {
    sample(5, 350);    // 40 slots
    // Half the slots at 350 and half at 10 average to 360. A plain mean of the numbers would give
    // 180.
    sample(5, 10, 20); // 20 of them now
    const WindValues& w = wind();
    EXPECT_EQ(std::tuple(w.Fsr2m, w.FMin2m, w.FMax2m), std::tuple(360, 350, 10));

    // These replace ten more of the slots at 350, which leaves 10 at 350, 20 at 10 and 10 weak
    // ones: (50 + 100 + 5) / 40 = 3.875.
    sample(0.5F, 180, 10); // too weak to widen the sector, but they are in the mean speed
    EXPECT_EQ(std::tuple(wind().FMin2m, wind().FMax2m), std::tuple(350, 10));
    EXPECT_NEAR(wind().Vscal2m, (10 * 5 + 20 * 5 + 10 * 0.5) / 40.0, 1e-4);
}

TEST(WindDirections, TheFurtherEndOfASectorWins) {
    struct Case {
        int reference, current, candidate, left, right;
    };
    // Each function keeps whichever of current and candidate lies further to its side of the
    // reference, counted around the circle. From 0, 350 lies 10 to the left and 340 lies 20, so
    // the left end becomes 340 and the right one stays 350. A candidate exactly opposite, 270 from
    // 90, moves only the left end.
    for (const auto& [reference, current, candidate, left, right] :
         {Case{0, 0, 350, 350, 0}, Case{0, 0, 10, 0, 10}, Case{0, 350, 340, 340, 350}, Case{360, 5, 355, 355, 5},
          Case{90, 90, 270, 270, 90}, Case{90, 100, 100, 100, 100}}) {
        SCOPED_TRACE(testing::Message() << reference << ' ' << current << ' ' << candidate);
        EXPECT_EQ(GetLeftDir(reference, current, candidate), left);
        EXPECT_EQ(GetRightDir(reference, current, candidate), right);
    }
}

TEST(WindRings, TwoMinutesHoldTheSamplesOfTheKitsOwnPeriod) {
    std::vector<int> lengths;
    // The length is 120 s divided by the period, rounded to the nearest whole: 7 s gives 17.1 and
    // so 17, 16 s gives 7.5 and so 8.
    for (int period = 2; period <= 19; ++period)
        lengths.push_back(veterRingLength(period));
    EXPECT_THAT(lengths, ElementsAre(60, 40, 30, 24, 20, 17, 15, 13, 12, 11, 10, 9, 9, 8, 8, 7, 7, 6));

    // Half of an odd length is rounded to the even neighbour: 17 gives 8.5 and 15 gives 7.5, and
    // both become 8.
    std::vector<int> halves;
    for (const int n : {17, 15, 13, 11, 9, 7, 60})
        halves.push_back(veterRing1MinLength(n));
    EXPECT_THAT(halves, ElementsAre(8, 8, 6, 6, 4, 4, 30));
}

TEST_F(WindAverages, APollEveryTwoSecondsAveragesSixtySamples) {
    // The length is set before the first sample, which then fills 60 slots instead of 40.
    station.processing.VeterRingLen[End::First][Kit::Main] = 60;
    sample(5, 90);
    sample(5, 270, 59); // one slot of the first sample is left
    // The means are those of vectors: 59 slots from the west less one from the east give 290 / 60,
    // about 4.83. The last minute no longer holds the eastern slot.
    EXPECT_NEAR(wind().Vsr2m, (59 * 5 - 5) / 60.0, 1e-4);
    EXPECT_NEAR(wind().Vsr1m, 5, 1e-4);

    sample(5, 270);
    EXPECT_NEAR(wind().Vsr2m, 5, 1e-4);
}

TEST_F(WindAverages, AnOddRingHasAnEightSampleMinuteWhenFifteen) {
    station.processing.VeterRingLen[End::First][Kit::Main] = 15;
    sample(5, 90);
    sample(5, 270, 7); // the minute holds one sample from the east and seven from the west
    // Seven western slots less one eastern give 30 / 8 = 3.75. One more sample clears the minute,
    // while the two minutes still hold 8 against 7, or 5 / 15.
    EXPECT_NEAR(wind().Vsr1m, (7 * 5 - 5) / 8.0, 1e-4);
    EXPECT_EQ(wind().Fsr1m, 270);

    sample(5, 270);
    EXPECT_NEAR(wind().Vsr1m, 5, 1e-4);
    EXPECT_NEAR(wind().Vsr2m, (8 * 5 - 7 * 5) / 15.0, 1e-4);
}

TEST_F(WindAverages, AFailedPollLeavesNoValueAndTheNextSampleStartsAgain) {
    const std::vector<float> none = members(WindValues{});
    EXPECT_EQ(members(wind()), none) << "at start";
    EXPECT_THAT(none, testing::Each(-1000.F));

    sample(8, 120, 30);
    sample(NoData, NoData);
    EXPECT_EQ(members(wind()), none);

    sample(3, 45);
    const WindValues& w = wind();
    EXPECT_EQ(std::tuple(w.Fsr2m, w.FMin2m, w.FMax2m, w.Fsr1m), std::tuple(45, 45, 45, 45.F));
    EXPECT_NEAR(w.Vsr2m, 3, 1e-4);
    // The 8 m/s from before the failed poll would show here if any old slot had survived.
    EXPECT_NEAR(w.Vmax2m, 3, 1e-4);
}

TEST_F(WindAverages, TheKitInUseShowsItsSampleAndTurnsTheRose) {
    // The kit that is not in use gets its averages, but touches neither labels, rose nor
    // statistics.
    sample(4, 200, 1, End::First, Kit::Reserve);
    EXPECT_NEAR(wind(End::First, Kit::Reserve).Vsr2m, 4, 1e-4);
    EXPECT_EQ(station.panel.L_Vmgn[End::First].caption(), "");
    EXPECT_FALSE(station.panel.Winder1[End::First].rose().showsWind);
    EXPECT_EQ(station.processing.VeterStat[End::First].Fill, 0);

    // 3.25 and 6.5 are exact in binary, so they are true halves: the label shows 6.5 as 007 while
    // the statistics store 6.
    sample(3.25F, 6.5F); // the label rounds half away from zero, the statistics to even
    const Panel& panel = station.panel;
    EXPECT_EQ(panel.L_Vmgn[End::First].caption(), QStringLiteral(u"3.3 \u043C/\u0441"));
    EXPECT_EQ(panel.L_Fmgn[End::First].caption(), "007°");
    const Rose& rose = panel.Winder1[End::First].rose();
    EXPECT_TRUE(rose.showsWind);
    const WindValues& w = wind();
    EXPECT_EQ(std::tuple(rose.WindDir, rose.WindMin, rose.WindMax, rose.PoinDir),
              std::tuple(float(w.Fsr2m), float(w.FMin2m - 1), float(w.FMax2m + 1), 6.5F))
        << "the sector is drawn a degree wider at each end";
    const WindStatistics& stat = station.processing.VeterStat[End::First];
    EXPECT_EQ(std::tuple(stat.Fill, stat.Ring[0].F, stat.Ring[0].V), std::tuple(1, 6, 3));

    sample(NoData, NoData);
    EXPECT_EQ(stat.Fill, 1) << "a failed poll is no statistic";
}

} // namespace
} // namespace nuvra::observer
