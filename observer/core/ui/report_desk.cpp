#include "observer/core/ui/report_desk.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "common/ui/value_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTabBar>

namespace nuvra::observer {
namespace {

constexpr int ButtonWidth = 48;

QWidget* reportBox(TextBox& box, const QString& name) {
    QPlainTextEdit* editor = editorFor(box, name);
    editor->setFont(monospaceFont(15, QFont::Bold));
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored); // the rows' shares decide the height
    editor->setMinimumHeight(editor->fontMetrics().height() + 12);
    return editor;
}

QWidget* sendButton(Button& button, const QString& name) {
    QPushButton* widget = buttonFor(button, name);
    widget->setIcon(widget->style()->standardIcon(QStyle::SP_ArrowForward));
    widget->setIconSize({28, 28});
    widget->setFixedSize(ButtonWidth, 44);
    return widget;
}

QLayout* reportBoxes(Panel& panel) {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    const auto add = [&](const QString& text, QWidget* box, int share, QWidget* button = nullptr) {
        grid->addWidget(legend(text), row, 0);
        grid->addWidget(box, row, 1);
        if (button) grid->addWidget(button, row, 2, Qt::AlignTop);
        grid->setRowStretch(row++, share);
    };
    QWidget* radar = buttonFor(panel.cbMRLTel, "cbMRLTel");
    radar->setFixedWidth(ButtonWidth);

    add("METAR", reportBox(panel.txtMetar, "txtMetar"), 5, sendButton(panel.cmSendMETAR, "cmSendMETAR"));
    add("MET REPORT", reportBox(panel.txtMetRep, "txtMetRep"), 7, sendButton(panel.cmSendMETREP, "cmSendMETREP"));
    add("TREND", reportBox(panel.TextTrend, "TextTrend"), 2);
    grid->addWidget(reportBox(panel.TextTrendMetrep, "TextTrendMetrep"), row - 1, 1); // one of the two is shown
    grid->addWidget(labelFor(panel.LabelTREND, "LabelTREND", sansFont(12)), row++, 1, Qt::AlignLeft); // when it came
    add("Дополнение", reportBox(panel.MessaSvodka, "MessaSvodka"), 2, radar);
    add("Доп. инф.", reportBox(panel.Messa, "Messa"), 2);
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
    phase->setTextFormat(Qt::PlainText);
    phase->setFont(sansFont(14, QFont::Bold));
    phase->setWordWrap(true);
    phase->setFixedHeight(2 * phase->fontMetrics().lineSpacing() + 4);
    follow(panel.lTOD, phase, "lTOD", [&caption = panel.lTOD, phase] { phase->setText(caption.caption()); });

    auto* forced = new QHBoxLayout;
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

QWidget* reportPages(Panel& panel) {
    QTabWidget* tabs = pagesFor(panel.TabReport, "TabReport");
    tabs->setUsesScrollButtons(false);
    tabs->tabBar()->setFont(sansFont(12)); // six tabs, and on a narrow screen the reports need the width

    auto* parameters = new QGridLayout{tabs->widget(report_page::Parameters)};
    parameters->addWidget(workingEnd(panel), 0, 0);
    parameters->addWidget(dayPhase(panel), 1, 0);
    parameters->addWidget(tenMinuteValues(panel), 0, 1, 2, 1);
    parameters->setRowStretch(1, 1);
    parameters->setColumnStretch(0, 5);
    parameters->setColumnStretch(1, 6);
    return tabs;
}

} // namespace

void fillReportDesk(QWidget* page, Panel& panel) {
    auto* row = new QHBoxLayout{page};
    row->addLayout(reportBoxes(panel), 3);
    row->addWidget(reportPages(panel), 2);
}

} // namespace nuvra::observer
