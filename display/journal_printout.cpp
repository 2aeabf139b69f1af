// The printout of the connection journal that the archive window shows: a title, then numbered pages of its lines.

#include "common/journal_printout.h"

#include "common/notices.h"
#include "display/archive_view.h"

namespace nuvra::display {
namespace {

constexpr auto Family = "arial";

bool printTitle(PrinterPen& pen, double margin) {
    pen.x = margin;
    if (!pen.setFont(Family, 12, false) || !pen.printLine("Система КОВА") || !pen.setFont(Family, 14, true))
        return false;
    pen.x = margin;
    return pen.printLine(QString(42, ' ') + "АРМ диспетчера аэродрома");
}

/// An empty bold line, then the page's number and an empty line in the records' font.
bool printPageHead(PrinterPen& pen, double margin, int page) {
    if (!pen.setFont(Family, 12, true) || !pen.printLine() || !pen.setFont(Family, 10, false)) return false;
    pen.x = margin;
    return pen.printLine("Стр " + QString::number(page)) && pen.printLine();
}

} // namespace

void printJournal(Printers& printers, const QString& copyPath, Notices& notices) {
    const std::optional<QStringList> lines = readJournalCopy(copyPath);
    if (!lines || !printJournalCopy(printers, *lines, {printTitle, printPageHead})) notices.ShowMSG(JournalNotPrinted);
}

} // namespace nuvra::display
