/*
 * Passes single readings to ObrMDV, or to ObrMDVRVR for a recomputation, and compares the pair of
 * visibility and RVR that the station then holds. Limits, light stage and manual mode are read
 * from the station during processing, so a test sets them before it passes the reading. The
 * reading as it came is kept apart in MDVLast and outlives both rounding and a failed exchange.
 * The station carries its state from one reading to the next within a test.
 */
#include "observer/processing/visibility.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

/// RVR by the lights' steps, by day with the high-intensity lights at stage 4: between 80 m and 6000 m the RVR is the
/// visibility itself, from 6000 m on "more than 6000", and with the lights off there is none.
class Visibility : public testing::Test {
protected:
    Visibility() {
        Settings& settings = station.settings;
        settings.NetOgni = true;
        // Above the tables' readings, so that none of them is cut at the top; the test of the
        // greatest value lowers it.
        settings.MaxValMDV = 20000;
        settings.MinMDV = 50;
        settings.MinValMDV_R = 100;
        station.lighting.VremyaSutok = DayPhase::Day;
        station.lighting.StupenOgni = 1;
        station.sensors.DatchikMDV[Place::FirstEnd][Kit::Main].Tip = IzmTip::VV1;
        station.sensors.DatchikMDV[Place::FirstEnd][Kit::Reserve].Tip = IzmTip::FI1;
    }

    void reading(float mdv, Kit kit = Kit::Main) { ObrMDV(station, Place::FirstEnd, kit, mdv); }
    std::pair<int, int> processed(Kit kit = Kit::Main) {
        return {station.TekZnach.MDVZnach[Place::FirstEnd][kit], station.TekZnach.RVRZnach[Place::FirstEnd][kit]};
    }

    // Declared before the station, which is built from its platform and so needs it to exist
    // first.
    TestPlatform outside;
    Workstation station{outside.platform()};
};

TEST_F(Visibility, ReadingsAndTheirRvrAreRoundedDownToTheirSteps) {
    struct Case {
        float mdv;
        int visibility, rvr;
    };
    // Readings sit on both sides of each change of step. Below 400 the visibility goes by 50 and
    // the RVR by 25, so 399 gives 350 and 375; from 400 both go by 50, from 800 by 100. From 5000
    // the visibility goes by 1000 while the RVR keeps 100, so 5999.5 gives 5000 and 5900.
    for (const auto& [mdv, visibility, rvr] : {
             Case{399, 350, 375},
             Case{400, 400, 400},
             Case{799, 750, 750},
             Case{800, 800, 800},
             Case{4999, 4900, 4900},
             Case{5000, 5000, 5000},
             Case{5999.5F, 5000, 5900},
             Case{9997, 9000, -6000}, // "more than 6000" falls on a 25 m step
             Case{9998, 9999, -6000},
         }) {
        reading(mdv);
        EXPECT_EQ(processed(), std::pair(visibility, rvr)) << mdv;
        EXPECT_EQ(station.processing.MDVLast[Place::FirstEnd][Kit::Main], mdv);
    }
}

TEST_F(Visibility, BelowTheLowerLimit) {
    struct Case {
        float limit, mdv;
        int lights;
        int visibility, rvr;
    };
    // The limit itself still counts as a value: 250 passes at a limit of 250, and 249 does not.
    // With limits of 50 and 20 a lower reading becomes the zero code, with 250 the below-limit
    // code. Lights off take away only the RVR.
    for (const auto& [limit, mdv, lights, visibility, rvr] : {
             Case{50, 30, 1, MDVZero, RVRBelow50},
             Case{20, 10, 1, MDVZero, RVRBelow50},
             Case{50, 30, 0, MDVZero, NoData}, // the lights are off
             Case{250, 200, 1, MDVBelowLimit, RVRBelowLimit},
             Case{250, 249, 0, MDVBelowLimit, NoData},
             Case{250, 250, 1, 250, 250},
             Case{50, 0, 1, MDVZero, RVRBelow50}, // nothing seen, or a code, is below every limit
             Case{50, MDVZero, 1, MDVZero, RVRBelow50},
             Case{250, MDVZero, 6, MDVBelowLimit, RVRBelowLimit},
             Case{50, MDVZero, 0, MDVZero, NoData},
         }) {
        station.settings.MinMDV = limit;
        station.lighting.StupenOgni = lights;
        reading(mdv);
        EXPECT_EQ(processed(), std::pair(visibility, rvr)) << mdv << " below " << limit << ", lights " << lights;
    }
}

