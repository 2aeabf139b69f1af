#include "platform/serika.h"
#include "tests/support/observer_rig.h"
#include "tests/support/outside_reader.h"
#include "tests/support/small_disk.h"

#include <QDir>
#include <QFileInfo>

namespace nuvra::observer {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr auto Today = "2031_03/14_03";
constexpr auto CannotGoOn = "\r\nПродолжение программы невозможно";

/// The times of the 15-second rows that the day's file holds from `from` to `to`, one for each row.
QStringList rowTimes(const ObserverRig& rig, const QString& from, const QString& to) {
    return rig.rows(Today, "SELECT Vremya FROM VeterZnacheniya WHERE Vremya BETWEEN '" + from + "' AND '" + to +
                               "' ORDER BY Vremya");
}

/// What the status line showed in red, as it changed.
struct RedTexts {
    explicit RedTexts(const Label& status) {
        QObject::connect(&status, &Control::changed, [this, &status] {
            if (status.backColor() == color::Red) shown += status.caption();
        });
    }
    QStringList faults() const { return shown.filter("Неисправность"); }
    QStringList shown;
};

// A row for each wind kit: main and reserve at both runway ends.
constexpr int RowsPerBatch = 4;

// The full disk and the archive that turns read-only while the day's file is open: each failing file is told once,
// the screen and the cycle go on, and rows and records are stored again as soon as the disk takes them.
TEST(ObserverFaults, AFullOrReadOnlyArchiveIsToldOnceForEachOutageAndTheWorkResumesUnaided) {
    struct Case {
        bool readOnly;
        QStringList told; ///< the faults on the status line in one outage, after their time
    };
    const QString day = "BASE/2031_03/14_03/";
    for (const auto& [readOnly, told] :
         {Case{false, {"Неисправность: нет записи в базу данных: database or disk is full (%1tesk2.mdb)"}},
          Case{true,
               {"Неисправность: нет записи в файл %1GUR14_03.GUR",
                "Неисправность: нет записи в базу данных: unable to open database file (%1tesk2.mdb)"}}}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        ObserverRig rig{"2031-03-14 10:13:50"};
        SmallDisk disk{rig.files.path("BASE"), 8 << 20};
        if (!disk.mounted()) GTEST_SKIP() << disk.refusal.toStdString();
        ASSERT_TRUE(rig.start());
        rig.runUntil("2031-03-14 10:14:00");
        RedTexts red{rig.panel().LabelMSG};
        QStringList expected;
        for (const QString& text : told)
            expected += text.arg(rig.files.path(day));

        int outages = 0;
        for (const QString outage : {"10:14", "10:18"}) {
            SCOPED_TRACE(outage.toStdString());
            ++outages;
            if (readOnly)
                ASSERT_TRUE(disk.setReadOnly(true));
            else
                disk.fill();
            rig.runUntil("2031-03-14 " + outage + ":59");
            QStringList faults = red.faults();
            for (QString& fault : faults)
                fault.remove(0, 9); // the time
            EXPECT_EQ(faults, expected);
            EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 " + outage + ":59");
            EXPECT_EQ(rig.panel().L_Vsr2m[End::First].caption(), "4.0 м/с"); // the steady wind of the story

            if (readOnly)
                ASSERT_TRUE(disk.setReadOnly(false));
            else
                disk.freeRoom();
            const QString back = "2031-03-14 " + QTime::fromString(outage, "hh:mm").addSecs(60).toString("hh:mm");
            rig.runUntil(back + ":16");
            EXPECT_THAT(rowTimes(rig, back + ":00", back + ":15"), SizeIs(2 * RowsPerBatch));
            // What waited for the journal lands within the minute, without a later record to take it along.
            for (const QString& fault : expected)
                EXPECT_THAT(rig.journal(Today).filter(fault), SizeIs(outages));
            red.shown.clear();
        }
        EXPECT_EQ(rig.ending, std::nullopt);
    }
}

// A day's file that cannot be made stays fatal: the start ends with the message.
TEST(ObserverFaults, AnArchiveThatIsReadOnlyAtTheStartEndsItWithAMessage) {
    ObserverRig rig;
    SmallDisk disk{rig.files.path("BASE"), 1 << 20};
    if (!disk.mounted()) GTEST_SKIP() << disk.refusal.toStdString();
    ASSERT_TRUE(disk.setReadOnly(true));

    EXPECT_FALSE(rig.start());
    ASSERT_THAT(rig.person->messageBoxes, SizeIs(1));
    EXPECT_TRUE(rig.person->messageBoxes[0].endsWith(CannotGoOn));
}

// A day's file that another connection holds at the start cannot be opened, which stays fatal; the next start after
// the lock has gone goes on with the day.
TEST(ObserverFaults, ADayFileLockedAtTheStartEndsItWithAMessageAndTheNextStartGoesOn) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    rig.clock.advance(20s);
    rig.program.reset();
    {
        Database intruder{rig.files.path(ObserverRig::databaseOf(Today)), ObserverRig::Password};
        intruder.query({"PRAGMA locking_mode = EXCLUSIVE"});
        intruder.execute(std::vector{Statement{"DELETE FROM Kurs"}});

        EXPECT_FALSE(rig.start());
        EXPECT_THAT(
            rig.person->messageBoxes,
            ElementsAre("database is locked (" + rig.files.path(ObserverRig::databaseOf(Today)) + ")" + CannotGoOn));
    }
    rig.clock.advance(20s);
    ASSERT_TRUE(rig.start());
    rig.clock.advance(15s);
    EXPECT_THAT(rowTimes(rig, "2031-03-14 10:15:45", "2031-03-14 10:15:55"), SizeIs(RowsPerBatch));
}

