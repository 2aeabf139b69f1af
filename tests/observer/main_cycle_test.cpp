/*
 * Drives the whole program by a simulated clock and checks what its one-second pass does:
 * rollovers of hour, day and month, rows stored at fixed intervals, marker files, and outages of
 * files. Tests start a rig at a chosen time, let the clock run or jump, then read back the
 * journal, the day's database and the files. A jump sets the clock at once, whereas runUntil() and
 * advance() let the seconds pass. Rows planted by storeRows() carry the value 4.5, by which they
 * are told from the cycle's own.
 */
#include "platform/code_page.h"
#include "tests/support/observer_rig.h"

#include <QtEndian>

namespace nuvra::observer {
namespace {

/// Stores a row at `time` in each of the three tables of measurements.
void storeRows(ObserverRig& rig, const QString& time) {
    // The three inserts go to the database as one batch, into the file of the current day,
    // whatever day the row's own time names.
    std::vector<Statement> batch;
    for (const Table* table : {&table::VeterZnacheniya, &table::NGO_MDV_RVR, &table::OsnZnacheniya}) {
        // Sized from the table's columns, so a table that gains a column needs no change here; the
        // first column is the time.
        SqlRow row(table->columns.size(), 4.5);
        row[0] = time;
        batch.push_back(table->insert(row));
    }
    ASSERT_TRUE(rig.database().ExecSQLText(batch));
}

/// The rows that storeRows() made, told from the cycle's own by their values.
void expectRowTimes(const ObserverRig& rig, const QString& day, const QStringList& times) {
    for (const Table* table : {&table::VeterZnacheniya, &table::NGO_MDV_RVR, &table::OsnZnacheniya}) {
        // 4.5 is exact in binary, so comparing for equality finds the planted rows reliably.
        const QString sql = "SELECT Vremya FROM " + table->name + " WHERE " + table->columns[1].name + " = 4.5";
        EXPECT_EQ(rig.rows(day, sql + " ORDER BY Vremya"), times) << day << ' ' << table->name;
    }
}

} // namespace

TEST(MainCycle, CrossesMidnightAndAMonthsEnd) {
    constexpr auto Old = "2031_03/31_03";
    constexpr auto New = "2031_04/01_04";
    ObserverRig rig{"2031-03-31 23:58:00"};
    ASSERT_TRUE(rig.start());
    // The times lie on both sides of 21:00, three hours before midnight: 20:59:45 must stay
    // behind, 21:00:00 is the earliest row to be carried over.
    for (const char* time : {"2031-03-31 20:59:45", "2031-03-31 21:00:00", "2031-03-31 23:57:45"})
        storeRows(rig, time);
    // Rain gathered in the running hour, which the change of hour must book to 23:00 and then
    // clear.
    rig.station().processing.OsadkiHour = 1.5;

    rig.runUntil("2031-04-01 00:00:01");

    // The routine reports proposed at 23:59 and 00:00 are not this test's matter.
    const auto journal = [&](const QString& day) {
        QStringList records = rig.journal(day);
        // Dropping the proposals keeps the expected records independent of the report schedule.
        records.removeIf([](const QString& record) { return record.contains(" Предложено "); });
        return records;
    };
    EXPECT_THAT(journal(Old), ElementsAre("23:58:00 Начали работу с системой",
                                          "23:58:00 Автоматически установлено время суток - НОЧЬ",
                                          "23:58:00 Огни на ВПП установлены в режим ОВИ ступень 4",
                                          "23:59:01 *** Потеряна связь с АРМ синоптика ***",
                                          "00:00:00 Сутки окончились. Система продолжает работу"));
    EXPECT_THAT(journal(New), ElementsAre("00:00:00 Начат новый суточный журнал. Система продолжает работу"));
    expectRowTimes(rig, Old, {"2031-03-31 20:59:45", "2031-03-31 21:00:00", "2031-03-31 23:57:45"});
    // The new day's database begins with copies of the last three hours, while the old one keeps
    // its rows.
    expectRowTimes(rig, New, {"2031-03-31 21:00:00", "2031-03-31 23:57:45"});
    EXPECT_THAT(rig.rows(New, "SELECT * FROM SystemWork"), ElementsAre("2031-03-31 23:58:00|1"));
    EXPECT_THAT(rig.rows(New, "SELECT * FROM Kurs"), ElementsAre("2031-04-01 00:00:00|250"));
    EXPECT_TRUE(rig.files.has("BASE/2031_04/ALLmonth.TCH"));
    EXPECT_EQ(rig.files.read("drive_c/Nuvra.sys"), "\"01.04.2031 00:00:01\"\r\n");
    // The hour that ended belongs to March, so it goes to the table of the previous month. The
    // current table has an entry for the same hour, since at() would throw otherwise, and its rain
    // stays 0.
    EXPECT_EQ(rig.station().ChasTablicaPred.at(at("2031-03-31 23:00:00")).Osadki, 1.5);
    EXPECT_EQ(rig.station().ChasTablica.at(at("2031-03-31 23:00:00")).Osadki, 0);
    EXPECT_EQ(rig.station().processing.OsadkiHour, 0);

    // Lies exactly on the boundary: a row of midnight belongs to the new day and must outlive the
    // clearing at 03:00.
    storeRows(rig, "2031-04-01 00:00:00");
    // One second before the clearing the carried rows are still there; at 03:00:00 they go, and so
    // does yesterday's row in SystemWork.
    rig.runUntil("2031-04-01 02:59:59");
    expectRowTimes(rig, New, {"2031-03-31 21:00:00", "2031-03-31 23:57:45", "2031-04-01 00:00:00"});
    rig.runUntil("2031-04-01 03:00:00");
    expectRowTimes(rig, New, {"2031-04-01 00:00:00"});
    EXPECT_THAT(rig.rows(New, "SELECT * FROM SystemWork"), IsEmpty());
    EXPECT_THAT(rig.person->read, IsEmpty());
}

// Midnight is crossed twice. The first crossing already copies the row of 23:59:45, so the second
// may add only that of 23:59:55, and the row stored after the first midnight has to survive.
TEST(MainCycle, AClockSetBackAcrossMidnightCarriesNoRowTwice) {
    ObserverRig rig{"2031-03-14 23:59:50"};
    ASSERT_TRUE(rig.start());
    storeRows(rig, "2031-03-14 23:59:45");
    rig.runUntil("2031-03-15 00:00:20");
    storeRows(rig, "2031-03-15 00:00:15");

    rig.jumpTo("2031-03-14 23:59:55");
    storeRows(rig, "2031-03-14 23:59:55");
    rig.runUntil("2031-03-15 00:00:01");

    expectRowTimes(rig, "2031_03/14_03", {"2031-03-14 23:59:45", "2031-03-14 23:59:55"});
    expectRowTimes(rig, "2031_03/15_03", {"2031-03-14 23:59:45", "2031-03-14 23:59:55", "2031-03-15 00:00:15"});
    EXPECT_THAT(rig.rows("2031_03/15_03", "SELECT * FROM SystemWork"), SizeIs(1));
}

// In these jumps some parts of the time stay equal: the minute when hours change, the day and the
// minute when the month changes, all but the year and the second in the last one. A rollover that
// compared only the hour or the day of the month would miss them.
TEST(MainCycle, AClockMovedByWholeHoursMonthsOrYearsStillRollsOver) {
    ObserverRig rig{"2031-03-14 10:15:00"};
    ASSERT_TRUE(rig.start());
    rig.station().processing.OsadkiHour = 2;
    rig.station().soil.PochvaZnach = {7, 9};

    // The seconds differ from jump to jump because a pass waits while the second is still that of
    // the last one.
    rig.jumpTo("2031-03-14 12:15:01");
    // The rain is booked to 10:00, the hour that was running before the jump, not to the one
    // before the new time.
    EXPECT_EQ(rig.station().ChasTablica.at(at("2031-03-14 10:00:00")).Osadki, 2);
    const SoilValues& soil = rig.station().soil;
    EXPECT_EQ(std::tuple(soil.PochvaMax1, soil.PochvaMin1, soil.PochvaMin2), std::tuple(7, 7, 9));
    EXPECT_EQ(rig.panel().LTimeSYNOP.caption(), "Это сообщение еще не отправлено");

    rig.jumpTo("2031-05-14 12:15:02");
    rig.jumpTo("2030-05-14 12:15:03");
    // Both jumps must have opened a complete day: a journal, one Kurs row and a month file.
    for (const QString month : {"2031_05", "2030_05"}) {
        EXPECT_THAT(rig.journal(month + "/14_05"), testing::Contains(Holds("Начат новый суточный журнал")));
        EXPECT_THAT(rig.rows(month + "/14_05", "SELECT * FROM Kurs"), SizeIs(1));
        EXPECT_TRUE(rig.files.has("BASE/" + month + "/ALLmonth.TCH"));
    }
}

// The hour of 23:00 is closed twice, with 1.5 and then 0.5. The second closing has to add to the
// first, giving 2.0 in the previous month's table.
TEST(MainCycle, AClockSetBackAcrossAMonthsEndKeepsTheHoursOfBoth) {
    ObserverRig rig{"2031-03-31 23:59:58"};
    ASSERT_TRUE(rig.start());
    ProcessingState& processing = rig.station().processing;
    processing.OsadkiHour = 1.5;
    rig.runUntil("2031-04-01 00:00:00");

    rig.jumpTo("2031-03-31 23:59:59");
    processing.OsadkiHour = 0.5; // what fell in the second that came twice
    rig.runUntil("2031-04-01 00:00:00");

    EXPECT_EQ(rig.station().ChasTablicaPred.at(at("2031-03-31 23:00:00")).Osadki, 2.0f);
    EXPECT_EQ(rig.station().ChasTablica.at(at("2031-03-31 23:00:00")).Osadki, 0);
}

// The pass recognises a new second by its number from 0 to 59. After a jump of exactly one day the
// number is still 10, so the caption and the files stay as they were until the clock shows 11, and
// the new day's records bear that later time.
TEST(MainCycle, AClockMovedIntoTheSecondOfTheLastPassWaitsForTheNextSecond) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:15:10");

