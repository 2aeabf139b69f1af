#include "observer/archive/ui/cloud_page.h"

#include "common/ui/bound_widgets.h"

#include <QBoxLayout>

namespace nuvra::observer {

void fillCloudChartPage(QWidget* page, CloudChartPage& controls) {
    auto* row = new QHBoxLayout{page};
    auto* chart = new QWidget; // the chart's view takes this place
    chart->setObjectName("TChart1");
    row->addWidget(chart, 1);

    auto* side = new QVBoxLayout;
    row->addLayout(side);

    QGroupBox* places = groupFor(controls.ViborIzm, "ViborIzm");
    (new QVBoxLayout{places})->addWidget(optionsFor(controls.OptViborIzm, "OptViborIzm", Qt::Vertical));
    side->addWidget(places);

    QGroupBox* labels = groupFor(controls.OcifrovkaFrame, "OcifrovkaFrame");
    (new QVBoxLayout{labels})->addWidget(optionsFor(controls.OcifrovkaOpt, "OcifrovkaOpt", Qt::Vertical));
    side->addWidget(labels);

    side->addWidget(checkBoxFor(controls.LogScaleCheck, "LogScaleCheck"));

    QGroupBox* cap = groupFor(controls.OgrVisoti, "OgrVisoti");
    auto* capRows = new QVBoxLayout{cap};
    capRows->addWidget(checkBoxFor(controls.OgrVisCheck, "OgrVisCheck"));
    auto* entry = new QHBoxLayout;
    entry->addWidget(lineFor(controls.OgrVisText, "OgrVisText"), 1);
    entry->addWidget(buttonFor(controls.OgrVisButton, "OgrVisButton"));
    capRows->addLayout(entry);
    side->addWidget(cap);

    side->addStretch(1);
}

} // namespace nuvra::observer
