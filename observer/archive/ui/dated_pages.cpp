/*
 * Fills the three archive pages that follow a date, all on one plan: a head row, then content that
 * takes the remaining height. Each fill function hands `head` its own archive_view index, title
 * and print button. The two table pages share `table` for fonts and row height, while the journal
 * puts its record filter and a text editor below the head.
 */
#include "observer/archive/ui/dated_pages.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/dated_view_head.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QHeaderView>

namespace nuvra::observer {
namespace {

/// The grids' widths are twips, 15 to a pixel.
constexpr double PixelsPerTwip = 1.0 / 15;

/// The row above a page's content.
QHBoxLayout* head(ArchivePanel& panel, archive_view::Index view, Label& title, const QString& titleName, Button& print,
                  const QString& printName) {
    // One index selects from all three arrays and is passed on as well, so the arrows and the date
    // picker belong to the same view.
    return datedViewHead({panel.ComChasMin[view], panel.ComChasPlus[view], panel.KalendarTab[view], view}, title,
                         titleName, print, printName, 18);
}

QTableWidget* table(const Grid& grid, const QString& name) {
    // A column of 800 twips becomes 800 / 15, about 53 pixels.
    QTableWidget* widget = gridFor(grid, name, PixelsPerTwip);
    widget->setFont(sansFont(14));
    widget->verticalHeader()->setFont(sansFont(14, QFont::Bold));
    // The row height is measured from the widget's font, so the font must be set before this.
    widget->verticalHeader()->setDefaultSectionSize(widget->fontMetrics().height() + 6);
    return widget;
}

} // namespace

void fillHourlyTablePage(QWidget* page, ArchivePanel& panel) {
    HourlyTablePage& hours = panel.hours;
    auto* column = new QVBoxLayout{page};
    column->addLayout(head(panel, archive_view::HourlyTable, hours.LabZ_54, "LabZ_54", hours.Command1, "Command1"));
    column->addWidget(table(hours.Grid1, "Grid1"), 1);
}

void fillThreeHourTablePage(QWidget* page, ArchivePanel& panel) {
    ThreeHourTablePage& threeHours = panel.threeHours;
    auto* column = new QVBoxLayout{page};
    column->addLayout(
        head(panel, archive_view::ThreeHourTable, threeHours.LabZ_57, "LabZ_57", threeHours.Command3, "Command3"));
    column->addWidget(table(threeHours.Grid2, "Grid2"), 1);
}

void fillJournalPage(QWidget* page, ArchivePanel& panel) {
    JournalPage& journal = panel.journal;
    auto* column = new QVBoxLayout{page};
    column->addLayout(head(panel, archive_view::Journal, journal.LabZ_56, "LabZ_56", journal.Command2, "Command2"));
    // Stretch 0 and left alignment keep the options at their natural size, leaving the spare
    // height to the text.
    column->addWidget(optionsFor(journal.Optgurn, "Optgurn"), 0, Qt::AlignLeft);
    QPlainTextEdit* text = editorFor(journal.TextArx, "TextArx");
    // Arial of 9 points, bold, as the journal has always been read.
    text->setFont(sansFont(12, QFont::Bold));
    column->addWidget(text, 1);
}

} // namespace nuvra::observer
