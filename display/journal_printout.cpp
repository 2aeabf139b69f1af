// The printout of the connection journal that the archive window shows: a title, then numbered pages of its lines.

#include "common/busy_pointer.h"
#include "common/notices.h"
#include "display/archive_view.h"
#include "platform/code_page.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace nuvra::display {
namespace {

constexpr auto Family = "arial";
constexpr int FirstPageLines = 53;
constexpr int PageLines = 58;
constexpr int LongestLine = 89;
constexpr int BreakWithin = 90;
constexpr int ContinuationIndent = 15;
/// The copy is written by the journal view a moment earlier; a busy file is tried this often.
constexpr int OpenTries = 20;

/// A line as it goes to paper: its pieces, the first at the margin, the others indented.
QStringList broken(const QString& line) {
    QStringList pieces;
    QString rest = line;
    while (rest.size() > LongestLine) {
        qsizetype blank = rest.lastIndexOf(' ', BreakWithin - 1);
        // A piece that is only the indent would never get shorter.
        if (!pieces.isEmpty() && blank < ContinuationIndent) blank = -1;
        const qsizetype cut = blank >= 0 ? blank + 1 : BreakWithin;
        pieces += rest.left(cut);
        rest = QString(ContinuationIndent, ' ') + rest.mid(cut);
    }
    pieces += rest;
    return pieces;
}

std::optional<QStringList> readCopy(const QString& path) {
    for (int attempt = 1; attempt <= OpenTries; ++attempt) {
        if (const std::optional<QByteArray> bytes = readFile(path)) {
            QStringList lines = decode(*bytes).split(QRegularExpression{"\r\n|\r|\n"});
            if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
            return lines;
        }
        QCoreApplication::processEvents();
    }
    return std::nullopt;
}

/// The hourglass while the job is put together.
/// Writes line after line down a page.
class Pen {
public:
    explicit Pen(Printer& printer) : m_printer{printer} {}

    bool font(double points, bool bold) { return m_printer.setFont(Family, points, bold); }
    bool line(const QString& text) {
        if (!text.isEmpty() && !m_printer.print({m_margin, m_top}, text)) return false;
        m_top += m_printer.lineHeight();
        return true;
    }
    bool newPage() {
        m_top = 0;
        return m_printer.newPage();
    }
    void start(double margin, double top) {
        m_margin = margin;
        m_top = top;
    }

private:
    Printer& m_printer;
    double m_margin = 0;
    double m_top = 0;
};

bool printTitle(Printer& printer, Pen& pen) {
    const QSizeF page = printer.pageSize();
    if (page.isEmpty()) return false;
    pen.start(page.width() / 12, page.height() / 25);
    return pen.font(12, false) && pen.line("Система КОВА") && pen.font(14, true) &&
           pen.line("                                          АРМ диспетчера аэродрома");
}

bool printPages(Pen& pen, const std::vector<QStringList>& pages) {
    for (int page = 0; page < std::ssize(pages); ++page) {
        if (page > 0) {
            if (!pen.newPage()) return false;
            QCoreApplication::processEvents();
        }
        if (!pen.font(12, true) || !pen.line({}) || !pen.font(10, false) ||
            !pen.line("Стр " + QString::number(page + 1)) || !pen.line({}))
            return false;
        for (const QString& line : pages[page])
            if (!pen.line(line)) return false;
    }
    return true;
}

bool print(Printers& printers, const QString& copyPath) {
    const std::unique_ptr<Printer> printer = printers.startJob("Журнал");
    if (!printer) return false;
    Pen pen{*printer};
    if (!printTitle(*printer, pen)) return false;

    const BusyPointer busy;
    const std::optional<QStringList> lines = readCopy(copyPath);
    return lines && printPages(pen, journalPages(*lines)) && printer->finish();
}

} // namespace

std::vector<QStringList> journalPages(const QStringList& lines) {
    std::vector<QStringList> pages(1);
    int budget = FirstPageLines;
    for (const QString& line : lines) {
        const QStringList pieces = broken(line);
        pages.back() += pieces;
        budget -= static_cast<int>(pieces.size());
        if (budget <= 0) {
            // A page that ends with the file's last line is still followed by one more, with only its header.
            pages.emplace_back();
            budget = PageLines;
        }
    }
    return pages;
}

void printJournal(Printers& printers, const QString& copyPath, Notices& notices) {
    if (!print(printers, copyPath))
        notices.ShowMSG("Журнал на принтер не выведен." + NewLineCR + "Возможно принтер не включен");
}

} // namespace nuvra::display
