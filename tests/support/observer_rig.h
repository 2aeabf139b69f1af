#pragma once

#include "observer/core/observer.h"
#include "simulator/world/world.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {

/// The serial ports of the observer's computer: the simulated world's lines, and where it has none, the test's wires.
class StationPorts final : public SerialPorts {
public:
    StationPorts(simulator::MemoryLines& lines, MemoryPorts& wires) : m_lines{lines}, m_wires{wires} {}

    std::unique_ptr<SerialPort> port(int number) override {
        return m_lines.isAttached(number) ? m_lines.port(number) : m_wires.port(number);
    }

private:
    simulator::MemoryLines& m_lines;
    MemoryPorts& m_wires;
};

/// A whole observer with the sample's settings, in a temporary folder and on a clock that is turned by hand. The
/// sample's instruments answer from a simulated world whose wind is steady, unless a test gives another story.
class ObserverRig : public TestPlatform {
public:
    /// The rig's story: a light breeze along the first end's course.
    static constexpr auto SteadyWind = "seed 1\nwind 0 1 250 4.0 0.4\nwind 0 2 250 4.0 0.4\n";

    static constexpr auto Password = "bluegrape";

    explicit ObserverRig(const QString& start = "2031-03-14 10:15:00");

    /// Before start(): sets a key of Kova2_N.ini; an empty value makes it missing.
    void set(const QString& key, const QString& value, const QString& section = "KOVA_ALL");

    /// Before start(): what the simulated instruments measure, in the simulator's story format.
    void setStory(const QString& story) { files.write("simulator/story.txt", story.toUtf8()); }

    /// Starts the program, after ending any earlier run as a power cut would. The world starts with the first run.
    bool start();
    void runUntil(const QString& time) { clock.advanceTo(at(time)); }
    /// Sets the clock, and lets the cycle make one pass at the new time.
    void jumpTo(const QString& time);

    Workstation& station() { return program->station(); }
    Panel& panel() { return station().panel; }
    DayDatabase& database() { return program->database(); }

    /// The journal's records, without their end marks. A day is named by its folder: "2031_03/14_03".
    QStringList journal(const QString& day) const;
    /// Read from outside the program; each row's values are joined by "|".
    QStringList rows(const QString& day, const QString& sql) const;
    static QString databaseOf(const QString& day) { return "BASE/" + day + "/tesk2.mdb"; }

    simulator::MemoryLines simulatedLines{clock};
    std::unique_ptr<simulator::World> world;
    StationPorts stationPorts{simulatedLines, ports};
    std::unique_ptr<Observer> program;
    std::unique_ptr<Operator> person;
    std::optional<Observer::Ending> ending;
    int lightsItem = 0; ///< what the operator picks in the lights' window of a start at night
};

} // namespace nuvra::observer
