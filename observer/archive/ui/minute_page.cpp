/*
 * Builds the page of one hour's rows: `quantities` makes the left column, `hourChoice` and `table`
 * the right one, and fillMinutePage joins them so that the table gets the spare width and height.
 * The controls come from the archive's MinuteTablePage, except for the limit box and its button.
 */
#include "observer/archive/ui/minute_page.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QHeaderView>

namespace nuvra::observer {
namespace {

/// The grid's widths are twips, 15 to a pixel.
constexpr double PixelsPerTwip = 1.0 / 15;

QWidget* quantities(MinuteTablePage& minutes) {
    auto* side = new QWidget;
    auto* column = new QVBoxLayout{side};
    column->setContentsMargins({});
    QListWidget* list = checkListFor(minutes.lData, "lData");
    // Measured once, from the items the list has now; items added later do not widen this minimum.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 48);
    column->addWidget(list, 1);
    column->addWidget(buttonFor(minutes.Command7, "Command7"));
    column->addWidget(buttonFor(minutes.Command8, "Command8"));
    return side;
}

// Takes the whole Panel because Text1 and Command9 are its own members and not part of
// MinuteTablePage.
QLayout* hourChoice(Panel& panel) {
    MinuteTablePage& minutes = panel.archive.minutes;
    auto* row = new QHBoxLayout;
    row->addWidget(dateEditFor(minutes.DatePicker, "DatePicker"));
    QComboBox* hour = comboFor(minutes.TimePicker, "TimePicker");
    // Qt shows 10 entries by default; 24 lets all the hours open without scrolling.
    hour->setMaxVisibleItems(24);
    row->addWidget(hour);
    row->addWidget(buttonFor(minutes.Command5, "Command5"));
    // The stretch pushes the limit and its button to the right end of the row.
    row->addStretch(1);
    QLineEdit* limit = lineFor(panel.Text1, "Text1");
    limit->setFixedWidth(80);
    row->addWidget(limit);
    row->addWidget(buttonFor(panel.Command9, "Command9"));
    return row;
}

QTableWidget* table(Grid& grid) {
    QTableWidget* widget = gridFor(grid, "dgData", PixelsPerTwip);
    widget->setFont(sansFont(14));
    widget->horizontalHeader()->setFont(sansFont(14, QFont::Bold));
    // Uses the metrics of the font set above, so the order matters.
    widget->verticalHeader()->setDefaultSectionSize(widget->fontMetrics().height() + 6);
    widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    return widget;
}

} // namespace

void fillMinutePage(QWidget* page, Panel& panel) {
    auto* right = new QVBoxLayout;
    right->addLayout(hourChoice(panel));
    right->addWidget(table(panel.archive.minutes.dgData), 1);

    auto* whole = new QHBoxLayout{page};
    whole->addWidget(quantities(panel.archive.minutes));
    whole->addLayout(right, 1);
}

} // namespace nuvra::observer
