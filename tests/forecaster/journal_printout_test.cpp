/*
 * Checks how a message journal becomes printed lines and pages: first the breaking of lines alone,
 * then whole jobs from a journal file to paper. The fixture writes a journal into a sandbox,
 * prints it on a recording printer that keeps the place, font and text of what was drawn, and
 * collects the notices the operator reads. Failures are provoked through the printer or the file
 * and end in one notice and an unfinished job. The last two tests use a measuring printer and a
 * real PDF, the latter started from the page's print button.
 */
#include "forecaster/journal_view.h"
#include "platform/code_page.h"
#include "tests/platform/pdf_file.h"
#include "tests/support/measuring_printers.h"
#include "tests/support/operator.h"
#include "tests/support/recording_printer.h"
#include "tests/support/test_platform.h"

namespace nuvra::forecaster {
namespace {

using testing::Each;
using testing::Not;

QString blanks(int count) {
    return QString(count, ' ');
}

/// `count` words of nine letters, each followed by a blank.
QString words(int count, char letter = 'w') {
    // A word takes ten characters with its blank, so words(8) is exactly 80 and words(17) is 170.
    // The blank at the end stays in the text, which is why expected lines keep theirs.
    QString text;
    for (int word = 0; word < count; ++word)
        text += QString(9, QChar(letter)) + ' ';
    return text;
}

// A continued line is indented by 15 blanks and holds 75 characters of text, so it also ends at
// 90. With all entries shown, an entry over 85 characters first gives up two pieces of at most 80
// without indent, and the rest is indented. In the last case the pieces are 22 and 80 characters,
// which leaves 120 for two indented lines of 75 and 45.
TEST(PrintedLines, BreakLongEntriesAsTheFilterLaysThemOutAndNeverOverrunTheLine) {
    // Accepts whatever width a line has, so that in the table the character limits alone decide
    // the breaks.
    const auto any = [](const QString&) { return true; };
    const QString a = "a", b = "b";
    const struct {
        const char* what;
        JournalFilter filter;
        QString entry;
        QStringList lines;
    } cases[] = {
        {"received, 89 characters stay whole", JournalFilter::ReceivedReports, QString(89, 'x'), {QString(89, 'x')}},
        {"received, cut after the last blank within 90",
         JournalFilter::ReceivedReports,
         QString(59, 'a') + ' ' + QString(60, 'b'),
         {QString(59, 'a') + ' ', blanks(15) + QString(60, 'b')}},
        {"received, a blank at 90 itself",
         JournalFilter::ReceivedReports,
         QString(89, 'a') + ' ' + QString(5, 'b'),
         {QString(89, 'a') + ' ', blanks(15) + QString(5, 'b')}},
        {"received, a long rest is broken again",
         JournalFilter::ReceivedReports,
         QString(89, 'a') + ' ' + QString(80, 'b'),
         {QString(89, 'a') + ' ', blanks(15) + QString(75, 'b'), blanks(15) + QString(5, 'b')}},
        {"received, no blank: cut at 90",
         JournalFilter::ReceivedReports,
         QString(100, 'h'),
         {QString(90, 'h'), blanks(15) + QString(10, 'h')}},
        {"all, 85 characters stay whole", JournalFilter::AllEntries, QString(85, 'x'), {QString(85, 'x')}},
        {"all, 170 characters: two cut lines and an indented third",
         JournalFilter::AllEntries,
         words(17),
         {words(8), words(8), blanks(15) + words(1)}},
        {"all, no blank: cut at 80",
         JournalFilter::AllEntries,
         QString(200, 'h'),
         {QString(80, 'h'), QString(80, 'h'), blanks(15) + QString(40, 'h')}},
        {"all, short pieces leave a rest that is broken again",
         JournalFilter::AllEntries,
         QString(10, 'a') + ' ' + QString(10, 'b') + ' ' + QString(200, 'c'),
         {QString(10, 'a') + ' ' + QString(10, 'b') + ' ', QString(80, 'c'), blanks(15) + QString(75, 'c'),
          blanks(15) + QString(45, 'c')}},
    };
    for (const auto& [what, filter, entry, lines] : cases)
        EXPECT_EQ(printedLines(entry, filter, any), lines) << what;

    // On paper narrower than the limit the width decides: here 50 characters.
    const auto fifty = [](const QString& line) { return line.size() <= 50; };
    // Sixty characters would stay whole by count. The width allows 50, which is five words, and
    // the sixth moves to an indented line.
    EXPECT_EQ(printedLines(words(6), JournalFilter::ReceivedReports, fifty),
              QStringList({words(5), blanks(15) + words(1)}));
    // After the indent 50 - 15 = 35 characters are left, room for three words of ten, so the five
    // remaining words need two lines.
    EXPECT_EQ(printedLines(words(10), JournalFilter::AllEntries, fifty),
              QStringList({words(5), blanks(15) + words(3), blanks(15) + words(2)}));
}

// The members are built in the order of their declaration: the notices need the clock and the
// windows, and the operator needs the notices.
class MessageJournalPrintout : public testing::Test {
protected:
    QString writeJournal(const QString& text) const { return files.write("GUR14_03.GUR", encode(text)); }
    void print(const QString& path, JournalFilter filter = JournalFilter::AllEntries) {
        printMessageJournal(printers, path, filter, Caption, notices);
    }
    static QStringList texts(const std::vector<Printed>& page) {
        QStringList result;
        for (const Printed& line : page)
            result += line.text;
        return result;
    }

