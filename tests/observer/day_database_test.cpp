/*
 * Checks how the observer makes, verifies, opens and changes its daily SQLite files. A test plants
 * or spoils files in the rig's folder, starts the observer or lets its clock pass midnight, and
 * then looks at the message boxes, the journal, the ending and the bytes on disk. A day's file is
 * copied from the template tesk2.mdb, so many faults are tried at either of the two. The tests
 * make their own rigs and share nothing but the constants and databaseFile().
 */
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

// The day on which a rig without a given time starts, written as the month's folder and the day's
// name.
constexpr auto Today = "2031_03/14_03";
constexpr auto CannotGoOn = "\r\nПродолжение программы невозможно";

/// The bytes of a database with the day's tables, after `changes` have been run on it.
QByteArray databaseFile(const QString& password, const QStringList& changes = {}) {
    // The file is read while the connection is still open. That works because committed rows are
    // in the one file, which the test of the copy below relies on too.
    const Sandbox files;
    Database database{files.path("db"), password, Database::IfMissing::Create};
    createDayTables(database);
    std::vector<Statement> batch;
    for (const QString& change : changes)
        batch.push_back({change});
    // The changes run after the tables have been made, so they may alter or drop them.
    database.execute(batch);
    return files.read("db");
}

} // namespace

TEST(DayDatabase, HasItsColumnsInOrderAndAnIndexOnTime) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    // The order matters as much as the names, since rows are inserted by position.
    const std::map<QString, QString> tables{
        {"VeterZnacheniya",
         "Vremya Kurs MainRes Vsr1m Fsr1m Vsr2m Fsr2m Vmax2m Vp2m vpmax2m Vprod2m vprodmax2m IsActive"},
        {"NGO_MDV_RVR", "Vremya Kurs MainRes NGO MDV RVR IsActiveNGO IsActiveMDV"},
        {"OsnZnacheniya", "Vremya NGO_Ruch MDV_Ruch RVR_Ruch Tv Vv PAtm QFE1 QFE2 QNH DPC KodObl yavl Obl2 Obl3 NGO2 "
                          "NGO3 Vsr_Ruch Fsr_Ruch Vmax_Ruch Vp_Ruch Vprod_Ruch"},
        {"SystemWork", "Vremya Rabota"},
        {"Kurs", "Vremya KursVPP"}};
    for (const auto& [table, columns] : tables) {
        EXPECT_EQ(rig.database().OpenDayRecordset({"SELECT * FROM " + table}).value().columns.join(' '), columns);
        // SQLite names the index in its plan only when the search by time uses one; a plain scan
        // of the table would not match.
        EXPECT_THAT(rig.rows(Today, "EXPLAIN QUERY PLAN SELECT * FROM " + table + " WHERE Vremya > '2031'"),
                    ElementsAre(Holds("INDEX")));
    }
}

TEST(DayDatabase, ACopyOfTheOneFileHoldsEveryCommittedRow) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    // Copies the file while the observer has it open. Rows kept in a separate write-ahead log
    // would be missing from the copy, and the course recorded at the start would not be found.
    rig.files.write(ObserverRig::databaseOf("backup"), rig.files.read(ObserverRig::databaseOf(Today)));
    EXPECT_THAT(rig.rows("backup", "SELECT KursVPP FROM Kurs"), ElementsAre("250"));
}

TEST(DayDatabase, AMissingTemplateIsMadeWithThePasswordOfTheSettings) {
    // The apostrophe would break an SQL text in which it was not escaped, and the empty password
    // stands for a file without encryption.
    for (const QString password : {"bluegrape", "it's", ""}) {
        SCOPED_TRACE(password);
        ObserverRig rig;
        rig.set("DBPassword", password);
        ASSERT_TRUE(rig.start());
        for (const QString& file : {QString{"tesk2.mdb"}, ObserverRig::databaseOf(Today)}) {
            // A plain SQLite file begins with this text and an encrypted one hides it, so the
            // header tells whether the password was applied.
            EXPECT_EQ(rig.files.read(file).startsWith("SQLite format 3"), password.isEmpty()) << file;
            Database database{rig.files.path(file), password};
            EXPECT_NO_THROW(verifyDayTables(database)) << file;
        }
    }
}

