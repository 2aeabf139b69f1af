#include "common/ui/calendar_window.h"
#include "common/ui/notice_window.h"
#include "common/ui/station_application.h"
#include "forecaster/forecaster.h"
#include "forecaster/templates/ui/taf_template_window.h"
#include "forecaster/templates/ui/trend_template_window.h"
#include "forecaster/ui/main_window.h"
#include "forecaster/ui/trend_entry_windows.h"
#include "platform/computer.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::forecaster;

    StationApplication application{argc, argv};

    Computer computer;
    Forecaster forecaster{computer.platform()};
    Form1 window{forecaster.panel, {.connectionJournal = [&] { forecaster.journalView().OtobrGurnalNET(); }}};
    const FormMSG notices{forecaster.notices, &window};
    KalendarWindow kalendar{forecaster.kalendar, &window};
    const TrendEntryWindows trendEntry{forecaster.trendEntry(), &window};
    // Ready for the template editors, which nothing opens; the TAF editor has no owner window.
    const TrendTemplateWindow trendTemplate{forecaster.formTrend(), &window};
    const TafTemplateWindow tafTemplate{forecaster.formTAF(), nullptr};
    QObject::connect(&forecaster, &Forecaster::ended, [&application] { application.ended(EXIT_SUCCESS); });

    if (!forecaster.start()) return EXIT_FAILURE;
    if (application.terminated()) return *application.terminated(); // while start-up still waited for a notice
    application.endInOrderOnRequest([&forecaster] { forecaster.exit(); });
    window.fillScreen();
    return QApplication::exec();
}
