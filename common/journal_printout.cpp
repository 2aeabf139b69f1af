/*
 * Lays a journal's records out on pages and prints them. printJournalCopy() starts the job, prints
 * the title and the first head, and only then has journalPages() wrap the records, since fits()
 * measures in the font set at that moment. The pages then go out line by line, and the first step
 * that fails ends the printout with false. readJournalCopy() stands apart and returns the lines of
 * a file.
 */
#include "common/journal_printout.h"

#include "common/busy_pointer.h"
#include "common/notices.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace nuvra {
namespace {

constexpr int FirstPageLines = 53;
constexpr int PageLines = 58;
constexpr int LongestLine = 89;
// One more than LongestLine: a record is broken from 90 characters on, and a line cut from it may
// take all 90.
constexpr int BreakWithin = 90;
constexpr int ContinuationIndent = 15;
/// The copy is written by the journal page a moment earlier; a busy file is tried this often.
constexpr int OpenTries = 20;

} // namespace

const QString JournalNotPrinted = "Журнал на принтер не выведен." + NewLineCR + "Возможно принтер не включен";

qsizetype lineBreak(const QString& text, int limit, qsizetype keep, const LineFits& fits) {
    const qsizetype longest = std::min<qsizetype>(limit, text.size());
    // Blanks are tried from right to left until the line is narrow enough. A blank at index 80
    // ends the line after 81 characters, so it stays on the upper line.
    for (qsizetype blank = text.lastIndexOf(' ', longest - 1); blank >= keep; blank = text.lastIndexOf(' ', blank - 1))
        if (fits(text.left(blank + 1))) return blank + 1;
    qsizetype cut = longest;
    while (cut > keep + 1 && !fits(text.left(cut)))
        --cut;
    // One character past the indent goes even when it does not fit, so the text still to be placed
    // shrinks in each round of wrappedRecord().
    return std::max(cut, keep + 1);
}

QStringList wrappedRecord(const QString& record, const LineFits& fits) {
    QStringList lines;
    QString rest = record;
    while (rest.size() > LongestLine || !fits(rest)) {
        // A break within the indent would leave the rest as long as it was.
        const qsizetype keep = lines.isEmpty() ? 0 : ContinuationIndent;
        const qsizetype cut = lineBreak(rest, BreakWithin, keep, fits);
        // A record of exactly 90 characters without a blank, if it fits, gives a cut of 90, its
        // whole length, and stays on one line.
        if (cut >= rest.size()) break;
        lines += rest.left(cut);
        rest = QString(ContinuationIndent, ' ') + rest.mid(cut);
    }
    lines += rest;
    return lines;
}

std::vector<QStringList> journalPages(const QStringList& records, const LineFits& fits) {
    // The first page exists from the start, so an empty journal still gets one page with its head.
    std::vector<QStringList> pages(1);
    int room = FirstPageLines;
    for (const QString& record : records) {
        const QStringList lines = wrappedRecord(record, fits);
        pages.back() += lines;
        // A record is not split between pages: with one line of room left, a record of three lines
        // makes a first page of 55 lines, and the next page starts with its full room.
        room -= static_cast<int>(lines.size());
        if (room <= 0) {
            pages.emplace_back();
            room = PageLines;
        }
    }
    return pages;
}

std::optional<QStringList> readJournalCopy(const QString& path) {
    for (int attempt = 1; attempt <= OpenTries; ++attempt) {
        if (const std::optional<QByteArray> bytes = readFile(path)) {
            // "\r\n" stands first in the pattern, or each such line end would count as two and add
            // an empty line.
            QStringList lines = decode(*bytes).split(QRegularExpression{"\r\n|\r|\n"});
            // The line end that closes the last record leaves an empty piece behind it, which
            // goes. An empty file is one empty piece and so gives no lines.
            if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
            return lines;
        }
        QCoreApplication::processEvents();
    }
    return std::nullopt;
}

std::unique_ptr<JournalJob> JournalJob::start(Printers& printers) {
    std::unique_ptr<Printer> printer = printers.startJob("Журнал");
    if (!printer || printer->pageSize().isEmpty()) return nullptr;
    return std::make_unique<JournalJob>(std::move(printer));
}

// The struct declares printer before pen and margin, which are built from it; `job` is already
// empty by then, so that order must stay.
JournalJob::JournalJob(std::unique_ptr<Printer> job)
    : printer{std::move(job)}, pen{*printer}, margin{printer->pageSize().width() / 12} {
    pen.y = printer->pageSize().height() / 25;
}

bool JournalJob::fits(const QString& line) const {
    return margin + pen.width(line) <= pen.pageSize().width();
}

bool printJournalCopy(Printers& printers, const QStringList& records, const JournalHeads& heads) {
    const std::unique_ptr<JournalJob> job = JournalJob::start(printers);
    if (!job) return false;
    PrinterPen& pen = job->pen;
    const double margin = job->margin;
    if (!heads.title(pen, margin)) return false;

    const BusyPointer busy;
    if (!heads.page(pen, margin, 1)) return false;
    // The records are measured in their own font, which the head has set.
    const std::vector<QStringList> pages =
        journalPages(records, [&job](const QString& line) { return job->fits(line); });
    for (int page = 0; page < std::ssize(pages); ++page) {
        if (page > 0) {
            if (!pen.newPage()) return false;
            QCoreApplication::processEvents();
            if (!heads.page(pen, margin, page + 1)) return false;
        }
        for (const QString& line : pages[page]) {
            pen.x = margin;
            if (!pen.printLine(line)) return false;
        }
    }
    return pen.finish();
}

} // namespace nuvra
