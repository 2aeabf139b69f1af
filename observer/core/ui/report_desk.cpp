/*
 * Lays out the two pages on which reports are written: the desk for METAR and MET REPORT, and the
 * SYNOP page. On the desk the report boxes stand on the left, and a tab widget with parameters,
 * other telegrams, thresholds, corrections and the late METAR on the right. Small helpers bind a
 * model from the panel to a widget and give it its font and size; the fill functions place the
 * results in grids. WholeLines wraps the boxes on the left so that they show whole lines only.
 * What a button does is not decided here: it is passed on to its model in the panel.
 */
#include "observer/core/ui/report_desk.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "common/ui/value_frame.h"
#include "observer/base/report_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTabBar>

#include <array>
#include <cmath>

namespace nuvra::observer {
namespace {

constexpr int ButtonWidth = 48;
constexpr int ButtonHeight = 44;

/// What the picture buttons say when the pointer rests on them, and the fixed captions of the desk.
void describeButtons(Panel& panel) {
    const auto tips = std::to_array<std::pair<Button*, const char*>>({
        {&panel.genMETAR, "Сформировать METAR и MET REPORT (SPECI и SPECIAL)"},
        {&panel.genMETREP, "Сформировать MET REPORT (SPECIAL)"},
        {&panel.cbTrendMetar, "Ввести TREND вручную"},
        {&panel.cmdRMK, "Ввести RMK"},
        {&panel.cbDopInfoMetRep, "Доп. информация для MET REPORT / SPECIAL"},
        {&panel.cmdZoomMR, "Редактировать MET REPORT (SPECIAL) в большом окне"},
        {&panel.Command4, "Передать дополнительную информацию"},
        {&panel.SendSvodka, "Отправить телеграмму"},
        {&panel.cmSendCorM, "Отправить METAR COR"},
        {&panel.cmSendCorS, "Отправить SPECI COR"},
        {&panel.cmSendOpoz, "Отправить опоздавший METAR"},
        {&panel.GenSynop, "Сформировать SYNOP"},
        {&panel.Comm2_Peredacha, "Отправить SYNOP"},
    });
    // A tip that the model already has is kept; the table only fills in the empty ones.
    for (const auto& [button, tip] : tips)
        if (button->toolTip().isEmpty()) button->setToolTip(tip);
    for (Button& button : panel.ComDELporog) {
        button.setCaption("X");
        button.setToolTip("Снять порог");
    }
    // Starting values for the wind row that fillSpeciThresholds builds: 60 degrees of direction
    // and 5 m/s of speed. They are written at each call, over whatever the boxes held.
    panel.TextP1[0].setText("60");
    panel.TextP1[1].setText("5");
}

QPlainTextEdit* reportBox(TextBox& box, const QString& name) {
    QPlainTextEdit* editor = editorFor(box, name);
    editor->setFont(monospaceFont(15, QFont::Bold));
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored); // the rows' shares decide the height
    // With the vertical policy ignored the layout takes no height from the editor's size hint, so
    // this minimum is what keeps one line visible. The 12 pixels leave room for the frame and
    // margins.
    editor->setMinimumHeight(editor->fontMetrics().height() + 12);
    return editor;
}

/// Holds a report box of the desk at the greatest height of whole lines that its row leaves, so that no line of a
/// long report shows cut through; the strip below stays empty. It is shown and hidden with its box.
class WholeLines final : public QWidget {
public:
    // Takes the editor over as a child and places it by hand in place(), without a layout. The
    // layout outside sees only this wrapper, hence the size policy and the minimum height are set
    // on it again.
    explicit WholeLines(QPlainTextEdit* editor) : m_editor{editor} {
        editor->setParent(this);
        editor->installEventFilter(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored); // the rows' shares decide the height
        setMinimumHeight(heightOf(1));
        setVisible(!editor->isHidden());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_editor) return false;
        // ShowToParent and HideToParent tell of the editor's own state, whatever its parents do.
        // An ordinary Show would not come while this wrapper is hidden, and it could then never
        // appear again; an ordinary Hide would also come when merely the tab is changed.
        if (event->type() == QEvent::ShowToParent) setVisible(true);
        if (event->type() == QEvent::HideToParent) setVisible(false);
        // A new font changes the height of a line without any resize, so the minimum and the
        // placing are worked out again.
        if (event->type() == QEvent::FontChange) {
            setMinimumHeight(heightOf(1));
            place();
        }
        return false;
    }
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    // The document's margin lies above its first line only: a scrolled text runs on down to the frame.
    int frame() const {
        // What a box needs besides its lines: the frame above and below, and the document's margin
        // once. A frame width of 1 and a margin of 4 give 6 pixels.
        return 2 * m_editor->frameWidth() + static_cast<int>(std::ceil(m_editor->document()->documentMargin()));
    }
    // The spacing is rounded up for each line, so that fractions cannot add up and cut the last
    // one. With a spacing of 17.2 and a frame() of 6, three lines need 3 * 18 + 6 = 60 pixels.
    int heightOf(int lines) const {
        return lines * static_cast<int>(std::ceil(QFontMetricsF{m_editor->font()}.lineSpacing())) + frame();
    }
    // Finds the greatest number of lines that fits. With 18 pixels a line and 6 for the frame, a
    // height of 70 holds three lines (60) but not four (78), and 10 pixels stay empty below. If
    // not even one line fits, the editor gets the height there is.
    void place() {
        int lines = 1;
        while (heightOf(lines + 1) <= height())
            ++lines;
        m_editor->setGeometry(0, 0, width(), std::min(height(), heightOf(lines)));
    }

