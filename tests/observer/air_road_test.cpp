#include "tests/support/observer_rig.h"
#include "tests/support/testing.h"

#include <gmock/gmock.h>

namespace nuvra::observer {
namespace {

using testing::Contains;

constexpr auto Day = "2031_03/14_03";

// The sample station's barometers and ИТВ, answering from the simulated world, bring pressure, temperature,
// humidity and rain to the main window, the rows and the hour's sum.
TEST(AirRoad, ValuesTravelFromTheSimulatedInstrumentsToTheWindowAndTheRows) {
    ObserverRig rig;
    rig.setStory(QString{ObserverRig::SteadyWind} + "pressure 0 1003.4\nair 0 12.5 80\nrain 0 6\n");
    ASSERT_TRUE(rig.start());
    const SensorTables& tables = rig.station().sensors;
    ASSERT_EQ(tables.DatchikBAR.kits[Kit::Main].Tip, IzmTip::BAR1);
    ASSERT_EQ(tables.DatchikITV[itv_channel::Temperature].kits[Kit::Main].Tip, IzmTip::ITV);
    rig.runUntil("2031-03-14 10:20:00");

    // The story's pressure wanders by 0.05 hPa, its temperature by 0.1 °C and its humidity by 1 %.
    EXPECT_NEAR(rig.panel().L_BAR.caption().toDouble(), 1003.4, 0.11);
    EXPECT_NEAR(rig.panel().L_ITV[itv::Temperature].caption().toDouble(), 12.5, 0.15);
    EXPECT_NEAR(rig.panel().L_ITV[itv::Humidity].caption().toDouble(), 80, 1.01);
    EXPECT_FALSE(rig.panel().L_QNH.caption().isEmpty());

    const QStringList rows =
        rig.rows(Day, "SELECT Tv, Vv, PAtm, QNH FROM OsnZnacheniya WHERE Vremya >= '2031-03-14 10:19:00'");
    ASSERT_FALSE(rows.isEmpty());
    const QStringList last = rows.back().split('|');
    EXPECT_NEAR(last[0].toDouble(), 12.5, 0.15);
    EXPECT_NEAR(last[1].toDouble(), 80, 1.01);
    EXPECT_NEAR(last[2].toDouble(), 1003.4, 0.11);
    EXPECT_GT(last[3].toDouble(), 1003.4) << "the QNH of a field above the sea";

    // 6 mm an hour for about five minutes, less the counts before the first answer, which only sets the baseline.
    const float rain = rig.station().processing.OsadkiHour;
    EXPECT_GT(rain, 0.2f);
    EXPECT_LE(rain, 0.5f + 0.2f);
    EXPECT_THAT(rig.journal(Day), testing::Not(Contains(Holds("Потеряна связь с измерителем"))));
}

} // namespace
} // namespace nuvra::observer
