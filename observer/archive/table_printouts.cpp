/*
 * Prints the two archive grids as text, cell by cell, with a pen that is placed in millimetres.
 * Each entry point starts a job, has a table function draw the pages in order and tells of a
 * failure after the job is closed. Constant tables hold the widths and headings, and an entry's
 * index is also the grid column it describes. Headings and rows both go through printCells with
 * the same widths, which keeps them aligned. A false from the pen is passed straight up, so finish
 * is reached only after the last page has been drawn.
 */
#include "observer/archive/table_printouts.h"

#include "common/busy_pointer.h"
#include "common/printer_pen.h"
#include "common/runway.h"

#include <array>

namespace nuvra::observer {
namespace {

// A fixed-pitch face: its characters are equally wide, which lets widthOf reckon a column from a
// number of characters.
constexpr auto Family = "Lucida Console";
/// A cell is this many millimetres wide for each character that it is meant to hold.
constexpr float CharacterWidth = 2.1f;

const QString NotPrinted = "Таблица на принтер не выведена." + NewLineCR + "Возможно принтер не включен";

// A column for 7 characters is 7 * 2.1 = 14.7 mm wide.
constexpr float widthOf(int characters) {
    return static_cast<float>(characters) * CharacterWidth;
}

struct Cell {
    float width; // mm
    QString text;
};

/// Prints the cells side by side from `left`, each text centred in its cell, and ends the line. A text wider than its
/// cell reaches out on both sides; an empty one prints nothing but keeps its room.
bool printCells(PrinterPen& pen, float left, const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
        if (!cell.text.isEmpty()) {
            // In a 14.7 mm cell at 15 mm, a text 10.5 mm wide starts at 17.1 mm; one of 16.7 mm
            // starts at 14 mm, 1 mm before its cell.
            pen.x = left + (cell.width - static_cast<float>(pen.width(cell.text))) / 2;
            if (!pen.print(cell.text)) return false;
        }
        // The next cell is reckoned from the widths and not from where the pen stopped, so a long
        // text does not push the later columns aside.
        left += cell.width;
    }
    // Ended even if all the cells were empty, so that a row without values still takes its line.
    pen.endLine();
    return true;
}

bool setFont(PrinterPen& pen, double points) {
    return pen.setFont(Family, points, false);
}

// The hourly table.

struct HourlyColumn {
    float width;
    const char* heading;
};

// Latin letters in "MK", "T°C", "TMin°C", "TMax°C", "QFF", the P of "P атм" and the e of "Явлeния".
const std::array<HourlyColumn, 16> HourlyColumns{{
    {widthOf(7), ""},
    {widthOf(4), "MK"},
    {widthOf(4), "ddd"},
    {widthOf(5), " ff"},
    {widthOf(5), "ffm"},
    {widthOf(7), "МДВ"},
    {widthOf(7), "RVR"},
    {widthOf(14), "Явлeния"},
    {widthOf(7), "Облака"},
    {widthOf(6), "ВНГО"},
    {widthOf(5), "T°C"},
    {widthOf(7), "TMin°C"},
    {widthOf(7), "TMax°C"},
    {widthOf(4), "f%"},
    {widthOf(7), "P атм"},
    {widthOf(7), "QFF"},
}};
constexpr int HourlyFirstPageColumns = 14; // 0 to 13; the second page has the rest
// Columns 0 to 13 hold 89 characters, 186.9 mm, so a row of the first page ends at 201.9 mm.
constexpr float HourlyLeft = 15;
constexpr float HourlyRowGap = 1;

// Both bounds are included, here and in hourlyCells; a page must use the same range for its
// headings and its rows.
std::vector<Cell> hourlyHeadings(int first, int last) {
    std::vector<Cell> cells;
    for (int column = first; column <= last; ++column)
        cells.push_back({HourlyColumns[column].width, HourlyColumns[column].heading});
    return cells;
}

std::vector<Cell> hourlyCells(const Grid& Grid1, int row, int first, int last) {
    std::vector<Cell> cells;
    for (int column = first; column <= last; ++column)
        cells.push_back({HourlyColumns[column].width, Grid1.cell(row, column)});
    return cells;
}

// Sets the pen's position and font itself, so it can follow a new page directly. It leaves the
// font at 10 points, in which the headings and rows after it are printed.
bool printHourlyHead(PrinterPen& pen, const QString& caption, int page) {
    const double area = pen.pageSize().width();
    pen.x = 15;
    pen.y = 15;
    // The size is set before the next text is measured, since its width, and with it the centring,
    // depends on the font.
    if (!setFont(pen, 10) || !pen.printLine("Система КОВА") || !setFont(pen, 12)) return false;
    const QString workstation = "АРМ метеонаблюдателя аэродрома";
    pen.x = (area - pen.width(workstation)) / 2;
    if (!pen.printLine(workstation)) return false;
    // The caption's line, then two empty ones.
    const QString title = caption + NewLineCR;
    pen.x = (area - pen.width(title)) / 2;
    if (!pen.printLine(title + "\r\n") || !setFont(pen, 10)) return false;
    return pen.printLine("Стр " + QString::number(page) + "\r\n");
}

bool printHourlyTable(Printer& printer, const Grid& Grid1, const QString& caption) {
    PrinterPen pen{printer, PrinterPen::Spacing::Points};
    const int last = static_cast<int>(HourlyColumns.size()) - 1;

    // Column 0 has no heading, so the headings start one column further in, at 15 + 14.7 = 29.7
    // mm.
    if (!printHourlyHead(pen, caption, 1) ||
        !printCells(pen, HourlyLeft + HourlyColumns[0].width, hourlyHeadings(1, HourlyFirstPageColumns - 1)))
        return false;
    // printCells has ended the headings' line already; this leaves an empty one before the first
    // hour.
    pen.endLine();
    for (int row = 1; row <= 24; ++row) {
        if (!printCells(pen, HourlyLeft, hourlyCells(Grid1, row, 0, HourlyFirstPageColumns - 1))) return false;
        pen.y += HourlyRowGap;
    }

    // On this page the cells begin with column 14 at the left margin, so the headings need no
    // shift for column 0.
    if (!pen.newPage() || !printHourlyHead(pen, caption, 2) ||
        !printCells(pen, HourlyLeft, hourlyHeadings(HourlyFirstPageColumns, last)))
        return false;
    pen.endLine();
    for (int row = 1; row <= 24; ++row) {
        // The hour stands at the very left, outside the cells.
        pen.x = 0;
        if (!pen.print(Grid1.cell(row, 0)) ||
            !printCells(pen, HourlyLeft, hourlyCells(Grid1, row, HourlyFirstPageColumns, last)))
            return false;
        pen.y += HourlyRowGap;
    }
    return pen.finish();
}

// The minute table.

/// What the second heading row of a column says.
enum class Under { Text, FirstEnd, SecondEnd };

struct MinuteColumn {
    int characters;
    const char* top;
    Under under;
    // Read only with Under::Text; for the two runway ends the designator from the layout takes its
    // place.
    const char* bottom = "";
};

// The order is that of Grid2's columns. A column put in or taken out here also moves the ranges in
// MinutePages.
const std::array<MinuteColumn, 32> MinuteColumns{{
    {8, "", Under::Text},
    {4, "ddd", Under::FirstEnd},
    {5, "ff", Under::FirstEnd},
    {5, "ffm", Under::FirstEnd},
    {5, "cv", Under::FirstEnd},
    {5, "cvm", Under::FirstEnd},
    {4, "ddd", Under::SecondEnd},
    {5, "ff", Under::SecondEnd},
    {5, "ffm", Under::SecondEnd},
    {5, "cv", Under::SecondEnd},
    {5, "cvm", Under::SecondEnd},
    {6, "МДВ", Under::FirstEnd},
    {6, "МДВ", Under::Text, "сер"},
    {6, "МДВ", Under::SecondEnd},
    {6, "RVR", Under::FirstEnd},
    {6, "RVR", Under::Text, "сер"},
    {6, "RVR", Under::SecondEnd},
    {15, "Явления", Under::Text},
    {7, "Облака", Under::Text},
    {6, "ВНГО", Under::FirstEnd},
    {6, "ВНГОр", Under::FirstEnd},
    {6, "ВНГО", Under::Text, "опн"},
    {7, "ВНГО", Under::SecondEnd},
    {6, "ВНГОр", Under::SecondEnd},
    {7, "Облака", Under::Text, "Слой2"},
    {6, "ВНГО", Under::Text, "Слой2"},
    {5, "Облака", Under::Text, "Слой3"},
    {5, "ВНГО", Under::Text, "Слой3"},
    {4, "T°C", Under::Text},
    {7, "Td", Under::Text, "°C"},
    {7, "f%", Under::Text},
    {7, "QNH", Under::Text},
}};
// The second page is the widest: with the minute it holds 85 characters, 178.5 mm, so its rows end
// at 183.5 mm.
constexpr float MinuteLeft = 5;
constexpr float MinuteRowGap = 0.5f;

/// The columns of one of the three pages of an hour, beside the minute in column 0.
struct MinutePage {
    float left; // of its head
    int first;
    int last;
    const char* number;
};
// The ranges adjoin and together cover columns 1 to 31; a column left out of them would not be
// printed.
constexpr std::array<MinutePage, 3> MinutePages{{{5, 1, 11, "Стр 1"}, {10, 12, 22, "Стр 2"}, {10, 23, 31, "Стр 3"}}};

struct MinuteLayout {
    std::array<float, MinuteColumns.size()> widths;
    QString firstEnd; // the designators of the two runway ends
    QString secondEnd;
};

/// The texts of the period from the hour `block` of the three.
QString periodOf(DateTime Data3Chas, int block) {
    // With Data3Chas at 09:00, block 1 gives "10:00 по 11:00 " followed by the date.
    const DateTime start = Data3Chas + std::chrono::hours{block};
    const DateTime end = start + 1h;
    return start.toString("hh:mm") + " по " + end.toString("hh:mm ") + Data3Chas.toString("dd.MM.yyyy") + "г.";
}

bool printMinuteHead(PrinterPen& pen, const MinuteLayout& layout, const MinutePage& page, const QString& period) {
    pen.x = page.left;
    pen.y = 5;
    if (!setFont(pen, 10) || !pen.printLine("Система КОВА\r\n")) return false;
    pen.x = page.left + 5;
    // The c of "величин c" is a Latin letter.
    if (!setFont(pen, 12) || !pen.print("Значения метеорологических величин c " + period) || !setFont(pen, 9))
        return false;
    // The page number goes on the same line, 10 mm further on and in the smaller font, because
    // print, unlike printLine, does not end the line.
    pen.x += 10;
    if (!pen.printLine(QString{page.number} + "\r\n") || !setFont(pen, 10)) return false;

    std::vector<Cell> top;
    std::vector<Cell> bottom;
    for (int column = page.first; column <= page.last; ++column) {
        const MinuteColumn& heading = MinuteColumns[column];
        const QString under = heading.under == Under::FirstEnd    ? layout.firstEnd
                              : heading.under == Under::SecondEnd ? layout.secondEnd
                                                                  : QString{heading.bottom};
        top.push_back({layout.widths[column], heading.top});
        bottom.push_back({layout.widths[column], under});
    }
    // The minute column has no heading, so both heading rows start behind it, at 5 + 16.8 = 21.8
    // mm.
    const float left = MinuteLeft + layout.widths[0];
    if (!printCells(pen, left, top) || !printCells(pen, left, bottom)) return false;
    pen.endLine();
    return true;
}

bool printMinuteRows(PrinterPen& pen, const MinuteLayout& layout, const MinutePage& page, const Grid& Grid2,
                     int block) {
    // Row 0 is passed over. Block 0 takes rows 1 to 60, block 1 rows 61 to 120 and block 2 rows
    // 121 to 180, so the grid must hold all three hours.
    for (int row = 60 * block + 1; row <= 60 * block + 60; ++row) {
        // The minute is repeated on each page, so that its rows can be read without the page
        // before.
        std::vector<Cell> cells{{layout.widths[0], Grid2.cell(row, 0)}};
        for (int column = page.first; column <= page.last; ++column)
            cells.push_back({layout.widths[column], Grid2.cell(row, column)});
        if (!printCells(pen, MinuteLeft, cells)) return false;
        pen.y += MinuteRowGap;
    }
    return true;
}

bool printMinuteTable(Printer& printer, const MinuteLayout& layout, const Grid& Grid2, DateTime Data3Chas) {
    PrinterPen pen{printer, PrinterPen::Spacing::Points};
    for (int block = 0; block < 3; ++block) {
        const QString period = periodOf(Data3Chas, block);
        for (const MinutePage& page : MinutePages) {
            // The job begins on a page of its own, so the first of the nine pages asks for none.
            // The test compares addresses, which works only while the loop takes the pages by
            // reference.
            if ((block > 0 || &page != &MinutePages.front()) && !pen.newPage()) return false;
            if (!printMinuteHead(pen, layout, page, period) || !printMinuteRows(pen, layout, page, Grid2, block))
                return false;
        }
    }
    return pen.finish();
}

} // namespace

