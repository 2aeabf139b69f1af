/*
 * Builds the widgets for a chart of a day's values and arranges them on a page. fillChartsPage
 * only supplies the frame names and asks for the extremes; layOutDayChart then calls one builder
 * for each frame and joins the results. All builders take their controls from the same
 * DayChartControls, so one object serves one page. The frames are created without a parent and get
 * theirs when their layout joins the page's.
 */
#include "observer/archive/ui/charts_page.h"

#include "common/ui/bound_widgets.h"
#include "common/ui/look.h"
#include "platform/chart_view.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <array>
#include <tuple>

namespace nuvra::observer {
namespace {

/// A list as high as `rows` rows of `sample`, the list of quantities, which has all of its own from the start.
void fitRows(QListWidget* list, int rows, const QListWidget* sample) {
    // Each height is the rows, the frame twice and 2 spare pixels: 3 rows of 17 with a frame of 1
    // give 51 + 2 + 2 = 55. `sample` needs a first row, because sizeHintForRow returns -1 for a
    // row that does not exist.
    list->setFixedHeight(rows * sample->sizeHintForRow(0) + 2 * list->frameWidth() + 2);
}

QWidget* choiceFrame(DayChartControls& controls, const DayChartFrames& frames) {
    auto* frame = new QGroupBox{"Выбор параметров"};
    frame->setObjectName(frames.choice);
    auto* column = new QVBoxLayout{frame};
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(4);
    column->addWidget(labelFor(controls.LabZ_55, "LabZ_55", sansFont(13, QFont::Bold)));
    QListWidget* quantities = listFor(controls.List1, "List1");
    fitRows(quantities, day_quantity::Count, quantities);
    column->addWidget(quantities);
    QListWidget* places = checkListFor(controls.List2, "List2");
    // DayChartControls puts no items into List2, so the row height comes from the list of
    // quantities, which must therefore be created first.
    fitRows(places, 3, quantities);
    column->addWidget(places);

    auto* interval = new QGroupBox;
    interval->setObjectName(frames.interval);
    interval->setFlat(true);
    auto* options = new QVBoxLayout{interval};
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(2);
    options->addWidget(labelFor(controls.IntervalCaption, frames.intervalCaption, sansFont(13, QFont::Bold)));
    options->addWidget(optionsFor(controls.oInt, "oInt"));
    column->addWidget(interval);
    return frame;
}

QWidget* buttonFrame(DayChartControls& controls, const DayChartFrames& frames) {
    auto* frame = new QGroupBox;
    frame->setObjectName(frames.button);
    auto* layout = new QVBoxLayout{frame};
    layout->setContentsMargins(8, 4, 8, 4);
    QPushButton* build = buttonFor(controls.cbBuildGraph, "cbBuildGraph");
    build->setMinimumHeight(30);
    layout->addWidget(build);
    return frame;
}

QWidget* extremesFrame(DayChartControls& controls) {
    QGroupBox* frame = groupFor(controls.frMinMax, "frMinMax");
    auto* grid = new QGridLayout{frame};
    grid->setContentsMargins(6, 4, 6, 4);
    const QFont font = sansFont(13, QFont::Bold);
    // The tuples hold pointers, so the loop binds the labels of `controls` themselves and not
    // copies. The order gives the grid rows: maximum above minimum.
    const std::array rows{std::tuple{&controls.Label13, "Label13", &controls.lMax, "lMax"},
                          std::tuple{&controls.Label12, "Label12", &controls.lMin, "lMin"}};
    for (int row = 0; row < std::ssize(rows); ++row) {
        const auto& [caption, captionName, value, valueName] = rows[row];
        FittedLabel* heading = labelFor(*caption, captionName, font);
        heading->reserveRoomFor(caption->caption());
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(heading, row, 0);
        FittedLabel* number = labelFor(*value, valueName, font);
        // The column's room comes from a pattern, a sign, four digits and one decimal, and not
        // from the number shown at the moment.
        number->reserveRoomFor("-0000.0");
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, row, 1);
    }
    // The frame lies over the chart, which would show through between the labels without a filled
    // background. The fixed policy keeps the frame at the size of its contents.
    frame->setAutoFillBackground(true);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return frame;
}

} // namespace

// `page` must not have a layout yet, since the outer row is installed as its layout. Without
// `withExtremes` no widget is made for frMinMax and its four labels.
void layOutDayChart(QWidget* page, DayChartControls& controls, const DayChartFrames& frames, bool withExtremes) {
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(choiceFrame(controls, frames));
    side->addWidget(buttonFrame(controls, frames));
    side->addStretch(1);

    // The frame of the extremes stands over the chart, in the corner that the legend leaves free.
    auto* chart = new QGridLayout;
    QWidget* view = chartViewFor(controls.chGrafiki, "chGrafiki");
    view->setMinimumSize(640, 340);
    chart->addWidget(view, 0, 0);
    if (withExtremes) {
        // Inside the area of the values, clear of the left axis's labels and of the title.
        auto* corner = new QVBoxLayout;
        corner->setContentsMargins(64, 48, 0, 0);
        corner->addWidget(extremesFrame(controls));
        // The same cell as the chart, so the two overlap. The chart has to be added first: the
        // widgets get their parent in this order, and the later one is stacked on top.
        chart->addLayout(corner, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    }

    auto* whole = new QHBoxLayout{page};
    whole->setContentsMargins(4, 4, 4, 4);
    whole->addLayout(side);
    whole->addLayout(chart, 1);
}

void fillChartsPage(QWidget* page, DayChartControls& controls) {
    // The names fill DayChartFrames in the order of its fields: choice, interval, interval
    // caption, button. All are strings, so a swapped pair would still compile.
    layOutDayChart(page, controls, {"Frame9", "Frame10", "LabZ_7", "Frame8"}, true);
}

} // namespace nuvra::observer