TEST(DayDatabase, ANewDayIsACopyOfTheTemplate) {
    ObserverRig rig;
    // The additional table shows that the day's file was copied and not built from scratch. The
    // name in capitals must be found as well.
    rig.files.write("TESK2.MDB", databaseFile(ObserverRig::Password, {"CREATE TABLE StationsOwn (x)"}));
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.rows(Today, "SELECT count(*) FROM StationsOwn"), ElementsAre("0"));
}

TEST(DayDatabase, AFileThatCannotBeUsedEndsTheStartAndIsLeftAsItIs) {
    QByteArray damaged = databaseFile(ObserverRig::Password);
    // Turns over the bits of one byte near the end, so the length and the beginning of the file
    // give no hint of the damage.
    damaged[damaged.size() - 100] = static_cast<char>(~damaged[damaged.size() - 100]);
    // The faults range from files that are no database to one whose tables differ only in the
    // types of their columns. An empty file is refused as well and is not filled with tables.
    const std::map<QString, QByteArray> faulty{
        {"foreign", QByteArray{"Standard letter"}.repeated(500)},
        {"empty", {}},
        {"damaged", damaged},
        {"cut short", databaseFile(ObserverRig::Password).chopped(2048)},
        {"other password", databaseFile("redgrape")},
        {"other columns", databaseFile(ObserverRig::Password, {"ALTER TABLE Kurs ADD COLUMN x"})},
        {"other types", databaseFile(ObserverRig::Password, {"DROP TABLE Kurs", "CREATE TABLE Kurs (Vremya TEXT, "
                                                                                "KursVPP TEXT)"})}};

    for (const QString& file : {ObserverRig::databaseOf(Today), QString{"tesk2.mdb"}}) {
        for (const auto& [fault, bytes] : faulty) {
            SCOPED_TRACE(file + ": " + fault);
            ObserverRig rig;
            rig.files.write(file, bytes);

            EXPECT_FALSE(rig.start());
            ASSERT_THAT(rig.person->messageBoxes, ElementsAre(Holds(rig.files.path(file))));
            EXPECT_TRUE(rig.person->messageBoxes[0].endsWith(CannotGoOn));
            EXPECT_FALSE(rig.person->messageBoxes[0].contains(ObserverRig::Password));
            EXPECT_EQ(rig.files.read(file), bytes);
            // A faulty day's file stays in place, while a faulty template must not leave a day's
            // file behind.
            EXPECT_EQ(rig.files.has(ObserverRig::databaseOf(Today)), file != "tesk2.mdb");
        }
    }
}

TEST(DayDatabase, AForeignFileInAnotherJournalModeIsRefusedUnchanged) {
    const Sandbox outside;
    // The temporary connection closes at the end of this statement, before the bytes are read.
    Database{outside.path("letters"), "", Database::IfMissing::Create}.execute(
        std::vector{Statement{"CREATE TABLE letters (text)"}});
    QByteArray bytes = outside.read("letters");
    bytes[18] = bytes[19] = 2; // the header's file format versions: a file kept with a write-ahead log

    ObserverRig rig;
    // Without a password the plain file can be opened, so the refusal has to come from its
    // contents. Changing the journal mode before checking the tables would rewrite the two header
    // bytes, and the comparison below would fail.
    rig.set("DBPassword", "");
    rig.files.write(ObserverRig::databaseOf(Today), bytes);
    EXPECT_FALSE(rig.start());
    EXPECT_EQ(rig.files.read(ObserverRig::databaseOf(Today)), bytes);
}

