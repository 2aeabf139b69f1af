#pragma once

#include "common/scrambled_journal.h"
#include "observer/acquisition/kom_file.h"
#include "observer/base/workstation.h"
#include "tests/support/operator.h"
#include "tests/support/scripted_exchange.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {

/// The МАРК-60's description file as the sample station has it.
inline constexpr auto Mark60File =
    "Port=3,Baud=1200,Parity=0,Bits=8,Stops=0,RTS=0,DTR=0\n"
    "KOM=0\nKADR=0\nSend=&H2F410D\nAnswer=&H2FA12345678&H2E\nPause1=500\nENDKADR\nENDKOM\n";

/// The observer's shared state in a temporary folder, with a person who confirms every notice, and an exchange that
/// does what the test says. The journal goes to the day of the clock, 2031-03-14.
struct AcquisitionStation {
    AcquisitionStation() {
        station.settings.PathWork = outside.files.folder();
        station.settings.PathArh = outside.files.folder().subfolder("BASE");
        station.TekVremya = outside.clock.now();
        station.journal.SetGurnalPath(station.settings.PathArh, station.TekVremya.date());
    }

    /// The settings file, whole.
    void settings(const QByteArray& ini) const { outside.files.write("Kova2_N.ini", ini); }
    /// Description files in IZMERIT that any registration takes.
    void descriptionFiles(const QStringList& names) const {
        for (const QString& name : names)
            outside.files.write("IZMERIT/" + name, Mark60File);
    }

    QStringList journal() const {
        return readScrambledJournal(outside.files.path("BASE/2031_03/14_03/GUR14_03.GUR"))
            .value_or("")
            .split('=', Qt::SkipEmptyParts);
    }

    TestPlatform outside;
    Workstation station{outside.platform()};
    Operator person{station.notices};
    ScriptedExchange exchange;
    KOMPortList registry;
};

} // namespace nuvra::observer