    QPlainTextEdit* m_editor;
};

QWidget* deskBox(TextBox& box, const QString& name) {
    return new WholeLines{reportBox(box, name)};
}

/// A box of one short line, as the thresholds have.
QWidget* smallBox(TextBox& box, const QString& name, int characters = 6) {
    QPlainTextEdit* editor = editorFor(box, name);
    editor->setFont(monospaceFont(15, QFont::Bold));
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setFixedHeight(editor->fontMetrics().height() + 12);
    // The width is measured with zeros, which in a monospace font stand for any digit. At 9 pixels
    // a character, six characters give 54 + 16 = 70 pixels.
    editor->setFixedWidth(editor->fontMetrics().horizontalAdvance(QString(characters, '0')) + 16);
    return editor;
}

// The picture comes from the widget's style, so it follows the look of the application. The fixed
// size keeps the buttons of the desk in line under each other.
QPushButton* pictureButton(Button& button, const QString& name, QStyle::StandardPixmap picture) {
    QPushButton* widget = buttonFor(button, name);
    widget->setIcon(widget->style()->standardIcon(picture));
    widget->setIconSize({28, 28});
    widget->setFixedSize(ButtonWidth, ButtonHeight);
    return widget;
}

QWidget* sendButton(Button& button, const QString& name) {
    return pictureButton(button, name, QStyle::SP_ArrowForward);
}

QWidget* formButton(Button& button, const QString& name) {
    return pictureButton(button, name, QStyle::SP_FileDialogDetailedView);
}

/// The term or time of a report and why it is proposed, in a line above its box.
QLayout* reportHeading(Label& term, const QString& termName, Label& reason, const QString& reasonName) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    FittedLabel* when = labelFor(term, termName, sansFont(13, QFont::Bold));
    when->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FittedLabel* why = labelFor(reason, reasonName, sansFont(13, QFont::Bold));
    why->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only the text is coloured, to set the reason apart from the term beside it; the empty ground
    // leaves the label's own.
    setColors(why, color::Red, {});
    row->addWidget(when, 2);
    row->addWidget(why, 3);
    return row;
}

QLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(2);
    for (QWidget* button : buttons)
        row->addWidget(button);
    // The stretch takes the spare width, so the buttons keep together at the left.
    row->addStretch();
    return row;
}

