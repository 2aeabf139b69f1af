/*
 * Checks how a text copy of the journal is cut into pages and printed. journalPages is tested by
 * itself, with a function that tells whether a line fits the paper. printJournal reads the copy in
 * Windows-1251 and sends titles, page heads and broken lines to a printer, which in these tests
 * records the calls, measures the output or writes a PDF. A missing printer, a failing printer
 * call and a missing copy all end in the same notice, which the fixture collects in shown.
 */
#include "display/archive_view.h"
#include "platform/code_page.h"
#include "tests/platform/pdf_file.h"
#include "tests/support/measuring_printers.h"
#include "tests/support/recording_printer.h"
#include "tests/support/test_platform.h"

namespace nuvra::display {
namespace {

using testing::Each;
using testing::Not;

QStringList shortLines(int count) {
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines += QString("14.03.2031 10:%1:00 Установлена cвязь c АРМ наблюдателя.").arg(line % 60, 2, 10, QChar{'0'});
    return lines;
}

QString blanks(int count) {
    return QString(count, ' ');
}

/// 25 words of nine letters, each followed by a blank.
QString longestLine() {
    QString line;
    for (int word = 0; word < 25; ++word)
        line += QString(9, QChar('a' + word % 26)) + ' ';
    return line;
}

/// Paper wide enough for any line.
bool anyWidth(const QString&) {
    return true;
}

std::vector<int> pageSizes(const std::vector<QStringList>& pages) {
    std::vector<int> sizes;
    for (const QStringList& page : pages)
        sizes.push_back(static_cast<int>(page.size()));
    return sizes;
}

TEST(JournalPages, FillFiftyThreeLinesOnTheFirstPageAndFiftyEightOnEachLater) {
    const QString broken = QString(120, 'x');
    // A page closes as soon as it is full, not when a further line arrives, so exactly 53 lines
    // leave an empty second page. The pieces of one line are kept together: after 52 lines, a line
    // of 120 characters adds two pieces and makes 54.
    const struct {
        const char* what;
        QStringList lines;
        std::vector<int> sizes;
    } cases[] = {
        {"empty copy", {}, {0}},
        {"one page", shortLines(52), {52}},
        {"first page exactly full", shortLines(53), {53, 0}},
        {"one line over", shortLines(54), {53, 1}},
        {"second page exactly full", shortLines(53 + 58), {53, 58, 0}},
        {"third page begun", shortLines(53 + 58 + 1), {53, 58, 1}},
        {"broken lines cost two", QStringList(26, broken) + shortLines(1), {53, 0}},
        {"a broken line overruns the last place", shortLines(52) + QStringList{broken} + shortLines(3), {54, 3}},
    };
    for (const auto& [what, lines, sizes] : cases)
        EXPECT_EQ(pageSizes(journalPages(lines, anyWidth)), sizes) << what;
}

TEST(JournalPages, BreakLongLinesAtTheLastBlankWithinNinetyCharacters) {
    const QString a59 = QString(59, 'a');
    const QString b60 = QString(60, 'b');
    // The break comes after the last blank within 90 characters, and that blank stays on the upper
    // piece; the rest is indented by 15. With the blank at 91 the cut falls at 90, so the blank
    // opens the next piece, behind the indent.
    const struct {
        const char* what;
        QString line;
        QStringList printed;
    } cases[] = {
        {"blank at character 60 of 120", a59 + ' ' + b60, {a59 + ' ', blanks(15) + b60}},
        {"89 characters stay whole", QString(88, 'c') + ' ', {QString(88, 'c') + ' '}},
        {"blank at character 90",
         QString(89, 'd') + ' ' + QString(20, 'e'),
         {QString(89, 'd') + ' ', blanks(15) + QString(20, 'e')}},
        {"blank at 91 is too far: cut at 90",
         QString(90, 'f') + ' ' + QString(9, 'g'),
         {QString(90, 'f'), blanks(15) + ' ' + QString(9, 'g')}},
        {"no blank at all", QString(100, 'h'), {QString(90, 'h'), blanks(15) + QString(10, 'h')}},
    };
    for (const auto& [what, line, printed] : cases)
        EXPECT_EQ(journalPages({line}, anyWidth).front(), printed) << what;

    // Whatever is still too long after the indent is broken again, so that nothing runs off the paper.
    const QStringList pieces = journalPages({longestLine()}, anyWidth).front();
    std::vector<int> lengths;
    for (const QString& piece : pieces)
        lengths.push_back(static_cast<int>(piece.size()));
    // Of 250 characters the first piece takes 90. Behind the indent the last usable blank is at 15
    // + 70 = 85, twice, and the remaining 20 characters make 35.
    EXPECT_THAT(lengths, ElementsAre(90, 85, 85, 35));
    // Indents add blanks, so these are removed on both sides; equal letters show that nothing was
    // lost or doubled.
    EXPECT_EQ(pieces.join("").remove(' '), QString{longestLine()}.remove(' '));
}

TEST(JournalPages, BreakALineThatWouldRunPastThePageWhereItStillFits) {
    // Paper of 40 characters.
    const auto forty = [](const QString& line) { return line.size() <= 40; };
    const QString word = "WWWWWWWWW ";
    // The indent counts towards the width: 89 letters give 40, then 15 + 25, then 15 + 24. In the
    // last case the only blanks that fit are those of the indent. A break there would print an
    // empty piece and leave the same text to be broken again.
    const struct {
        const char* what;
        QString line;
        QStringList printed;
    } cases[] = {
        {"40 characters stay whole", QString(40, 'W'), {QString(40, 'W')}},
        {"no blank: by characters",
         QString(89, 'W'),
         {QString(40, 'W'), blanks(15) + QString(25, 'W'), blanks(15) + QString(24, 'W')}},
        {"at the last blank that fits", word.repeated(6), {word.repeated(4), blanks(15) + word.repeated(2)}},
        {"a blank within the indent is no break",
         QString(39, 'W') + ' ' + QString(50, 'M'),
         {QString(39, 'W') + ' ', blanks(15) + QString(25, 'M'), blanks(15) + QString(25, 'M')}},
    };
    for (const auto& [what, line, printed] : cases)
        EXPECT_EQ(journalPages({line}, forty).front(), printed) << what;
}

class JournalPrintout : public testing::Test {
protected:
    JournalPrintout() {
        // Notes the text of a notice and answers it at once. The signal can come with no notice
        // current, so the pointer is tested first.
        QObject::connect(&notices, &Notices::currentChanged, [this] {
            if (!notices.current()) return;
            shown += notices.current()->text;
            notices.reply(true);
        });
    }

