/*
 * Builds the Qt widgets for the template editors' fields and lays out the change group that both
 * editors show. The field makers wrap a bound widget from the common or masked box code and add
 * font, width or state colour; a row layer places them in a grid, and addChangeGroup drives that
 * layer from top to bottom. FieldRows keeps the current row and two caption counters, so the order
 * of its calls decides both where a field lands and what its caption is named. Widgets are made
 * without a parent and get one from the layout that takes them.
 */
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

// Plain text keeps captions such as "[P]" or "w`w`" exactly as written, where Qt would otherwise
// guess whether the text is rich.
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
    // "FM####" gives "FM0000". The mask \AT#### gives "AT0000": its backslash makes the A a
    // literal, which would otherwise count as a letter place and give "WT0000".
    QString text;
    for (qsizetype at = 0; at < mask.size(); ++at) {
        const QChar character = mask[at];
        // The character after a backslash is consumed here as well, so it is never read as a
        // place. A backslash that ends the mask has nothing to escape and counts as a literal.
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
    // The roles are copied into the closure because it outlives this call; the control is held by
    // reference. The connection below has the widget as its context, so it ends when either of the
    // two is destroyed.
    const auto paint = [widget, &control, roles = std::move(roles)] {
        // Starting from the application's palette, not the widget's present one, drops the
        // previous state's colour when the control no longer has any.
        QPalette palette = QApplication::palette(widget);
        if (control.backColor().isValid())
            for (const QPalette::ColorRole role : roles)
                palette.setColor(role, control.backColor());
        widget->setPalette(palette);
    };
    // The signal reports later changes only, so the colour the control has now must be painted
    // once by hand.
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
    // The highlight colour is read once, as the caption is made; a later change of the
    // application's palette does not reach it.
    return caption(text, name, editorFont(CaptionPixels, false), QApplication::palette().color(QPalette::Highlight));
}

QLabel* columnCaption(const QString& text, const QString& name) {
    return caption(text, name, editorFont(FieldPixels, true), shade::ColumnCaption);
}

QLineEdit* maskedFieldFor(MaskedBox& box, const QString& name) {
    QLineEdit* widget = maskedBoxFor(box, name);
    const QFont font = editorFont(FieldPixels, true);
    // The width is measured in the very font the box is given, so the two must change together. It
    // is taken from the mask once and does not follow the typed text.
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
    // The list takes the width of its widest entry and adjusts when the entries change.
    widget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Styles differ in which of these roles fills the closed list, so both get the colour.
    paintBoxes(widget, choice, {QPalette::Button, QPalette::Base});
    return widget;
}

FieldRows::FieldRows(QGridLayout* grid, QString rowCaptions, QString columnCaptions, int row)
    : m_grid{grid}, m_rowCaptions{std::move(rowCaptions)}, m_columnCaptions{std::move(columnCaptions)}, m_row{row} {}

void FieldRows::caption(const QString& text) {
    // Stays in the current row, so that fields can follow it; the caller ends the row with next().
    // The counter numbers captions in call order, so a caption inserted in the middle shifts the
    // names of those after it.
    m_grid->addWidget(fieldCaption(text, elementName(m_rowCaptions, m_rowCaptionCount++)), m_row, 0, Left);
    m_grid->setRowMinimumHeight(m_row, FieldRowHeight);
}

void FieldRows::columnCaptions(std::initializer_list<std::pair<int, QString>> texts) {
    for (const auto& [column, text] : texts)
        m_grid->addWidget(columnCaption(text, elementName(m_columnCaptions, m_columnCaptionCount++)), m_row, column,
                          Qt::AlignLeft | Qt::AlignBottom);
    // The small captions take a row of their own, so the next caption() and add() land directly
    // beneath them.
    next();
}

void FieldRows::add(QWidget* field, int column, int span) {
    m_grid->addWidget(field, m_row, column, 1, span, Left);
}

void FieldRows::add(QLayout* fields, int column, int span) {
    m_grid->addLayout(fields, m_row, column, 1, span, Left);
}

// The same index picks a control from its array and names its widget, which keeps the two in step.
// From row 0 the group fills rows 0 to 11, four of them small captions, and the result is 12.
int addChangeGroup(QGridLayout* grid, int row, ChangeGroup& group, QLayout* period) {
    FieldRows rows{grid, "Label1", "Label2", row};
    const auto box = [&](int index, int column) {
        rows.add(maskedFieldFor(group.MaskEdBox[index], elementName("MaskEdBox", index)), column);
    };
    const auto tick = [&](auto& checks, const char* name, int index, int column) {
        rows.add(tickFor(checks[index], elementName(name, index)), column);
    };
    const auto groupTick = [&](int index) { tick(group.Check1, "Check1", index, 7); };
    const auto list = [&](Choice& choice, const char* name, int column) {
        rows.add(listFieldFor(choice, name), column);
    };

    rows.caption("Указатель изменения:");
    list(group.cbPoint, "cbPoint", 1);
    rows.next();

    rows.caption("Указатель: изменения");
    // Both variants span columns 1 to 6, so that a wide period does not widen column 1 for the
    // rows below. With a period layout given, MaskEdBox(0) gets no widget at all.
    if (period)
        rows.add(period, 1, 6);
    else
        rows.add(maskedFieldFor(group.MaskEdBox[0], elementName("MaskEdBox", 0)), 1, 6);
    groupTick(0);
    rows.next();

    rows.columnCaptions({{1, "ddd"}, {2, "[P]"}, {3, "ff"}, {4, "[G]"}, {5, "[P]"}, {6, "fmfm"}});
    rows.caption("Ветер:");
    box(1, 1);
    tick(group.Check2, "Check2", 1, 2);
    box(2, 3);
    // It shares a grid cell with the speed box, and a grid layout draws such widgets over one
    // another, so this holds only while the tick stays hidden.
    tick(group.Check1, "Check1", 2, 3); // never shown: the speed box stands for it
    tick(group.Check1, "Check1", 3, 4);
    tick(group.Check2, "Check2", 2, 5);
    box(3, 6);
    groupTick(1);
    rows.next();

    rows.columnCaptions({{1, "vvvv"}});
    rows.caption("Видимость:");
    box(4, 1);
    groupTick(4);
    rows.next();

    rows.columnCaptions({{2, "w`w`"}});
    rows.caption("Явления:");
    list(group.cbIntensiv, "cbIntensiv", 1);
    box(5, 2);
    groupTick(5);
    rows.next();

    rows.columnCaptions({{1, "nnn"}, {2, "тип обл."}, {3, "hhhh"}});
    const std::array layers{std::tuple{"Обл. слой1:", &group.cbLay1, "cbLay1", &group.cbCB1, "cbCB1"},
                            std::tuple{"Обл. слой 2:", &group.cbLay2, "cbLay2", &group.cbCB2, "cbCB2"},
                            std::tuple{"Обл. слой 3:", &group.cbLay3, "cbLay3", &group.cbCB3, "cbCB3"}};
    for (int layer = 0; layer < 3; ++layer) {
        const auto& [text, amount, amountName, type, typeName] = layers[layer];
        rows.caption(text);
        list(*amount, amountName, 1);
        list(*type, typeName, 2);
        // Boxes and ticks go on from the phenomena row's index 5: layers 0, 1 and 2 use MaskEdBox
        // and Check1 elements 6, 7 and 8.
        box(6 + layer, 3);
        groupTick(6 + layer);
        rows.next();
    }
    return rows.row();
}

} // namespace nuvra::forecaster
