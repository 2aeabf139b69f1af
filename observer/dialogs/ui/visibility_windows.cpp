/*
 * Lays out two visibility screens from their dialogs' controls: one to choose a kit, see its
 * values and type one by hand, the other to show both kits side by side. Values go through
 * valueField, lamp or twoLines, which bind a widget to a dialog's label, so the constructors only
 * place widgets and never copy a value themselves. Both screens keep a reference to their dialog
 * for Esc and for the bound labels, so the dialog has to outlive its screen.
 */
#include "observer/dialogs/ui/visibility_windows.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/ui/dialog_parts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <array>

namespace nuvra::observer {
namespace {

QFont valueFont() {
    return sansFont(13, QFont::Bold);
}

// Centred over a column of values; rowName keeps the label's usual left alignment, for the start
// of a row.
QLabel* heading(const QString& text) {
    auto* widget = new QLabel{text};
    widget->setFont(sansFont(12, QFont::Bold));
    widget->setAlignment(Qt::AlignCenter);
    return widget;
}

QLabel* rowName(const QString& text) {
    auto* widget = new QLabel{text};
    widget->setFont(sansFont(12, QFont::Bold));
    return widget;
}

/// A text of up to two lines, such as a ПЕЛЕНГ's state or its mode, whose lines a CR joins.
QLabel* twoLines(const Label& label, const QString& name) {
    // The font has to be set before the size is worked out, since the size comes from this
    // widget's own font metrics: the sample line's width plus 16 pixels, and two line spacings
    // plus 10. With the size fixed, a change of text does not move the rows around it.
    auto* widget = new QLabel;
    widget->setFont(valueFont());
    widget->setFrameShape(QFrame::Panel);
    widget->setFrameShadow(QFrame::Sunken);
    widget->setAutoFillBackground(true);
    QPalette ground = widget->palette();
    ground.setColor(QPalette::Window, Qt::white);
    widget->setPalette(ground);
    widget->setAlignment(Qt::AlignCenter);
    widget->setWordWrap(true);
    // Plain text keeps QLabel from taking a caption that looks like markup for rich text.
    widget->setTextFormat(Qt::PlainText);
    widget->setFixedSize(widget->fontMetrics().horizontalAdvance("Вскрыта крышка, необходима") + 16,
                         2 * widget->fontMetrics().lineSpacing() + 10);
    // QLabel breaks plain text at a line feed, so "a\rb" is shown as "a\nb", on two lines. The
    // replacement works on a copy and leaves the dialog's caption as it was.
    follow(label, widget, name, [&label, widget] { widget->setText(QString{label.caption()}.replace('\r', '\n')); });
    return widget;
}

} // namespace

Form4Window::Form4Window(Form4& window, QWidget* owner)
    : DialogWidget{window, Frame::Fixed, [&window] { window.CommandQ.click(); }, owner} {
    QWidget* choice = kitChoiceColumn(window.kits, "CommandV", "CommandQ");
    FittedLabel* state = kitStateLabel(window.LabelW);

    QGroupBox* measured = groupFor(window.Frame2, "Frame2");
    auto* rows = new QGridLayout{measured};
    rows->setHorizontalSpacing(12);
    // Each entry holds an index into Label1, the label with the value, that label's object name,
    // and a sample that sets the room for the value.
    const auto values =
        std::to_array<std::tuple<int, Label*, const char*, const char*>>({{1, &window.Label2, "Label2", "000.00"},
                                                                          {2, &window.Label3, "Label3", "ОД"},
                                                                          {3, &window.Label4, "Label4", "00000.00"}});
    // The rows stand in the order transparency, visibility, base.
    const std::array rowOf{0, 0, 2, 1};
    for (const auto& [index, value, name, sample] : values) {
        // The index is that of the caption, not of the row: 1 goes to row 0, 2 to row 2 and 3 to
        // row 1. No entry has index 0, so the first place of rowOf is only a filler.
        const int row = rowOf[index];
        FittedLabel* rowCaption =
            labelFor(window.Label1[index], elementName("Label1", index), sansFont(12, QFont::Bold));
        rowCaption->reserveRoomFor(window.Label1[index].caption());
        rows->addWidget(rowCaption, row, 0);
        QWidget* shown = valueField(*value, name, sample, valueFont());
        shown->setMinimumWidth(110);
        rows->addWidget(shown, row, 1);
    }
    rows->addWidget(requestButton(window.Command1, "Command1"), 3, 0, 1, 2, Qt::AlignHCenter);

    QCheckBox* manual = checkBoxFor(window.Check1, "Check1");
    QGroupBox* entry = groupFor(window.Frame1, "Frame1");
    auto* entryRows = new QVBoxLayout{entry};
    // The options are looked up by their numbered names and only then renamed, so index 0 ends as
    // oMdv and index 1 as oOgon. An option that is not found is passed over, and the rest of the
    // screen is still built.
    QWidget* kinds = optionsFor(window.oMdvOgon, "oMdvOgon", Qt::Vertical);
    kinds->setObjectName("oMdvOgon");
    // Each option is named as the form names it.
    for (auto [index, name] : {std::pair{0, "oMdv"}, {1, "oOgon"}})
        if (auto* option = kinds->findChild<QRadioButton*>(elementName("oMdvOgon", index))) option->setObjectName(name);
    entryRows->addWidget(kinds);
    auto* boxRow = new QHBoxLayout;
    QLineEdit* typed = lineFor(window.Text1, "Text1");
    typed->setFont(sansFont(14, QFont::Bold));
    // Room for nine digits and 16 pixels more, measured after the font is set, or the width would
    // suit the default font.
    typed->setFixedWidth(typed->fontMetrics().horizontalAdvance("000000000") + 16);
    boxRow->addWidget(typed);
    boxRow->addWidget(new QLabel{"м"});
    // The stretch takes up the spare width, so that "м" stays right beside the field.
    boxRow->addStretch();
    entryRows->addLayout(boxRow);
    entryRows->addWidget(checkBoxFor(window.cbOgon, "cbOgon"));

    auto* right = new QVBoxLayout;
    right->addWidget(measured);
    right->addWidget(manual);
    right->addWidget(entry);
    right->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(choice);
    left->addWidget(state);

    auto* layout = new QHBoxLayout{this};
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(18);
    layout->addLayout(left);
    layout->addLayout(right);
    // The layout sets the window's size, and the user can't change it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Form7Window::Form7Window(Form7& window, QWidget* owner)
    : DialogWidget{window, Frame::CloseBox, [&window] { window.closeWindow(); }, owner} {
    auto* layout = new QHBoxLayout{this};
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(18);
    for (const Kit kit : Kits) {
        // `kit` picks the control from each by-kit array, while `k` only goes into the object
        // names, which keeps those of the two frames apart.
        const int k = numberOf(kit);
        QGroupBox* frame = groupFor(window.frameOf(kit), kit == Kit::Main ? "FrameOsn" : "FrameRes");
        auto* column = new QVBoxLayout{frame};

        QGroupBox* transmission = groupFor(window.Frame1[kit], elementName("Frame1", k));
        auto* rows = new QGridLayout{transmission};
        const std::array names{"Прозрачность.", "МДВ", "База"};
        const std::array samples{"000.00", "00000.00", "ОД"};
        for (int row = 0; row < 3; ++row) {
            // lDiv holds both kits in one array, three values each: the main kit has 0 to 2, the
            // other 3 to 5. Row 1 of the other kit, for example, is lDiv[4].
            const int index = (kit == Kit::Main ? 0 : 3) + row;
            rows->addWidget(rowName(names[row]), row, 0);
            QWidget* value = valueField(window.lDiv[index], elementName("lDiv", index), samples[row], valueFont());
            value->setMinimumWidth(110);
            rows->addWidget(value, row, 1);
        }
        column->addWidget(transmission);

        QGroupBox* peleng = groupFor(window.Frame2[kit], elementName("Frame2", k));
        auto* pelengRows = new QGridLayout{peleng};
        pelengRows->addWidget(rowName("Состояние"), 0, 0);
        // State and mode span columns 1 and 2, which the two narrower values below them share.
        pelengRows->addWidget(twoLines(window.lbStat[kit], elementName("lbStat", k)), 0, 1, 1, 2);
        pelengRows->addWidget(rowName("Режим"), 1, 0);
        pelengRows->addWidget(twoLines(window.lbMode[kit], elementName("lbMode", k)), 1, 1, 1, 2);
        // The caption stands in row 3, level with the values, because row 2 holds the headings
        // over them.
        pelengRows->addWidget(rowName("МДВ"), 3, 0);
        pelengRows->addWidget(heading("ББ"), 2, 1);
        pelengRows->addWidget(heading("ДБ"), 2, 2);
        pelengRows->addWidget(valueField(window.lbBB[kit], elementName("lbBB", k), "00000", valueFont()), 3, 1);
        pelengRows->addWidget(valueField(window.lbDB[kit], elementName("lbDB", k), "00000", valueFont()), 3, 2);
        column->addWidget(peleng);

        QGroupBox* vv = groupFor(window.FrameVV[kit], elementName("FrameVV", k));
        auto* vvRows = new QGridLayout{vv};
        vvRows->addWidget(heading("Среднее"), 0, 0);
        vvRows->addWidget(heading("Первый"), 0, 1);
        vvRows->addWidget(heading("Второй"), 0, 2);
        vvRows->addWidget(valueField(window.lbVVsred[kit], elementName("lbVVsred", k), " 00000", valueFont()), 1, 0);
        vvRows->addWidget(valueField(window.lbVVfirst[kit], elementName("lbVVfirst", k), " 00000", valueFont()), 1, 1);
        vvRows->addWidget(valueField(window.lbVVsecond[kit], elementName("lbVVsecond", k), " 00000", valueFont()), 1,
                          2);
        auto* lamps = new QGridLayout;
        lamps->setHorizontalSpacing(14);
        // Column 0 has no heading, since it holds the names of the rows.
        lamps->addWidget(heading("Контроль"), 0, 1);
        lamps->addWidget(heading("Подогрев"), 0, 2);
        lamps->addWidget(heading("Стекла"), 0, 3);
        // The entries point to whole by-kit arrays, and the loop below picks the element for the
        // current kit, so one table serves both frames.
        const auto lampRows =
            std::to_array<std::tuple<const char*, ByKit<Label>*, const char*, ByKit<Label>*, const char*>>({
                {"Приемник 1:", &window.iContrPr1, "iContrPr1", &window.iPodogrPr1, "iPodogrPr1"},
                {"Передатчик 1:", &window.iContrPer1, "iContrPer1", &window.iPodogrPer1, "iPodogrPer1"},
                {"Приемник 2:", &window.iContrPr2, "iContrPr2", &window.iPodogrPr2, "iPodogrPr2"},
                {"Передатчик 2:", &window.iContrPer2, "iContrPer2", &window.iPodogrPer2, "iPodogrPer2"},
            });
        // Row 0 is taken by the headings.
        int row = 1;
        for (const auto& [text, control, controlName, heater, heaterName] : lampRows) {
            lamps->addWidget(rowName(text), row, 0);
            lamps->addWidget(lamp((*control)[kit], elementName(controlName, k)), row, 1, Qt::AlignHCenter);
            lamps->addWidget(lamp((*heater)[kit], elementName(heaterName, k)), row, 2, Qt::AlignHCenter);
            ++row;
        }
        // Each of these lamps spans two rows, one for each pair of receiver and transmitter: the
        // first covers rows 1 and 2, the second rows 3 and 4.
        lamps->addWidget(lamp(window.iStekla1[kit], elementName("iStekla1", k)), 1, 3, 2, 1, Qt::AlignHCenter);
        lamps->addWidget(lamp(window.iStekla2[kit], elementName("iStekla2", k)), 3, 3, 2, 1, Qt::AlignHCenter);
        vvRows->addLayout(lamps, 2, 0, 1, 3);
        column->addWidget(vv);

        column->addWidget(requestButton(kit == Kit::Main ? window.Command1 : window.Command2,
                                        kit == Kit::Main ? "Command1" : "Command2"),
                          0, Qt::AlignHCenter);
        FittedLabel* verdict = labelFor(window.lind[kit], elementName("lind", k), sansFont(12, QFont::Bold));
        // Room for this long text is held from the start, so that the frame does not widen when it
        // appears.
        verdict->reserveRoomFor("Отсутствует или недействительная посылка");
        verdict->setAlignment(Qt::AlignCenter);
        column->addWidget(verdict);
        column->addStretch();
        // Aligned to the top, a frame keeps its own height, and the two start level even when one
        // is taller.
        layout->addWidget(frame, 0, Qt::AlignTop);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
