/*
 * Builds the observer and its windows, runs the start-up and then the event loop, and turns the
 * way the observer ends into the exit code.
 */
#include "common/ui/calendar_window.h"
#include "common/ui/station_application.h"
#include "observer/core/observer.h"
#include "observer/core/ui/lights_window.h"
#include "observer/core/ui/main_window.h"
#include "observer/dialogs/ui/instrument_windows.h"
#include "observer/reports/ui/report_entry_windows.h"
#include "platform/computer.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::observer;

    StationApplication application{argc, argv};

    // Declared before all that uses it: locals are destroyed in reverse order, so the windows go
    // first, then the observer, then the platform under it.
    Computer computer;
    Observer observer{computer.platform()};
    Form1 window{observer.station()};
    window.previewKeys(observer.keys());
    ChooseOgniWindow lightsWindow{observer.frmChooseOgni()};
    KalendarWindow kalendar{observer.archive().kalendar(), &window};
    const InstrumentWindows instrumentWindows{observer.dialogs(), &window};
    const ReportEntryWindows reportEntryWindows{observer.entry(), &window};
    // Connected before Main runs, so that an ending signalled during start-up is caught as well.
    QObject::connect(&observer, &Observer::ended, [&application](Observer::Ending ending) {
        application.ended(ending == Observer::Ending::InOrder ? EXIT_SUCCESS : EXIT_FAILURE);
    });

    if (!observer.Main()) return EXIT_FAILURE;
    if (application.terminated()) return *application.terminated(); // while start-up still waited for the observer
    application.endInOrderOnRequest([&observer] { observer.exit(); });
    window.fillScreen();
    return QApplication::exec();
}
