#pragma once

#include "platform/printer.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace nuvra {

struct Printed {
    QPointF at;
    QString text;
    double points;
    bool bold;
};

/// What reached the paper, page by page.
struct Paper {
    std::vector<std::vector<Printed>> pages;
    QStringList fonts;
    bool finished = false;
    PageOrientation orientation = PageOrientation::PrintersOwn;
    int callsBeforeFault = -1;    ///< from then on every call fails, as when the printer is switched off
    double characterWidth = 0.25; ///< a character's width in millimetres for each point of its font
};

/// A page of 180 × 250 mm whose lines are half as high in millimetres as the font has points.
class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(Paper& paper) : m_paper{paper} { m_paper.pages.assign(1, {}); }

    QSizeF pageSize() const override { return {180, 250}; }
    bool setFont(const QString& family, double points, bool bold) override {
        m_points = points;
        m_bold = bold;
        m_paper.fonts += family;
        return works();
    }
    double lineHeight() const override { return m_points / 2; }
    double textWidth(const QString& text) const override {
        return static_cast<double>(text.size()) * m_points * m_paper.characterWidth;
    }
    bool print(QPointF at, const QString& text) override {
        if (!works()) return false;
        m_paper.pages.back().push_back({at, text, m_points, m_bold});
        return true;
    }
    bool newPage() override {
        m_paper.pages.emplace_back();
        return works();
    }
    bool finish() override { return m_paper.finished = works(); }

private:
    bool works() { return m_paper.callsBeforeFault < 0 || m_paper.callsBeforeFault-- > 0; }

    Paper& m_paper;
    double m_points = 0;
    bool m_bold = false;
};

class RecordingPrinters final : public Printers {
public:
    std::unique_ptr<Printer> startJob(const QString&,
                                      PageOrientation orientation = PageOrientation::PrintersOwn) override {
        if (!available) return nullptr;
        paper.orientation = orientation;
        return std::make_unique<RecordingPrinter>(paper);
    }

    Paper paper;
    bool available = true;
};

} // namespace nuvra
