#include "observer/archive/ui/cloud_page.h"

#include "common/ui/bound_widgets.h"
#include "platform/chart_view.h"

#include <QBoxLayout>

namespace nuvra::observer {
namespace {

/// A frame's rows with little room around them: the column must stay no taller than the page.
QVBoxLayout* narrow(QVBoxLayout* rows) {
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(2);
    return rows;
}

} // namespace

// The main window leaves its pages little of its height, so the controls stand in a narrow column beside the chart,
// and the chart keeps the page's whole height for its three decades of heights. The width that remains still holds
// a time label every 30 seconds.
void fillCloudChartPage(QWidget* page, CloudChartPage& controls) {
    auto* row = new QHBoxLayout{page};
    row->addWidget(chartViewFor(controls.TChart1, "TChart1"), 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    row->addLayout(column);

    QGroupBox* places = groupFor(controls.ViborIzm, "ViborIzm");
    narrow(new QVBoxLayout{places})->addWidget(optionsFor(controls.OptViborIzm, "OptViborIzm", Qt::Vertical));
    column->addWidget(places);

    QGroupBox* labels = groupFor(controls.OcifrovkaFrame, "OcifrovkaFrame");
    narrow(new QVBoxLayout{labels})->addWidget(optionsFor(controls.OcifrovkaOpt, "OcifrovkaOpt", Qt::Vertical));
    column->addWidget(labels);

    // The scale and the cap of the height axis share one frame.
    QGroupBox* heights = groupFor(controls.OgrVisoti, "OgrVisoti");
    auto* heightRows = narrow(new QVBoxLayout{heights});
    heightRows->addWidget(checkBoxFor(controls.LogScaleCheck, "LogScaleCheck"));
    heightRows->addWidget(checkBoxFor(controls.OgrVisCheck, "OgrVisCheck"));
    auto* entry = new QHBoxLayout;
    entry->addWidget(lineFor(controls.OgrVisText, "OgrVisText"), 1);
    entry->addWidget(buttonFor(controls.OgrVisButton, "OgrVisButton"));
    heightRows->addLayout(entry);
    column->addWidget(heights);
    column->addStretch(1);
}

} // namespace nuvra::observer
