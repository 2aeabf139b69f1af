/*
 * Tests the message journal from writing to reading back. An entry is stamped with the clock's
 * time, closed with an equals sign and appended to the file of its day; what a file refuses waits
 * in PendingAppends and is tried again at a later append. journalEntries then cuts the file's text
 * into entries, relying on the sign that the writer put at the end, and passes decides which of
 * them a filter shows. The day's folders have to exist and setDay has to be called before anything
 * is written.
 */
#include "common/day_folders.h"
#include "forecaster/message_journal.h"
#include "platform/code_page.h"
#include "tests/support/test_platform.h"

namespace nuvra::forecaster {
namespace {

class MessageJournalFile : public testing::Test {
protected:
    // The day's folder must exist before the journal writes into it. The same two calls are needed
    // again for each new day, as the midnight test shows.
    MessageJournalFile() {
        MakeArhFolders(files.folder(), clock.now().date());
        journal.setDay(clock.now().date());
    }

    QString text(const QString& day) const { return decode(files.read("2031_03/" + day + "/GUR" + day + ".GUR")); }

    Sandbox files;
    // The journal is given a function rather than a time, so every entry gets the time of its own
    // writing. Declaration order matters too: the folder comes from files and the function reads
    // clock, so both are built before journal.
    ManualClock clock{at("2031-03-14 09:05:07")};
    Folder archive = files.folder();
    MessageJournal journal{archive, [this] { return clock.now(); }};
};

TEST_F(MessageJournalFile, AppendsTimeTextAndAnEqualsSignInWindows1251) {
    EXPECT_TRUE(journal.path().endsWith("2031_03/14_03/GUR14_03.GUR")) << journal.path();
    journal.ZapisGurnalTelegr("METAR UUWW 140900Z 24005MPS 9999 SCT020 03/M02 Q1013 NOSIG");
    clock.advance(1h);
    journal.ZapisGurnalTelegr("Отправлен TREND для METAR: NOSIG");

    // Raw bytes are compared, so the code page of the Cyrillic text and the CR LF line ends are
    // checked along with the wording.
    EXPECT_EQ(files.read("2031_03/14_03/GUR14_03.GUR"),
              encode(QString{"09:05:07 METAR UUWW 140900Z 24005MPS 9999 SCT020 03/M02 Q1013 NOSIG=\r\n"
                             "10:05:07 Отправлен TREND для METAR: NOSIG=\r\n"}));
}

// The writer adds its equals sign even after one that ends the text, hence the double sign. Any
// earlier one becomes a middle dot. Otherwise `140900Z=,09:00:00 METAR` would end an entry at the
// comma, and the rest would read back as an entry of its own with a false time.
TEST_F(MessageJournalFile, AReportKeepsItsOwnClosingEqualsSignAndOneInsideItEndsNoEntry) {
    const struct {
        QString text;
        QString line; // as the file holds it
        QString entry;
    } cases[] = {
        {"METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008=",
         "09:05:07 METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008==\r\n",
         "09:05:07 METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008=="},
        {"MET REPORT UKXX 141020Z\r\nWIND RWY 13 TDZ 140/7MPS=",
         "09:05:07 MET REPORT UKXX 141020Z\r\nWIND RWY 13 TDZ 140/7MPS==\r\n",
         "09:05:07 MET REPORT UKXX 141020Z WIND RWY 13 TDZ 140/7MPS=="},
        {"A=B=", "09:05:07 A·B==\r\n", "09:05:07 A·B=="},
        {"METAR UUWW 140900Z=,09:00:00 METAR UUWW 140830Z CAVOK=",
         "09:05:07 METAR UUWW 140900Z·,09:00:00 METAR UUWW 140830Z CAVOK==\r\n",
         "09:05:07 METAR UUWW 140900Z· 09:00:00 METAR UUWW 140830Z CAVOK=="},
        {"SPECIAL UUWW 140905Z=\r\n09:00:00 METAR UUWW 140830Z CAVOK",
         "09:05:07 SPECIAL UUWW 140905Z·\r\n09:00:00 METAR UUWW 140830Z CAVOK=\r\n",
         "09:05:07 SPECIAL UUWW 140905Z· 09:00:00 METAR UUWW 140830Z CAVOK="},
    };
    for (const auto& c : cases) {
        // Each case starts with no file, so the text read back is that of its own entry alone.
        files.remove("2031_03/14_03/GUR14_03.GUR");
        journal.ZapisGurnalTelegr(c.text);
        EXPECT_EQ(text("14_03"), c.line);
        EXPECT_EQ(journalEntries(text("14_03")), QStringList{c.entry});
    }
}

// Entries keep the time at which they were made, not the time at which the file at last takes
// them. The third write first brings out the two that wait, so the order holds.
TEST_F(MessageJournalFile, KeepsEntriesThatTheFileRefusesAndWritesThemInOrderLater) {
    files.obstruct("2031_03/14_03/GUR14_03.GUR");
    journal.ZapisGurnalTelegr("METAR one");
    journal.ZapisGurnalTelegr("METAR two");
    files.remove("2031_03/14_03/GUR14_03.GUR");
    journal.ZapisGurnalTelegr("METAR three");
    EXPECT_EQ(text("14_03"), "09:05:07 METAR one=\r\n09:05:07 METAR two=\r\n09:05:07 METAR three=\r\n");

    // An entry of the old day that waits through midnight still goes into the old day's file.
    files.obstruct("2031_03/14_03/GUR14_03.GUR");
    journal.ZapisGurnalTelegr("METAR late");
    clock.advanceTo(at("2031-03-15 00:00:01"));
    MakeArhFolders(files.folder(), clock.now().date());
    journal.setDay(clock.now().date());
    files.remove("2031_03/14_03/GUR14_03.GUR");
    // Writing for the new day also retries what waits for the old one. The waiting entry keeps the
    // path it was made for, although setDay has already moved the journal on.
    journal.ZapisGurnalTelegr("METAR next day");
    EXPECT_EQ(text("14_03"), "09:05:07 METAR late=\r\n");
    EXPECT_EQ(text("15_03"), "00:00:01 METAR next day=\r\n");
}

TEST(PendingAppends, HoldsNoMoreThanItsLimitWhileNoFileTakesAnything) {
    Sandbox files;
    PendingAppends pending;
    const QByteArray piece(1 << 20, 'x');
    // Ten pieces of 1 MiB are offered, which has to be at least WaitingLimit for the limit to be
    // reached; a higher limit needs more rounds.
    for (int count = 0; count < 10; ++count)
        EXPECT_FALSE(pending.append(files.path("missing/file"), piece));
    EXPECT_EQ(pending.waiting(), PendingAppends::WaitingLimit);

    // Once the file can be written, all that waited goes into it.
    files.write("missing/other", {});
    // An empty piece adds nothing of its own but still sets off another try for what waits.
    EXPECT_TRUE(pending.append(files.path("missing/file"), {}));
    EXPECT_EQ(files.read("missing/file").size(), PendingAppends::WaitingLimit);
    EXPECT_EQ(pending.waiting(), 0);
}

TEST(PendingAppends, AFileThatRefusesHoldsUpOnlyItsOwnRecords) {
    Sandbox files;
    PendingAppends pending;
    EXPECT_FALSE(pending.append(files.path("missing/a"), "a1 "));
    // False although b1 is written at once: the result tells whether anything is still waiting,
    // and a1 is.
    EXPECT_FALSE(pending.append(files.path("b"), "b1 "));
    EXPECT_EQ(files.read("b"), "b1 ");
    files.write("missing/other", {});
    EXPECT_TRUE(pending.append(files.path("missing/a"), "a2"));
    EXPECT_EQ(files.read("missing/a"), "a1 a2");
}

// Commas and line breaks both separate fields, and the fields are joined with one blank until one
// ends with an equals sign. Quotes enclose a field only when they stand at its start. In `METAR
// "A, B"=` the quote comes later, so the comma still separates and the quotes stay as text.
TEST(JournalEntries, JoinFieldsUntilOneEndsWithAnEqualsSign) {
    const struct {
        const char* what;
        QString text;
        QStringList entries;
    } cases[] = {
        {"one line each", "10:00:00 METAR A=\r\n10:00:15 METAR B=\r\n", {"10:00:00 METAR A=", "10:00:15 METAR B="}},
        {"a line break within an entry becomes one blank",
         "10:00:00 MET REPORT UUWW\r\nWIND 240/5MPS=\r\n",
         {"10:00:00 MET REPORT UUWW WIND 240/5MPS="}},
        {"a comma and the blanks after it become one blank",
         "10:00:00 MET REPORT WIND RWY 24,   VIS 10KM=\r\n",
         {"10:00:00 MET REPORT WIND RWY 24 VIS 10KM="}},
        {"blanks at the start of a line go", "10:00:00 SPECI A\r\n   B=\r\n", {"10:00:00 SPECI A B="}},
        {"a quoted field loses its quotes and keeps its comma",
         "10:00:00 METAR A\r\n\"B, C\"\r\nD=\r\n",
         {"10:00:00 METAR A B, C D="}},
        {"a quote within a field is kept", "10:00:00 METAR \"A, B\"=\r\n", {"10:00:00 METAR \"A B\"="}},
        {"the report's own = stays", "10:00:00 METAR A NOSIG==\r\n", {"10:00:00 METAR A NOSIG=="}},
        {"an entry still open at the end is left out",
         "10:00:00 METAR A=\r\n10:00:15 METAR B\r\n",
         {"10:00:00 METAR A="}},
        {"lines ended by LF alone", "10:00:00 METAR A\nB=\n", {"10:00:00 METAR A B="}},
        {"an empty file", "", {}},
    };
    for (const auto& [what, text, entries] : cases)
        EXPECT_EQ(journalEntries(text), entries) << what;
}

// The name of a report is not enough to tell a received one, since a trend handed back also names
// METAR or MET REPORT. The word «для» in such entries is what drops them.
TEST(JournalFilter, KeepsReceivedReportsAndDropsTrendsHandedBack) {
    const struct {
        QString entry;
        bool received;
    } cases[] = {
        {"10:00:00 METAR UUWW 141000Z 24005MPS=", true},
        {"10:00:00 SPECI UUWW 141007Z 24012G20MPS=", true},
        {"10:00:00 MET REPORT UUWW 141000Z WIND 240/5MPS=", true},
        {"10:00:00 SPECIAL UUWW 141007Z WIND 240/12MPS=", true},
        {"10:00:00 Отправлен TREND для METAR: NOSIG=", false},
        {"10:00:00 Отправлен TREND для MET REPORT: NOSIG=", false},
        {"10:00:00 Начали работу=", false},
    };
    for (const auto& [entry, received] : cases) {
        EXPECT_EQ(passes(entry, JournalFilter::ReceivedReports, Qt::CaseSensitive), received) << entry;
        EXPECT_TRUE(passes(entry, JournalFilter::AllEntries, Qt::CaseSensitive)) << entry;
    }
    // The page ignores letter case; the printout does not.
    EXPECT_TRUE(passes("10:00:00 metar a=", JournalFilter::ReceivedReports, Qt::CaseInsensitive));
    EXPECT_FALSE(passes("10:00:00 metar a=", JournalFilter::ReceivedReports, Qt::CaseSensitive));
    // The excluded word follows the letter case setting as well: in capitals it drops the entry
    // when case is ignored, and goes unnoticed when case counts.
    EXPECT_FALSE(passes("10:00:00 METAR ДЛЯ=", JournalFilter::ReceivedReports, Qt::CaseInsensitive));
    EXPECT_TRUE(passes("10:00:00 METAR ДЛЯ=", JournalFilter::ReceivedReports, Qt::CaseSensitive));
}

} // namespace
} // namespace nuvra::forecaster
