#include "observer/archive/ui/charts_page.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace nuvra::observer {
namespace {

/// A list that shows all its rows without scrolling.
void fitRows(QListWidget* list, int rows) {
    list->setFixedHeight(rows * list->fontMetrics().height() * 3 / 2 + 2 * list->frameWidth() + 4);
}

QWidget* choiceFrame(DayChartControls& controls, const DayChartFrames& frames) {
    auto* frame = new QGroupBox{"Выбор параметров"};
    frame->setObjectName(frames.choice);
    auto* column = new QVBoxLayout{frame};
    column->addWidget(labelFor(controls.LabZ_55, "LabZ_55", sansFont(13, QFont::Bold)));
    QListWidget* quantities = listFor(controls.List1, "List1");
    fitRows(quantities, day_quantity::Count);
    column->addWidget(quantities);
    QListWidget* places = checkListFor(controls.List2, "List2");
    fitRows(places, 3);
    column->addWidget(places);

    auto* interval = new QGroupBox;
    interval->setObjectName(frames.interval);
    interval->setFlat(true);
    auto* options = new QVBoxLayout{interval};
    options->addWidget(labelFor(controls.IntervalCaption, frames.intervalCaption, sansFont(13, QFont::Bold)));
    options->addWidget(optionsFor(controls.oInt, "oInt", Qt::Vertical));
    column->addWidget(interval);
    return frame;
}

QWidget* buttonFrame(DayChartControls& controls, const DayChartFrames& frames) {
    auto* frame = new QGroupBox;
    frame->setObjectName(frames.button);
    auto* layout = new QVBoxLayout{frame};
    QPushButton* build = buttonFor(controls.cbBuildGraph, "cbBuildGraph");
    build->setMinimumHeight(34);
    layout->addWidget(build);
    return frame;
}

QWidget* extremesFrame(DayChartControls& controls) {
    QGroupBox* frame = groupFor(controls.frMinMax, "frMinMax");
    auto* grid = new QGridLayout{frame};
    const QFont font = sansFont(13, QFont::Bold);
    grid->addWidget(labelFor(controls.Label13, "Label13", font), 0, 0);
    grid->addWidget(labelFor(controls.Label12, "Label12", font), 1, 0);
    for (auto [label, name, row] : {std::tuple{&controls.lMax, "lMax", 0}, std::tuple{&controls.lMin, "lMin", 1}}) {
        FittedLabel* value = labelFor(*label, name, font);
        value->reserveRoomFor("-0000.0");
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 1);
    }
    frame->setAutoFillBackground(true);
    return frame;
}

QWidget* chartView(Chart& chart) {
    auto* view = new QWidget;
    view->setObjectName("chGrafiki");
    (void)chart;
    return view;
}

} // namespace

void layOutDayChart(QWidget* page, DayChartControls& controls, const DayChartFrames& frames, bool withExtremes) {
    auto* side = new QVBoxLayout;
    side->addWidget(choiceFrame(controls, frames));
    side->addWidget(buttonFrame(controls, frames));
    side->addStretch(1);

    // The frame of the extremes stands over the chart, in the corner that the legend leaves free.
    auto* chart = new QGridLayout;
    QWidget* view = chartView(controls.chGrafiki);
    view->setMinimumSize(720, 480);
    chart->addWidget(view, 0, 0);
    if (withExtremes) {
        QWidget* extremes = extremesFrame(controls);
        chart->addWidget(extremes, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        chart->setContentsMargins({});
        extremes->setContentsMargins(0, 0, 0, 0);
        chart->setAlignment(extremes, Qt::AlignTop | Qt::AlignLeft);
        extremes->raise();
    }

    auto* whole = new QHBoxLayout{page};
    whole->addLayout(side);
    whole->addLayout(chart, 1);
}

void fillChartsPage(QWidget* page, DayChartControls& controls) {
    layOutDayChart(page, controls, {"Frame9", "Frame10", "LabZ_7", "Frame8"}, true);
}

} // namespace nuvra::observer
