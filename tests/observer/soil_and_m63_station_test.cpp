/*
 * Runs the sample station in a scripted, simulated world and follows a measured value from the
 * instrument to the station's fields, the main window and the files on disk. The fixture sets the
 * story and the settings before a test calls start(); each test then moves the simulated clock to
 * a fixed second and compares what has arrived by then.
 */
#include "tests/support/observer_rig.h"

#include <QDataStream>

namespace nuvra::observer {
namespace {

/// A single of sensor.dat at `offset`, little-endian.
float singleAt(const QByteArray& bytes, int offset) {
    QDataStream in{bytes.mid(offset, 4)};
    in.setByteOrder(QDataStream::LittleEndian);
    // A stream's default is double precision, for which reading a float takes eight bytes and
    // would fail on the four cut out here.
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    float value = 0;
    in >> value;
    return value;
}

// The sample's soil line and its М63 reserve wind kit of runway end 2, in a steady world: the ground at 5 °C on its
// surface and 8.4 °C at 3.2 m, and a wind of 6 m/s from 250° at runway end 2.
struct SampleStation : testing::Test {
    SampleStation() {
        rig.setStory("seed 1\nwind 0 1 250 4.0 0.4\nwind 0 2 250 6.0 0\nsoil 0 5.0 8.4\n");
        rig.set("Write_DAT_Files", "1");
    }
    ObserverRig rig;
};

TEST_F(SampleStation, SoilTemperaturesGoFromTheThermometersToTheValuesAndSensorDat) {
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.person->read, IsEmpty());
    for (int n = 1; n <= 13; ++n)
        EXPECT_TRUE(rig.station().sensors.DatchikPochva[n - 1].Podkl) << n;
    EXPECT_TRUE(rig.panel().pochva.SSTab3.isVisible());

    // The rig starts at 10:15:00, so the two looks, after 60 and 63 seconds, stand on either side
    // of the 61st pass.
    rig.runUntil("2031-03-14 10:16:00");
    EXPECT_EQ(rig.station().soil.PochvaZnach[0], NoData) << "sensor 1 is first asked 61 passes after start";
    rig.runUntil("2031-03-14 10:16:03");
    EXPECT_EQ(rig.panel().pochva.PochDatch[0].text(), "5.00");
    EXPECT_FLOAT_EQ(rig.station().soil.PochvaZnach[0], 5.0F);
    EXPECT_NEAR(rig.station().soil.PochvaMax1, 5.0F, 1e-4) << "the extremes keep the reading as measured";
    const QByteArray tg0 = rig.files.read("BASE/2031_03/14_03/Tg0.DAT");
    EXPECT_TRUE(tg0.endsWith(" 5.00 5.00 5.00\r\n")) << tg0.toStdString();
    EXPECT_EQ(rig.station().soil.PochvaZnach[3], NoData) << "the deeper sensors are asked at the minute";

    rig.runUntil("2031-03-14 10:18:00");
    // 8.4 + (5 - 8.4)·e^(-10/40) = 5.752 at 10 cm, and 8.4 - 3.4·e^(-8) = 8.399 at 3.2 m.
    EXPECT_FLOAT_EQ(rig.station().soil.PochvaZnach[3], 5.75F);
    EXPECT_FLOAT_EQ(rig.station().soil.PochvaZnach[12], 8.40F);
    const QByteArray snapshot = rig.files.read("sensor.dat");
    ASSERT_EQ(snapshot.size(), 136);
    EXPECT_FLOAT_EQ(singleAt(snapshot, 30), 5.0F) << "sensor 1";
    EXPECT_FLOAT_EQ(singleAt(snapshot, 56), 5.75F) << "sensor 4";
    // From sensor 4 to sensor 13 the offset grows by four bytes a sensor, 56 + 4·9 = 92; sensor 1
    // at 30 lies outside this run.
    EXPECT_FLOAT_EQ(singleAt(snapshot, 52 + 4 * 10), 8.40F) << "sensor 13";
}

TEST_F(SampleStation, TheМ63ReserveKitsWindReachesTheMainWindowThroughItsReedSwitch) {
    ASSERT_TRUE(rig.start());
    IzmeritSlot& m63 = rig.station().sensors.DatchikWIND[End::Second][Kit::Reserve];
    ASSERT_EQ(m63.Tip, IzmTip::M63);
    EXPECT_EQ(m63.GerKon, 1);
    rig.station().sensors.ActiveWIND[End::Second] = Kit::Reserve;
    rig.runUntil("2031-03-14 10:15:30");
    EXPECT_EQ(m63.Flag180, 1) << "a wind from the west half closes the reed switch";
    EXPECT_EQ(rig.panel().L_Fmgn[End::Second].caption(), "250°");
    EXPECT_EQ(rig.panel().L_Vmgn[End::Second].caption(), QStringLiteral(u"6.0 \u043C/\u0441"));
    const QByteArray log = rig.files.read("BASE/2031_03/14_03/M63.DAT");
    // V0060 is the 6.0 m/s in tenths.
    EXPECT_TRUE(log.contains(" 2R V0060\r")) << log.toStdString();
}

} // namespace
} // namespace nuvra::observer
