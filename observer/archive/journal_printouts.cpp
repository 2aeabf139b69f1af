/*
 * Prints the day journal in two ways, both ending in the same notice when reading or printing
 * fails. PrintGurnal passes the plain copy and two heading callbacks to printJournalCopy, while
 * PrintGurnalTelegr splits the scrambled journal into records and lays them out here through
 * printReports. Printing steps return false on failure and are chained, so the first failure ends
 * the printout.
 */
#include "observer/archive/journal_printouts.h"

#include "common/busy_pointer.h"
#include "common/journal_printout.h"
#include "common/scrambled_journal.h"

namespace nuvra::observer {
namespace {

constexpr auto Family = "arial";

/// The workstation's name, placed by its blanks from the left edge.
const QString Workstation = QString(42, ' ') + "АРМ метеонаблюдателя аэродрома";
const QString CaptionIndent = QString(18, ' ');

// Leaves the 14-point font set, because both callers print the workstation's name next without
// choosing a font.
bool printSystem(PrinterPen& pen, double margin) {
    pen.x = margin;
    return pen.setFont(Family, 12, false) && pen.printLine("Система КОВА") && pen.setFont(Family, 14, true);
}

// A kind counts wherever it stands in the record, in any letter case.
bool isReport(const QString& record) {
    for (const char* kind : {"AAXX", "SPECI", "METAR"})
        if (record.contains(kind, Qt::CaseInsensitive)) return true;
    return false;
}

/// Prints the lines at the margin, each on a new page when it would run below this one.
bool printRunning(PrinterPen& pen, double margin, const QStringList& lines) {
    for (const QString& line : lines) {
        // With a page height of 100 and a line height of 5, a line at y 95 still fits, and one at
        // 96 starts a new page.
        if (pen.y + pen.lineHeight() > pen.pageSize().height() && !pen.newPage()) return false;
        pen.x = margin;
        if (!pen.printLine(line)) return false;
    }
    return true;
}

bool printReports(Printers& printers, const QStringList& records, const QString& caption) {
    const std::unique_ptr<JournalJob> job = JournalJob::start(printers);
    if (!job) return false;
    PrinterPen& pen = job->pen;
    const double margin = job->margin;
    // The workstation's name and the caption on two lines, with no empty line after them.
    if (!printSystem(pen, margin) || !pen.printLine(Workstation + NewLineCR + CaptionIndent + caption) ||
        !pen.setFont(Family, 10, false))
        return false;
    const LineFits fits = [&job](const QString& line) { return job->fits(line); };
    // Without records the loop is skipped and the job finishes with the heading alone.
    for (const QString& record : records)
        if (!printRunning(pen, margin, wrappedRecord(record, fits))) return false;
    return pen.finish();
}

} // namespace

void PrintGurnal(const QString& copyPath, const QString& caption, Printers& printers, Notices& notices) {
    const QString heading = CaptionIndent + caption + CaptionIndent;
    const auto title = [](PrinterPen& pen, double margin) {
        // The name, then one empty line.
        return printSystem(pen, margin) && pen.printLine(Workstation + NewLineCR);
    };
    const auto pageHead = [&heading](PrinterPen& pen, double margin, int page) {
        pen.x = margin;
        // The number stands between blanks, and an empty line follows.
        return pen.setFont(Family, 12, true) && pen.print(heading) && pen.setFont(Family, 10, false) &&
               pen.printLine("Стр  " + QString::number(page) + " \r\n");
    };

    // Declared outside the block so that the busy pointer ends with the reading, before printing
    // starts.
    std::optional<QStringList> records;
    {
        const BusyPointer busy;
        records = readJournalCopy(copyPath);
    }
    // The order matters: the records are dereferenced only once they are known to exist.
    if (!records || !printJournalCopy(printers, *records, {title, pageHead})) notices.ShowMSG(JournalNotPrinted);
}

void PrintGurnalTelegr(const QString& GurnalArhPath, bool allRecords, const QString& caption, Printers& printers,
                       Notices& notices) {
    // Stays false when the path is empty or the journal unreadable, so those cases reach the
    // notice too.
    bool printed = false;
    {
        // Covers the printing as well as the reading, but ends before the notice is shown.
        const BusyPointer busy;
        const std::optional<QString> journal =
            GurnalArhPath.isEmpty() ? std::nullopt : readScrambledJournal(GurnalArhPath);
        if (journal) {
            QStringList records = completeRecords(*journal, '=');
            if (!allRecords) records.removeIf([](const QString& record) { return !isReport(record); });
            printed = printReports(printers, records, caption);
        }
    }
    if (!printed) notices.ShowMSG(JournalNotPrinted);
}

} // namespace nuvra::observer