// A grid of three columns: title, box, buttons. The counter row names the next free row; add and
// heading move it on, so the order of the calls below is the order on the screen.
QLayout* reportBoxes(Panel& panel) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    int row = 0;
    const auto add = [&](QWidget* title, QWidget* box, int share, QLayout* buttons = nullptr) {
        grid->addWidget(title, row, 0);
        grid->addWidget(box, row, 1);
        if (buttons) grid->addLayout(buttons, row, 2, Qt::AlignTop);
        // The boxes ask for no height of their own, so the shares divide what is left after the
        // headings and minimum heights. They add up to 19, of which MET REPORT has 7 and METAR 4.
        grid->setRowStretch(row++, share);
    };
    // Headings go over the box column only and get no share, so they keep their natural height.
    const auto heading = [&](QLayout* line) { grid->addLayout(line, row++, 1); };
    QWidget* radar = buttonFor(panel.cbMRLTel, "cbMRLTel");
    radar->setFixedSize(ButtonWidth, ButtonHeight);
    QWidget* manualTrend = pictureButton(panel.cbTrendMetar, "cbTrendMetar", QStyle::SP_FileDialogContentsView);
    QWidget* publish = pictureButton(panel.Command4, "Command4", QStyle::SP_DialogApplyButton);
    QWidget* zoom = pictureButton(panel.cmdZoomMR, "cmdZoomMR", QStyle::SP_TitleBarMaxButton);
    QPushButton* remarksKeypad = buttonFor(panel.cmdRMK, "cmdRMK");
    remarksKeypad->setFixedSize(ButtonWidth, ButtonHeight);
    QWidget* supplementKeypad =
        pictureButton(panel.cbDopInfoMetRep, "cbDopInfoMetRep", QStyle::SP_FileDialogContentsView);
    FittedLabel* published = labelFor(panel.Label_Soob_Nabl, "Label_Soob_Nabl", sansFont(13, QFont::Bold));
    published->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    heading(reportHeading(panel.LabelSROK[0], "LabelSROK_0", panel.LabelPrS, "LabelPrS"));
    add(legend("METAR"), deskBox(panel.txtMetar, "txtMetar"), 4,
        buttonRow({formButton(panel.genMETAR, "genMETAR"), sendButton(panel.cmSendMETAR, "cmSendMETAR")}));
    heading(reportHeading(panel.LabelSROK[1], "LabelSROK_1", panel.lbSPLmotiv, "lbSPLmotiv"));
    add(legend("MET REPORT"), deskBox(panel.txtMetRep, "txtMetRep"), 7,
        buttonRow({formButton(panel.genMETREP, "genMETREP"), sendButton(panel.cmSendMETREP, "cmSendMETREP"), zoom}));
    add(legend("TREND"), deskBox(panel.TextTrend, "TextTrend"), 2, buttonRow({manualTrend}));
    // The call before has already moved the counter on, so row - 1 is the TREND row again and both
    // boxes lie in the same cell. Each wrapper hides with its editor, which leaves the place to
    // the other.
    grid->addWidget(deskBox(panel.TextTrendMetrep, "TextTrendMetrep"), row - 1, 1); // one of the two is shown
    grid->addWidget(labelFor(panel.LabelTREND, "LabelTREND", sansFont(12)), row++, 1, Qt::AlignLeft); // when it came

    add(legend("RMK"), deskBox(panel.txtRMK, "txtRMK"), 2, buttonRow({remarksKeypad, radar}));
    add(legend("Дополнение"), deskBox(panel.MessaSvodka, "MessaSvodka"), 2, buttonRow({supplementKeypad}));
    grid->addWidget(published, row++, 1);
    add(legend("Доп. инф."), deskBox(panel.Messa, "Messa"), 2, buttonRow({publish}));
    return grid;
}

QWidget* workingEnd(Panel& panel) {
    QGroupBox* group = groupFor(panel.Frame4, "Frame4");
    QWidget* options = optionsFor(panel.OptionKurs, "OptionKurs");
    options->setFont(sansFont(22, QFont::Bold));
    (new QVBoxLayout{group})->addWidget(options);
    return group;
}

/// The options of the phase set by hand, one frame for each RVR method; at most one of them is shown.
QWidget* manualPhase(Frame& frame, Choice& options, const QString& frameName, const QString& optionsName) {
    // The options sit in a widget of their own, which is bound to the frame. So the whole group
    // can come and go without touching the rest of the column.
    auto* byHand = new QWidget;
    follow(frame, byHand, frameName);
    auto* column = new QVBoxLayout{byHand};
    column->setContentsMargins({});
    QWidget* buttons = optionsFor(options, optionsName);
    buttons->setFont(sansFont(15));
    column->addWidget(buttons);
    return byHand;
}

