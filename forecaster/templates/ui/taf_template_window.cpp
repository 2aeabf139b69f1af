#include "forecaster/templates/ui/taf_template_window.h"

#include "common/ui/bound_widgets.h"
#include "forecaster/templates/ui/change_group_widgets.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace nuvra::forecaster {
namespace {

constexpr auto Left = Qt::AlignLeft | Qt::AlignVCenter;

/// The header and the base forecast, row by row, in the columns of the change group beside them.
void addBaseForecast(QGridLayout* grid, FormTAF& form) {
    int row = 0;
    int captions = 0;
    int columns = 0;
    const auto rowCaption = [&](const QString& text) {
        grid->addWidget(fieldCaption(text, elementName("Label3", captions++)), row, 0, Left);
        grid->setRowMinimumHeight(row, FieldRowHeight);
    };
    const auto columnCaptions = [&](std::initializer_list<std::pair<int, QString>> texts) {
        for (const auto& [column, text] : texts)
            grid->addWidget(columnCaption(text, elementName("Label4", columns++)), row, column,
                            Qt::AlignLeft | Qt::AlignBottom);
        ++row;
    };
    const auto box = [&](int index, int column, int span = 1) {
        grid->addWidget(maskedFieldFor(form.MaskTAF[index], elementName("MaskTAF", index)), row, column, 1, span, Left);
    };
    const auto tick = [&](Check& check, const QString& name, int column) {
        grid->addWidget(tickFor(check, name), row, column, Left);
    };
    const auto list = [&](Choice& choice, const char* name, int column, int span = 1) {
        grid->addWidget(listFieldFor(choice, name), row, column, 1, span, Left);
    };

    rowCaption("Тип сводки:");
    list(form.cbTAF, "cbTAF", 1, 3);
    ++row;
    for (auto [text, index] : {std::pair{"Местоположение:", 0}, std::pair{"Дата и время запуска:", 1},
                               std::pair{"Дата и период действия:", 2}}) {
        rowCaption(text);
        box(index, 1, 3);
        ++row;
    }

    columnCaptions({{1, "ddd"}, {2, "[P]"}, {3, "ff [f]"}, {4, "[G]"}, {5, "[P]"}, {6, "ff [f]"}});
    rowCaption("Bетер:");
    box(3, 1);
    tick(form.ckP1, "ckP1", 2);
    box(4, 3);
    tick(form.ckG, "ckG", 4);
    tick(form.ckP2, "ckP2", 5);
    box(5, 6);
    ++row;

    columnCaptions({{1, "vvvv"}});
    rowCaption("Видимость:");
    box(6, 1);
    ++row;

    rowCaption("Погода:");
    list(form.cbPOGODA, "cbPOGODA", 1);
    box(7, 2);
    tick(form.ckTAF[0], elementName("ckTAF", 0), 7);
    ++row;

    columnCaptions({{1, "nnn"}, {2, "hhh"}, {3, "тип обл."}});
    const std::array layers{std::tuple{"Обл. слой 1:", &form.cbLay11, "cbLay11", &form.cbCB11, "cbCB11"},
                            std::tuple{"Обл. слой 2:", &form.cbLay22, "cbLay22", &form.cbCB22, "cbCB22"},
                            std::tuple{"Обл. слой 3:", &form.cbLay33, "cbLay33", &form.cbCB33, "cbCB33"}};
    for (int layer = 0; layer < 3; ++layer) {
        const auto& [text, amount, amountName, type, typeName] = layers[layer];
        rowCaption(text);
        list(*amount, amountName, 1);
        box(8 + layer, 2);
        list(*type, typeName, 3);
        if (layer > 0) tick(form.ckTAF[layer], elementName("ckTAF", layer), 7);
        ++row;
    }
    grid->setRowStretch(row, 1);
}

QGridLayout* gridIn(QWidget* frame) {
    auto* grid = new QGridLayout{frame};
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(12, 8, 12, 10);
    return grid;
}

} // namespace

TafTemplateWindow::TafTemplateWindow(FormTAF& form, QWidget* owner)
    : ModalWidget{form, Frame::Fixed, {}, owner, shade::EditorGround} {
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
    changeGrid->setRowStretch(addChangeGroup(changeGrid, 0, form.group), 1);

    QGroupBox* editing = groupFor(form.Frame3, "Frame3");
    column->addWidget(editing);
    auto* editingColumn = new QVBoxLayout{editing};
    QPlainTextEdit* editor = editorFor(form.ManualTAF, "ManualTAF");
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
    buttons->addStretch();
    addButton(form.Command1, "Command1");
    addButton(form.Command2, "Command2");
    column->setSizeConstraint(QLayout::SetFixedSize);
    // A dialog that shows makes its first button the default one; this form has none, and a button takes Enter only
    // while it has the focus.
    connect(&form, &ModalWindow::shownChanged, this, [this](bool shown) {
        if (shown)
            for (QPushButton* widget : findChildren<QPushButton*>())
                widget->setDefault(false);
    });
}

} // namespace nuvra::forecaster
