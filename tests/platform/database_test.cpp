/*
 * Checks the SQLite wrapper on real files in a temporary folder: binding of values, batches that
 * succeed or fail as a whole, the journal mode and encryption. Writes go through execute() as a
 * batch of statements and reads through query(); failures arrive as DatabaseError.
 */
#include "platform/database.h"
#include "tests/support/test_platform.h"

namespace nuvra {
namespace {

Database create(const QString& path, const QString& password = {}) {
    Database database{path, password, Database::IfMissing::Create};
    // Column a refuses null, which gives the tests a way to make an insert fail. The columns have
    // no declared type, so SQLite stores each value in the type it was bound with.
    database.execute(std::vector<Statement>{{"CREATE TABLE t (a NOT NULL, b, c, d)"}});
    return database;
}

Statement insert(SqlRow row) {
    return {"INSERT INTO t VALUES (?, ?, ?, ?)", std::move(row)};
}

} // namespace

TEST(Database, BoundValuesComeBackUnchanged) {
    const Sandbox files;
    Database database = create(files.path("db"));
    // Text with a quote and SQL inside, trailing blanks, a negative integer, a real and a null:
    // binding must leave each of them alone. The query then mixes a positional parameter with a
    // named one.
    const SqlRow row{"снег'); DROP TABLE t; --  ", -1000, 1013.2, {}};
    database.execute(std::vector{insert(row)});

    const ResultSet result = database.query({"SELECT * FROM t WHERE c = :C AND b = ?", {-1000}, {{":C", 1013.2}}});
    EXPECT_THAT(result.columns, ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(result.rows, ElementsAre(row));
}

TEST(Database, ARefusedBatchLeavesNothingAndTheNextOneWorks) {
    const Sandbox files;
    Database database = create(files.path("db"));
    // Null in a, too few values, too many, no SQL at all, and two statements in one text. A good
    // insert precedes each of them, and its row must be rolled back as well.
    for (const Statement& refused : {insert({{}, 2, 3, 4}), insert({1, 2, 3}), insert({1, 2, 3, 4, 5}),
                                     Statement{"nonsense"}, Statement{"SELECT 1; DELETE FROM t"}})
        EXPECT_THROW(database.execute(std::vector{insert({1, 1, 1, 1}), refused}), DatabaseError) << refused.sql;

    database.execute(std::vector{insert({7, 7, 7, 7})});
    // query() refuses a statement that writes; the row with 7 is still there afterwards.
    EXPECT_THROW(database.query({"DELETE FROM t"}), DatabaseError);
    EXPECT_THAT(database.query({"SELECT a FROM t"}).rows, ElementsAre(SqlRow{7}));
}

TEST(Database, CommitsIntoTheOneFileWhicheverJournalItCameWith) {
    const Sandbox files;
    create(files.path("db"));
    QByteArray writeAheadLog = files.read("db");
    // Value 2 in both bytes marks the file as using a write-ahead log.
    writeAheadLog[18] = writeAheadLog[19] = 2; // the header's file format versions
    files.write("db", writeAheadLog);

    Database database{files.path("db"), ""};
    database.useRollbackJournal();
    database.execute(std::vector{insert({1, 2, 3, 4})});

    EXPECT_FALSE(files.has("db-wal"));
    // Copies the main file alone. The new row can only be in the copy if the commit reached that
    // file and not a log beside it.
    files.write("copy", files.read("db"));
    EXPECT_THAT(Database(files.path("copy"), "").query({"SELECT a FROM t"}).rows, ElementsAre(SqlRow{1}));
}

TEST(Database, OnlyAPasswordEncrypts) {
    const Sandbox files;
    create(files.path("plain"));
    // The apostrophe in the password checks that it is quoted properly on its way to the database.
    create(files.path("secret"), "it's");

    EXPECT_TRUE(files.read("plain").startsWith("SQLite format 3"));
    EXPECT_FALSE(files.read("secret").contains("CREATE TABLE"));
    EXPECT_NO_THROW(Database(files.path("secret"), "it's"));
    EXPECT_THROW(Database(files.path("secret"), "other"), DatabaseError);
    // Without IfMissing::Create a missing file is an error; no new database is made.
    EXPECT_THROW(Database(files.path("absent"), ""), DatabaseError);
}

} // namespace nuvra
