/*
 * Builds the screens of two wind windows as Qt widgets bound to the controls of their forms. Small
 * helpers make the repeated pieces, such as a frame of captions and values with its request button
 * or a panel of lamps and heater switches, and the two constructors place these in grids and
 * boxes. The callbacks hold the form by reference, so a form has to outlive its screen. Both
 * windows take their size from their layout, which is why labels reserve room for long texts
 * beforehand.
 */
#include "observer/dialogs/ui/wind_windows.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/ui/dialog_parts.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace nuvra::observer {
namespace {

/// Room for the longest texts that the value labels show: a line of the МАРК-60 with its two bytes.
constexpr auto ValueSample = "/A1232707FC3";

QFont captionFont() {
    return sansFont(13, QFont::Bold);
}

/// The caption before a value.
FittedLabel* captionLabel(const Label& label, const QString& name) {
    FittedLabel* widget = labelFor(label, name, captionFont());
    // Reserving room for one and the same word gives the caption columns a common width, whatever
    // a caption says.
    widget->reserveRoomFor("Направление");
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return widget;
}

/// Captions and values in two columns, the request button beneath.
QGroupBox* valuesFrame(const Frame& frame, const QString& frameName,
                       std::initializer_list<std::pair<Label*, QString>> captions,
                       std::initializer_list<std::pair<Label*, QString>> values, Button& request,
                       const QString& requestName) {
    QGroupBox* group = groupFor(frame, frameName);
    auto* grid = new QGridLayout{group};
    grid->setColumnStretch(1, 1);
    // Captions and values pair up by position alone, so both lists need the same order and length.
    // With three of each, the values fill rows 0 to 2 and `row` ends at 3, where the button spans
    // both columns.
    int row = 0;
    for (const auto& [label, name] : captions) {
        FittedLabel* caption = captionLabel(*label, name);
        // The grid would give a label that ignores its size hint less than its least width.
        grid->setColumnMinimumWidth(0, caption->minimumWidth());
        grid->addWidget(caption, row++, 0);
    }
    row = 0;
    for (const auto& [label, name] : values)
        grid->addWidget(valueField(*label, name, ValueSample, captionFont()), row++, 1);
    grid->addWidget(requestButton(request, requestName), row, 0, 1, 2, Qt::AlignRight);
    return group;
}

} // namespace

