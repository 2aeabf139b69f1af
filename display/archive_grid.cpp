/*
 * Fills a grid with one hour of weather records, a row for each slot of 15 seconds and a column
 * for each entry of Table. SetGridZagolovok must run first: it sets the grid's size, the column
 * widths and the headings, with the runway designators worked out from the left course.
 * OtobrChasIAM then takes the hour's records from memory or from the archive, turns them into text
 * and replaces the rows in one call, carrying the heading row over from the grid.
 */
#include "display/archive_grid.h"

#include <algorithm>
#include <optional>

namespace nuvra::display {
namespace {

using M = ZapisIAM::Member;

// Both the length of Table and the number of grid columns. A column added to Table needs this
// raised as well; a number too high would leave empty entries at the end.
constexpr int Columns = 41;

// Which runway end a column belongs to: p is the left frame's, q the right one's.
enum class End { None, P, Q };

// A designator takes precedence: `secondary` is used only where `end` is None. A column without a
// member stays blank, except the first, which holds the time.
struct Column {
    const char* title;     // the first line
    End end;               // the designator as the second line
    const char* secondary; // or a second line of its own
    int width;             // in twips; 0 hides the column
    std::optional<M> member;
};

// clang-format off
const std::array<Column, Columns> Table{{
    {"",        End::None, "",       700,  std::nullopt},
    {"Курс",    End::None, "",       500,  M::KursPrinyat},
    {"ddd",     End::P,    "",       500,  M::FSr1},
    {"ff",      End::P,    "",       500,  M::VSr1},
    {"ffm",     End::P,    "",       500,  M::VMax1},
    {"cv",      End::P,    "",       0,    std::nullopt},
    {"cvm",     End::P,    "",       500,  M::BokMax1},
    {"",        End::None, "",       0,    std::nullopt},
    {"vvm",     End::P,    "",       550,  M::ProdMax1},
    {"ddd",     End::Q,    "",       500,  M::FSr2},
    {"ff",      End::Q,    "",       500,  M::VSr2},
    {"ffm",     End::Q,    "",       500,  M::VMax2},
    {"cv",      End::Q,    "",       0,    std::nullopt},
    {"cvm",     End::Q,    "",       500,  M::BokMax2},
    {"",        End::None, "",       0,    std::nullopt},
    {"vvm",     End::Q,    "",       550,  M::ProdMax2},
    {"МДВ",     End::P,    "",       700,  M::ZnMDV1},
    {"МДВ",     End::None, "сер",    800,  M::ZnMDV0},
    {"МДВ",     End::Q,    "",       700,  M::ZnMDV2},
    {"RVR",     End::P,    "",       800,  M::ZnRVR1},
    {"RVR",     End::None, "сер",    800,  M::ZnRVR0},
    {"RVR",     End::Q,    "",       800,  M::ZnRVR2},
    {"Явления", End::None, "",       2000, M::Yavleniya},
    {"Облака",  End::None, "",       800,  M::Oblaka},
    {"ВНГО",    End::P,    "",       700,  M::ZnNGO1},
    {"",        End::None, "",       0,    std::nullopt},
    {"ВНГО",    End::Q,    "",       700,  M::ZnNGO2},
    {"Облака",  End::None, "Слой 2", 700,  M::OblakaSloy2},
    {"ВНГО",    End::None, "Слой 2", 700,  M::NGOSloy2},
    {"Облака",  End::None, "Слой 3", 700,  M::OblakaSloy3},
    {"ВНГО",    End::None, "Слой 3", 700,  M::NGOSloy3},
    {"T°C",     End::None, "",       700,  M::ZnT},
    {"Td",      End::None, "°C",     700,  M::ZnTd},
    {"f%",      End::None, "",       700,  M::ZnU},
    {"QNH",     End::None, "",       700,  M::ZnQNH},
    {"QFE",     End::P,    "",       700,  M::ZnQFE1},
    {"QFE",     End::Q,    "",       700,  M::ZnQFE2},
    {"Sec_нач", End::P,    "",       700,  M::FMin1},
    {"Sec_кон", End::P,    "",       700,  M::FMax1},
    {"Sec_нач", End::Q,    "",       700,  M::FMin2},
    {"Sec_кон", End::Q,    "",       700,  M::FMax2},
}};
// clang-format on

// A runway end as a blank and the tens of its course, half upwards; there is no runway 00.
QString designator(int course) {
    // 244 gives 24, 245 gives 25, and 3 gives 0, which is shown as 36. A course of 358 comes to 36
    // directly. The course is not wrapped here, so it must come within 0 to 360.
    const int tens = (course + 5) / 10;
    return " " + QString::number(tens == 0 ? 36 : tens).rightJustified(2, '0');
}

// A member as stored, trailing blanks and all; one that was never assigned shows nothing.
QString cellText(const ZapisIAM& record, M member) {
    const QString text = record.get(member);
    // An empty text passes this test as well as one of null characters. A text of blanks does not,
    // and is returned unchanged.
    return std::ranges::all_of(text, [](QChar c) { return c.isNull(); }) ? QString{} : text;
}

} // namespace

void SetGridZagolovok(Grid& grid, int KursSleva) {
    const QString p = designator(KursSleva);
    // The opposite end, wrapped to stay below 360: with 244 on the left, p is " 24" and q is "
    // 06", from 64.
    const QString q = designator((KursSleva + 180) % 360);
    grid.setSize(SlotsPerHour + 1, Columns);
    grid.setFixed(1, 1);
    for (int c = 0; c < Columns; ++c) {
        const Column& column = Table[c];
        grid.setColumnWidth(c, column.width);
        // The first column gets its width but no heading.
        if (c == 0) continue;
        const QString second = column.end == End::P ? p : column.end == End::Q ? q : QString{column.secondary};
        // The carriage return parts the two lines of a heading cell; a title without a second line
        // stands alone.
        grid.setCell(0, c, second.isEmpty() ? QString{column.title} : column.title + QString{'\r'} + second);
    }
}

void OtobrChasIAM(Grid& grid, Label& title, DateTime DataChasIAM, DateTime TekVremya, const HourArchive& archive) {
    // The date is that of the hour's start, so the last hour of a day reads from 23 to 00 under
    // the day it began.
    title.setCaption("Значение метеорологических велечин с " + DataChasIAM.toString("hh") + "час по " +
                     (DataChasIAM + 1h).toString("hh") + "час " + DataChasIAM.toString("dd.MM.yyyy"));

    // Slots that are not copied from memory below keep a fresh record, whose unassigned members
    // show as blanks.
    std::array<ZapisIAM, SlotsPerHour> TablOtobrIAM;
    // Both tests are needed. Just after the turn of the hour the archive may still hold the
    // previous one, and its records would then appear under the new hour; in that case the hour is
    // read from the archive instead.
    if (DataChasIAM == TekVremya.startOf(1h) && DataChasIAM == archive.currentHour()) {
        // The current hour from memory, never from the file being written; later slots hold the last hour's.
        for (int i = 0; i <= archive.IndexIAM(); ++i)
            TablOtobrIAM[i] = archive.TablIAM()[i];
    } else {
        TablOtobrIAM = archive.readHour(DataChasIAM);
    }

    std::vector<QStringList> rows(SlotsPerHour + 1);
    // setRows below is given the heading row too, so the present headings are copied into it. The
    // bounds cover a grid that has fewer columns or no rows yet.
    for (int c = 0; c < std::min(grid.columns(), Columns) && grid.rows() > 0; ++c)
        rows[0] += grid.cell(0, c);
    for (int i = 0; i < SlotsPerHour; ++i) {
        QStringList& row = rows[i + 1];
        // The time comes from the slot's position and not from the record: slot 5 of hour 14 reads
        // 14:01:15, even if the slot is empty.
        row += (DataChasIAM + i * 15s).toString("hh:mm:ss");
        const ZapisIAM& record = TablOtobrIAM[i];
        for (int c = 1; c < Columns; ++c) {
            const auto member = Table[c].member;
            // A hidden column or one without a member still adds an empty cell; leaving it out
            // would shift the values after it under the wrong headings.
            row += member && Table[c].width > 0 ? cellText(record, *member) : QString{};
        }
    }
    grid.setRows(rows);
}

} // namespace nuvra::display
