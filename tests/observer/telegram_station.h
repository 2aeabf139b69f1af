#pragma once

#include "common/scrambled_journal.h"
#include "observer/links/telegraph_link.h"
#include "simulator/world/memory_lines.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {

/// A workstation without its program, enough for the telegram links: its journal, notices, status line and panel.
struct TelegramStation {
    enum class Lines { Wires, Simulated };

    explicit TelegramStation(HandOver mode, Lines lines = Lines::Wires) : station{platformOf(lines)} {
        station.settings.VidPosilkiSvodki = mode;
        station.journal.SetGurnalPath(outside.files.folder().subfolder("BASE"), outside.clock.now().date());
    }

    /// Today's records, without their times.
    QStringList journal() const {
        const QString path = outside.files.path("BASE/2031_03/14_03/GUR14_03.GUR");
        QStringList records;
        for (const QString& record : readScrambledJournal(path).value_or("").split('=', Qt::SkipEmptyParts))
            records += record.mid(9);
        return records;
    }

    const Label& statusLine() const { return station.panel.LabelMSG; }

private:
    Platform platformOf(Lines lines) {
        if (lines == Lines::Simulated) outside.portsInUse = &simulated;
        return outside.platform();
    }

public:
    TestPlatform outside;
    simulator::MemoryLines simulated{outside.clock}; ///< the serial ports with Lines::Simulated
    Workstation station;
    Operator person{station.notices};
};

} // namespace nuvra::observer