TEST_F(Visibility, AboveTheGreatestTheRvrIsThatOf6000Metres) {
    station.settings.MaxValMDV = 6000;
    station.lighting.StupenOgni = 1;
    reading(7000);
    EXPECT_EQ(station.processing.MDVLast[Place::FirstEnd][Kit::Main], 7000) << "kept as it came";
    EXPECT_EQ(processed(), std::pair(MDVAboveMax, -6000));

    station.settings.MaxValMDV = 3000;
    // A named variable, because ObrMDVRVR can write the rounded value back into its argument.
    float recomputed = 6001; // as the lights' handlers pass it
    ObrMDVRVR(station, Place::FirstEnd, Kit::Main, recomputed);
    EXPECT_EQ(processed(), std::pair(MDVAboveMax, -6000)) << "6000 whatever the greatest";
}

TEST_F(Visibility, ByHandTheReadingsAreOnlyKept) {
    reading(1200);
    station.manual.RuchMDVMode = true;
    reading(700);
    EXPECT_EQ(processed(), std::pair(1200, 1200));
    EXPECT_EQ(station.processing.MDVLast[Place::FirstEnd][Kit::Main], 700);

    // Unlike a reading, a recomputation does work in manual mode. 30 is under MinValMDV_R, so the
    // RVR is that of 100 and the argument stays 30; 777 is in range and comes back as 750.
    float stored = 30; // below what may be entered: RVR as of the least
    ObrMDVRVR(station, Place::FirstEnd, Kit::Main, stored);
    EXPECT_EQ(processed(), std::pair(MDVBelowRuchMin, 100));
    EXPECT_EQ(stored, 30);
    float rounded = 777;
    ObrMDVRVR(station, Place::FirstEnd, Kit::Main, rounded);
    EXPECT_EQ(rounded, 750);

    reading(NoData);
    EXPECT_EQ(processed(), std::pair(NoData, NoData)) << "a failed exchange clears even by hand";
    EXPECT_EQ(station.processing.MDVLast[Place::FirstEnd][Kit::Main], 700);
}

TEST_F(Visibility, TheRawReadingIsShownForAllButTheFi1AndTheLastMissingIsMarked) {
    Label& raw = station.panel.L_MDV_Dop[Place::FirstEnd][Kit::Main];
    bool& missing = station.processing.MDVLastMissing[Place::FirstEnd][Kit::Main];
    EXPECT_TRUE(missing) << "at start";
    reading(650);
    EXPECT_EQ(raw.caption(), "0650");
    EXPECT_FALSE(missing);
    reading(MDVZero);
    EXPECT_EQ(raw.caption(), "0");
    reading(NoData);
    EXPECT_EQ(raw.caption(), "");
    EXPECT_TRUE(missing);
    EXPECT_EQ(station.processing.MDVLast[Place::FirstEnd][Kit::Main], MDVZero) << "the last real one stays";

    // The reserve kit is the ФИ-1: its reading is processed like any other, but its raw label
    // stays empty.
    reading(650, Kit::Reserve);
    EXPECT_EQ(station.panel.L_MDV_Dop[Place::FirstEnd][Kit::Reserve].caption(), "");
    EXPECT_EQ(processed(Kit::Reserve), std::pair(650, 650));
}

} // namespace
} // namespace nuvra::observer
