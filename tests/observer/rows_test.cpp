/*
 * Checks what InsertData15SecToDB stores from a station's current values, manual entries and
 * sensor choices. A test fills the station by hand, calls the function, then reads the day's
 * tables back as text, one string per row with its columns joined by '|', so rounding, marker
 * values and padding are compared exactly. The single light goes to a text file beside the tables,
 * and its line depends on the rows having been accepted first.
 */
#include "common/day_folders.h"
#include "observer/processing/fifteen_second_rows.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

constexpr auto Today = "2031_03/14_03";

/// A started observer whose rows the test writes itself, at a moment that it sets.
struct Rows : testing::Test {
    // The members are built before this body runs, so the rig has already been started when the
    // result is checked and the station's time is set.
    Rows() {
        EXPECT_TRUE(started);
        station.TekVremya = at("2031-03-14 10:15:30");
    }
    QStringList stored(const QString& sql) const { return rig.rows(Today, sql); }

    ObserverRig rig;
    // Must stay between rig and station: members are initialised in the order of declaration, and
    // the station is taken from a rig that has started.
    bool started = rig.start();
    Workstation& station = rig.station();
};

TEST_F(Rows, ElevenRowsOfOneMomentForEveryKitWithTheSelectedOnesMarked) {
    CurrentValues& values = station.TekZnach;
    // The values are picked for their rounding to two decimals, halves going away from zero: 3.456
    // gives 3.46 and -1.005 gives -1.01. As a float 2.675 lies slightly below the half, yet 2.68
    // is expected. -0.004 must come out as 0 without a minus sign.
    WindValues& reserve = values.VeterZnach[End::First][Kit::Reserve];
    reserve = WindValues{.Vsr1m = 3.456f,
                         .Fsr1m = 123.4f,
                         .Vsr2m = 2.675f,
                         .Fsr2m = 360,
                         .Vmax2m = 7.1f,
                         .Vp2m = -1.005f,
                         .vpmax2m = -2.5f,
                         .Vprod2m = -0.004f,
                         .vprodmax2m = 12.345f};
    values.NGOMin2m[End::First][Kit::Main] = 450;
    values.NGOMin2m[End::Second][Kit::Reserve] = NGOAbove2000;
    values.NGOZnach[Place::Middle][Kit::Main] = 300; // the middle has no cloud base in the rows whatever it holds
    values.MDVZnach[Place::Middle][Kit::Main] = 1500;
    values.MDVZnach[Place::SecondEnd][Kit::Main] = MDVAboveMax;
    values.RVRZnach[Place::Middle][Kit::Main] = -2200;
    // The selection sets just the marks at the end of a row, not which rows exist. With Reserve at
    // the first end, its kit 2 row ends in 1; with no selection at the second end, both of its
    // rows end in 0 and are still written.
    station.sensors.ActiveWIND[End::First] = Kit::Reserve;
    station.sensors.ActiveWIND[End::Second] = std::nullopt;
    // Both lists run middle, first end, second end. Cloud base and visibility are marked
    // separately, so place 1 ends in 1|0 for kit 1 and 0|1 for kit 2.
    station.sensors.ActiveNGO = {Kit::Main, Kit::Main, Kit::Reserve};
    station.sensors.ActiveMDV = {std::nullopt, Kit::Reserve, Kit::Main};

    ASSERT_TRUE(InsertData15SecToDB(station, rig.database()));

    // Fields that the test left alone are stored as -1000, so a kit without data still has its
    // row.
    EXPECT_THAT(stored("SELECT * FROM VeterZnacheniya ORDER BY rowid"),
                ElementsAre("2031-03-14 10:15:30|1|1|-1000|-1000|-1000|-1000|-1000|-1000|-1000|-1000|-1000|0",
                            "2031-03-14 10:15:30|1|2|3.46|123.4|2.68|360|7.1|-1.01|-2.5|0|12.35|1",
                            "2031-03-14 10:15:30|2|1|-1000|-1000|-1000|-1000|-1000|-1000|-1000|-1000|-1000|0",
                            "2031-03-14 10:15:30|2|2|-1000|-1000|-1000|-1000|-1000|-1000|-1000|-1000|-1000|0"));
    EXPECT_THAT(
        stored("SELECT * FROM NGO_MDV_RVR ORDER BY rowid"),
        ElementsAre("2031-03-14 10:15:30|0|1|-1000|1500|-2200|1|0", "2031-03-14 10:15:30|0|2|-1000|-1000|-1000|0|0",
                    "2031-03-14 10:15:30|1|1|450|-1000|-1000|1|0", "2031-03-14 10:15:30|1|2|-1000|-1000|-1000|0|1",
                    "2031-03-14 10:15:30|2|1|-1000|-1004|-1000|0|1", "2031-03-14 10:15:30|2|2|-1002|-1000|-1000|1|0"));
    // A reader of that second finds all of them, through the index on the time.
    for (const QString table : {"VeterZnacheniya", "NGO_MDV_RVR", "OsnZnacheniya"})
        EXPECT_THAT(stored("SELECT count(*) FROM " + table + " WHERE Vremya = '2031-03-14 10:15:30'"),
                    ElementsAre(table == "OsnZnacheniya"     ? "1"
                                : table == "VeterZnacheniya" ? "4"
                                                             : "6"));
}