QWidget* dayPhase(Panel& panel) {
    // The longest line of the page, so it may take two.
    auto* phase = new QLabel;
    // Plain text keeps the label from taking a caption with angle brackets for markup.
    phase->setTextFormat(Qt::PlainText);
    phase->setFont(sansFont(14, QFont::Bold));
    phase->setWordWrap(true);
    // Room for two lines is held at all times, so the controls below do not jump when the caption
    // changes between one line and two.
    phase->setFixedHeight(2 * phase->fontMetrics().lineSpacing() + 4);
    // The callback keeps a reference to the panel's label, so the panel must outlive the widget.
    follow(panel.lTOD, phase, "lTOD", [&caption = panel.lTOD, phase] { phase->setText(caption.caption()); });

    auto* forced = new QHBoxLayout;
    // The first pair fixes the type of the list; the braces after it are converted to that type. A
    // further check box needs only one more entry here.
    for (auto [check, name] : {std::pair{&panel.cbSumerki, "cbSumerki"}, {&panel.cbYarkiyDen, "cbYarkiyDen"}}) {
        QCheckBox* box = checkBoxFor(*check, name);
        box->setFont(sansFont(15));
        forced->addWidget(box);
    }
    forced->addStretch();

    FittedLabel* lightsTitle = labelFor(panel.LabelOgni, "LabelOgni", sansFont(15));
    lightsTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* lights = new QHBoxLayout;
    for (auto [list, name] : {std::pair{&panel.ComboOgni, "ComboOgni"}, {&panel.ComboOgniNew, "ComboOgniNew"}}) {
        QComboBox* combo = comboFor(*list, name);
        combo->setFont(sansFont(15));
        // The width is reckoned from 16 characters and not from the longest entry, so long entries
        // do not widen the page.
        combo->setMinimumContentsLength(16);
        lights->addWidget(combo, 1);
    }

    QGroupBox* group = groupFor(panel.Frame5, "Frame5");
    auto* column = new QVBoxLayout{group};
    column->addWidget(phase);
    column->addLayout(forced);
    column->addWidget(manualPhase(panel.frTOD, panel.OptionDay_Night, "frTOD", "OptionDay_Night"));
    column->addWidget(manualPhase(panel.frTODNew, panel.OptionDay_Nightnew, "frTODNew", "OptionDay_Nightnew"));
    column->addWidget(lightsTitle);
    column->addLayout(lights);
    column->addStretch();
    return group;
}

// Captions on the left, bound values on the right, one row for each call of add. The caption is
// passed as a widget, because the one for RVR is itself a label of the panel whose text can
// change.
QWidget* tenMinuteValues(const Panel& panel) {
    QGroupBox* group = groupFor(panel.Frame14, "Frame14");
    auto* grid = new QGridLayout{group};
    grid->setVerticalSpacing(3);
    grid->setColumnMinimumWidth(0, 140); // the longest caption of LabelToscRVR
    grid->setColumnStretch(1, 1);
    int row = 0;
    const auto add = [&](QWidget* caption, const Label& label, const QString& name) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(labelFor(label, name, sansFont(18, QFont::Bold)), row++, 1);
    };
    FittedLabel* rvrPeriod = labelFor(panel.LabelToscRVR, "LabelToscRVR", sansFont(15));
    rvrPeriod->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without the indent the caption starts at the edge of its cell.
    rvrPeriod->setIndent(0);

    add(legend("Период ветра"), panel.LabelToscWind, "LabelToscWind");
    add(legend("Направление"), panel.L_Fsr10m, "L_Fsr10m");
    add(legend("Скорость"), panel.L_Vsr10m, "L_Vsr10m");
    add(legend("Максим."), panel.L_VMax10m, "L_VMax10m");
    add(legend("Изм. ddd10"), panel.L_DFsr10m, "L_DFsr10m");
    add(legend("МДВ"), panel.L_MDVS, "L_MDVS");
    add(rvrPeriod, panel.L_RVRS, "L_RVRS");
    add(legend("Изм. RVR"), panel.L_DRVR, "L_DRVR");
    return group;
}

/// A page of TabReport with its content at the top.
QGridLayout* pageGrid(QTabWidget* tabs, int page) {
    // The grid is installed on the page at once. A widget takes only one layout, so this is called
    // once for a page.
    auto* grid = new QGridLayout{tabs->widget(page)};
    grid->setVerticalSpacing(4);
    return grid;
}

