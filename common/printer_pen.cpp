/*
 * Turns texts with line ends into printer calls at a running position. Text is split at carriage
 * returns; each piece moves x by its width, and each line end resets x and lowers y by the line
 * height of the chosen spacing.
 */
#include "common/printer_pen.h"

#include <QStringList>

namespace nuvra {
namespace {

constexpr double MillimetresPerPoint = 0.3528;

QStringList linesOf(const QString& text) {
    return QString{text}.replace("\r\n", "\r").split('\r');
}

} // namespace

bool PrinterPen::setFont(const QString& family, double points, bool bold) {
    m_points = points;
    return m_printer.setFont(family, points, bold);
}

double PrinterPen::lineHeight() const {
    // By points, a 10 point font moves down 3.528 mm.
    return m_spacing == Spacing::Points ? m_points * MillimetresPerPoint : m_printer.lineHeight();
}

double PrinterPen::width(const QString& text) const {
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, m_printer.textWidth(line));
    return widest;
}

bool PrinterPen::print(const QString& text) {
    const QStringList lines = linesOf(text);
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // Lines end only between pieces, so "A\rB" leaves the position after B, while a final "\r"
        // gives an empty last piece and leaves it at the left edge.
        if (line > 0) endLine();
        if (!printPiece(lines[line])) return false;
    }
    return true;
}

bool PrinterPen::printLine(const QString& text) {
    if (!print(text)) return false;
    endLine();
    return true;
}

void PrinterPen::endLine() {
    x = 0;
    y += lineHeight();
}

bool PrinterPen::newPage() {
    x = 0;
    y = 0;
    return m_printer.newPage();
}

bool PrinterPen::printPiece(const QString& piece) {
    // Nothing goes to the printer for an empty line, and printLine() without a text just moves
    // down.
    if (piece.isEmpty()) return true;
    if (!m_printer.print({x, y}, piece)) return false;
    x += m_printer.textWidth(piece);
    return true;
}

} // namespace nuvra
