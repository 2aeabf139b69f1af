/*
 * Lays out the cloud entry's screen from the dialog's own controls. One loop builds a frame for
 * each layer, with the same four-column grid: captions in row 0, fields in row 1. Small index
 * tables turn the layer number into the right captions, and pointer arrays do the same for the
 * height and code boxes, so the layers share one body. The screen keeps a reference to the dialog,
 * which therefore has to outlive it.
 */
#include "observer/dialogs/ui/cloud_layers_window.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/ui/dialog_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include <array>

namespace nuvra::observer {
namespace {

/// A hidden form or height keeps its room, so that the columns of the three layers stay in line.
void keepRoom(QWidget* widget) {
    // sizePolicy() returns a copy, so the change counts only once it is set back.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Columns is the count: it sizes ColumnWidth and bounds the loop over it, so a new column goes
// before it and needs its width at the same place.
enum Column { Amount, Form, Height, Code, Columns };
constexpr std::array<int, Columns> ColumnWidth{120, 120, 110, 140};

} // namespace

FrmOblNWindow::FrmOblNWindow(FrmOblN& window, QWidget* owner)
    : DialogWidget{window, Frame::Fixed, [&window] { window.Command2.click(); }, owner} {
    const QFont font = sansFont(13, QFont::Bold);
    const QFont plain = sansFont(13);
    // The labels of form, height and code of each layer, as the window's array numbers them.
    constexpr std::array<int, FrmOblN::Layers> formLabel{0, 6, 7};
    constexpr std::array<int, FrmOblN::Layers> heightLabel{1, 2, 5};
    // Layer 0 takes its code caption from text1, so -1 only fills the place and must not reach
    // Label1. Layer 1, for example, takes captions 6, 2 and 3.
    constexpr std::array<int, FrmOblN::Layers> codeLabel{-1, 3, 4};
    const std::array<TextBox*, FrmOblN::Layers> heights{&window.eVis1, &window.eVis2, &window.eVis3};
    const std::array<TextBox*, FrmOblN::Layers> codes{&window.eKod1, &window.eKod2, &window.eKod3};

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    for (int n = 0; n < FrmOblN::Layers; ++n) {
        QGroupBox* frame = groupFor(window.Frame1[n], elementName("Frame1", n));
        auto* grid = new QGridLayout{frame};
        grid->setHorizontalSpacing(14);
        for (int c = 0; c < Columns; ++c)
            grid->setColumnMinimumWidth(c, ColumnWidth[c]);
        const auto caption = [&window, &font](int index) {
            return labelFor(window.Label1[index], elementName("Label1", index), font);
        };
        for (auto [index, at] : {std::pair{formLabel[n], Form}, {heightLabel[n], Height}}) {
            FittedLabel* label = caption(index);
            keepRoom(label);
            grid->addWidget(label, 0, at);
        }
        grid->addWidget(n == 0 ? labelFor(window.text1, "text1_0", font) : caption(codeLabel[n]), 0, Code);

        // The arrays count the layers from 0, the object names from 1: layer 0 gets the names
        // numbered 1.
        QComboBox* amount = comboFor(window.cbObl[n], elementName("cbObl", n + 1));
        QComboBox* form = comboFor(window.cbOblForm[n], elementName("cbOblForm", n + 1));
        QLineEdit* height = lineFor(*heights[n], QString{"eVis%1"}.arg(n + 1));
        QLineEdit* code = lineFor(*codes[n], QString{"eKod%1"}.arg(n + 1));
        for (QWidget* widget : std::initializer_list<QWidget*>{amount, form, height, code}) {
            widget->setFont(plain);
            widget->setMinimumHeight(30);
            keepRoom(widget);
        }
        height->setAlignment(Qt::AlignRight);
        grid->addWidget(amount, 1, Amount);
        grid->addWidget(form, 1, Form);
        grid->addWidget(height, 1, Height);
        grid->addWidget(code, 1, Code);
        if (n == 0) grid->addWidget(checkBoxFor(window.Check1, "Check1"), 2, Amount, 1, Columns);
        column->addWidget(frame);
    }

    column->addLayout(enterAndCancel(window.Command1, "Command1", window.Command2, "Command2"));
    column->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
