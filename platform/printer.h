#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

namespace nuvra {

/// One print job. Lengths are millimetres from the top left corner of the page's printable area. Every call can fail,
/// as with a printer that is switched off or a disk that is full; after a failure the job is spoiled, and its further
/// calls fail too.
class Printer {
public:
    virtual ~Printer() = default;

    /// The printable area of a page.
    virtual QSizeF pageSize() const = 0;

    [[nodiscard]] virtual bool setFont(const QString& family, double points, bool bold) = 0;
    /// From one line of the current font to the next.
    virtual double lineHeight() const = 0;
    virtual double textWidth(const QString& text) const = 0;

    /// One line of text whose top left corner is `at`.
    [[nodiscard]] virtual bool print(QPointF at, const QString& text) = 0;
    [[nodiscard]] virtual bool newPage() = 0;
    /// Hands the job to the printer. A job that is dropped unfinished prints nothing.
    [[nodiscard]] virtual bool finish() = 0;
};

/// How the pages of a job stand.
enum class PageOrientation {
    PrintersOwn, ///< as the printer is set up
    Portrait,
};

/// Where a program's printouts go.
class Printers {
public:
    virtual ~Printers() = default;

    /// A job on the default printer, without a dialog. Nothing when the computer has no printer.
    virtual std::unique_ptr<Printer> startJob(const QString& name,
                                              PageOrientation orientation = PageOrientation::PrintersOwn) = 0;
};

/// The computer's default printer.
class SystemPrinters final : public Printers {
public:
    std::unique_ptr<Printer> startJob(const QString& name,
                                      PageOrientation orientation = PageOrientation::PrintersOwn) override;
};

/// A PDF file of A4 pages, upright unless a job asks otherwise, for each job: `name`.pdf in a folder, replaced by a
/// later job of that name.
class PdfPrinters final : public Printers {
public:
    explicit PdfPrinters(QString folder) : m_folder{std::move(folder)} {}

    /// A computer without a printer.
    void setAvailable(bool available) { m_available = available; }

    std::unique_ptr<Printer> startJob(const QString& name,
                                      PageOrientation orientation = PageOrientation::PrintersOwn) override;
    QString fileOf(const QString& name) const;

private:
    QString m_folder;
    bool m_available = true;
};

} // namespace nuvra
