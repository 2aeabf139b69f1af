#include "common/journal_printout.h"
#include "common/scrambled_journal.h"
#include "observer/archive/archive_printouts.h"
#include "observer/archive/journal_printouts.h"
#include "observer/archive/table_printouts.h"
#include "platform/code_page.h"
#include "tests/platform/pdf_file.h"
#include "tests/support/measuring_printers.h"
#include "tests/support/recording_printer.h"
#include "tests/support/test_platform.h"

#include <QGuiApplication>

namespace nuvra::observer {
namespace {

using testing::_;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Not;

// A line of the table printouts is as high as its font's points: 0.3528 mm each. The recording printer's page is
// 180 mm wide, and a character takes a quarter of a millimetre for each point of its font.
constexpr double Pt = 0.3528;

QString blanks(int count) {
    return QString(count, ' ');
}

/// What is printed on a page with exactly this text.
const Printed* find(const std::vector<Printed>& page, const QString& text) {
    for (const Printed& printed : page)
        if (printed.text == text) return &printed;
    return nullptr;
}

QStringList texts(const std::vector<Printed>& page) {
    QStringList result;
    for (const Printed& printed : page)
        result += printed.text;
    return result;
}

void expectAt(const std::vector<Printed>& page, const QString& text, double x, double y, double points) {
    const Printed* printed = find(page, text);
    ASSERT_TRUE(printed) << text;
    EXPECT_NEAR(printed->at.x(), x, 1e-3) << text;
    EXPECT_NEAR(printed->at.y(), y, 1e-3) << text;
    EXPECT_EQ(printed->points, points) << text;
    EXPECT_FALSE(printed->bold) << text;
}

/// A printer that counts its jobs.
class CountingPrinters final : public Printers {
public:
    std::unique_ptr<Printer> startJob(const QString& name, PageOrientation orientation) override {
        ++jobs;
        return recording.startJob(name, orientation);
    }

    RecordingPrinters recording;
    int jobs = 0;
};

class ArchiveTablePrintouts : public testing::Test {
protected:
    ArchiveTablePrintouts() {
        QObject::connect(&notices, &Notices::currentChanged, [this] {
            if (!notices.current()) return;
            shown += notices.current()->text;
            pointerWasNormal = !QGuiApplication::overrideCursor();
            notices.reply(true);
        });
        QObject::connect(&notices, &Notices::messageBoxWanted, [this](const QString& text) {
            boxes += text;
            pointerWasNormal = !QGuiApplication::overrideCursor();
        });
    }

    std::vector<std::vector<Printed>>& pages() { return printers.paper.pages; }

    static constexpr auto TableNotPrinted = "Таблица на принтер не выведена.\rВозможно принтер не включен";
    static constexpr auto JournalNotPrinted = "Журнал на принтер не выведен.\rВозможно принтер не включен";

