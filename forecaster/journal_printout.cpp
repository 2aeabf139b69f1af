// The printout of the message journal that the journal page shows: a title and the entries, page after page.

#include "common/journal_printout.h"

#include "common/busy_pointer.h"
#include "forecaster/journal_view.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nuvra::forecaster {
namespace {

constexpr auto Family = "arial";
/// An entry this long is broken; no printed line is longer.
constexpr int LongEntry = 90;
/// "Все записи" breaks its long entries into pieces of at most this many characters.
constexpr int AllEntriesPiece = 80;
constexpr int ContinuationIndent = 15;
/// A journal file that cannot be read now is tried this often, with the program's events served in between.
constexpr int OpenTries = 5;

/// Writes line after line down the paper, and begins a new page when the next line would not fit on this one.
class Pen {
public:
    explicit Pen(Printer& printer) : m_printer{printer}, m_page{printer.pageSize()} {}

    bool font(double points, bool bold) { return m_printer.setFont(Family, points, bold); }
    bool line(double x, const QString& text) {
        if (m_top > 0 && m_top + m_printer.lineHeight() > m_page.height()) {
            if (!m_printer.newPage()) return false;
            m_top = 0;
        }
        if (!m_printer.print({x, m_top}, text)) return false;
        m_top += m_printer.lineHeight();
        return true;
    }
    void moveTo(double top) { m_top = top; }
    QSizeF page() const { return m_page; }

private:
    Printer& m_printer;
    QSizeF m_page;
    double m_top = 0;
};

/// "Система КОВА" at the margin, then the title's two lines from the left edge.
bool printTitle(Pen& pen, const QString& caption) {
    const double margin = pen.page().width() / 12;
    pen.moveTo(pen.page().height() / 25);
    return pen.font(12, false) && pen.line(margin, "Система КОВА") && pen.font(14, true) &&
           pen.line(0, QString(42, ' ') + "АРМ синоптика аэродрома") && pen.line(0, QString(18, ' ') + caption) &&
           pen.font(10, false);
}

/// The journal's text; empty when there is no file, nothing when there is one that cannot be read.
std::optional<QString> readJournal(const QString& path) {
    if (!QFileInfo::exists(path)) return QString{};
    for (int attempt = 1; attempt <= OpenTries; ++attempt) {
        if (const std::optional<QByteArray> bytes = readFile(path)) return decode(*bytes);
        QCoreApplication::processEvents();
    }
    return std::nullopt;
}

bool print(Printers& printers, const QString& journalPath, JournalFilter filter, const QString& caption) {
    const std::unique_ptr<Printer> printer = printers.startJob("Журнал");
    if (!printer || printer->pageSize().isEmpty()) return false;
    Pen pen{*printer};
    if (!printTitle(pen, caption)) return false;

    const BusyPointer busy;
    const std::optional<QString> journal = readJournal(journalPath);
    if (!journal) return false;
    const double margin = pen.page().width() / 12;
    const double room = pen.page().width() - margin;
    const auto fits = [&](const QString& line) { return printer->textWidth(line) <= room; };
    for (const QString& entry : journalEntries(*journal)) {
        if (!passes(entry, filter, Qt::CaseSensitive)) continue;
        for (const QString& line : printedLines(entry, filter, fits))
            if (!pen.line(margin, line)) return false;
    }
    return printer->finish();
}

} // namespace

QStringList printedLines(const QString& entry, JournalFilter filter, const std::function<bool(const QString&)>& fits) {
    QStringList lines;
    QString rest = entry;
    if (entry.size() >= LongEntry) {
        // "Принятые телеграммы" cuts once within 90 characters, "Все записи" once for every 80 of the entry.
        const bool all = filter == JournalFilter::AllEntries;
        const int cuts = all ? static_cast<int>(entry.size() / AllEntriesPiece) : 1;
        const int limit = all ? AllEntriesPiece : LongEntry;
        for (int cut = 0; cut < cuts && !rest.isEmpty(); ++cut) {
            const qsizetype at = lineBreak(rest, limit, 0, fits);
            lines += rest.left(at);
            rest = rest.mid(at);
        }
        rest = QString(ContinuationIndent, ' ') + rest;
    }
    // What is left still goes on one line when it can, and else is broken again, so nothing runs off the paper.
    while (rest.size() > LongEntry || !fits(rest)) {
        const qsizetype indent = lines.isEmpty() ? 0 : ContinuationIndent;
        const qsizetype at = lineBreak(rest, LongEntry, indent, fits);
        if (at >= rest.size()) break;
        lines += rest.left(at);
        rest = QString(ContinuationIndent, ' ') + rest.mid(at);
    }
    lines += rest;
    return lines;
}

void printMessageJournal(Printers& printers, const QString& journalPath, JournalFilter filter, const QString& caption,
                         Notices& notices) {
    if (!print(printers, journalPath, filter, caption)) notices.ShowMSG(JournalNotPrinted);
}

} // namespace nuvra::forecaster
