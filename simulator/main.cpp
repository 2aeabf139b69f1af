#include "platform/system_clock.h"
#include "platform/termination.h"
#include "simulator/world/world.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

// Plays the outside world of a station: its instruments and the line that it shares with its peers, each on a
// pseudo-terminal. Usage: simulator [settings file], by default simulator.ini in the current folder. It runs until it
// is asked to end, and then removes its links.
int main(int argc, char* argv[]) {
    using namespace nuvra;
    using namespace nuvra::simulator;

    const QCoreApplication application{argc, argv};
    const Termination termination;
    QObject::connect(&termination, &Termination::requested, [](int exitCode) { QCoreApplication::exit(exitCode); });

    SystemClock clock{SystemClock::Reach::ThisProgram};
    const QStringList arguments = QCoreApplication::arguments();
    auto world = World::make(clock, arguments.size() > 1 ? arguments[1] : QString{"simulator.ini"});
    if (const QString* refusal = std::get_if<QString>(&world)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(*refusal));
        return EXIT_FAILURE;
    }
    for (const QString& link : std::get<0>(world)->links())
        std::printf("simulator: %s\n", qPrintable(link));
    std::printf("simulator: ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
