/*
 * Checks the least visibility over the three places, as a number and as display text, the rule
 * that ties RVR to it, and the mean of a list with gaps. The fixture sets up a workstation whose
 * places use their reserve kits, and places() fills in one visibility per place. Special codes
 * such as MDVBelowLimit stand among ordinary metres, so the cases show how the two kinds are
 * ranked against each other.
 */
#include "observer/core/value_display.h"
#include "observer/processing/visibility.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

class LeastVisibility : public testing::Test {
protected:
    LeastVisibility() {
        station.settings.MinMDV = 250;
        for (const Place place : Places)
            station.sensors.ActiveMDV[place] = Kit::Reserve;
    }

    /// The visibility of each place's kit in use; nullopt for a place without one.
    void places(std::array<std::optional<int>, 3> visibility) {
        for (const Place place : Places) {
            const auto& value = visibility[static_cast<std::size_t>(numberOf(place))];
            station.sensors.ActiveMDV[place] = value ? Selection{Kit::Reserve} : std::nullopt;
            station.TekZnach.MDVZnach[place][Kit::Reserve] = value.value_or(NoData);
            // Lower than any ordinary positive reading in the cases, so reading the wrong kit
            // would change the least value.
            station.TekZnach.MDVZnach[place][Kit::Main] = 100; // never in use
        }
    }

    // Declared before the station, which is built from its platform and must be destroyed first.
    TestPlatform outside;
    Workstation station{outside.platform()};
};

// Missing readings and places without a kit are passed over; when nothing remains, the number is
// 9999 and the text empty. Readings above 6000, coded or plain, yield 6001 and ">6000". The "M250"
// comes from the MinMDV of 250 set by the fixture.
TEST_F(LeastVisibility, OfThePlacesByTheirKitsInUse) {
    constexpr auto None = std::nullopt;
    struct Case {
        std::array<std::optional<int>, 3> visibility;
        int least;
        QString text;
    };
    for (const auto& [visibility, least, text] : {
             Case{{None, 1500, MDVAboveMax}, 1500, "1500"},
             Case{{None, 1500, MDVBelowLimit}, MDVBelowLimit, "M250"},
             Case{{MDVBelowRuchMin, 1500, 800}, MDVBelowLimit, "-1006"},
             Case{{NoData, NoData, NoData}, 9999, ""},
             Case{{None, None, None}, 9999, ""},
             Case{{NoData, MDVAboveMax, NoData}, 6001, ">6000"},
             Case{{7000, MDVAboveMax, 9999}, 6001, ">6000"},
             Case{{MDVZero, 300, 400}, MDVZero, "0"},
             Case{{0, 300, 400}, 0, "300"},
         }) {
        places(visibility);
        EXPECT_EQ(GetMinMDV(station), least) << testing::PrintToString(visibility);
        EXPECT_EQ(GetMinMDVText(station), text) << testing::PrintToString(visibility);
    }
}

TEST_F(LeastVisibility, RvrIsShownAndKeptOnlyBelow1500Metres) {
    ValueDisplay display{station};
    // The two sides of the limit: 1499 m at one place is enough to show RVR at all three, 1500 m
    // is not.
    for (const auto& [least, shown] : {std::pair{1499, true}, {1500, false}}) {
        places({3000, least, 2000});
        // Filled in again for each round, because OtobrInfo() overwrites the stored RVR with
        // NoData when it is not to be shown.
        for (const Place place : Places)
            station.TekZnach.RVRZnach[place][Kit::Reserve] = 1800;
        display.OtobrInfo();
        for (const Place place : Places) {
            EXPECT_EQ(station.panel.L_RVR[place].caption(), shown ? "1800" : "") << least;
            EXPECT_EQ(station.TekZnach.RVRZnach[place][Kit::Reserve], shown ? 1800 : NoData) << least;
        }
    }
}

TEST(MeanVisibility, LeavesMissingValuesOut) {
    StatList list;
    // NoData enters neither the sum nor the count: (1000 + 1500 + 1501) / 3 = 1333.667.
    list.Values = {1000, NoData, 1500, 1501};
    EXPECT_NEAR(CalcOsrMDV(list), 4001.0 / 3, 1e-3);
}

} // namespace
} // namespace nuvra::observer