    rig.jumpTo("2031-03-15 10:15:10");
    EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:15:10");
    EXPECT_FALSE(rig.files.has(ObserverRig::databaseOf("2031_03/15_03")));

    rig.clock.advance(1s);
    EXPECT_EQ(rig.panel().DaTime.caption(), "15.03.2031 10:15:11");
    EXPECT_THAT(rig.journal("2031_03/15_03"),
                ElementsAre("10:15:11 Начат новый суточный журнал. Система продолжает работу"));
    EXPECT_THAT(rig.rows("2031_03/15_03", "SELECT * FROM Kurs"), ElementsAre("2031-03-15 10:15:11|250"));
}

TEST(MainCycle, ANewMonthStartsWithTheRecordsOfItsFile) {
    // A record takes 108 bytes: little-endian numbers at fixed offsets and text in single bytes.
    // Here T is at 0, Napr at 26, Oblaka at 28, Est at 48 and TMax at 68.
    QByteArray record{108, ' '};
    qToLittleEndian(-3.5F, record.data());
    qToLittleEndian<qint16>(270, record.data() + 26);
    record.replace(28, 6, "BKNCB ");
    qToLittleEndian<qint16>(-1, record.data() + 48);
    qToLittleEndian(12.25F, record.data() + 68);
    // The last byte of the record, the letter Я in Windows-1251, shows that the reserved text is
    // decoded to its very end.
    record[107] = '\xDF';
    ObserverRig rig{"2031-03-31 23:59:59"};
    // Records follow hour by hour from the start of the month, so after 25 empty ones comes 2
    // April 01:00. The lower-case name is found all the same. The cut record of 60 bytes includes
    // Est at 48, so reading it in part would leave -1 at 02:00 instead of 0.
    rig.files.write("BASE/2031_04/allmonth.tch", QByteArray{25 * 108, '\0'} + record + record.left(60));
    ASSERT_TRUE(rig.start());
    rig.clock.advance(1s);

    const ChasZapis& hour = rig.station().ChasTablica.at(at("2031-04-02 01:00:00"));
    EXPECT_EQ(std::tuple(hour.T, hour.Napr, hour.Oblaka, hour.Est, hour.TMax, hour.Rezerv7.trimmed()),
              std::tuple(-3.5, 270, "BKNCB ", -1, 12.25, "Я"));
    EXPECT_EQ(rig.station().ChasTablica.at(at("2031-04-02 02:00:00")).Est, 0);
}

