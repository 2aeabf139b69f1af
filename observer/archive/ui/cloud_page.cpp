#include "observer/archive/ui/cloud_page.h"

#include "common/ui/bound_widgets.h"
#include "platform/chart_view.h"

#include <QBoxLayout>

namespace nuvra::observer {

// The chart takes the page's whole width, so that the time axis has room for a label every 30 seconds.
void fillCloudChartPage(QWidget* page, CloudChartPage& controls) {
    auto* column = new QVBoxLayout{page};
    column->addWidget(chartViewFor(controls.TChart1, "TChart1"), 1);

    auto* row = new QHBoxLayout;
    column->addLayout(row);

    QGroupBox* places = groupFor(controls.ViborIzm, "ViborIzm");
    (new QVBoxLayout{places})->addWidget(optionsFor(controls.OptViborIzm, "OptViborIzm", Qt::Vertical));
    row->addWidget(places);

    QGroupBox* labels = groupFor(controls.OcifrovkaFrame, "OcifrovkaFrame");
    (new QVBoxLayout{labels})->addWidget(optionsFor(controls.OcifrovkaOpt, "OcifrovkaOpt", Qt::Horizontal));
    auto* middle = new QVBoxLayout;
    middle->addWidget(labels);
    middle->addWidget(checkBoxFor(controls.LogScaleCheck, "LogScaleCheck"));
    middle->addStretch(1);
    row->addLayout(middle);

    QGroupBox* cap = groupFor(controls.OgrVisoti, "OgrVisoti");
    auto* capRows = new QVBoxLayout{cap};
    capRows->addWidget(checkBoxFor(controls.OgrVisCheck, "OgrVisCheck"));
    auto* entry = new QHBoxLayout;
    entry->addWidget(lineFor(controls.OgrVisText, "OgrVisText"), 1);
    entry->addWidget(buttonFor(controls.OgrVisButton, "OgrVisButton"));
    capRows->addLayout(entry);
    capRows->addStretch(1);
    row->addWidget(cap);
    row->addStretch(1);
}

} // namespace nuvra::observer
