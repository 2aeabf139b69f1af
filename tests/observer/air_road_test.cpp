#include "common/colors.h"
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

// The same station speaking the old protocol: its description files take the old answers' shapes.
TEST(AirRoad, TheOldProtocolTravelsAlike) {
    ObserverRig rig;
    rig.setStory(QString{ObserverRig::SteadyWind} + "pressure 0 1003.4\nair 0 -3.5 65\nrain 0 6\n");
    rig.set("Type_ITV", "0");
    const auto edit = [&rig](const QString& file, const QByteArray& from, const QByteArray& to) {
        QByteArray text = rig.files.read(file);
        ASSERT_TRUE(text.contains(from)) << file.toStdString();
        rig.files.write(file, text.replace(from, to));
    };
    edit("simulator/simulator.ini", "Protocol=new", "Protocol=old");
    edit("IZMERIT/TEMP_M.KOM", "Answer=:12345678901234¶", "Answer=\\12345678901234567X");
    edit("IZMERIT/HUM_M.KOM", "Answer=:12345678901234¶", "Answer=\\12345678901234567X");
    edit("IZMERIT/RAIN_M.KOM", "Answer=:1234567890123456¶", "Answer=\\123456789012345X");
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:20:00");

    EXPECT_NEAR(rig.panel().L_ITV[itv::Temperature].caption().toDouble(), -3.5, 0.15);
    EXPECT_NEAR(rig.panel().L_ITV[itv::Humidity].caption().toDouble(), 65, 1.01);
    EXPECT_GT(rig.station().processing.OsadkiHour, 0.2f);
    EXPECT_THAT(rig.journal(Day), testing::Not(Contains(Holds("измерителем"))));
}

TEST(AirRoad, ASilencedBarometerIsLostAndComesBack) {
    ObserverRig rig;
    rig.setStory(QString{ObserverRig::SteadyWind} + "pressure 0 1003.4\nsilence BAR_M 1 3\n");
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:17:30");
    EXPECT_TRUE(rig.panel().L_BAR.isOpaque());
    EXPECT_EQ(rig.panel().L_BAR.backColor(), color::LightCyan);
    rig.runUntil("2031-03-14 10:19:00");
    EXPECT_FALSE(rig.panel().L_BAR.isOpaque());
    const QStringList journal = rig.journal(Day).filter("измерителем");
    ASSERT_EQ(journal.size(), 2);
    EXPECT_THAT(journal[0].toStdString(), testing::MatchesRegex("10:16:[0-5][0-9]  Потеряна связь с измерителем: "
                                                                "Атм.давление на ОПН"));
    EXPECT_THAT(journal[1].toStdString(), testing::MatchesRegex("10:18:[0-5][0-9]  Восстановлена связь с "
                                                                "измерителем: Атм.давление на ОПН"));
}

} // namespace
} // namespace nuvra::observer
