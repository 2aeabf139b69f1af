#include "common/ui/look.h"
#include "observer/core/observer.h"
#include "observer/core/ui/main_window.h"
#include "platform/computer.h"
#include "platform/termination.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::observer;

    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false); // notices come and go before the main window is there
    applyStationLook();

    // A request of the system ends the program as a power cut would, with no exit row, but with its files closed.
    const Termination termination;
    std::optional<int> terminated;
    QObject::connect(&termination, &Termination::requested, [&](int exitCode) {
        terminated = exitCode;
        QApplication::exit(exitCode);
    });

    Computer computer;
    Observer observer{computer.platform()};
    Form1 window{observer.station()};
    QObject::connect(&observer, &Observer::ended, [](Observer::Ending ending) {
        QApplication::exit(ending == Observer::Ending::ByOperator ? EXIT_SUCCESS : EXIT_FAILURE);
    });

    if (!observer.Main()) return EXIT_FAILURE;
    if (terminated) return *terminated; // while start-up still waited for the observer
    window.fillScreen();
    return QApplication::exec();
}