// Each file is blocked just before midnight, when the month file is due to be read; the cycle must
// go on and report the outage a single time.
TEST(MainCycle, AnUnavailableFileIsReportedOnceForEachOutage) {
    for (const QString file : {"drive_c/Nuvra.sys", "drive_c/reserv.sys", "BASE/2031_04/ALLmonth.TCH"}) {
        ObserverRig rig{"2031-03-31 23:59:59"};
        ASSERT_TRUE(rig.start());
        const auto reports = [&] { return rig.journal("2031_04/01_04").filter("Неисправность"); };
        // The term's reminder follows in the same pass, so the status line is watched as it changes.
        QStringList shownInRed;
        const Label& status = rig.panel().LabelMSG;
        // Collects the red captions as they appear, since looking at the label afterwards would
        // find only the last one.
        QObject::connect(&status, &Control::changed, [&] {
            if (status.backColor() == color::Red) shownInRed += status.caption();
        });

        rig.files.obstruct(file);
        rig.clock.advance(50s); // before the silent forecaster's link is given up
        EXPECT_THAT(reports(), ElementsAre(Holds(file)));
        EXPECT_THAT(shownInRed, testing::Contains(Holds(file)));
        EXPECT_EQ(rig.panel().DaTime.caption(), "01.04.2031 00:00:49");

        // Once the file has been reachable again, a renewed obstruction counts as a new outage and
        // is reported a second time.
        rig.files.remove(file);
        rig.clock.advance(30s);
        EXPECT_EQ(rig.files.read("drive_c/Nuvra.sys"), "\"01.04.2031 00:01:19\"\r\n");
        rig.files.obstruct(file);
        rig.clock.advance(30s);
        EXPECT_THAT(reports(), SizeIs(file.endsWith("TCH") ? 1 : 2)); // the month file is read only once
    }
}

