#pragma once

#include "platform/printer.h"

#include <QRectF>
#include <QStringList>

#include <memory>

namespace nuvra {

/// Journal records of 89 capitals of the widest kinds, without a blank and with one after every ninth character: on
/// A4 in Arial 10 each is wider than the page.
inline QStringList wideCapitalRecords() {
    return {QString(89, 'W'), QString(89, QChar{0x041C}), QString{"WWWWWWWWW "}.repeated(9).left(89)};
}

/// PDF files of A4 pages, as the computer's printer would print them, with a note of how far their texts reach, by
/// the printer's own metrics, and of what they print.
class MeasuringPrinters final : public Printers {
public:
    explicit MeasuringPrinters(const QString& folder) : m_pdf{folder} {}

    std::unique_ptr<Printer> startJob(const QString& name, PageOrientation orientation) override {
        std::unique_ptr<Printer> job = m_pdf.startJob(name, orientation);
        if (!job) return nullptr;
        area = job->pageSize();
        return std::make_unique<Measuring>(std::move(job), *this);
    }
    QString fileOf(const QString& name) const { return m_pdf.fileOf(name); }

    /// Clears what the earlier jobs left.
    void reset() {
        reach = {};
        inked.clear();
    }

    QRectF reach;  ///< the smallest rectangle that holds every text printed
    QSizeF area;   ///< the printable area of the last job's pages
    QString inked; ///< every text printed, one after the other, without its blanks

private:
    class Measuring final : public Printer {
    public:
        Measuring(std::unique_ptr<Printer> job, MeasuringPrinters& notes) : m_job{std::move(job)}, m_notes{notes} {}

        QSizeF pageSize() const override { return m_job->pageSize(); }
        bool setFont(const QString& family, double points, bool bold) override {
            m_points = points;
            return m_job->setFont(family, points, bold);
        }
        double lineHeight() const override { return m_job->lineHeight(); }
        double textWidth(const QString& text) const override { return m_job->textWidth(text); }
        bool print(QPointF at, const QString& text) override {
            m_notes.reach |= QRectF{at, QSizeF{textWidth(text), m_points * MillimetresPerPoint}};
            m_notes.inked += QString{text}.remove(' ');
            return m_job->print(at, text);
        }
        bool newPage() override { return m_job->newPage(); }
        bool finish() override { return m_job->finish(); }

    private:
        static constexpr double MillimetresPerPoint = 25.4 / 72;

        std::unique_ptr<Printer> m_job;
        MeasuringPrinters& m_notes;
        double m_points = 0;
    };

    PdfPrinters m_pdf;
};

} // namespace nuvra