    // The minutes start again after 59, so entry 99 reads 10:39:00. An entry is 20 characters long
    // and never wraps, which makes entries and printed lines the same count.
    static QString entries(int count) {
        QString text;
        for (int entry = 0; entry < count; ++entry)
            text += QString("10:%1:00 METAR UUWW=\r\n").arg(entry % 60, 2, 10, QChar{'0'});
        return text;
    }

    static constexpr auto NotPrinted = "Журнал на принтер не выведен.\rВозможно принтер не включен";
    static constexpr auto Caption = "Метеосообщения  за 14.03.31г";

    Sandbox files;
    ManualClock clock{at("2031-03-14 10:15:00")};
    WindowStack windows;
    Notices notices{clock, windows};
    Operator person{notices};
    RecordingPrinters printers;
    // At 10 points a line of 90 characters is 90 × 10 / 8 = 112.5 wide.
    void SetUp() override { printers.paper.characterWidth = 1.0 / 8; } // a character an eighth of its points
};

// A hundred entries split into 44 under the title, 50 on a full page and 6 on the last. Lines are
// 5 apart, so a page without a title holds 250 / 5 = 50.
TEST_F(MessageJournalPrintout, PutsTheTitleAboveTheEntriesAndFillsPageAfterPage) {
    print(writeJournal(entries(100)));

    EXPECT_THAT(person.read, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    EXPECT_THAT(printers.paper.fonts, Each(QString{"arial"}));
    const auto expect = [](const Printed& line, QPointF at, const QString& text, double points, bool bold) {
        EXPECT_EQ(line.at, at) << line.text;
        EXPECT_EQ(line.text, text);
        EXPECT_EQ(line.points, points) << line.text;
        EXPECT_EQ(line.bold, bold) << line.text;
    };
    // The margin is 180 / 12 = 15, the first line at 250 / 25 = 10; the title's two lines start at the left edge.
    ASSERT_THAT(printers.paper.pages, SizeIs(3));
    const std::vector<Printed>& first = printers.paper.pages[0];
    ASSERT_THAT(first, SizeIs(3 + 44));
    expect(first[0], {15, 10}, "Система КОВА", 12, false);
    // The title's bold lines start at x = 0 and are moved to the right by leading blanks, not by
    // the margin.
    expect(first[1], {0, 16}, blanks(42) + "АРМ синоптика аэродрома", 14, true);
    expect(first[2], {0, 23}, blanks(18) + Caption, 14, true);
    expect(first[3], {15, 30}, "10:00:00 METAR UUWW=", 10, false);
    // The last line that ends within 250 mm: 30 + 43 × 5 = 245.
    expect(first[46], {15, 245}, "10:43:00 METAR UUWW=", 10, false);

    // Later pages have no title and start at the top.
    const std::vector<Printed>& second = printers.paper.pages[1];
    ASSERT_THAT(second, SizeIs(50));
    expect(second[0], {15, 0}, "10:44:00 METAR UUWW=", 10, false);
    EXPECT_THAT(texts(printers.paper.pages[2]), SizeIs(6));
    EXPECT_EQ(texts(printers.paper.pages[2]).back(), "10:39:00 METAR UUWW=");
}

TEST_F(MessageJournalPrintout, PrintsTheReceivedReportsRespectingLetterCaseAndWrapsThem) {
    // The heading takes 30 characters and the nine words 90. The text is then split in the file at
    // character 49, where a line break replaces the blank, and must come back as one entry.
    // Printed, it breaks after 30 + 60 = 90 characters.
    const QString special = "10:07:00 SPECIAL UUWW 141007Z " + words(9, 'x');
    print(writeJournal("10:00:00 METAR UUWW=\r\n"
                       "10:00:05 Отправлен TREND для METAR: NOSIG=\r\n"
                       "10:01:00 metar in small letters=\r\n" +
                       special.left(49) + "\r\n" + special.mid(50) + "=\r\n" + "10:09:00 METAR unfinished\r\n"),
          JournalFilter::ReceivedReports);

    // Skips the three title lines. The TREND entry is left out although it contains METAR, as are
    // the entry in small letters and the one without a closing "=".
    EXPECT_THAT(texts(printers.paper.pages[0]).mid(3),
                ElementsAre("10:00:00 METAR UUWW=", "10:07:00 SPECIAL UUWW 141007Z " + words(6, 'x'),
                            blanks(15) + words(3, 'x') + "="));
}

TEST_F(MessageJournalPrintout, IsWholeOrSaysThatItFailed) {
    const QString path = writeJournal(entries(60));
    printers.available = false;
    print(path);
    EXPECT_THAT(person.read, ElementsAre(NotPrinted));

    printers.available = true;
    // The title and 60 entries make 63 lines, so a fault after 62 calls still comes before the job
    // is complete.
    for (int calls : {0, 1, 3, 6, 30, 62}) {
        person.read.clear();
        // A new paper drops the pages, fonts and finished flag of the previous run, and also the
        // character width given in SetUp.
        printers.paper = {.callsBeforeFault = calls};
        print(path);
        EXPECT_THAT(person.read, ElementsAre(NotPrinted)) << calls;
        EXPECT_FALSE(printers.paper.finished) << calls;
    }
    // A failing title stops the job at once.
    printers.paper = {.callsBeforeFault = 0};
    print(path);
    // One font was asked for and the only page stayed empty, so nothing was tried after the first
    // failed line.
    EXPECT_THAT(printers.paper.fonts, SizeIs(1));
    EXPECT_THAT(printers.paper.pages, ElementsAre(IsEmpty()));

    // A journal that exists but cannot be read.
    person.read.clear();
    printers.paper = {};
    files.obstruct("busy.GUR");
    print(files.path("busy.GUR"));
    EXPECT_THAT(person.read, ElementsAre(NotPrinted));
    EXPECT_FALSE(printers.paper.finished);

    // No journal yet is an empty one: the title alone.
    person.read.clear();
    printers.paper = {};
    // Unlike the unreadable file above, a missing one is no failure: the job finishes and nobody
    // is notified.
    print(files.path("missing.GUR"));
    EXPECT_THAT(person.read, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    EXPECT_THAT(printers.paper.pages.front(), SizeIs(3));
}

TEST_F(MessageJournalPrintout, BreaksEntriesOfWideCapitalsWithinThePage) {
    MeasuringPrinters pdf{files.path("printouts")};
    const QString entries = wideCapitalRecords().join("=\r\n") + "=\r\n";
    printMessageJournal(pdf, writeJournal(entries), JournalFilter::AllEntries, Caption, notices);
    EXPECT_THAT(person.read, IsEmpty());
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    // Wrapping adds and moves blanks and line breaks, so the texts are compared without them. This
    // shows that no character was lost at a break.
    EXPECT_THAT(pdf.inked, Holds(QString{entries}.remove(' ').remove("\r\n")));
}

TEST_F(MessageJournalPrintout, ThePrintButtonPrintsThePageAsItStandsOnRealPaper) {
    TestPlatform platform;
    Folder archive = platform.files.folder();
    Kalendar kalendar{windows};
    Panel panel;
    MessageJournal journal{archive, [&] { return platform.clock.now(); }};
    journal.setDay(platform.clock.now().date());
    JournalView view{
        panel, archive, journal, kalendar, notices, platform.printers, [&] { return platform.clock.now(); }};
    // With the time in front and "=" behind, an entry has 9 + 119 + 1 = 129 characters. That is
    // over 85, so 60 entries take at least 120 lines and need more than one page.
    const QString metar = "METAR UUWW 141000Z 24005MPS 9999 SCT020 03/M02 Q1013 R24/290050 NOSIG RMK QFE745 "
                          "WIND RWY 24 240/5MPS MAX 8MPS VIS 10KM";
    // The day's journal must be in place, here empty, before entries are added to it.
    platform.files.write("2031_03/14_03/GUR14_03.GUR", {});
    for (int entry = 0; entry < 60; ++entry)
        journal.ZapisGurnalTelegr(metar);
    journal.ZapisGurnalTelegr("Отправлен TREND для METAR: NOSIG");

    view.OtobrGurnalTelegr();
    panel.Comm_Print.click();
    EXPECT_THAT(person.read, IsEmpty());
    const QString pdf = platform.printers.fileOf("Журнал");
    EXPECT_GE(pdfPages(platform.files.read("printouts/Журнал.pdf")), 2);
    // Without extracted text only the page count above is checked.
    if (const std::optional<QStringList> pages = pdfText(pdf)) {
        ASSERT_THAT(*pages, Not(IsEmpty()));
        EXPECT_THAT((*pages)[0], Holds("Система КОВА"));
        EXPECT_THAT((*pages)[0], Holds("АРМ синоптика аэродрома"));
        EXPECT_THAT((*pages)[0], Holds("14.03.31г"));
        EXPECT_THAT((*pages)[0], Holds("10:15:00 METAR UUWW"));
        EXPECT_THAT((*pages)[0], Holds("VIS 10KM="));
        EXPECT_THAT(pages->back(), Holds("Отправлен TREND для METAR: NOSIG="));
        EXPECT_THAT(pages->back(), Not(Holds("Система КОВА")));
    }
}

} // namespace
} // namespace nuvra::forecaster