void PrintTablChas(const Grid& Grid1, const QString& title, Printers& printers, Notices& notices) {
    // Kept outside the block so that the printer and the busy pointer are both gone before the
    // notice appears. A job that could not be started gives no printer and counts as not printed.
    bool printed = false;
    {
        const BusyPointer busy;
        const std::unique_ptr<Printer> printer = printers.startJob("Таблица сут");
        printed = printer && printHourlyTable(*printer, Grid1, title);
    }
    if (!printed) notices.ShowMSG(NotPrinted);
}

void PrintTablMin(const Grid& Grid2, DateTime Data3Chas, int Kurs1, Printers& printers, Notices& notices) {
    MinuteLayout layout{.firstEnd = designator(Kurs1), .secondEnd = designator(Kurs1 + 180)};
    // The initializer above leaves the widths at zero, so they must be filled before anything is
    // printed; otherwise the cells would all fall on one spot.
    for (size_t column = 0; column < MinuteColumns.size(); ++column)
        layout.widths[column] = widthOf(MinuteColumns[column].characters);

    bool printed = false;
    {
        const BusyPointer busy;
        const std::unique_ptr<Printer> printer = printers.startJob("Таблица 3час", PageOrientation::Portrait);
        printed = printer && printMinuteTable(*printer, layout, Grid2, Data3Chas);
    }
    if (!printed) notices.messageBox(NotPrinted);
}

} // namespace nuvra::observer
