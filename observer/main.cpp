#include "common/ui/look.h"
#include "observer/core/observer.h"
#include "observer/core/ui/main_window.h"
#include "platform/computer.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::observer;

    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false); // notices come and go before the main window is there
    applyStationLook();

    Computer computer;
    Observer observer{computer.platform()};
    Form1 window{observer.station()};
    QObject::connect(&observer, &Observer::ended, [](Observer::Ending ending) {
        QApplication::exit(ending == Observer::Ending::ByOperator ? EXIT_SUCCESS : EXIT_FAILURE);
    });

    if (!observer.Main()) return EXIT_FAILURE;
    window.fillScreen();
    return QApplication::exec();
}
