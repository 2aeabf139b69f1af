/*
 * Builds the Qt dialogs of Form5 and Form6 from the controls those windows already hold. Small
 * helpers make the bound widgets, frameColumn stacks the frames at the left, and arrange sets them
 * beside the kit choice with the kit's state below. Room is reserved for the widest content
 * expected, because the dialog takes its size from its layout.
 */
#include "observer/dialogs/ui/air_windows.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/ui/dialog_parts.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>

namespace nuvra::observer {
namespace {

/// The frame of the manual entry, with its box.
QWidget* manualFrame(Frame& frame, TextBox& box) {
    QGroupBox* group = groupFor(frame, "Frame1");
    auto* layout = new QHBoxLayout{group};
    QLineEdit* typed = lineFor(box, "Text1");
    typed->setFont(sansFont(16, QFont::Bold));
    // Wide enough for the sample in the font just set, plus 24 pixels to spare; the font has to
    // come first, or the measure would be of another one.
    typed->setFixedWidth(typed->fontMetrics().horizontalAdvance("-0000.00") + 24);
    layout->addWidget(typed);
    layout->addStretch();
    return group;
}

FittedLabel* valueLabel(Label& label, const QString& name, const QString& sample, int size = 13) {
    FittedLabel* widget = labelFor(label, name, sansFont(size, QFont::Bold));
    widget->reserveRoomFor(sample);
    return widget;
}

FittedLabel* heading(Label& label, const QString& name, int size = 13) {
    FittedLabel* widget = labelFor(label, name, sansFont(size, QFont::Bold));
    // Measured from the caption held at this moment, so a longer one set later has no room
    // reserved for it.
    widget->reserveRoomFor(label.caption());
    return widget;
}

/// The frames at the left come and go with the choice: the alternatives, of which one at most shows, share a place
/// above the others. The room that the largest set needs is kept, so that the window does not jump.
QWidget* frameColumn(std::initializer_list<QWidget*> alternatives, std::initializer_list<QWidget*> below = {}) {
    // The column has no parent yet; the caller has to put it into a layout, which then gives it an
    // owner.
    auto* column = new QWidget;
    auto* layout = new QGridLayout{column};
    layout->setContentsMargins({});
    QSize room;
    // The alternatives lie in one grid cell, so the room is the larger of their widths and of
    // their heights. Hints are read from the frames themselves, since a hidden widget adds nothing
    // to its layout's size.
    for (QWidget* frame : alternatives) {
        layout->addWidget(frame, 0, 0, Qt::AlignTop);
        room = room.expandedTo(frame->sizeHint());
    }
    int row = 1;
    // These frames stand one under another, so heights add up. Alternatives of 200x80 and 180x100
    // with a 220x50 frame below and a spacing of 6 need 220x156.
    for (QWidget* frame : below) {
        layout->addWidget(frame, row++, 0, Qt::AlignTop);
        room.setWidth(std::max(room.width(), frame->sizeHint().width()));
        room.setHeight(room.height() + layout->verticalSpacing() + frame->sizeHint().height());
    }
    // The empty row after the last frame takes the spare height and keeps the frames at the top.
    layout->setRowStretch(row, 1);
    column->setMinimumSize(room);
    return column;
}

/// The window's columns: the values at the left, the kit choice at the right, the kit's state below both.
void arrange(QDialog* dialog, QWidget* left, KitChoice& kits) {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addWidget(left, 1);
    columns->addWidget(kitChoiceColumn(kits));
    auto* whole = new QVBoxLayout{dialog};
    whole->setContentsMargins(14, 14, 14, 14);
    whole->setSpacing(10);
    whole->addLayout(columns);
    whole->addWidget(kitStateLabel(kits.LabelW));
    // The dialog is held at its layout's size hint and follows it, so the column's minimum size is
    // what keeps it steady when frames hide.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

// The callback handed to the base clicks CommandQ, so it takes the same path as the cancel button.
Form5Window::Form5Window(Form5& window, QWidget* owner)
    : DialogWidget{window, Frame::Fixed, [&window] { window.CommandQ.click(); }, owner} {
    QGroupBox* measured = groupFor(window.Frame2, "Frame2");
    auto* grid = new QGridLayout{measured};
    FittedLabel* temperature = heading(window.Label2, "Label2");
    makeClickable(window.Label2, temperature);
    grid->addWidget(temperature, 0, 0);
    grid->addWidget(valueLabel(window.lbT, "lbT", "-00.00"), 0, 1);
    grid->addWidget(heading(window.Label3, "Label3"), 1, 0);
    grid->addWidget(valueLabel(window.lbH, "lbH", "100.0"), 1, 1);
    QPushButton* request = buttonFor(window.Command1, "Command1");
    // Buttons in a QDialog are auto-default, so without this Enter in the entry box could press
    // the request button.
    request->setAutoDefault(false);
    request->setMinimumSize(110, 30);
    grid->addWidget(request, 2, 0, 1, 2, Qt::AlignLeft);

    QGroupBox* raw = groupFor(window.Frame3, "Frame3");
    auto* rawRow = new QHBoxLayout{raw};
    rawRow->addWidget(heading(window.Label5, "Label5", 19));
    rawRow->addWidget(valueLabel(window.lbR, "lbR", "-000.0000"), 1);

    arrange(this, frameColumn({measured, manualFrame(window.Frame1, window.Text1)}, {raw}), window.kits);
}

Form6Window::Form6Window(Form6& window, QWidget* owner)
    : DialogWidget{window, Frame::Fixed, [&window] { window.CommandQ.click(); }, owner} {
    auto* sum = new QWidget;
    auto* sumLayout = new QVBoxLayout{sum};
    sumLayout->setContentsMargins({});
    sumLayout->addWidget(heading(window.Label2, "Label2"));
    sumLayout->addWidget(valueLabel(window.lb3, "lb3", "000.0", 16));
    // The sum is the sole alternative and the manual frame goes below it, so both can be seen at
    // once, unlike in Form5Window.
    arrange(this, frameColumn({sum}, {manualFrame(window.Frame1, window.Text1)}), window.kits);
}

} // namespace nuvra::observer