    /// The copy that the journal view leaves: Windows-1251, lines ended by CR LF.
    void writeCopy(const QStringList& lines) const { files.write("111", encode(lines.join("\r\n") + "\r\n")); }
    QString copy() const { return files.path("111"); }

    static QStringList texts(const std::vector<Printed>& page) {
        QStringList result;
        for (const Printed& line : page)
            result += line.text;
        return result;
    }

    static constexpr auto NotPrinted = "Журнал на принтер не выведен.\rВозможно принтер не включен";

    Sandbox files;
    // The clock and the window stack must stand above notices, which is built from them.
    ManualClock clock{at("2031-03-14 10:15:00")};
    WindowStack windows;
    Notices notices{clock, windows};
    QStringList shown;
    RecordingPrinters printers;
};

TEST_F(JournalPrintout, PutsTitleAndPageHeadsAboveTheLinesAtTheMargin) {
    writeCopy(shortLines(54));
    printJournal(printers, copy(), notices);

    EXPECT_THAT(shown, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    ASSERT_THAT(printers.paper.pages, SizeIs(2));
    EXPECT_THAT(printers.paper.fonts, Each(QString{"arial"}));

    // m = 180 / 12 = 15; the first line at 250 / 25 = 10; each line as high as its font's points over two.
    const std::vector<Printed>& first = printers.paper.pages[0];
    // Empty lines move the position but are not recorded, which leaves two titles, one head and 53
    // lines. The heights add up as 10 + 6 = 16, 16 + 7 + 6 = 29 and 29 + 5 + 5 = 39.
    ASSERT_THAT(first, SizeIs(2 + 1 + 53));
    const auto expect = [](const Printed& line, double y, const QString& text, double points, bool bold) {
        EXPECT_EQ(line.at, QPointF(15, y)) << line.text;
        EXPECT_EQ(line.text, text);
        EXPECT_EQ(line.points, points) << line.text;
        EXPECT_EQ(line.bold, bold) << line.text;
    };
    expect(first[0], 10, "Система КОВА", 12, false);
    expect(first[1], 16, blanks(42) + "АРМ диспетчера аэродрома", 14, true);
    // An empty bold line of 12 points (6), then "Стр 1" and an empty line, both of 10 points (5).
    expect(first[2], 29, "Стр 1", 10, false);
    expect(first[3], 39, shortLines(1)[0], 10, false);
    expect(first[55], 39 + 52 * 5, shortLines(53)[52], 10, false);

    // Later pages begin at the top of the paper.
    const std::vector<Printed>& second = printers.paper.pages[1];
    ASSERT_THAT(second, SizeIs(2));
    // From 0, the empty 12-point line takes 6; the head and the empty line after it take 5 each,
    // which puts the first line at 16.
    expect(second[0], 6, "Стр 2", 10, false);
    expect(second[1], 16, shortLines(54)[53], 10, false);
}

TEST_F(JournalPrintout, APageFullToTheLastLineIsFollowedByOneWithItsHeadOnly) {
    // These 111 lines fill two pages exactly, so a third is opened with no line left for it.
    writeCopy(shortLines(53 + 58));
    printJournal(printers, copy(), notices);

    ASSERT_THAT(printers.paper.pages, SizeIs(3));
    EXPECT_THAT(texts(printers.paper.pages[2]), ElementsAre("Стр 3"));
    EXPECT_TRUE(printers.paper.finished);
}

TEST_F(JournalPrintout, ReadsTheCopyInItsCodePage) {
    printers.paper.characterWidth = 1.0 / 8; // 90 characters fit on a line
    writeCopy({"Потеряна cвязь c АРМ наблюдателя.", QString(59, 'a') + ' ' + QString(60, 'b')});
    printJournal(printers, copy(), notices);

    // The first two texts are the titles. The last two show that the printer's own width leads to
    // the same break as in the tests of journalPages.
    EXPECT_THAT(texts(printers.paper.pages[0]).mid(2),
                ElementsAre("Стр 1", "Потеряна cвязь c АРМ наблюдателя.", QString(59, 'a') + ' ',
                            blanks(15) + QString(60, 'b')));
}

TEST_F(JournalPrintout, SaysSoWhenThereIsNoPrinterOrAnyStepFails) {
    writeCopy(shortLines(60));
    printers.available = false;
    printJournal(printers, copy(), notices);
    EXPECT_THAT(shown, ElementsAre(NotPrinted));

    printers.available = true;
    // The faults range from the very first call to far into the job. Both shown and paper are
    // reset for each run, or the results of the one before would remain.
    for (int calls : {0, 2, 5, 40, 70}) {
        shown.clear();
        printers.paper = {.callsBeforeFault = calls};
        printJournal(printers, copy(), notices);
        EXPECT_THAT(shown, ElementsAre(NotPrinted)) << calls;
        EXPECT_FALSE(printers.paper.finished) << calls;
    }

    // A title failing stops the job before any page: nothing after it is tried.
    printers.paper = {.callsBeforeFault = 1};
    printJournal(printers, copy(), notices);
    EXPECT_THAT(printers.paper.fonts, SizeIs(1));
    EXPECT_THAT(printers.paper.pages, ElementsAre(IsEmpty()));

    shown.clear();
    printers.paper = {};
    // The printer works this time: a copy that cannot be read gives the same notice.
    printJournal(printers, files.path("missing"), notices);
    EXPECT_THAT(shown, ElementsAre(NotPrinted));
    EXPECT_FALSE(printers.paper.finished);
}

TEST_F(JournalPrintout, BreaksLinesOfWideCapitalsWithinThePage) {
    MeasuringPrinters pdf{files.path("printouts")};
    writeCopy(wideCapitalRecords());
    printJournal(pdf, copy(), notices);
    EXPECT_THAT(shown, IsEmpty());
    // A limit of 90 characters would not keep wide capitals on the paper, so the measured right
    // edge is checked, and then that no text was dropped.
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    EXPECT_THAT(pdf.inked, Holds(wideCapitalRecords().join("").remove(' ')));
}

TEST_F(JournalPrintout, ComesOutOfARealPrinterAsPages) {
    TestPlatform platform;
    // The last line breaks in two, so the pages take 53 and 6 + 2 = 8 lines.
    writeCopy(shortLines(59) + QStringList{QString(59, 'a') + ' ' + QString(60, 'b')});
    printJournal(platform.printers, copy(), notices);

    EXPECT_THAT(shown, IsEmpty());
    const QString pdf = platform.printers.fileOf("Журнал");
    EXPECT_EQ(pdfPages(platform.files.read("printouts/Журнал.pdf")), 2);
    // The text may not be obtainable; then these checks are passed over and the page count above
    // still holds.
    if (const std::optional<QStringList> pages = pdfText(pdf)) {
        ASSERT_THAT(*pages, SizeIs(2));
        EXPECT_THAT((*pages)[0], Holds("Система КОВА"));
        EXPECT_THAT((*pages)[0], Holds("АРМ диспетчера аэродрома"));
        EXPECT_THAT((*pages)[0], Holds("Стр 1"));
        EXPECT_THAT((*pages)[0], Holds("10:53:00 Установлена cвязь c АРМ наблюдателя."));
        EXPECT_THAT((*pages)[1], Holds("Стр 2"));
        EXPECT_THAT((*pages)[1], Holds(QString(60, 'b')));
        EXPECT_THAT((*pages)[1], Not(Holds("Система КОВА")));
    }
}

} // namespace
} // namespace nuvra::display
