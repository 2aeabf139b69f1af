/*
 * Builds the TAF editor's window around a FormTAF that it refers to but does not own. The
 * constructor nests the layouts from the outside in, fills the left half through addBaseForecast
 * and the right half through the shared addChangeGroup, then adds the editing box and the buttons.
 * Each widget is bound to its control in the form as it is made, so no data is copied here and
 * what remains is layout and the handling of the default button.
 */
#include "forecaster/templates/ui/taf_template_window.h"

#include "common/ui/bound_widgets.h"
#include "forecaster/templates/ui/change_group_widgets.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace nuvra::forecaster {
namespace {

/// The header and the base forecast, row by row, in the columns of the change group beside them.
void addBaseForecast(QGridLayout* grid, FormTAF& form) {
    // The caption arrays are Label3 and Label4 because the change group in the same window already
    // uses Label1 and Label2 for its own.
    FieldRows rows{grid, "Label3", "Label4"};
    const auto box = [&](int index, int column, int span = 1) {
        rows.add(maskedFieldFor(form.MaskTAF[index], elementName("MaskTAF", index)), column, span);
    };
    const auto tick = [&](Check& check, const QString& name, int column) { rows.add(tickFor(check, name), column); };
    const auto list = [&](Choice& choice, const char* name, int column, int span = 1) {
        rows.add(listFieldFor(choice, name), column, span);
    };

    rows.caption("Тип сводки:");
    list(form.cbTAF, "cbTAF", 1, 3);
    rows.next();
    // These three rows use MaskTAF 0 to 2. Their boxes span three columns, so that a long mask
    // does not push the narrow wind fields below apart.
    for (auto [text, index] : {std::pair{"Местоположение:", 0}, std::pair{"Дата и время запуска:", 1},
                               std::pair{"Дата и период действия:", 2}}) {
        rows.caption(text);
        box(index, 1, 3);
        rows.next();
    }

    rows.columnCaptions({{1, "ddd"}, {2, "[P]"}, {3, "ff [f]"}, {4, "[G]"}, {5, "[P]"}, {6, "ff [f]"}});
    rows.caption("Bетер:");
    box(3, 1);
    tick(form.ckP1, "ckP1", 2);
    box(4, 3);
    tick(form.ckG, "ckG", 4);
    tick(form.ckP2, "ckP2", 5);
    box(5, 6);
    rows.next();

    rows.columnCaptions({{1, "vvvv"}});
    rows.caption("Видимость:");
    box(6, 1);
    rows.next();

    rows.caption("Погода:");
    list(form.cbPOGODA, "cbPOGODA", 1);
    box(7, 2);
    // Column 7 lies beyond the fields, as in the change group, so the ticks for whole rows line up
    // under one another.
    tick(form.ckTAF[0], elementName("ckTAF", 0), 7);
    rows.next();

    // The height stands before the cloud type here, while the change group has the type first; the
    // captions and the columns in the loop below must be changed together.
    rows.columnCaptions({{1, "nnn"}, {2, "hhh"}, {3, "тип обл."}});
    const std::array layers{std::tuple{"Обл. слой 1:", &form.cbLay11, "cbLay11", &form.cbCB11, "cbCB11"},
                            std::tuple{"Обл. слой 2:", &form.cbLay22, "cbLay22", &form.cbCB22, "cbCB22"},
                            std::tuple{"Обл. слой 3:", &form.cbLay33, "cbLay33", &form.cbCB33, "cbCB33"}};
    for (int layer = 0; layer < 3; ++layer) {
        const auto& [text, amount, amountName, type, typeName] = layers[layer];
        rows.caption(text);
        list(*amount, amountName, 1);
        // Layers 0 to 2 take MaskTAF 8 to 10, following the weather box, which is 7.
        box(8 + layer, 2);
        list(*type, typeName, 3);
        // The first layer has no tick of its own: ckTAF(0) already stands in the weather row, so
        // layers 1 and 2 use elements 1 and 2 without an offset.
        if (layer > 0) tick(form.ckTAF[layer], elementName("ckTAF", layer), 7);
        rows.next();
    }
    // The empty row after the last, 13 here, takes any spare height. Without it the rows would
    // spread out when the frame beside this one is taller.
    grid->setRowStretch(rows.row(), 1);
}

QGridLayout* gridIn(QWidget* frame) {
    auto* grid = new QGridLayout{frame};
    grid->setHorizontalSpacing(10);
    // No spacing between rows, so that a small caption sits close above its field; the minimum
    // height of the captioned rows keeps the fields apart.
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(12, 8, 12, 10);
    return grid;
}

} // namespace

TafTemplateWindow::TafTemplateWindow(FormTAF& form, QWidget* owner)
    : ModalWidget{form, Frame::Fixed, {}, owner, shade::EditorGround} {
    // Widgets that set no font of their own inherit this one from the window.
    setFont(editorFont(FieldPixels, true));
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(14, 10, 14, 14);
    column->setSpacing(10);

    auto* halves = new QHBoxLayout;
    column->addLayout(halves);
    halves->setSpacing(14);
    QGroupBox* base = groupFor(form.Frame1, "Frame1");
    halves->addWidget(base);
    addBaseForecast(gridIn(base), form);
    QGroupBox* change = groupFor(form.Frame2, "Frame2");
    halves->addWidget(change);
    QGridLayout* changeGrid = gridIn(change);
    // The argument is evaluated first, so the group is laid out and the row it returns, 12,
    // becomes the stretching one. No period layout is passed, so the period box MaskEdBox(0)
    // itself is shown.
    changeGrid->setRowStretch(addChangeGroup(changeGrid, 0, form.group), 1);

    QGroupBox* editing = groupFor(form.Frame3, "Frame3");
    column->addWidget(editing);
    auto* editingColumn = new QVBoxLayout{editing};
    QPlainTextEdit* editor = editorFor(form.ManualTAF, "ManualTAF");
    // A permanent scroll bar keeps the width for the text constant, so lines do not wrap anew when
    // the text outgrows the box.
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setFont(editorFont(CaptionPixels, false, true));
    editor->setFixedHeight(110);
    editingColumn->addWidget(editor);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    const auto addButton = [buttons](Button& button, const char* name) {
        QPushButton* widget = buttonFor(button, name);
        widget->setMinimumSize(150, 34);
        buttons->addWidget(widget);
    };
    addButton(form.Command3, "Command3");
    // The stretch holds Command3 at the left edge and pushes the other two buttons to the right.
    buttons->addStretch();
    addButton(form.Command1, "Command1");
    addButton(form.Command2, "Command2");
    // The window is held at the size its layout asks for: the user cannot resize it, but it
    // follows when a field changes its width.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // A dialog that shows makes its first button the default one; this form has none, and a button takes Enter only
    // while it has the focus.
    connect(&form, &ModalWindow::shownChanged, this, [this](bool shown) {
        // The search goes through all levels of children, and it is repeated at every showing
        // because the default button is chosen anew each time.
        if (shown)
            for (QPushButton* widget : findChildren<QPushButton*>())
                widget->setDefault(false);
    });
}

} // namespace nuvra::forecaster
