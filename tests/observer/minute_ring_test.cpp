/*
 * Checks two things derived from the station's current values: a ring of one temperature per
 * minute, from which an hour's extremes are taken, and the binary sensor snapshot written to
 * sensor.dat. The ring is tested by direct calls first and then through the running cycle across a
 * month's end. The snapshot is built in memory and decoded field by field, then looked for on disk
 * around seconds 58 and 59. Tests write straight into the station's fields, so the order of
 * assigning, keeping and reading decides what each one sees.
 */
#include "observer/core/minute_ring.h"
#include "observer/core/sensor_snapshot.h"
#include "tests/support/observer_rig.h"

#include <QDataStream>

namespace nuvra::observer {
namespace {

class MinuteRingTest : public testing::Test {
protected:
    // keepMinute takes only the station, so both the time and the temperature must be assigned
    // before the call.
    void keepAt(const QString& time, float temperature) {
        station.TekVremya = at(time);
        station.TekZnach.Tv = temperature;
        keepMinute(station);
    }

    // Declared before the station, whose initializer calls outside.platform(); members are
    // constructed in this order.
    TestPlatform outside;
    Workstation station{outside.platform()};
    ChasZapis record;
};

TEST_F(MinuteRingTest, TheHoursExtremesSkipMissingTemperatures) {
    keepAt("2031-03-14 10:00:00", 12.0F);
    keepAt("2031-03-14 10:20:00", 13.5F);
    keepAt("2031-03-14 10:40:00", 14.5F);
    // The missing value takes its own slot, 10:59, and must neither become an extreme nor hide the
    // three readings before it.
    keepAt("2031-03-14 10:59:00", NoData);

    SetChasMaxMin(station, at("2031-03-14 10:59:00"), record);

    EXPECT_EQ(record.TMin, 12.0F);
    EXPECT_EQ(record.TMax, 14.5F);
}

TEST_F(MinuteRingTest, SlotsLeftUnwrittenOrFromThreeHoursBeforeHoldNoTemperature) {
    SetChasMaxMin(station, at("2031-03-14 10:59:00"), record);
    EXPECT_EQ(record.TMin, NoData);
    EXPECT_EQ(record.TMax, NoData);

    keepAt("2031-03-14 07:30:00", -3.0F); // the slot of 10:30, three hours before
    keepAt("2031-03-14 10:45:00", 4.0F);
    // The record is reused, so this call must replace the NoData extremes of the first one. Only
    // 10:45 counts: the -3.0 in the shared slot would otherwise become the minimum.
    SetChasMaxMin(station, at("2031-03-14 10:59:00"), record);
    EXPECT_EQ(record.TMin, 4.0F);
    EXPECT_EQ(record.TMax, 4.0F);
}

TEST(MinuteRing, SlotsFollowTheMinuteWithinThreeHours) {
    EXPECT_EQ(minuteSlot(at("2031-03-14 00:00:30")), 0);
    // The hour counts modulo three: 10 % 3 = 1 gives 60 + 59 = 119, and 07:30 and 10:30 both give
    // 90. The ring therefore has 180 slots, 0 to 179.
    EXPECT_EQ(minuteSlot(at("2031-03-14 10:59:00")), 59 + 60);
    EXPECT_EQ(minuteSlot(at("2031-03-14 23:59:00")), 179);
}

TEST(MinuteRing, TheCycleFilesTheEndedHoursExtremesAlsoAtAMonthsEnd) {
    ObserverRig rig{"2031-03-31 22:58:30"};
    rig.set("Kolizmerit", "0", "DATCHIK_ITV0"); // the test is the thermometer
    ASSERT_TRUE(rig.start());
    const auto measure = [&rig](float temperature) {
        rig.station().TekZnach.Tv = temperature;
        rig.station().freshness.renew(FreshnessGroup::Temperature); // as the thermometer's reading would
    };
    measure(5.5F);
    rig.runUntil("2031-03-31 23:00:00");
    // The index counts hours of the month from one: 30 full days, hour 23 and one more make 744,
    // the last hour of a 31-day month.
    EXPECT_EQ(rig.station().ChasIndex, 30 * 24 + 23 + 1);
    const ChasZapis& evening = rig.station().ChasTablica.at(at("2031-03-31 22:00:00"));
    EXPECT_EQ(evening.TMin, 5.5F);
    EXPECT_EQ(evening.TMax, 5.5F);

    rig.runUntil("2031-03-31 23:00:30");
    measure(3.0F);
    rig.runUntil("2031-04-01 00:00:00");
    // Once the month has turned, its last hour is found in ChasTablicaPred, while the current
    // table reads zero for the same time and the index starts again at 1.
    const ChasZapis& lastHour = rig.station().ChasTablicaPred.at(at("2031-03-31 23:00:00"));
    EXPECT_EQ(lastHour.TMin, 3.0F);
    EXPECT_EQ(lastHour.TMax, 5.5F); // the copy of 23:00 was made before the temperature fell
    EXPECT_EQ(rig.station().ChasTablica.at(at("2031-03-31 23:00:00")).TMax, 0);
    EXPECT_EQ(rig.station().ChasIndex, 1);
}

/// The record's fields, read back as an outside reader reads them.
struct Snapshot {
    explicit Snapshot(const QByteArray& bytes) {
        QDataStream in{bytes};
        // QDataStream defaults to big-endian numbers and double precision, so without these two
        // settings each float would take eight bytes and shift the fields after it.
        in.setByteOrder(QDataStream::LittleEndian);
        in.setFloatingPointPrecision(QDataStream::SinglePrecision);
        in >> Vsr2m >> Vmax2m >> Fsr2m >> Vscal2m >> Fed2m >> Vv >> Tv >> soil2 >> min2 >> soil1 >> max1 >> min1 >>
            visibility >> minMdv >> cloudBase;
        // The record has no padding: the fields before this take 52 bytes, the eleven soil values
        // run to 96, then zero and PAtm end at 104.
        for (float& value : soil3to13)
            in >> value;
        in >> zero >> PAtm;
        size = bytes.size();
    }

