#pragma once

#include "observer/core/observer.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {

/// A whole observer with the sample's settings, in a temporary folder and on a clock that is turned by hand.
class ObserverRig : public TestPlatform {
public:
    static constexpr auto Password = "bluegrape";

    explicit ObserverRig(const QString& start = "2031-03-14 10:15:00");

    /// Before start(): sets a key of Kova2_N.ini; an empty value makes it missing.
    void set(const QString& key, const QString& value, const QString& section = "KOVA_ALL");

    /// Starts the program, after ending any earlier run as a power cut would.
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

    std::unique_ptr<Observer> program;
    std::unique_ptr<Operator> person;
    std::optional<Observer::Ending> ending;
};

} // namespace nuvra::observer
