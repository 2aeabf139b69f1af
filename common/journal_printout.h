#pragma once

#include "common/printer_pen.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The printout of a journal copy, the records that a journal page shows, one a line: a title above the first page,
// a head on every page, and pages of a fixed count of lines.
namespace nuvra {

/// What the printout says when it did not come out.
extern const QString JournalNotPrinted;

/// Whether a line printed from the records' margin in their font ends within the page.
using LineFits = std::function<bool(const QString& line)>;

/// Where the first line of `text` is to end: after its last blank within `limit` characters at which the line still
/// fits, else after as many characters as fit. Nothing is broken within its first `keep` characters, an indent, and
/// at least one character after them goes, so that every break makes progress.
qsizetype lineBreak(const QString& text, int limit, qsizetype keep, const LineFits& fits);

/// The lines that a record takes on paper. A record of 90 characters or more, or one that does not fit the page, is
/// broken after its last blank within the first 90 that leaves a line that fits, else after as many characters as
/// fit, at most 90; what follows goes on indented lines, broken again in the same way.
QStringList wrappedRecord(const QString& record, const LineFits& fits);

/// The lines of the printout page by page, each record already wrapped: 53 on the first page, 58 on every later one.
/// A page that the last line fills is followed by one more, which has only its head.
std::vector<QStringList> journalPages(const QStringList& records, const LineFits& fits);

/// The copy's lines, in Windows-1251. A copy that is being written is tried again a few times, with the program's
/// events served in between; nothing when it still cannot be read.
std::optional<QStringList> readJournalCopy(const QString& path);

/// The heads that tell one journal printout from another. Each prints from where the pen stands and leaves it
/// below itself; `margin` is the left edge of the records.
struct JournalHeads {
    std::function<bool(PrinterPen& pen, double margin)> title; ///< above the first page's head
    std::function<bool(PrinterPen& pen, double margin, int page)>
        page; ///< on every page, from 1; sets the records' font
};

/// A journal printout's job, with its pen where the title begins: a twelfth of the page's width from the left edge,
/// which is also the records' margin, and a twenty-fifth of its height from the top.
struct JournalJob {
    /// Nothing when there is no printer, or its page has no room.
    static std::unique_ptr<JournalJob> start(Printers& printers);

    explicit JournalJob(std::unique_ptr<Printer> job);

    /// Whether a line fits from the margin in the printer's current font.
    bool fits(const QString& line) const;

    std::unique_ptr<Printer> printer;
    PrinterPen pen;
    double margin;
};

/// Prints the records of a journal copy on a job of the default printer. False when a step fails, and then nothing
/// comes out.
bool printJournalCopy(Printers& printers, const QStringList& records, const JournalHeads& heads);

} // namespace nuvra