TEST(DayDatabase, ATemplateOfAnySizeIsCopiedWhole) {
    ObserverRig rig;
    const QString room = "'" + QString{"x"}.repeated(1000) + "'";
    QStringList filling{"CREATE TABLE StationsOwn (x)"};
    // Twenty thousand rows of 1000 characters make at least 20 million bytes.
    for (int row = 0; row < 20'000; ++row) // well over what one read of a whole file takes
        filling += "INSERT INTO StationsOwn VALUES (" + room + ")";
    rig.files.write("tesk2.mdb", databaseFile(ObserverRig::Password, filling));

    ASSERT_TRUE(rig.start());
    EXPECT_EQ(rig.files.read(ObserverRig::databaseOf(Today)).size(), rig.files.read("tesk2.mdb").size());
    EXPECT_THAT(rig.rows(Today, "SELECT count(*) FROM StationsOwn"), ElementsAre("20000"));
}

TEST(DayDatabase, ADayWhoseFileCannotBeMadeEndsTheProgramAtMidnight) {
    // The last seconds of a month, so the next day needs a new folder. A plain file takes that
    // name below, and the folder cannot be made.
    ObserverRig rig{"2031-03-31 23:59:58"};
    ASSERT_TRUE(rig.start());
    rig.files.write("BASE/2031_04", "a file where the month's folder belongs");
    rig.clock.advance(10s);

    EXPECT_THAT(rig.person->messageBoxes, ElementsAre(Holds(CannotGoOn)));
    EXPECT_EQ(rig.ending, Observer::Ending::ByFailure);
    // The last time written is that of the old day's final second.
    EXPECT_EQ(rig.files.read("drive_c/Nuvra.sys"), "\"31.03.2031 23:59:59\"\r\n");
}

TEST(DayDatabase, ATemplateSpoiledAfterTheStartIsStillRefusedAtMidnight) {
    ObserverRig rig{"2031-03-14 23:59:58"};
    ASSERT_TRUE(rig.start());
    // With equal length, a comparison of sizes would not notice the exchange; the template has to
    // be checked again when the new day needs it.
    const QByteArray spoiled = databaseFile("redgrape"); // as long as a good one
    rig.files.write("tesk2.mdb", spoiled);
    rig.clock.advance(10s);

    ASSERT_THAT(rig.person->messageBoxes, ElementsAre(Holds(rig.files.path("tesk2.mdb"))));
    EXPECT_TRUE(rig.person->messageBoxes[0].endsWith(CannotGoOn));
    EXPECT_FALSE(rig.files.has(ObserverRig::databaseOf("2031_03/15_03")));
    EXPECT_EQ(rig.files.read("tesk2.mdb"), spoiled);
}

TEST(DayDatabase, ALockedFileIsReportedOnceForEachOutageAndWorkResumes) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    for (int outage = 1; outage <= 2; ++outage) {
        {
            Database intruder{rig.files.path(ObserverRig::databaseOf(Today)), ObserverRig::Password};
            intruder.query({"PRAGMA locking_mode = EXCLUSIVE"});
            // Takes the lock and also removes the course rows. That is why one row is left after
            // each outage: the two attempts made during the lock are not written later.
            intruder.execute(std::vector{Statement{"DELETE FROM Kurs"}});
            rig.database().recordCourse();
            rig.database().recordCourse();
        }
        // The successful write ends the outage, so the next one earns a journal record of its own.
        // The two failures within one outage share a single record.
        rig.database().recordCourse();

        EXPECT_THAT(rig.journal(Today).filter("database is locked"), SizeIs(outage));
        EXPECT_THAT(rig.panel().LabelMSG.caption(), Holds("Неисправность"));
        EXPECT_THAT(rig.rows(Today, "SELECT * FROM Kurs"), SizeIs(1));
    }
    EXPECT_EQ(rig.ending, std::nullopt);
}

TEST(DayDatabase, AQueryForADateRunsOnThatDaysFile) {
    ObserverRig rig{"2031-03-14 23:59:00"};
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-15 00:00:01");
    rig.files.write(ObserverRig::databaseOf("2031_03/12_03"), "damaged");
    // The time given picks the day's file and also fills :DT in the query.
    const auto coursesBefore = [&](const char* time) {
        return rig.database().OpenDTRecordset({"SELECT Vremya FROM Kurs WHERE Vremya < :DT"}, at(time));
    };

    EXPECT_THAT(coursesBefore("2031-03-14 23:59:30").value().rows, ElementsAre(SqlRow{"2031-03-14 23:59:00"}));
    EXPECT_THAT(coursesBefore("2031-03-14 12:00:00").value().rows, IsEmpty());
    EXPECT_THAT(coursesBefore("2031-03-15 12:00:00").value().rows, ElementsAre(SqlRow{"2031-03-15 00:00:00"}));
    // A day without a file gives no result and no message, while the damaged file of the 12th is
    // named on the panel.
    EXPECT_FALSE(coursesBefore("2031-03-13 12:00:00"));
    EXPECT_THAT(rig.panel().LabelMSG.caption(), testing::Not(Holds("13_03")));
    EXPECT_FALSE(coursesBefore("2031-03-12 12:00:00"));
    EXPECT_THAT(rig.panel().LabelMSG.caption(), Holds("12_03"));
}

} // namespace nuvra::observer