// Another program reads the day's file for a minute, each read of a second, and every batch meets one: each batch
// waits for the read to end and is stored, and nothing is told. The observer's own reads of the file, the minute
// job's and the archive's, leave no read open behind them.
TEST(ObserverFaults, AnOutsideReadersPassingLocksDelayTheBatchesAndLoseNone) {
    ObserverRig rig{"2031-03-14 10:13:50"};
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:14:01");
    RedTexts red{rig.panel().LabelMSG};
    OutsideReader reader{rig.files.path(ObserverRig::databaseOf(Today)), ObserverRig::Password};

    for (const QString batch : {"10:14:15", "10:14:30", "10:14:45", "10:15:00"}) {
        reader.holdFor(1s);
        rig.runUntil("2031-03-14 " + batch);
        EXPECT_THAT(rowTimes(rig, "2031-03-14 " + batch, "2031-03-14 " + batch), SizeIs(RowsPerBatch)) << batch;
    }
    EXPECT_THAT(red.faults(), IsEmpty());

    MinuteTablePage& minutes = rig.panel().archive.minutes;
    minutes.DatePicker.setDate({2031, 3, 14});
    minutes.TimePicker.setIndex(10);
    minutes.Command5.click();
    ASSERT_GT(minutes.dgData.rows(), 1);
    rig.runUntil("2031-03-14 10:16:00");
    EXPECT_TRUE(reader.findsTheFileFree());
}

// A read that outlasts the wait costs the batches that meet it: the outage is told once, and the first batch after
// the read has ended is stored.
TEST(ObserverFaults, AReadPastTheWaitIsToldOnceAndTheNextBatchIsStored) {
    ObserverRig rig{"2031-03-14 10:13:50"};
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:14:01");
    RedTexts red{rig.panel().LabelMSG};
    const QString file = rig.files.path(ObserverRig::databaseOf(Today));
    OutsideReader reader{file, ObserverRig::Password};

    reader.hold();
    rig.runUntil("2031-03-14 10:14:30");
    reader.release();
    rig.runUntil("2031-03-14 10:14:45");

    EXPECT_THAT(red.faults(),
                ElementsAre(Holds("Неисправность: нет записи в базу данных: database is locked (" + file + ")")));
    EXPECT_THAT(rowTimes(rig, "2031-03-14 10:14:15", "2031-03-14 10:14:30"), IsEmpty());
    EXPECT_THAT(rowTimes(rig, "2031-03-14 10:14:45", "2031-03-14 10:14:45"), SizeIs(RowsPerBatch));
    EXPECT_EQ(rig.ending, std::nullopt);
}

/// The names of the files in the day's folder.
QStringList dayFiles(const ObserverRig& rig) {
    return QDir{rig.files.path("BASE/" + QString{Today})}.entryList(QDir::Files, QDir::Name);
}

