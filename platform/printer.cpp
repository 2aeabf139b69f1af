#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace nuvra {
namespace {

/// The printouts name the fonts of a Windows computer. Where one is missing, a font of the same kind stands in: the
/// tables need one whose characters are all as wide as each other.
void substituteWindowsFonts() {
    static const bool done = [] {
        QFont::insertSubstitutions("Lucida Console", {"Liberation Mono", "DejaVu Sans Mono", "Courier New"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
        return true;
    }();
    (void)done;
}

/// A job on a QPrinter, drawn in millimetres. A job into a file writes it aside, and the file takes its name only when
/// the job is finished whole.
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer, QString file = {})
        : m_printer{std::move(printer)}, m_file{std::move(file)} {
        if (!m_file.isEmpty()) m_printer->setOutputFileName(partOf(m_file));
        m_printer->setFullPage(false);
        m_ok = m_painter.begin(m_printer.get());
        if (!m_ok) return;
        // Device units to millimetres: one scale for the whole job.
        const QRectF page = m_printer->pageRect(QPrinter::Millimeter);
        const QRect device = m_printer->pageRect(QPrinter::DevicePixel).toRect();
        m_painter.scale(device.width() / page.width(), device.height() / page.height());
        m_size = page.size();
    }

    ~QtPrinter() override {
        if (m_painter.isActive()) {
            // Dropped unfinished: nothing is to come out.
            m_printer->abort();
            m_painter.end();
        }
        if (!m_file.isEmpty()) QFile::remove(partOf(m_file));
    }

    QSizeF pageSize() const override { return m_size; }

    bool setFont(const QString& family, double points, bool bold) override {
        if (!m_ok) return false;
        substituteWindowsFonts();
        QFont font{family};
        font.setPointSizeF(points);
        font.setBold(bold);
        // Points to millimetres, so that the painter's scale gives the font its printed size.
        font.setPixelSize(qMax(1, qRound(points * MillimetresPerPoint * Magnification)));
        m_font = font;
        m_painter.setFont(m_font);
        return true;
    }

    double lineHeight() const override { return QFontMetricsF{m_font}.lineSpacing() / Magnification; }
    double textWidth(const QString& text) const override {
        return QFontMetricsF{m_font}.horizontalAdvance(text) / Magnification;
    }

    bool print(QPointF at, const QString& text) override {
        if (!healthy()) return false;
        m_painter.save();
        m_painter.translate(at);
        m_painter.scale(1 / Magnification, 1 / Magnification);
        m_painter.drawText(QPointF{0, QFontMetricsF{m_font}.ascent()}, text);
        m_painter.restore();
        return healthy();
    }

    bool newPage() override { return m_ok = healthy() && m_printer->newPage(); }

    bool finish() override {
        if (!healthy()) return false;
        m_ok = m_painter.end() && m_printer->printerState() != QPrinter::Error;
        if (m_ok && !m_file.isEmpty()) {
            QFile::remove(m_file);
            m_ok = QFile::rename(partOf(m_file), m_file);
        }
        return m_ok;
    }

private:
    static QString partOf(const QString& file) { return file + ".part"; }

    /// A printer that was switched off or ran out of room says so only by its state.
    bool healthy() { return m_ok = m_ok && m_printer->printerState() != QPrinter::Error; }

    static constexpr double MillimetresPerPoint = 25.4 / 72;
    // Fonts are sized in tenths of a millimetre, since a pixel size is a whole number.
    static constexpr double Magnification = 10;

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    QSizeF m_size;
    QString m_file;
    bool m_ok = false;
};

} // namespace

std::unique_ptr<Printer> SystemPrinters::startJob(const QString& name, PageOrientation orientation) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(name);
    if (orientation == PageOrientation::Portrait) printer->setPageOrientation(QPageLayout::Portrait);
    return std::make_unique<QtPrinter>(std::move(printer));
}

std::unique_ptr<Printer> PdfPrinters::startJob(const QString& name, PageOrientation) {
    if (!m_available) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize{QPageSize::A4});
    printer->setDocName(name);
    QDir{}.mkpath(m_folder);
    return std::make_unique<QtPrinter>(std::move(printer), fileOf(name));
}

QString PdfPrinters::fileOf(const QString& name) const {
    return m_folder + "/" + name + ".pdf";
}

} // namespace nuvra