// The handler asks for the notice at each change of the clock's caption, thirty times here. It is
// shown once while it stays unanswered, and the time stamp proves that the passes continue beneath
// it.
TEST(MainCycle, GoesOnUnderAnUnansweredNotice) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    rig.person->present = false;
    QObject::connect(&rig.panel().DaTime, &Control::changed, [&] { rig.station().notices.ShowMSG("from the pass"); });

    rig.clock.advance(30s);

    EXPECT_THAT(rig.person->read, ElementsAre("from the pass"));
    EXPECT_EQ(rig.files.read("drive_c/Nuvra.sys"), "\"14.03.2031 10:15:30\"\r\n");
}

// Markers are written one second after a check and are seen 29 seconds later, at :00 or :30. The
// first one only sets the basis. "ONE" in quotes equals it, as case, quotes and the text after the
// comma do not count, so "two" at 10:16:30 is the first change. "three, 7" matches the remembered
// "three" and ends the backup at 10:18:30; the missing file before it did not.
TEST(MainCycle, JournalsABackupWhileItsMarkerChanges) {
    ObserverRig rig{"2031-03-14 10:15:01"};
    ASSERT_TRUE(rig.start());
    for (const char* marker : {"one", "\"ONE\",x\r\n", "two", "three\nrest", "", "(absent)", "three, 7"}) {
        rig.files.write("drive_c/RESERV.SYS", marker);
        // The entry in parentheses is not a marker: it stands for a file that is absent.
        if (marker[0] == '(') rig.files.remove("drive_c/RESERV.SYS");
        rig.clock.advance(30s);
    }
    EXPECT_THAT(
        rig.journal("2031_03/14_03").filter("резервное"),
        ElementsAre("10:16:30 Начато резервное копирование баз", "10:18:30 Прекращено резервное копирование баз"));
}

} // namespace nuvra::observer

