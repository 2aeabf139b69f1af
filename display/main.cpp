/*
 * Wires the dispatcher's program together: one Dispatcher holds the state, and each window is
 * given the part it shows, some with callbacks for what the user does. The windows are built and
 * connected before start(), so what start-up reports already has a window to appear in.
 */
#include "common/ui/calendar_window.h"
#include "common/ui/notice_window.h"
#include "common/ui/station_application.h"
#include "display/dispatcher.h"
#include "display/ui/archive_window.h"
#include "display/ui/main_window.h"
#include "display/ui/metar_window.h"
#include "platform/computer.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::display;

    StationApplication application{argc, argv};

    Computer computer;
    // Declared before the windows because their callbacks capture it by reference; locals are
    // destroyed in reverse order, so it outlives them.
    Dispatcher dispatcher{computer.platform()};
    Form1 window{dispatcher.panel,
                 {.toggleRightFrame = [&] { dispatcher.toggleRightFrame(); },
                  .openArchive = [&] { dispatcher.openArchive(); },
                  .activated = [&] { dispatcher.activated(); }}};
    const FormMSG notices{dispatcher.notices, &window};
    FormMetar metar{dispatcher.panel, &window};
    KalendarWindow kalendar{dispatcher.kalendar, &window};
    ArchiveWindow archive{dispatcher.viewPanel, &window, [&] { dispatcher.view.closed(); }};
    QObject::connect(&dispatcher.view, &ArchiveView::shownChanged, &archive, &ArchiveWindow::follow);
    QObject::connect(&dispatcher, &Dispatcher::ended, [&application] { application.ended(EXIT_SUCCESS); });

    if (!dispatcher.start()) return EXIT_FAILURE;
    // The event loop has not begun, so an end requested during start() becomes the exit code here.
    if (application.terminated()) return *application.terminated(); // while start-up still waited for a notice
    application.endInOrderOnRequest([&dispatcher] { dispatcher.exit(); });
    window.fillScreen();
    return QApplication::exec();
}
