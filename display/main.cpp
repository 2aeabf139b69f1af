#include "common/ui/calendar_window.h"
#include "common/ui/look.h"
#include "common/ui/notice_window.h"
#include "display/dispatcher.h"
#include "display/ui/archive_window.h"
#include "display/ui/main_window.h"
#include "display/ui/metar_window.h"
#include "platform/computer.h"
#include "platform/termination.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::display;

    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false); // notices come and go before the main window is there
    applyStationLook();

    // A request of the system ends the program as a power cut would, with no journal line, but with its files closed.
    const Termination termination;
    std::optional<int> terminated;
    QObject::connect(&termination, &Termination::requested, [&](int exitCode) {
        terminated = exitCode;
        QApplication::exit(exitCode);
    });

    Computer computer;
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
    QObject::connect(&dispatcher, &Dispatcher::ended, [] { QApplication::exit(EXIT_SUCCESS); });

    if (!dispatcher.start()) return EXIT_FAILURE;
    if (terminated) return *terminated; // while start-up still waited for a notice
    window.fillScreen();
    return QApplication::exec();
}
