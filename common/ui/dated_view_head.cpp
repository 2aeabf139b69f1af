/*
 * Builds the row of controls above a dated view from buttons and a label that the caller owns. The
 * row is returned without a parent, and its widgets get theirs once the caller puts it into a
 * window's layout.
 */
#include "common/ui/dated_view_head.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

namespace nuvra {

QHBoxLayout* datedViewHead(DateButtons buttons, Label& title, const QString& titleName, Button& print,
                           const QString& printName, int titlePixels) {
    constexpr int ButtonHeight = 40;
    auto* row = new QHBoxLayout;
    row->addWidget(pictureButtonFor(buttons.back, elementName("ComChasMin", buttons.index), QStyle::SP_ArrowLeft));
    row->addWidget(pictureButtonFor(buttons.forward, elementName("ComChasPlus", buttons.index), QStyle::SP_ArrowRight));
    QPushButton* calendar = buttonFor(buttons.calendar, elementName("KalendarTab", buttons.index));
    calendar->setFixedHeight(ButtonHeight);
    row->addWidget(calendar);
    row->addSpacing(16);
    FittedLabel* heading = labelFor(title, titleName, sansFont(titlePixels, QFont::Bold));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The title alone has a stretch, so it takes the spare width and pushes the print button to
    // the right edge.
    row->addWidget(heading, 1);
    QPushButton* printButton = buttonFor(print, printName);
    printButton->setFixedHeight(ButtonHeight);
    printButton->setMinimumWidth(110);
    row->addWidget(printButton);
    return row;
}

} // namespace nuvra