void fillOtherTelegrams(QGridLayout* grid, Panel& panel) {
    QComboBox* kinds = comboFor(panel.VidTelegr, "VidTelegr");
    kinds->setFont(sansFont(15));
    kinds->setMinimumContentsLength(14);
    grid->addWidget(legend("Вид телеграммы"), 0, 0);
    grid->addWidget(kinds, 0, 1);
    grid->addWidget(sendButton(panel.SendSvodka, "SendSvodka"), 0, 2, Qt::AlignRight);
    // The text spans the three columns of the row above and, with the stretch of row 1, takes all
    // the spare height.
    grid->addWidget(reportBox(panel.EditSvodka, "EditSvodka"), 1, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
}

void fillSpeciThresholds(QGridLayout* grid, Panel& panel) {
    // The heading spans two columns: the box of the threshold and the button beside it that clears
    // it. Improvement has no such button, so its heading spans one.
    grid->addWidget(legend("Ухудшение", Qt::AlignCenter), 0, 1, 1, 2);
    grid->addWidget(legend("Улучшение", Qt::AlignCenter), 0, 3);
    // The order must follow speci_kind, since the same index picks the caption, both boxes and the
    // button. A kind added there needs its caption here: an array given too few entries fills up
    // with null pointers.
    const std::array<const char*, speci_kind::Count> kinds{"Ветер, м/с", "МДВ, м", "RVR, м", "ВНГО, м"};
    for (int kind = 0; kind < speci_kind::Count; ++kind) {
        grid->addWidget(legend(kinds[kind]), kind + 1, 0);
        grid->addWidget(smallBox(panel.TextPB[kind], elementName("TextPB", kind)), kind + 1, 1);
        QPushButton* empty = buttonFor(panel.ComDELporog[kind], elementName("ComDELporog", kind));
        empty->setFixedSize(30, 30);
        grid->addWidget(empty, kind + 1, 2);
        grid->addWidget(smallBox(panel.TextPG[kind], elementName("TextPG", kind)), kind + 1, 3);
    }
    auto* wind = new QHBoxLayout;
    wind->setSpacing(6);
    wind->addWidget(legend("Ветер: направление, °"));
    wind->addWidget(smallBox(panel.TextP1[0], "TextP1_0", 3));
    wind->addSpacing(12);
    wind->addWidget(legend("скорость, м/с"));
    wind->addWidget(smallBox(panel.TextP1[1], "TextP1_1", 3));
    wind->addStretch();
    // Row 0 has the headings and rows 1 to Count the kinds, so the wind goes into Count + 1. The
    // empty row after it takes the spare height and the empty column 4 the spare width, which
    // keeps the boxes close together at the top left.
    grid->addLayout(wind, speci_kind::Count + 1, 0, 1, 5);
    grid->setRowStretch(speci_kind::Count + 2, 1);
    grid->setColumnStretch(4, 1);
}

void fillSpecialThresholds(QGridLayout* grid, Panel& panel) {
    grid->addWidget(legend("Ухудшение", Qt::AlignCenter), 0, 1);
    grid->addWidget(legend("Улучшение", Qt::AlignCenter), 0, 2);
    // The numbers are the places of these thresholds in TextPB and TextPG, the same arrays that
    // hold the SPECI thresholds further down. They are not rows: box 5 stands in row 1 and box 9
    // in row 5.
    const auto kinds = std::to_array<std::pair<int, const char*>>(
        {{5, "Боковой ветер, м/с"}, {6, "ВНГО, м"}, {7, "RVR, м"}, {8, "МДВ, м"}, {9, "Ветер, м/с"}});
    int row = 1;
    for (const auto& [box, text] : kinds) {
        grid->addWidget(legend(text), row, 0);
        grid->addWidget(smallBox(panel.TextPB[box], elementName("TextPB", box)), row, 1);
        grid->addWidget(smallBox(panel.TextPG[box], elementName("TextPG", box)), row++, 2);
    }
    // After the loop row is one past the last threshold, here 6, and this empty row takes the
    // spare height.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
}

void fillCorrections(QGridLayout* grid, Panel& panel) {
    QWidget* which = optionsFor(panel.OptionCor, "OptionCor");
    which->setFont(sansFont(15, QFont::Bold));
    grid->addWidget(which, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(reportBox(panel.txtCorMetar, "txtCorMetar"), 1, 0); // one pair of the two is shown
    // Shares the cell of the METAR box above, so the page does not change its shape when the
    // choice turns from one to the other.
    grid->addWidget(reportBox(panel.TxtCorSpeci, "TxtCorSpeci"), 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(sendButton(panel.cmSendCorM, "cmSendCorM"));
    buttons->addWidget(sendButton(panel.cmSendCorS, "cmSendCorS"));
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

void fillLate(QGridLayout* grid, Panel& panel) {
    grid->addWidget(legend("Опоздавший METAR"), 0, 0);
    grid->addWidget(reportBox(panel.TxtOpoz, "TxtOpoz"), 1, 0);
    grid->addWidget(sendButton(panel.cmSendOpoz, "cmSendOpoz"), 1, 1, Qt::AlignTop);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

// The pages are addressed by the report_page constants, so pagesFor must have made them before
// anything is filled in. The parameters have a grid of their own, with two groups on the left and
// the ten-minute values beside them.
QWidget* reportPages(Panel& panel) {
    QTabWidget* tabs = pagesFor(panel.TabReport, "TabReport");
    tabs->setUsesScrollButtons(false);
    tabs->tabBar()->setFont(sansFont(12)); // six tabs, and on a narrow screen the reports need the width

    auto* parameters = new QGridLayout{tabs->widget(report_page::Parameters)};
    parameters->addWidget(workingEnd(panel), 0, 0);
    parameters->addWidget(dayPhase(panel), 1, 0);
    // Spans both rows, so the table stands beside the working end and the phase of the day
    // together.
    parameters->addWidget(tenMinuteValues(panel), 0, 1, 2, 1);
    // The spare height goes to the row with the phase of the day; the working end keeps its
    // natural height.
    parameters->setRowStretch(1, 1);
    parameters->setColumnStretch(0, 5);
    parameters->setColumnStretch(1, 6);

    fillOtherTelegrams(pageGrid(tabs, report_page::OtherTelegrams), panel);
    fillSpeciThresholds(pageGrid(tabs, report_page::SpeciThresholds), panel);
    fillSpecialThresholds(pageGrid(tabs, report_page::SpecialThresholds), panel);
    fillCorrections(pageGrid(tabs, report_page::Correction), panel);
    fillLate(pageGrid(tabs, report_page::Late), panel);
    return tabs;
}

} // namespace

// The page must not have a layout yet, as the row is installed on it. The panel must outlive the
// page, because the bindings keep references to its models.
void fillReportDesk(QWidget* page, Panel& panel) {
    describeButtons(panel);
    auto* row = new QHBoxLayout{page};
    row->addLayout(reportBoxes(panel), 3);
    row->addWidget(reportPages(panel), 2);
}

void fillSynopPage(QWidget* page, Panel& panel) {
    auto* column = new QVBoxLayout{page};
    column->addWidget(labelFor(panel.LTimeSYNOP, "LTimeSYNOP", sansFont(15)), 0, Qt::AlignTop);
    // The third of the term labels; the first two head METAR and MET REPORT on the desk.
    FittedLabel* term = labelFor(panel.LabelSROK[2], "LabelSROK_2", sansFont(13, QFont::Bold));
    term->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(term);

    auto* text = new QHBoxLayout;
    text->addWidget(reportBox(panel.TextSynop, "TextSynop"), 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(formButton(panel.GenSynop, "GenSynop"));
    buttons->addWidget(sendButton(panel.Comm2_Peredacha, "Comm2_Peredacha"));
    buttons->addStretch();
    text->addLayout(buttons);
    column->addLayout(text, 1);

    // What the head took of the term's row: the visibility (9) and the cloud base (10); the others stay unknown.
    auto* values = new QGridLayout;
    for (int element = 0; element < std::ssize(panel.L_Synop); ++element) {
        const QString title = element == 9 ? "МДВ" : element == 10 ? "ВНГО" : QString::number(element);
        values->addWidget(legend(title, Qt::AlignCenter), 0, element);
        // The index goes into the widget's name, by which the main window finds elements 12 and 13
        // to make them clickable.
        values->addWidget(labelFor(panel.L_Synop[element], elementName("L_Synop", element), sansFont(15)), 1, element);
    }
    column->addLayout(values);
}

} // namespace nuvra::observer
