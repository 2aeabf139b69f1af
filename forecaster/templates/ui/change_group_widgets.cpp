#include "forecaster/templates/ui/change_group_widgets.h"

#include "common/ui/bound_widgets.h"
#include "forecaster/templates/ui/masked_box_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

#include <vector>

namespace nuvra::forecaster {
namespace {

constexpr auto Left = Qt::AlignLeft | Qt::AlignVCenter;

QLabel* caption(const QString& text, const QString& name, const QFont& font, const QColor& color) {
    auto* label = new QLabel{text};
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

/// The widest text that the mask lets the box hold: a wide letter where a letter may go, a digit where only a digit
/// may, and the literals themselves.
QString widestText(const QString& mask) {
    QString text;
    for (qsizetype at = 0; at < mask.size(); ++at) {
        const QChar character = mask[at];
        if (character == '\\' && at + 1 < mask.size())
            text += mask[++at];
        else if (character == '#')
            text += '0';
        else if (character == '?' || character == 'A')
            text += 'W';
        else
            text += character;
    }
    return text;
}

/// Fills a widget's boxes with the control's back colour; a control without one leaves the window's colours.
void paintBoxes(QWidget* widget, const Control& control, std::vector<QPalette::ColorRole> roles) {
    const auto paint = [widget, &control, roles = std::move(roles)] {
        QPalette palette = QApplication::palette(widget);
        if (control.backColor().isValid())
            for (const QPalette::ColorRole role : roles)
                palette.setColor(role, control.backColor());
        widget->setPalette(palette);
    };
    paint();
    QObject::connect(&control, &Control::changed, widget, paint);
}

} // namespace

QFont editorFont(int pixelSize, bool italic, bool bold) {
    QFont font{QStringList{"Times New Roman", "Liberation Serif"}};
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

QLabel* fieldCaption(const QString& text, const QString& name) {
    return caption(text, name, editorFont(CaptionPixels, false), QApplication::palette().color(QPalette::Highlight));
}

QLabel* columnCaption(const QString& text, const QString& name) {
    return caption(text, name, editorFont(FieldPixels, true), shade::ColumnCaption);
}

QLineEdit* maskedFieldFor(MaskedBox& box, const QString& name) {
    QLineEdit* widget = maskedBoxFor(box, name);
    const QFont font = editorFont(FieldPixels, true);
    widget->setFont(font);
    // Room for the caret and the frame besides the text.
    widget->setFixedWidth(QFontMetrics{font}.horizontalAdvance(widestText(box.mask())) + 16);
    return widget;
}

QCheckBox* tickFor(Check& check, const QString& name) {
    QCheckBox* widget = checkBoxFor(check, name);
    paintBoxes(widget, check, {QPalette::Base});
    return widget;
}

QComboBox* listFieldFor(Choice& choice, const QString& name) {
    QComboBox* widget = comboFor(choice, name);
    widget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    paintBoxes(widget, choice, {QPalette::Button, QPalette::Base});
    return widget;
}

int addChangeGroup(QGridLayout* grid, int row, ChangeGroup& group, QLayout* period) {
    int captions = 0;
    int columns = 0;
    const auto rowCaption = [&](const QString& text) {
        grid->addWidget(fieldCaption(text, elementName("Label1", captions++)), row, 0, Left);
        grid->setRowMinimumHeight(row, FieldRowHeight);
    };
    const auto columnCaptions = [&](std::initializer_list<std::pair<int, QString>> texts) {
        for (const auto& [column, text] : texts)
            grid->addWidget(columnCaption(text, elementName("Label2", columns++)), row, column,
                            Qt::AlignLeft | Qt::AlignBottom);
        ++row;
    };
    const auto box = [&](int index, int column) {
        grid->addWidget(maskedFieldFor(group.MaskEdBox[index], elementName("MaskEdBox", index)), row, column, Left);
    };
    const auto tick = [&](std::array<Check, 9>& checks, const char* name, int index, int column) {
        grid->addWidget(tickFor(checks[index], elementName(name, index)), row, column, Left);
    };
    const auto groupTick = [&](int index) { tick(group.Check1, "Check1", index, 7); };
    const auto list = [&](Choice& choice, const char* name, int column) {
        grid->addWidget(listFieldFor(choice, name), row, column, Left);
    };

    rowCaption("Указатель изменения:");
    list(group.cbPoint, "cbPoint", 1);
    ++row;

    rowCaption("Указатель: изменения");
    if (period)
        grid->addLayout(period, row, 1, 1, 6, Left);
    else
        grid->addWidget(maskedFieldFor(group.MaskEdBox[0], elementName("MaskEdBox", 0)), row, 1, 1, 6, Left);
    groupTick(0);
    ++row;

    columnCaptions({{1, "ddd"}, {2, "[P]"}, {3, "ff"}, {4, "[G]"}, {5, "[P]"}, {6, "fmfm"}});
    rowCaption("Ветер:");
    box(1, 1);
    grid->addWidget(tickFor(group.Check2[1], elementName("Check2", 1)), row, 2, Left);
    box(2, 3);
    tick(group.Check1, "Check1", 2, 3); // never shown: the speed box stands for it
    tick(group.Check1, "Check1", 3, 4);
    grid->addWidget(tickFor(group.Check2[2], elementName("Check2", 2)), row, 5, Left);
    box(3, 6);
    groupTick(1);
    ++row;

    columnCaptions({{1, "vvvv"}});
    rowCaption("Видимость:");
    box(4, 1);
    groupTick(4);
    ++row;

    columnCaptions({{2, "w`w`"}});
    rowCaption("Явления:");
    list(group.cbIntensiv, "cbIntensiv", 1);
    box(5, 2);
    groupTick(5);
    ++row;

    columnCaptions({{1, "nnn"}, {2, "тип обл."}, {3, "hhhh"}});
    const std::array layers{std::tuple{"Обл. слой1:", &group.cbLay1, "cbLay1", &group.cbCB1, "cbCB1"},
                            std::tuple{"Обл. слой 2:", &group.cbLay2, "cbLay2", &group.cbCB2, "cbCB2"},
                            std::tuple{"Обл. слой 3:", &group.cbLay3, "cbLay3", &group.cbCB3, "cbCB3"}};
    for (int layer = 0; layer < 3; ++layer) {
        const auto& [text, amount, amountName, type, typeName] = layers[layer];
        rowCaption(text);
        list(*amount, amountName, 1);
        list(*type, typeName, 2);
        box(6 + layer, 3);
        groupTick(6 + layer);
        ++row;
    }
    return row;
}

} // namespace nuvra::forecaster