    // Grouped by type only; the order of the reads in the constructor is what follows the record.
    float Vsr2m, Vmax2m, Vscal2m, Tv, soil2, min2, soil1, max1, min1, PAtm;
    qint16 Fsr2m, Fed2m, Vv, minMdv;
    qint32 visibility, cloudBase, zero;
    std::array<float, 11> soil3to13;
    qsizetype size;
};

TEST(SensorSnapshot, TheSynopticEndsValuesStandAtTheirOffsets) {
    TestPlatform outside;
    Workstation station{outside.platform()};
    station.settings.Kurs_Synop = End::Second;
    station.settings.MinMDV = 250;
    SensorSnapshot snapshot{station};
    // start() has to come between the two assignments of MinMDV: the record is expected to hold
    // the 250 in force here, not the later 2000.
    snapshot.start();
    station.settings.MinMDV = 2000; // as the poll round sets it later

    SensorTables& sensors = station.sensors;
    CurrentValues& values = station.TekZnach;
    sensors.ActiveWIND[End::Second] = Kit::Reserve;
    WindValues& wind = values.VeterZnach[End::Second][Kit::Reserve];
    wind = {.Vsr2m = 3.5F, .Fsr2m = 270, .Vmax2m = 7.0F, .Vscal2m = 3.75F, .Fed2m = 272.5F};
    values.VeterZnach[End::First][Kit::Reserve].Vsr2m = 9; // the working end, not the synoptic one
    sensors.ActiveMDV[Place::SecondEnd] = Kit::Main;
    values.MDVZnach[Place::SecondEnd][Kit::Main] = 4500;
    sensors.ActiveNGO[Place::SecondEnd] = Kit::Reserve;
    values.NGOMin2m[End::Second][Kit::Reserve] = MDVAboveMax; // any code passes as it stands
    values.Vv = 81;
    values.Tv = -2.5F;
    values.PAtm = 1001.25F;
    // Sensor n, counted from one, gets n / 2, so each soil field has its own value and a swapped
    // pair shows: sensor 3 is 1.5 and sensor 13 is 6.5.
    for (std::size_t sensor = 0; sensor < SoilValues::Sensors; ++sensor)
        station.soil.PochvaZnach[sensor] = static_cast<float>(sensor + 1) / 2;
    station.soil.PochvaMax1 = 8;
    station.soil.PochvaMin1 = -8;
    station.soil.PochvaMin2 = -4;

    const QByteArray bytes = snapshot.record();
    const Snapshot read{bytes};
    EXPECT_EQ(read.size, 136);
    EXPECT_EQ(read.Vsr2m, 3.5F);
    EXPECT_EQ(read.Vmax2m, 7.0F);
    EXPECT_EQ(read.Fsr2m, 270);
    EXPECT_EQ(read.Vscal2m, 3.75F);
    EXPECT_EQ(read.Fed2m, 272); // halves to even
    EXPECT_EQ(read.Vv, 81);
    EXPECT_EQ(read.Tv, -2.5F);
    EXPECT_EQ(read.soil2, 1.0F);
    EXPECT_EQ(read.min2, -4.0F);
    EXPECT_EQ(read.soil1, 0.5F);
    EXPECT_EQ(read.max1, 8.0F);
    EXPECT_EQ(read.min1, -8.0F);
    EXPECT_EQ(read.visibility, 4500);
    EXPECT_EQ(read.minMdv, 250);
    EXPECT_EQ(read.cloudBase, MDVAboveMax);
    EXPECT_EQ(read.soil3to13.front(), 1.5F);
    EXPECT_EQ(read.soil3to13.back(), 6.5F);
    EXPECT_EQ(read.zero, 0);
    EXPECT_EQ(read.PAtm, 1001.25F);
    // The 32 bytes after PAtm fill the record up to 136 and stay zero.
    EXPECT_EQ(bytes.mid(104), QByteArray(32, '\0'));
    EXPECT_EQ(bytes.mid(52, 4), QByteArray::fromHex("0000c03f")); // 1.5 as a little-endian single

    // Without kits in use nothing older passes for this moment's value.
    sensors.ActiveWIND[End::Second].reset();
    sensors.ActiveMDV[Place::SecondEnd].reset();
    sensors.ActiveNGO[Place::SecondEnd].reset();
    const Snapshot bare{snapshot.record()};
    EXPECT_EQ(bare.Vsr2m, -1000.0F);
    EXPECT_EQ(bare.Vmax2m, -1000.0F);
    EXPECT_EQ(bare.Fsr2m, -1000);
    EXPECT_EQ(bare.Vscal2m, -1000.0F);
    EXPECT_EQ(bare.Fed2m, -1000);
    EXPECT_EQ(bare.visibility, -1000);
    EXPECT_EQ(bare.cloudBase, -1000);
}

TEST(SensorSnapshot, TheCycleReplacesTheFileAtSeconds58And59) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:15:57");
    EXPECT_FALSE(rig.files.has("sensor.dat"));
    rig.station().TekZnach.Tv = 7.0F;
    rig.runUntil("2031-03-14 10:15:58");
    ASSERT_TRUE(rig.files.has("sensor.dat"));
    EXPECT_EQ(Snapshot{rig.files.read("sensor.dat")}.Tv, 7.0F);
    // A new value between the two seconds tells a second write from a file left over from second
    // 58.
    rig.station().TekZnach.Tv = 7.5F;
    rig.runUntil("2031-03-14 10:15:59");
    EXPECT_EQ(Snapshot{rig.files.read("sensor.dat")}.Tv, 7.5F);
}

} // namespace
} // namespace nuvra::observer