// The callback given to the base clicks Command2 instead of closing the form itself, so it has the
// same effect as the operator's press of that button.
Form2Window::Form2Window(Form2& window, QWidget* owner)
    : DialogWidget{window, Frame::Fixed, [&window] { window.Command2.click(); }, owner} {
    QGroupBox* mark60 = valuesFrame(
        window.Frame3, "Frame3", {{&window.Label8, "Label8"}, {&window.Label9, "Label9"}, {&window.Label10, "Label10"}},
        {{&window.lbKadr, "lbKadr"}, {&window.lbSpeed, "lbSpeed"}, {&window.lbDir, "lbDir"}}, window.cmMARK, "cmMARK");
    // The names do not run in row order: Label1_4 stands beside Label4 in the second row, and
    // Label1_5 beside Label3 in the third.
    QGroupBox* m63 =
        valuesFrame(window.Frame2, "Frame2",
                    {{&window.Label1_6, "Label1_6"}, {&window.Label1_4, "Label1_4"}, {&window.Label1_5, "Label1_5"}},
                    {{&window.Label2, "Label2"}, {&window.Label4, "Label4"}, {&window.Label3, "Label3"}},
                    window.Command3, "Command3");

    QGroupBox* manual = groupFor(window.Frame1, "Frame1");
    auto* boxes = new QGridLayout{manual};
    int row = 0;
    for (auto [label, labelName, box, boxName] : {std::tuple{&window.Label1_0, "Label1_0", &window.Text1, "Text1"},
                                                  {&window.Label1_1, "Label1_1", &window.Text2, "Text2"},
                                                  {&window.Label1_2, "Label1_2", &window.Text3, "Text3"}}) {
        FittedLabel* caption = labelFor(*label, labelName, captionFont());
        caption->reserveRoomFor(label->caption());
        // These captions reserve room for their own texts, so their widths differ and the widest
        // has to be kept. Without std::max the last caption would set the column's width for all
        // three.
        boxes->setColumnMinimumWidth(0, std::max(boxes->columnMinimumWidth(0), caption->minimumWidth()));
        boxes->addWidget(caption, row, 0);
        QPlainTextEdit* editor = editorFor(*box, boxName);
        // The editor is one line high; scroll bars would take up the little room there is for the
        // number.
        editor->setFixedSize(90, 30);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        boxes->addWidget(editor, row++, 1);
    }

    auto* measured = new QVBoxLayout;
    measured->addWidget(mark60);
    measured->addWidget(m63);
    measured->addWidget(manual);
    // The stretch takes up spare height, so the three frames stay together at the top when the kit
    // choice is the taller side.
    measured->addStretch();

    QWidget* choice = kitChoiceColumn(window.kits, "Command1", "Command2");
    // The shared column calls its heading "Label1". Here that becomes number 3 of the Label1
    // series, the one number that the captions above leave free from 0 to 6.
    if (auto* heading = choice->findChild<QWidget*>("Label1")) heading->setObjectName("Label1_3");

    FittedLabel* state = kitStateLabel(window.LabelW);
    state->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addLayout(measured);
    top->addWidget(choice);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addLayout(top);
    column->addWidget(state);
    // The window follows its layout's size hint and cannot be resized by the operator.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

/// One kit's lamps and texts of its state bits, and its heater switches.
QGroupBox* statePanel(Form8& window, const Frame& frame, const QString& frameName, Kit kit, Button& low,
                      const QString& lowName, Button& high, const QString& highName) {
    QGroupBox* group = groupFor(frame, frameName);
    auto* grid = new QGridLayout{group};
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Rows are counted apart from bits, so the lamps stand without gaps even if LampBits skips a
    // bit.
    for (const int bit : Form8::LampBits) {
        // Both kits share the arrays Label5 and Label6: a bit's own number is the index for the
        // main kit, and the reserve kit's entries lie ReserveLamps further on.
        const int index = bit + (kit == Kit::Reserve ? Form8::ReserveLamps : 0);
        FittedLabel* lamp = labelFor(window.Label5[index], elementName("Label5", index), captionFont());
        lamp->setFixedSize(20, 20);
        lamp->setFrameShape(QFrame::Box);
        // A child widget does not fill its background from the palette unless told to, and a lamp
        // shows its state by that colour.
        lamp->setAutoFillBackground(true);
        grid->addWidget(lamp, row, 0);
        FittedLabel* text = labelFor(window.Label6[index], elementName("Label6", index), captionFont());
        text->reserveRoomFor("Ток обогрева ВЧ: флюгер - ниже нормы");
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setColumnMinimumWidth(1, text->minimumWidth());
        grid->addWidget(text, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    for (auto [button, name] : {std::pair{&low, lowName}, {&high, highName}}) {
        QPushButton* widget = buttonFor(*button, name);
        // Qt makes push buttons in a dialog auto-default; turning this off keeps Enter from
        // switching a heater.
        widget->setAutoDefault(false);
        widget->setMinimumSize(190, 32);
        buttons->addWidget(widget);
    }
    grid->addLayout(buttons, row, 0, 1, 2);
    return group;
}

// The captions of both kits lie in one array, while the values have an array for each kit. Row 1
// of the reserve kit therefore takes Label2[4] as its caption and lDiv2[1] as its value.
QGroupBox* kitValues(Form8& window, Kit kit, Button& request, const QString& requestName) {
    const int first = kit == Kit::Main ? 0 : 3;
    std::array<Label, 3>& values = kit == Kit::Main ? window.lDiv : window.lDiv2;
    const QString valuesName = kit == Kit::Main ? "lDiv" : "lDiv2";
    QGroupBox* group = groupFor(window.Frame3[kit], elementName("Frame3", numberOf(kit)));
    auto* grid = new QGridLayout{group};
    grid->setColumnStretch(1, 1);
    for (int row = 0; row < 3; ++row) {
        FittedLabel* caption = captionLabel(window.Label2[first + row], elementName("Label2", first + row));
        grid->setColumnMinimumWidth(0, caption->minimumWidth());
        grid->addWidget(caption, row, 0);
        grid->addWidget(valueField(values[row], elementName(valuesName, row), ValueSample, captionFont()), row, 1);
    }
    grid->addWidget(requestButton(request, requestName), 3, 0, 1, 2, Qt::AlignRight);
    return group;
}

} // namespace

// The main kit fills the left column and the reserve kit the right one: measured values in row 0,
// lamps and heater switches in row 1, the kit's state in row 2.
Form8Window::Form8Window(Form8& window, QWidget* owner)
    : DialogWidget{window, Frame::CloseBox, [&window] { window.closeWindow(); }, owner} {
    QGroupBox* ground = groupFor(window.Frame1, "Frame1");
    ground->setFlat(true);
    auto* grid = new QGridLayout{ground};
    grid->setHorizontalSpacing(16);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(kitValues(window, Kit::Main, window.Command1, "Command1"), 0, 0);
    grid->addWidget(kitValues(window, Kit::Reserve, window.Command1_2, "Command1_2"), 0, 1);
    // The frame numbers do not follow the kits: Frame4 belongs to the main kit and Frame2 to the
    // reserve kit.
    grid->addWidget(statePanel(window, window.Frame4, "Frame4", Kit::Main, window.MarkPodogrevNC, "MarkPodogrevNC",
                               window.MarkPodogrev, "MarkPodogrev"),
                    1, 0, Qt::AlignTop);
    grid->addWidget(statePanel(window, window.Frame2, "Frame2", Kit::Reserve, window.MarkPodogrevNC2, "MarkPodogrevNC2",
                               window.MarkPodogrev2, "MarkPodogrev2"),
                    1, 1, Qt::AlignTop);
    for (const Kit kit : Kits) {
        FittedLabel* state = kitStateLabel(window.Label7[kit], elementName("Label7", numberOf(kit)));
        state->setAlignment(Qt::AlignCenter);
        // Kits are numbered from 1 and grid columns from 0, so the main kit lands in column 0 and
        // the reserve kit in column 1.
        grid->addWidget(state, 2, numberOf(kit) - 1);
    }
    // The least height keeps the state row from collapsing while its texts are empty.
    grid->setRowMinimumHeight(2, 30);

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(ground);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
