/*
 * Checks how displayed values age: ProvRedLabel is called by hand as the passing of a minute, then
 * the counters in station.freshness, the label colours and the stored values are compared. A new
 * temperature or measured wind sets its counter to 30, and a label turns red at the call that
 * finds the counter already at 0. Stale instrument values are then withdrawn with what was derived
 * from them, while a typed temperature stays.
 */
#include "observer/core/freshness_watch.h"
#include "observer/processing/air_values.h"
#include "observer/processing/pressures.h"
#include "observer/processing/wind_averages.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

class FreshnessWatch : public testing::Test {
protected:
    // The body runs after the members are built, so station is constructed before this file is
    // written.
    FreshnessWatch() { outside.files.write("Kova2_N.ini", "[KOVA_ALL]\nHeigh1=200\nHeigh2=200\n"); }

    void minutes(int count) {
        for (int i = 0; i < count; ++i)
            ProvRedLabel(station);
    }

    TestPlatform outside;
    Workstation station{outside.platform()};
    CurrentValues& values = station.TekZnach;
    Panel& panel = station.panel;
};

constexpr QColor Red{255, 0, 0};
constexpr QColor LightCyan{0, 255, 255};

TEST_F(FreshnessWatch, AGroupWithoutNewValuesTurnsRedInThe31stMinuteAndBackWithTheNextValue) {
    minutes(1);
    for (Label* label : {&panel.L_ITV[itv::Temperature], &panel.L_ITV[itv::Humidity], &panel.L_BAR,
                         &panel.L_HNDL[by_hand::Layer1], &panel.L_HNDL[by_hand::Weather], &panel.L_NGO[Place::Middle],
                         &panel.L_Fsr2m[End::First], &panel.L_Vsr2m[End::Second]})
        EXPECT_EQ(label->backColor(), Red) << "nothing has come since the start";

    SetITVZnach(station, 0, 12.3F, false);
    Label& temperature = panel.L_ITV[itv::Temperature];
    EXPECT_EQ(temperature.backColor(), LightCyan);
    // These 30 calls take the counter from 30 to 0 with the label still fresh; the 31st finds 0
    // and marks it.
    minutes(30);
    EXPECT_EQ(temperature.backColor(), LightCyan);
    EXPECT_NEAR(values.Tv, 12.3, 1e-4);
    minutes(1);
    EXPECT_EQ(temperature.backColor(), Red);
    SetITVZnach(station, 0, 12.4F, false);
    EXPECT_EQ(temperature.backColor(), LightCyan);
    EXPECT_EQ(station.freshness.RedLabelTimer[3], 30);
}

TEST_F(FreshnessWatch, AStaleInstrumentValueIsWithdrawnWithWhatFollowsFromIt) {
    CalcQFEQNH(station, 1000, true);
    SetITVZnach(station, 0, 20, true);
    SetITVZnach(station, 1, 50, true);
    ASSERT_NE(values.DPC, NoData);
    // With 1 left, the first of the two calls reaches 0 and the second withdraws the value. The
    // flag is cleared too, because the value was set above as a typed one.
    station.freshness.counter(FreshnessGroup::Pressure) = 1; // a barometer's value, then silence
    station.freshness.enteredByHand[5] = false;
    station.freshness.counter(FreshnessGroup::Humidity) = 1;
    station.freshness.enteredByHand[4] = false;
    minutes(2);

    EXPECT_EQ(std::tuple(values.PAtm, values.QFE1, values.QFE2, values.QNH),
              std::tuple(NoData, NoData, NoData, NoData));
    for (Label* label : {&panel.L_BAR, &panel.L_QNH, &panel.L_QFE[End::First], &panel.L_QFE[End::Second],
                         &panel.L_ITV[itv::Humidity], &panel.L_TROSY})
        EXPECT_EQ(label->caption(), "");
    EXPECT_EQ(std::tuple(values.Vv, values.VvTochno, values.DPC), std::tuple(NoData, float(NoData), float(NoData)));
    EXPECT_EQ(panel.L_TROSY.toolTip(), "") << "no vapour pressure without a dew point";

    EXPECT_NEAR(values.Tv, 20, 1e-4) << "typed by the observer";
    EXPECT_EQ(panel.L_ITV[itv::Temperature].caption(), "20.0");
    EXPECT_EQ(panel.L_ITV[itv::Temperature].backColor(), LightCyan);
    // With the two calls above this makes 32 since the value was typed, past the 31 that turn the
    // label red.
    minutes(30);
    EXPECT_NEAR(values.Tv, 20, 1e-4) << "a typed value stands when it grows old";
    EXPECT_EQ(panel.L_ITV[itv::Temperature].backColor(), Red);
}

TEST_F(FreshnessWatch, OnlyAMeasuredWindSampleKeepsTheWindFresh) {
    minutes(1);
    ObrVeter(station, End::First, Kit::Main, NoData, NoData);
    EXPECT_EQ(station.freshness.RedLabelTimer[0], 0);
    // The samples are for the first end but the second end's label is checked: both ends share one
    // wind counter.
    EXPECT_EQ(panel.L_Vsr2m[End::Second].backColor(), Red);
    ObrVeter(station, End::First, Kit::Main, 4, 200);
    EXPECT_EQ(station.freshness.RedLabelTimer[0], 30);
    EXPECT_EQ(panel.L_Vsr2m[End::Second].backColor(), LightCyan);
}

TEST_F(FreshnessWatch, VisibilityCountsDownButMarksNothing) {
    station.freshness.renew(FreshnessGroup::Visibility);
    minutes(31);
    EXPECT_EQ(station.freshness.RedLabelTimer[1], 0);
    for (const Place place : Places)
        EXPECT_NE(panel.L_MDV[place].backColor(), Red);
}

} // namespace
} // namespace nuvra::observer