// Something removes the day's folder, its month's or the database alone while the station runs: by the next batch
// they are made again, the database as at start with its Kurs row, and the day's rows, journal and logs go on in them.
// A file that cannot be made while the template is spoiled is told once and made as soon as it can be.
TEST(ObserverFaults, ARemovedDayFolderOrFileIsMadeAgainAndTheDayGoesOnInIt) {
    struct Case {
        const char* removed;
        bool spoiledTemplate;
    };
    const QString day = "BASE/" + QString{Today};
    for (const auto& [removed, spoiledTemplate] :
         {Case{"BASE/2031_03/14_03", false}, Case{"BASE/2031_03", false}, Case{"BASE/2031_03/14_03/tesk2.mdb", false},
          Case{"BASE/2031_03/14_03", true}}) {
        SCOPED_TRACE(std::string{removed} + (spoiledTemplate ? ", template spoiled" : ""));
        ObserverRig rig{"2031-03-14 10:13:50"};
        rig.set("Write_DAT_Files", "1");
        ASSERT_TRUE(rig.start());
        rig.runUntil("2031-03-14 10:14:05");
        const QStringList logs = dayFiles(rig);
        ASSERT_THAT(logs, testing::Contains("mdvSr10min.DAT"));
        const QByteArray goodTemplate = rig.files.read("tesk2.mdb");
        if (spoiledTemplate) rig.files.write("tesk2.mdb", QByteArray{"Standard letter"}.repeated(500));
        RedTexts red{rig.panel().LabelMSG};

        rig.files.remove(removed);
        rig.runUntil("2031-03-14 10:14:06");
        EXPECT_TRUE(QFileInfo{rig.files.path(day)}.isDir()) << "the next pass makes it, before any file needs it";
        rig.files.remove(removed);
        rig.station().journal.ZapisGurnal("Запись между проходами"); // as an event handler writes, before any pass
        rig.runUntil("2031-03-14 10:14:59");
        if (spoiledTemplate) {
            EXPECT_THAT(red.faults(),
                        ElementsAre(Holds("нет записи в базу данных: file is encrypted or is not a database (" +
                                          rig.files.path("tesk2.mdb") + ")")));
            EXPECT_FALSE(rig.files.has(ObserverRig::databaseOf(Today)));
            rig.files.write("tesk2.mdb", goodTemplate);
        }
        rig.runUntil("2031-03-14 10:16:05");

        const QString file = rig.files.path(ObserverRig::databaseOf(Today));
        const QString since = spoiledTemplate ? "2031-03-14 10:15:00" : "2031-03-14 10:14:15";
        const QString told = spoiledTemplate ? "file is encrypted or is not a database"
                                             : "Неисправность: пропал файл базы данных " + file + ", открыт новый";
        EXPECT_THAT(red.faults(), ElementsAre(Holds(told)));
        EXPECT_THAT(rig.rows(Today, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                    ElementsAre("Kurs", "NGO_MDV_RVR", "OsnZnacheniya", "SystemWork", "VeterZnacheniya"));
        EXPECT_THAT(rig.rows(Today, "SELECT * FROM Kurs"), ElementsAre(since + "|250"));
        EXPECT_THAT(rig.rows(Today, "SELECT count(*) FROM SystemWork"), ElementsAre("0"));
        // Every batch from the first one that found the file gone: 10:14:15 to 10:16:00, or from 10:15:00.
        EXPECT_THAT(rowTimes(rig, "2031-03-14 00:00:00", "2031-03-14 23:59:59"),
                    SizeIs((spoiledTemplate ? 5 : 8) * RowsPerBatch));
        EXPECT_THAT(rowTimes(rig, since, since), SizeIs(RowsPerBatch));

        const QStringList journal = rig.journal(Today);
        EXPECT_THAT(journal, testing::Contains("10:14:06 Запись между проходами"));
        EXPECT_THAT(journal.filter("Неисправность"), SizeIs(1));
        for (const QString& log : logs)
            EXPECT_THAT(dayFiles(rig), testing::Contains(log));
        EXPECT_THAT(QString::fromLatin1(rig.files.read(day + "/mdvSr10min.DAT")).toStdString(),
                    testing::HasSubstr("10:16:00;"));
        EXPECT_EQ(rig.ending, std::nullopt);
        EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:16:05");
    }
}

// The adapters of the first wind kit (COM3) and of the shared line (COM1) are pulled for two minutes.
TEST(ObserverFaults, PulledAdaptersLoseTheKitOnceAndBothLinesComeBackByThemselves) {
    ObserverRig rig{"2031-03-14 10:15:00"};
    ASSERT_TRUE(rig.start());
    simulator::MemoryLines displaySide{rig.clock};
    displaySide.attach(1, rig.world->sharedLine()->display(), {.baud = 1200});
    Serika display{displaySide, rig.clock};
    ASSERT_TRUE(display.skOpenComm(1) && display.skSetState({.baud = 1200}));
    const auto heard = [&] { return QString::fromLatin1(display.skReadComm(1 << 16)); };
    const auto records = [&] { return rig.journal(Today).filter("измерителем"); };
    rig.runUntil("2031-03-14 10:16:00");
    EXPECT_THAT(heard().toStdString(), testing::HasSubstr("14.03.2031 10:15:45"));

    rig.simulatedLines.pull(3);
    rig.simulatedLines.pull(1);
    rig.runUntil("2031-03-14 10:18:00");
    EXPECT_THAT(records(), ElementsAre(Holds(" Потеряна связь с измерителем: Ветер 1 Основной.")));
    EXPECT_FALSE(rig.panel().Winder1[End::First].isVisible());
    EXPECT_EQ(rig.panel().L_Vsr2m[End::Second].caption(), "4.0 м/с");
    EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:18:00");
    EXPECT_EQ(heard(), "");

    rig.simulatedLines.putBack(3);
    rig.simulatedLines.putBack(1);
    rig.runUntil("2031-03-14 10:21:00");
    EXPECT_THAT(records(), ElementsAre(Holds(" Потеряна связь с измерителем: Ветер 1 Основной."),
                                       Holds(" Восстановлена связь с измерителем: Ветер 1 Основной.")));
    EXPECT_TRUE(rig.panel().Winder1[End::First].isVisible());
    EXPECT_EQ(rig.panel().L_Vsr2m[End::First].caption(), "4.0 м/с");
    EXPECT_THAT(heard().toStdString(), testing::HasSubstr("14.03.2031 10:20:45"));
    EXPECT_EQ(rig.ending, std::nullopt);
}

} // namespace
} // namespace nuvra::observer
