#include "observer/dialogs/ui/cloud_windows.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "observer/dialogs/ui/dialog_parts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace nuvra::observer {
namespace {

const QFont& captionFont() {
    static const QFont font = sansFont(13, QFont::Bold);
    return font;
}

/// A fixed caption before a field.
QLabel* captionLabel(const QString& text, const QString& name) {
    auto* label = new QLabel{text};
    label->setObjectName(name);
    label->setFont(captionFont());
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// A caption that keeps to the left of its room.
FittedLabel* leftLabel(const Label& label, const QString& name, const QFont& font) {
    FittedLabel* widget = labelFor(label, name, font);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widget->reserveRoomFor(label.caption());
    return widget;
}

/// A caption in a column of its own. A caption asks its layout for no more than its least width, and a grid with
/// room to spare gives such a column nothing, so that the next column covers it: the column is held open for the
/// widest of its captions.
void addCaption(QGridLayout* grid, QWidget* caption, int row, int column) {
    grid->addWidget(caption, row, column);
    grid->setColumnMinimumWidth(column, std::max(grid->columnMinimumWidth(column), caption->minimumWidth()));
}

/// An option button of its own: on when its choice has its one item chosen. The window switches it off; the operator
/// only switches it on.
QRadioButton* loneOption(Choice& choice, const QString& name) {
    auto* option = new QRadioButton;
    option->setAutoExclusive(false);
    option->setFont(captionFont());
    follow(choice, option, name, [&choice, option] {
        option->setText(choice.items().front().text);
        option->setChecked(choice.index() == 0);
    });
    QObject::connect(option, &QRadioButton::clicked, &choice, [&choice, option] {
        option->setChecked(choice.index() == 0);
        choice.pick(0);
    });
    return option;
}

// The kit dialog's frames: a caption and a field in each row, and the frame's "Запрос" below.
struct FieldRow {
    const char* caption;
    const char* captionName;
    const Label* value;
    const char* valueName;
    QString sample;
};

QGroupBox* answerFrame(const Frame& frame, const QString& name, std::initializer_list<FieldRow> rows,
                       QPushButton* request) {
    QGroupBox* box = groupFor(frame, name);
    box->setFont(captionFont());
    auto* grid = new QGridLayout{box};
    int at = 0;
    for (const FieldRow& row : rows) {
        grid->addWidget(captionLabel(row.caption, row.captionName), at, 0);
        grid->addWidget(valueField(*row.value, row.valueName, row.sample, sansFont(13)), at, 1);
        ++at;
    }
    grid->addWidget(request, at, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    return box;
}

const QString AnswerSample = QString{"0"}.repeated(44);

} // namespace

Form3Window::Form3Window(Form3& window, QWidget* owner)
    : DialogWidget{window, Frame::Fixed, [&window] { window.CommandQ.click(); }, owner} {
    auto* frames = new QVBoxLayout;
    frames->addWidget(answerFrame(window.Frame2, "Frame2",
                                  {{"Наличие обл.", "Label1_4", &window.Label2, "Label2", "Есть"},
                                   {"Высота обл.", "Label1_1", &window.Label4, "Label4", "00000.0"}},
                                  requestButton(window.Command1[0], "Command1_0")));
    frames->addWidget(answerFrame(window.Frame1, "Frame1",
                                  {{"Принятый кадр", "Label1_6", &window.Label6, "Label6", AnswerSample},
                                   {"Наличие обл. ", "Label1_2", &window.Label3, "Label3", "Есть"},
                                   {"Высота обл. 1сл.", "Label1_5", &window.Label5, "Label5", "-00000"},
                                   {"Высота обл. 2сл.", "Label7", &window.lb_2s, "lb_2s", "-00000"},
                                   {"Высота обл. 3сл.", "Label8", &window.lb_3s, "lb_3s", "-00000"}},
                                  requestButton(window.Command1[1], "Command1_1")));
    frames->addWidget(answerFrame(window.FramePromin, "FramePromin",
                                  {{"Принятый кадр", "Label1_7", &window.lPromKadr, "lPromKadr", AnswerSample},
                                   {"Наличие обл. ", "Label1_9", &window.LPromIsObl, "LPromIsObl", "Есть"},
                                   {"Высота обл. 1сл.", "Label1_8", &window.LPromVNGO, "LPromVNGO", "-00000"}},
                                  requestButton(window.bPromZapros, elementName("bPromZapros", 2))));
    frames->addStretch();

    auto* choice = new QVBoxLayout;
    QWidget* kits = kitChoiceColumn(window.kits);
    if (auto* heading = kits->findChild<QWidget*>("Label1")) heading->setObjectName("Label1_3");
    choice->addWidget(kits);
    QFont italic = sansFont(13, QFont::Bold);
    italic.setItalic(true);
    FittedLabel* state = labelFor(window.kits.LabelW, "LabelW", italic);
    state->reserveRoomFor("Измеритель неисправен");
    choice->insertWidget(0, state);

    auto* row = new QHBoxLayout{this};
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(16);
    row->addLayout(frames, 1);
    row->addLayout(choice);
    row->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

/// A kit's frame of the service window: its five rows, its state, then its "Запрос" and its option.
QGroupBox* kitFrame(Form9& window, Kit kit) {
    const bool main = kit == Kit::Main;
    QGroupBox* box = groupFor(main ? window.FrameOsn : window.FrameRes, main ? "FrameOsn" : "FrameRes");
    box->setFont(captionFont());
    auto* grid = new QGridLayout{box};
    const std::array<std::array<int, 5>, 2> captions{{{0, 1, 2, 3, 4}, {7, 6, 5, 8, 9}}};
    const std::array<QString, 5> samples{AnswerSample, "Есть", "-00000", "-00000", "-00000"};
    for (int row = 0; row < 5; ++row) {
        const int caption = captions[main ? 0 : 1][row];
        const int value = (main ? 0 : 5) + row;
        // Without the row of "Запрос" below, which spans both columns, nothing else holds the captions' column open.
        addCaption(grid, leftLabel(window.Label2[caption], elementName("Label2", caption), captionFont()), row, 0);
        grid->addWidget(valueField(window.lDiv[value], elementName("lDiv", value), samples[row], sansFont(13)), row, 1);
    }
    Label& state = main ? window.lind : window.lind2;
    FittedLabel* stateLabel = labelFor(state, main ? "lind" : "lind2", sansFont(13, QFont::Bold));
    stateLabel->reserveRoomFor("Измеритель неисправен");
    grid->addWidget(stateLabel, 5, 0, 1, 2);
    auto* actions = new QHBoxLayout;
    actions->addWidget(requestButton(main ? window.Command1 : window.Command2, main ? "Command1" : "Command2"));
    actions->addStretch();
    actions->addWidget(loneOption(main ? window.Option1 : window.Option2, main ? "Option1" : "Option2"));
    grid->addLayout(actions, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // A frame without its "Запрос" is as tall as its neighbour: the room is left below, and the rows stand level
    // with the neighbour's.
    grid->setRowStretch(7, 1);
    return box;
}

QGroupBox* lvvhPanel(LvvhPanel& panel) {
    QGroupBox* box = groupFor(panel, "frLVVXStatus");
    box->setFont(captionFont());
    auto* columns = new QHBoxLayout{box};
    columns->setSpacing(18);
    std::array<QGridLayout*, 3> grids{};
    std::array<int, 3> rows{};
    for (QGridLayout*& grid : grids) {
        grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        columns->addLayout(grid);
    }
    for (std::size_t at = 0; at < LvvhRows.size(); ++at) {
        const LvvhRow& row = LvvhRows[at];
        QGridLayout* grid = grids[row.column - 1];
        const int line = rows[row.column - 1]++;
        addCaption(grid, leftLabel(panel.Labels[at], row.name, sansFont(12)), line, 0);
        QPlainTextEdit* text = editorFor(panel.textOf(row), "Text" + QString::number(row.text));
        text->setFont(sansFont(12));
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setFixedSize(text->fontMetrics().horizontalAdvance("Некорректно") + 16,
                           text->fontMetrics().height() + 10);
        grid->addWidget(text, line, 1);
        grid->addWidget(lamp(panel.lampOf(row), elementName("Indicator1", row.lamp)), line, 2);
    }
    for (QGridLayout* grid : grids)
        grid->setRowStretch(9, 1);
    return box;
}

QGroupBox* prominPanel(Form9& window) {
    QGroupBox* box = groupFor(window.frProminStatus, "frProminStatus");
    box->setFont(captionFont());
    auto* grid = new QGridLayout{box};
    for (int row = 0; row < 2; ++row) {
        QWidget* light = lamp(window.Label27[row], elementName("Label27", row));
        grid->addWidget(light, row, 0);
        // A lamp asks its layout for no width: its column is held open for it, or the text runs over it.
        grid->setColumnMinimumWidth(0, light->minimumWidth());
        FittedLabel* text = leftLabel(window.label28[row], elementName("label28", row), captionFont());
        text->reserveRoomFor("Схема подогрева неисправна");
        grid->addWidget(text, row, 1);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

} // namespace

Form9Window::Form9Window(Form9& window, QWidget* owner)
    : DialogWidget{window, Frame::CloseBox, [&window] { window.closeWindow(); }, owner} {
    auto* kits = new QHBoxLayout;
    kits->addWidget(kitFrame(window, Kit::Main));
    kits->addWidget(kitFrame(window, Kit::Reserve));

    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    column->addLayout(kits);
    column->addWidget(lvvhPanel(window.frLVVXStatus));
    column->addWidget(prominPanel(window));
    column->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace nuvra::observer