    Sandbox files;
    ManualClock clock{at("2031-03-14 10:15:00")};
    WindowStack windows;
    Notices notices{clock, windows};
    QStringList shown;
    QStringList boxes;
    bool pointerWasNormal = false;
    RecordingPrinters printers;
    ArchivePanel panel;
};

// The hourly table.

const QString HourlyTitle = "Значения метеорологических величин за 14.03.2031";

void fillHourlyTable(Grid& grid) {
    for (int column = 0; column < grid.columns(); ++column)
        grid.setCell(0, column, "head");
    for (int row = 1; row < grid.rows(); ++row) {
        grid.setCell(row, 0, QString("%1:00").arg(row - 1, 2, 10, QChar{'0'}));
        for (int column = 1; column < grid.columns(); ++column)
            grid.setCell(row, column, "---");
        grid.setCell(row, 16, "rain");
    }
}

TEST_F(ArchiveTablePrintouts, PrintTheHourlyTableOnTwoPagesInMillimetres) {
    Grid& grid = panel.hours.Grid1;
    fillHourlyTable(grid);
    grid.setCell(1, 1, "123456"); // wider than its 8.4 mm
    grid.setCell(24, 7, "BR");
    grid.setCell(3, 14, "755.1");
    grid.setCell(3, 15, "1012");
    PrintTablChas(grid, HourlyTitle, printers, notices);

    EXPECT_THAT(shown, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    EXPECT_EQ(printers.paper.orientation, PageOrientation::PrintersOwn);
    EXPECT_THAT(printers.paper.fonts, Each(QString{"Lucida Console"}));
    ASSERT_THAT(pages(), SizeIs(2));

    // The head: 10 pt at (15, 15), then two 12 pt lines centred on the 180 mm, the title followed by two empty
    // lines, and the page number at the left edge followed by one.
    const double station = 15 + 10 * Pt;
    const double title = station + 12 * Pt;
    const double number = title + 3 * 12 * Pt;
    const double headings = number + 2 * 10 * Pt;
    const double firstRow = headings + 2 * 10 * Pt;
    const double rowStep = 10 * Pt + 1;
    for (int page : {0, 1}) {
        expectAt(pages()[page], "Система КОВА", 15, 15, 10);
        expectAt(pages()[page], "АРМ метеонаблюдателя аэродрома", (180 - 30 * 3) / 2.0, station, 12);
        expectAt(pages()[page], HourlyTitle, (180 - HourlyTitle.size() * 3) / 2.0, title, 12);
        expectAt(pages()[page], page == 0 ? "Стр 1" : "Стр 2", 0, number, 10);
    }

    // Page 1: headings of columns 1 to 13 from 29.7 mm, each centred in its cell; the rows from 15 mm.
    const std::vector<Printed>& first = pages()[0];
    expectAt(first, "MK", 29.7 + (8.4 - 5) / 2, headings, 10);
    expectAt(first, " ff", 29.7 + 16.8 + (10.5 - 7.5) / 2, headings, 10);
    expectAt(first, "Явлeния", 15 + 39 * 2.1 + (29.4 - 17.5) / 2, headings, 10);
    expectAt(first, "f%", 15 + 85 * 2.1 + (8.4 - 5) / 2, headings, 10);
    expectAt(first, "00:00", 15 + (14.7 - 12.5) / 2, firstRow, 10);
    expectAt(first, "123456", 29.7 + (8.4 - 15) / 2, firstRow, 10); // starts left of its cell, uncut
    expectAt(first, "23:00", 15 + (14.7 - 12.5) / 2, firstRow + 23 * rowStep, 10);
    expectAt(first, "BR", 15 + 39 * 2.1 + (29.4 - 5) / 2, firstRow + 23 * rowStep, 10);
    EXPECT_THAT(texts(first), Not(Contains("P атм")));

    // Page 2: the hour at the very left, columns 14 and 15 from 15 mm under their headings.
    const std::vector<Printed>& second = pages()[1];
    expectAt(second, "P атм", 15 + (14.7 - 12.5) / 2, headings, 10);
    expectAt(second, "QFF", 29.7 + (14.7 - 7.5) / 2, headings, 10);
    expectAt(second, "02:00", 0, firstRow + 2 * rowStep, 10);
    expectAt(second, "755.1", 15 + (14.7 - 12.5) / 2, firstRow + 2 * rowStep, 10);
    expectAt(second, "1012", 29.7 + (14.7 - 10) / 2, firstRow + 2 * rowStep, 10);
    EXPECT_THAT(texts(second), Not(Contains("MK")));

    // Row 0 and column 16 never reach the paper; every page has its head, its headings and 24 rows.
    for (const std::vector<Printed>& page : pages()) {
        EXPECT_THAT(texts(page), Not(Contains("head")));
        EXPECT_THAT(texts(page), Not(Contains("rain")));
    }
    EXPECT_THAT(first, SizeIs(4 + 13 + 24 * 14));
    EXPECT_THAT(second, SizeIs(4 + 2 + 24 * 3));
}

// The minute table.

TEST_F(ArchiveTablePrintouts, PrintTheMinuteTableOnThreeUprightPagesForEachHour) {
    Grid& grid = panel.threeHours.Grid2;
    grid.setCell(0, 12, "head");
    grid.setCell(61, 0, "22:00");
    grid.setCell(61, 12, "5000");
    grid.setCell(61, 32, "past the last column");
    PrintTablMin(grid, at("2031-03-14 21:00:00"), 123, printers, notices);

    EXPECT_THAT(boxes, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    EXPECT_EQ(printers.paper.orientation, PageOrientation::Portrait);
    ASSERT_THAT(pages(), SizeIs(9));

    // The head: 10 pt at (xh, 5) and an empty line; the title in 12 pt from xh + 5, the page's number in 9 pt 10 mm
    // after it and an empty line; two heading rows of 10 pt from 21.8 mm and an empty line.
    const QString periods[] = {"21:00 по 22:00 14.03.2031г.", "22:00 по 23:00 14.03.2031г.",
                               "23:00 по 00:00 14.03.2031г."};
    const double title = 5 + 2 * 10 * Pt;
    const double headings = title + 2 * 9 * Pt;
    const double firstRow = headings + 3 * 10 * Pt;
    for (int page = 0; page < 9; ++page) {
        const double left = page % 3 == 0 ? 5 : 10;
        const QString heading = "Значения метеорологических величин c " + periods[page / 3];
        SCOPED_TRACE(page);
        expectAt(pages()[page], "Система КОВА", left, 5, 10);
        expectAt(pages()[page], heading, left + 5, title, 12);
        expectAt(pages()[page], QString("Стр %1").arg(page % 3 + 1), left + 5 + heading.size() * 3 + 10, title, 9);
    }

    // Page A: columns 1 to 11 under their headings, with the designators 12 and 30 below.
    const std::vector<Printed>& a = pages()[0];
    expectAt(a, "ddd", 21.8 + (8.4 - 7.5) / 2, headings, 10);
    EXPECT_THAT(texts(a),
                ElementsAre("Система КОВА", _, "Стр 1", "ddd", "ff", "ffm", "cv", "cvm", "ddd", "ff", "ffm", "cv",
                            "cvm", "МДВ", "12", "12", "12", "12", "12", "30", "30", "30", "30", "30", "12"));
    EXPECT_NEAR(a[14].at.x(), 21.8 + (8.4 - 5) / 2, 1e-3);
    EXPECT_NEAR(a[14].at.y(), headings + 10 * Pt, 1e-3);

    // Page B of the second hour: the minute centred from 5 mm, column 12 beside it; column 32 and row 0 never.
    const std::vector<Printed>& b = pages()[4];
    EXPECT_THAT(texts(b).mid(3),
                ElementsAre("МДВ", "МДВ", "RVR", "RVR", "RVR", "Явления", "Облака", "ВНГО", "ВНГОр", "ВНГО", "ВНГО",
                            "сер", "30", "12", "сер", "30", "12", "12", "опн", "30", "22:00", "5000"));
    expectAt(b, "22:00", 5 + (16.8 - 12.5) / 2, firstRow, 10);
    expectAt(b, "5000", 21.8 + (12.6 - 10) / 2, firstRow, 10);
    for (const std::vector<Printed>& page : pages()) {
        EXPECT_THAT(texts(page), Not(Contains("head")));
        EXPECT_THAT(texts(page), Not(Contains("past the last column")));
    }

    // Page C ends with QNH at 135.2 mm less its cell.
    const std::vector<Printed>& c = pages()[8];
    expectAt(c, "QNH", 135.2 - 14.7 + (14.7 - 7.5) / 2, headings, 10);
    expectAt(c, "Слой3", 21.8 + 19 * 2.1 + (10.5 - 12.5) / 2, headings + 10 * Pt,
             10); // the first of two, wider than its cell
}

TEST_F(ArchiveTablePrintouts, NameTheRunwayEndsOfTheMinuteTableByTheirCourses) {
    const struct {
        int Kurs1;
        QString first;
        QString second;
    } cases[] = {
        {123, "12", "30"},
        {2, "36", "18"},   // a northerly end is 36, never 00
        {185, "19", "01"}, // halves go up
        {355, "36", "18"},
    };
    for (const auto& [Kurs1, first, second] : cases) {
        printers.paper = {};
        PrintTablMin(panel.threeHours.Grid2, at("2031-03-14 09:00:00"), Kurs1, printers, notices);
        ASSERT_THAT(pages(), SizeIs(9));
        const QStringList printed = texts(pages()[0]);
        EXPECT_EQ(printed.mid(14, 5), QStringList(5, first)) << Kurs1;
        EXPECT_EQ(printed.mid(19, 5), QStringList(5, second)) << Kurs1;
        EXPECT_EQ(printed[24], first) << Kurs1;
    }
}

TEST_F(ArchiveTablePrintouts, StopATablePrintoutAtItsFirstFailureAndSaySo) {
    fillHourlyTable(panel.hours.Grid1);
    const auto hourly = [this] { PrintTablChas(panel.hours.Grid1, HourlyTitle, printers, notices); };
    const auto minutes = [this] {
        PrintTablMin(panel.threeHours.Grid2, at("2031-03-14 09:00:00"), 123, printers, notices);
    };

    printers.available = false;
    hourly();
    minutes();
    EXPECT_THAT(shown, ElementsAre(TableNotPrinted));
    EXPECT_THAT(boxes, ElementsAre(TableNotPrinted));
    printers.available = true;

    // At the first setting of the font, on the first page, and on a later one: no page is begun after it.
    const struct {
        int calls;
        int hourlyPages;
        int minutePages;
    } cases[] = {{0, 1, 1}, {30, 1, 2}, {200, 1, 8}, {380, 2, 8}};
    for (const auto& [calls, hourlyPages, minutePages] : cases) {
        shown.clear();
        boxes.clear();
        printers.paper = {.callsBeforeFault = calls};
        hourly();
        EXPECT_THAT(shown, ElementsAre(TableNotPrinted)) << calls;
        EXPECT_TRUE(pointerWasNormal);
        EXPECT_FALSE(printers.paper.finished);
        EXPECT_THAT(pages(), SizeIs(hourlyPages)) << calls;

        printers.paper = {.callsBeforeFault = std::min(calls, 200)};
        minutes();
        EXPECT_THAT(boxes, ElementsAre(TableNotPrinted)) << calls;
        EXPECT_THAT(shown, SizeIs(1)) << "the minute table's failure is a message box";
        EXPECT_TRUE(pointerWasNormal);
        EXPECT_FALSE(printers.paper.finished);
        EXPECT_THAT(pages(), SizeIs(minutePages)) << calls;
    }
}

// The journal.

/// Short records as the journal page writes them into its copy.
QStringList records(int count, const QString& text = "Изменение рабочего курса") {
    QStringList lines;
    for (int line = 0; line < count; ++line)
        lines += QString("10:%1:00 %2=").arg(line % 60, 2, 10, QChar{'0'}).arg(text);
    return lines;
}

class ArchiveJournalPrintouts : public ArchiveTablePrintouts {
protected:
    ArchiveJournalPrintouts() {
        settings.PathWork = files.folder();
        panel.journal.LabZ_56.setCaption(Caption);
    }

    void writeCopy(const QStringList& lines) const {
        files.write("111", encode(lines.isEmpty() ? QString{} : lines.join("\r\n") + "\r\n"));
    }
    void print() { PrintGurnal(files.path("111"), Caption, printers, notices); }

    static constexpr auto Caption = "Журнал работы за 14.03.2031";
    /// 36 blanks and the caption, at 12 pt.
    static constexpr double HeadingWidth = (36 + 27) * 3;

    Settings settings;
};

TEST_F(ArchiveJournalPrintouts, PutTheTitleOnTheFirstPageAndTheCaptionWithTheNumberOnEvery) {
    writeCopy(records(54));
    print();

    EXPECT_THAT(shown, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    EXPECT_THAT(printers.paper.fonts, Each(QString{"arial"}));
    ASSERT_THAT(pages(), SizeIs(2));

    // The margin is 180 / 12 = 15, the first line 250 / 25 = 10 from the top, and a line as high as half its points.
    const std::vector<Printed>& first = pages()[0];
    ASSERT_THAT(first, SizeIs(2 + 2 + 53));
    EXPECT_EQ(first[0].at, QPointF(15, 10));
    EXPECT_EQ(first[0].text, "Система КОВА");
    EXPECT_EQ(first[1].at, QPointF(0, 16)); // its blanks place it
    EXPECT_EQ(first[1].text, blanks(42) + "АРМ метеонаблюдателя аэродрома");
    EXPECT_TRUE(first[1].bold);
    EXPECT_EQ(first[1].points, 14);
    // An empty line of 14 points, then the caption between 18 blanks each side and the number beside it.
    EXPECT_EQ(first[2].at, QPointF(15, 30));
    EXPECT_EQ(first[2].text, blanks(18) + Caption + blanks(18));
    EXPECT_TRUE(first[2].bold);
    EXPECT_EQ(first[3].at, QPointF(15 + HeadingWidth, 30));
    EXPECT_EQ(first[3].text, "Стр  1 ");
    EXPECT_FALSE(first[3].bold);
    EXPECT_EQ(first[4].at, QPointF(15, 40));
    EXPECT_EQ(first[4].text, records(1)[0]);
    EXPECT_EQ(first[56].at, QPointF(15, 40 + 52 * 5));

    // A later page begins at the top with its heading line.
    const std::vector<Printed>& second = pages()[1];
    ASSERT_THAT(second, SizeIs(3));
    EXPECT_EQ(second[0].at, QPointF(15, 0));
    EXPECT_EQ(second[1].text, "Стр  2 ");
    EXPECT_EQ(second[2].at, QPointF(15, 10));
}

TEST_F(ArchiveJournalPrintouts, CountEveryLineOfAWrappedRecordAgainstThePage) {
    // The record's blanks are all within its first 60 characters: after the indent there is none, so its rest is
    // cut after every 90th character.
    const QString wrapped = "10:00:00 " + QString(50, 'a') + ' ' + QString(140, 'b') + '=';
    const QStringList lines = wrappedRecord(wrapped, [](const QString&) { return true; });
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(lines[0], "10:00:00 " + QString(50, 'a') + ' ');
    EXPECT_EQ(lines[1], blanks(15) + QString(75, 'b'));
    EXPECT_EQ(lines[2], blanks(15) + QString(65, 'b') + '=');
    EXPECT_EQ(lines.join("").remove(' '), QString(wrapped).remove(' '));

    const struct {
        const char* what;
        QStringList copy;
        std::vector<int> records; // printed on each page, heads aside
    } cases[] = {
        {"empty copy", {}, {0}},
        {"52 lines", records(52), {52}},
        {"53 lines fill the page, and one with its head only follows", records(53), {53, 0}},
        {"a wrapped record takes its three lines", records(50) + QStringList{wrapped}, {53, 0}},
        {"with one place left it still prints whole", records(52) + QStringList{wrapped} + records(2), {55, 2}},
        {"58 on a later page", records(53 + 58 + 1), {53, 58, 1}},
    };
    for (const auto& [what, copy, sizes] : cases) {
        // Characters narrow enough for 90 of them on a line: here only their count breaks a record.
        printers.paper = {.characterWidth = 1.0 / 8};
        writeCopy(copy);
        print();
        std::vector<int> printed;
        for (size_t page = 0; page < pages().size(); ++page)
            printed.push_back(static_cast<int>(pages()[page].size()) - (page == 0 ? 4 : 2));
        EXPECT_EQ(printed, sizes) << what;
        EXPECT_TRUE(printers.paper.finished) << what;
    }
}

TEST_F(ArchiveJournalPrintouts, SayWhenTheCopyCannotBeReadOrAPrinterStepFails) {
    print(); // no copy: tried a few times, then given up
    EXPECT_THAT(shown, ElementsAre(JournalNotPrinted));
    EXPECT_TRUE(pointerWasNormal);
    EXPECT_THAT(pages(), IsEmpty()) << "nothing was begun";

    writeCopy(records(70));
    for (int calls : {0, 3, 40, 65}) {
        shown.clear();
        printers.paper = {.callsBeforeFault = calls};
        print();
        EXPECT_THAT(shown, ElementsAre(JournalNotPrinted)) << calls;
        EXPECT_TRUE(pointerWasNormal);
        EXPECT_FALSE(printers.paper.finished) << calls;
    }
}

TEST_F(ArchiveJournalPrintouts, IgnoreASecondPrintWhileOneRunsAndKeepItsCaption) {
    CountingPrinters counting;
    const ArchiveDates dates;
    const observer::ArchivePrintouts printouts{panel, settings, dates, counting, notices};
    writeCopy(records(60));

    // Both are served between the pages of the first printout.
    QMetaObject::invokeMethod(
        &notices,
        [this] {
            panel.journal.LabZ_56.setCaption("Метеосообщения за 14.03.2031");
            panel.journal.Command2.click();
        },
        Qt::QueuedConnection);
    panel.journal.Command2.click();

    EXPECT_EQ(counting.jobs, 1);
    const Paper& paper = counting.recording.paper;
    EXPECT_TRUE(paper.finished);
    ASSERT_THAT(paper.pages, SizeIs(2));
    EXPECT_EQ(paper.pages[1][0].text, blanks(18) + Caption + blanks(18));

    panel.journal.Command2.click();
    EXPECT_EQ(counting.jobs, 2);
    EXPECT_EQ(counting.recording.paper.pages[1][0].text, blanks(18) + "Метеосообщения за 14.03.2031" + blanks(18));
}

TEST_F(ArchiveJournalPrintouts, PrintTheDayJournalsReportsWithThePrintersOwnPageBreaks) {
    const QString journal = files.path("GUR14_03.GUR");
    {
        ScrambledJournal writer;
        writer.setPath(journal);
        ASSERT_TRUE(writer.append("10:00:00 Старт программы=10:01:00 METAR UUEE 141000Z 25004MPS CAVOK=10:02:00 aaxx "
                                  "14101 33000=10:03:00 Speci UUEE=" +
                                  records(60, "Отказ датчика").join("") + "10:05:00 METAR UUEE без конца"));
    }

    PrintGurnalTelegr(journal, false, Caption, printers, notices);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_TRUE(printers.paper.finished);
    ASSERT_THAT(pages(), SizeIs(1));
    const std::vector<Printed>& page = pages()[0];
    ASSERT_THAT(page, SizeIs(3 + 3));
    EXPECT_EQ(page[0].at, QPointF(15, 10));
    EXPECT_EQ(page[1].at, QPointF(0, 16));
    EXPECT_EQ(page[1].text, blanks(42) + "АРМ метеонаблюдателя аэродрома");
    EXPECT_EQ(page[2].at, QPointF(0, 23)); // no empty line under the caption
    EXPECT_EQ(page[2].text, blanks(18) + Caption);
    EXPECT_TRUE(page[2].bold);
    EXPECT_EQ(page[3].at, QPointF(15, 30));
    EXPECT_EQ(page[3].points, 10);
    EXPECT_THAT(texts(page).mid(3), ElementsAre("10:01:00 METAR UUEE 141000Z 25004MPS CAVOK=",
                                                "10:02:00 aaxx 14101 33000=", "10:03:00 Speci UUEE="));

    // All 64 records: 44 lines fit below the head on the first page, and the rest starts at the top of the next.
    printers.paper = {};
    PrintGurnalTelegr(journal, true, Caption, printers, notices);
    ASSERT_THAT(pages(), SizeIs(2));
    EXPECT_THAT(pages()[0], SizeIs(3 + 44));
    EXPECT_THAT(pages()[1], SizeIs(64 - 44));
    EXPECT_EQ(pages()[1][0].at, QPointF(15, 0));
    EXPECT_THAT(texts(pages()[1]), Not(Contains(Holds("без конца"))));

    // Before the journal page has named a journal, or when it cannot be read.
    for (const QString& path : {QString{}, files.path("missing.GUR")}) {
        shown.clear();
        printers.paper = {};
        PrintGurnalTelegr(path, true, Caption, printers, notices);
        EXPECT_THAT(shown, ElementsAre(JournalNotPrinted));
        EXPECT_THAT(pages(), IsEmpty());
    }
}

// On paper.

TEST_F(ArchiveJournalPrintouts, FitTheTablesAndTheJournalOnA4) {
    MeasuringPrinters pdf{files.path("printouts")};
    fillHourlyTable(panel.hours.Grid1);
    // Each cell as full as its values make it: one character less than its room.
    const int characters[] = {7, 4, 4, 5, 5, 7, 7, 14, 7, 6, 5, 7, 7, 4, 7, 7};
    for (int row = 1; row <= 24; ++row)
        for (int column = 1; column <= 15; ++column)
            panel.hours.Grid1.setCell(row, column, QString(characters[column] - 1, '8'));
    PrintTablChas(panel.hours.Grid1, HourlyTitle, pdf, notices);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(pdfPages(files.read("printouts/Таблица сут.pdf")), 2);
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    EXPECT_LE(pdf.reach.bottom(), pdf.area.height());

    pdf.reset();
    for (int row = 1; row <= 180; ++row)
        for (int column = 0; column <= 31; ++column)
            panel.threeHours.Grid2.setCell(row, column, "888");
    PrintTablMin(panel.threeHours.Grid2, at("2031-03-14 21:00:00"), 123, pdf, notices);
    EXPECT_THAT(boxes, IsEmpty());
    EXPECT_EQ(pdfPages(files.read("printouts/Таблица 3час.pdf")), 9);
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    EXPECT_LE(pdf.reach.bottom(), pdf.area.height());
    if (const std::optional<QStringList> text = pdfText(pdf.fileOf("Таблица 3час"))) {
        ASSERT_THAT(*text, SizeIs(9));
        EXPECT_THAT((*text)[8], Holds("23:00 по 00:00 14.03.2031г."));
        EXPECT_THAT((*text)[8], Holds("Стр 3"));
    }

    pdf.reset();
    writeCopy(records(58, QString(70, 'x')) +
              QStringList{"10:59:00 " + QString(40, 'w') + ' ' + QString(100, 'z') + '='});
    PrintGurnal(files.path("111"), Caption, pdf, notices);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(pdfPages(files.read("printouts/Журнал.pdf")), 2);
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    EXPECT_LE(pdf.reach.bottom(), pdf.area.height());
}

TEST_F(ArchiveJournalPrintouts, BreakRecordsOfWideCapitalsWithinThePage) {
    MeasuringPrinters pdf{files.path("printouts")};
    const QStringList capitals = wideCapitalRecords();
    const QString all = capitals.join("").remove(' ');
    writeCopy(capitals);
    PrintGurnal(files.path("111"), Caption, pdf, notices);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    EXPECT_THAT(pdf.inked, Holds(all)) << "every character is printed, in its order";
    if (const std::optional<QStringList> text = pdfText(pdf.fileOf("Журнал"))) {
        ASSERT_THAT(*text, SizeIs(1));
        EXPECT_EQ(text->front().count('W'), all.count('W'));
    }

    // The day journal's reports, all records.
    pdf.reset();
    const QString journal = files.path("GUR14_03.GUR");
    {
        ScrambledJournal writer;
        writer.setPath(journal);
        ASSERT_TRUE(writer.append(capitals.join("=") + "="));
    }
    PrintGurnalTelegr(journal, true, Caption, pdf, notices);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_LE(pdf.reach.right(), pdf.area.width());
    EXPECT_THAT(pdf.inked, Holds(QString{capitals.join("=") + "="}.remove(' ')));
    if (const std::optional<QStringList> text = pdfText(pdf.fileOf("Журнал"))) {
        EXPECT_EQ(text->join("").count('W'), all.count('W'));
    }
}

} // namespace
} // namespace nuvra::observer