TEST_F(Rows, TheValuesOfWhichTheStationHasOneKeepTheirMasksDecimals) {
    CurrentValues& values = station.TekZnach;
    // The two ends get different heights to show that RabKurs chooses: the row must hold 240, not
    // 90.
    values.NGO_Ruch[End::Second] = 240;
    values.NGO_Ruch[End::First] = 90; // not the working end
    station.RabKurs = End::Second;
    values.MDV_Ruch = MDVBelowRuchMin;
    values.RVR_Ruch = RVRBelow200;
    // One decimal is kept here, with halves again away from zero: 1013.25 becomes 1013.3, and
    // 1009.96 becomes 1010 with no trailing zero.
    values.Tv = -12.35f;
    values.Vv = 87;
    values.PAtm = 1013.25f;
    values.QFE1 = 1009.96f;
    values.QNH = 1020.04f;
    values.DPC = 0.05f;
    station.manual.KodObl = "BKNCB ";
    // The apostrophes must reach the table unchanged, and the padding to 18 characters must
    // survive as well.
    values.yavl = QString{"+SHRA 'X'"}.leftJustified(18);
    station.manual.Obl3 = "OVC   ";
    station.manual.NGO2 = 1249.5f;
    // These arrive as text. The number is read from the front, so "5.55 м/с" gives 5.6, while
    // "abc" gives 0 and not the -1000 marker.
    station.manual.VeterRuch = {"5.55 м/с", "275", "abc", "-3.25", "-1000"};

    ASSERT_TRUE(InsertData15SecToDB(station, rig.database()));

    EXPECT_THAT(stored("SELECT * FROM OsnZnacheniya"),
                ElementsAre("2031-03-14 10:15:30|240|-1006|-1009|-12.4|87|1013.3|1010|-1000|1020|0.1|BKNCB |+SHRA "
                            "'X'         |      |OVC   |1250|0|5.6|275|0|-3.3|-1000"));
}

TEST_F(Rows, TheSingleLightHasALineOnlyWhenGivenAndWhenTheLightsAreKnown) {
    const QString file = "BASE/" + QString{Today} + "/Ogon.DAT";
    station.settings.NetOgni = false;
    ASSERT_TRUE(InsertData15SecToDB(station, rig.database()));
    EXPECT_FALSE(rig.files.has(file)) << "no value of the single light";

    station.TekZnach.OgonZnach = 1200;
    ASSERT_TRUE(InsertData15SecToDB(station, rig.database()));
    // The file takes its time from the rig's clock and not from TekVremya, which stays at
    // 10:15:30: the lines read 10:15:00 and 10:15:46.
    rig.clock.setNow(at("2031-03-14 10:15:46"));
    station.TekZnach.OgonZnach = 75;
    ASSERT_TRUE(InsertData15SecToDB(station, rig.database()));
    // The light still holds 75, so a third line would appear if NetOgni did not hold it back. The
    // rows themselves are still accepted.
    station.settings.NetOgni = true;
    ASSERT_TRUE(InsertData15SecToDB(station, rig.database()));
    EXPECT_EQ(rig.files.read(file), "10:15:00 1200\r\n10:15:46 75\r\n");

    station.settings.NetOgni = false;
    // With the database closed the insert fails, and the unchanged file shows that the line is not
    // written ahead of the rows.
    rig.database().close();
    EXPECT_FALSE(InsertData15SecToDB(station, rig.database()));
    EXPECT_EQ(rig.files.read(file), "10:15:00 1200\r\n10:15:46 75\r\n") << "refused rows leave no line";
}

} // namespace
} // namespace nuvra::observer
