#pragma once

#include "platform/printer.h"

// Printing as a sequence of texts from a current position: a text either stays on its line, leaving the position at
// its end, or ends the line, which brings the position back to the left edge, one line lower.
namespace nuvra {

class PrinterPen {
public:
    /// How far a line end moves down.
    enum class Spacing {
        Printers, ///< the printer's own spacing for the current font
        Points,   ///< as many points as the font has, so that a layout in millimetres holds on any printer
    };

    explicit PrinterPen(Printer& printer, Spacing spacing = Spacing::Printers)
        : m_printer{printer}, m_spacing{spacing} {}

    /// The current position, from the top left corner of the printable area.
    double x = 0;
    double y = 0;

    [[nodiscard]] bool setFont(const QString& family, double points, bool bold);
    double lineHeight() const;
    /// The width of the text's longest line.
    double width(const QString& text) const;

    /// Prints from the current position and stays on the line. A carriage return in the text ends the line there,
    /// and a line feed right after it adds nothing.
    [[nodiscard]] bool print(const QString& text);
    /// Prints, then ends the line.
    [[nodiscard]] bool printLine(const QString& text = {});
    void endLine();

    [[nodiscard]] bool newPage();
    [[nodiscard]] bool finish() { return m_printer.finish(); }

    QSizeF pageSize() const { return m_printer.pageSize(); }

private:
    /// A piece without line ends.
    bool printPiece(const QString& piece);

    Printer& m_printer;
    Spacing m_spacing;
    double m_points = 0;
};

} // namespace nuvra
