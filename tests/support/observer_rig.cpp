/*
 * Runs an observer against a simulated station in one sandbox and reads back what it stored. The
 * world is built at the first successful start() and kept, so a further start() replaces only the
 * program, as a restart beside running instruments.
 */
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

// Reals keep six significant digits: 1013.256 becomes "1013.26" and 760.0 becomes "760".
QString asText(const SqlValue& value) {
    if (const auto* integer = std::get_if<qint64>(&value)) return QString::number(*integer);
    if (const auto* real = std::get_if<double>(&value)) return QString::number(*real);
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    return "NULL";
}

} // namespace

ObserverRig::ObserverRig(const QString& start) : TestPlatform{start} {
    files.copySample("observer");
    files.copySample("simulator", "simulator");
    setStory(SteadyWind);
    portsInUse = &stationPorts;
}

// Puts a new section at the head of the file and leaves the old text in place, so the latest call
// for a key wins.
void ObserverRig::set(const QString& key, const QString& value, const QString& section) {
    // Of two equal keys the first counts.
    files.write("Kova2_N.ini", QString{"[%1]\n%2=%3\n"}.arg(section, key, value).toUtf8() + files.read("Kova2_N.ini"));
}

bool ObserverRig::start() {
    // The old program goes first; assigning the new one below would otherwise construct it while
    // the old one still lived.
    program.reset();
    if (!world) {
        auto made = simulator::World::inMemory(clock, files.path("simulator/simulator.ini"), simulatedLines, 1);
        if (const QString* refusal = std::get_if<QString>(&made))
            ADD_FAILURE() << refusal->toStdString();
        else
            world = std::get<0>(std::move(made));
    }
    // Compared before the reset, which would leave the pointer dangling; a device set by a test
    // stays.
    if (devicesInUse == kadrel.get()) devicesInUse = nullptr; // a new process has a new exchange
    kadrel.reset();
    program = std::make_unique<Observer>(platform());
    person = std::make_unique<Operator>(station().notices);
    // The answer is registered before Main() runs, and lightsItem is read only when the window is
    // answered.
    person->answers(program->frmChooseOgni(), [this](LightsChoice& window) {
        (window.ComboOgni.isVisible() ? window.ComboOgni : window.ComboOgniNew).setIndex(lightsItem);
        window.Command1.click();
    });
    QObject::connect(program.get(), &Observer::ended, [this](Observer::Ending how) { ending = how; });
    return program->Main();
}

void ObserverRig::jumpTo(const QString& time) {
    clock.setNow(at(time));
    clock.advance(20ms);
}

// Records come without their closing "=", and an unreadable journal gives the same empty list as
// an empty one.
QStringList ObserverRig::journal(const QString& day) const {
    const QString path = files.path("BASE/" + day + "/GUR" + day.right(5) + ".GUR");
    return readScrambledJournal(path).value_or("").split('=', Qt::SkipEmptyParts);
}

QStringList ObserverRig::rows(const QString& day, const QString& sql) const {
    QStringList lines;
    for (const SqlRow& row : Database{files.path(databaseOf(day)), Password}.query({sql}).rows) {
        QStringList values;
        std::ranges::transform(row, std::back_inserter(values), asText);
        lines += values.join('|');
    }
    return lines;
}

} // namespace nuvra::observer