namespace nuvra::observer {

// Starting at 10:15:05 and ending at 10:17:10 gives eight quarter-minute batches and two new
// minutes. The tables get 4, 6 and 1 rows per batch.
TEST(MainCycle, StoresRowsEvery15SecondsAndDerivesTheTenMinuteValuesAtEachNewMinute) {
    ObserverRig rig{"2031-03-14 10:15:05"};
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:17:10");

    constexpr auto Day = "2031_03/14_03";
    const QStringList batches{"2031-03-14 10:15:15", "2031-03-14 10:15:30", "2031-03-14 10:15:45",
                              "2031-03-14 10:16:00", "2031-03-14 10:16:15", "2031-03-14 10:16:30",
                              "2031-03-14 10:16:45", "2031-03-14 10:17:00"};
    for (const auto& [table, rows] : {std::pair{"VeterZnacheniya", 4}, {"NGO_MDV_RVR", 6}, {"OsnZnacheniya", 1}}) {
        QStringList expected;
        for (const QString& time : batches)
            expected += time + '|' + QString::number(rows);
        EXPECT_EQ(rig.rows(Day, QString{"SELECT Vremya, count(*) FROM "} + table + " GROUP BY Vremya ORDER BY Vremya"),
                  expected)
            << table;
    }
    // The minute job runs after its second's rows: the wind of 10:16 and 10:17 is in the ten-minute values.
    const QStringList wind = decode(rig.files.read("BASE/" + QString{Day} + "/Veter10Min.DAT")).split("\r\n");
    // Two lines and the empty piece after the last line break; the checks below index into them,
    // so a wrong count stops the test.
    ASSERT_THAT(wind, SizeIs(3));
    // With one minute's row only the period is 2 minutes; with two, whose pair two minutes apart is not there yet, 3.
    EXPECT_TRUE(wind[0].startsWith("10:16:00; 2 мин; ")) << wind[0].toStdString();
    EXPECT_TRUE(wind[1].startsWith("10:17:00; 3 мин; ")) << wind[1].toStdString();
    EXPECT_NE(rig.station().Znach10Min.VeterSr10, NoData);
    EXPECT_THAT(QString{rig.files.read("BASE/" + QString{Day} + "/mdvSr10min.DAT")}.split("\r\n"), SizeIs(3));

    // A switch of the working end works its ten-minute values out again at once, and writes no line.
    rig.station().Znach10Min.VeterSr10 = 99;
    // The value 99 planted just before must be replaced by this switch itself, as the clock does
    // not move any more.
    rig.panel().OptionKurs.setIndex(1);
    EXPECT_EQ(rig.station().RabKurs, End::Second);
    EXPECT_NE(rig.station().Znach10Min.VeterSr10, 99);
    // Still two lines: only the minute job adds to the file.
    EXPECT_THAT(QString{rig.files.read("BASE/" + QString{Day} + "/Veter10Min.DAT")}.split("\r\n"), SizeIs(3));
}

} // namespace nuvra::observer
