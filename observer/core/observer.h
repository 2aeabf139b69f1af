#pragma once

#include "observer/acquisition/kom_file.h"
#include "observer/archive/archive.h"
#include "observer/core/main_cycle.h"
#include "observer/core/main_keys.h"
#include "observer/dialogs/instrument_dialogs.h"
#include "observer/processing/lights_choice.h"
#include "observer/reports/report_entry.h"
#include "platform/instance_lock.h"

namespace nuvra::observer {

/// The whole of Nuvra2 but its widgets.
class Observer : public QObject {
    Q_OBJECT

public:
    enum class Ending { InOrder, ByFailure };

    explicit Observer(const Platform& platform);

    /// The start-up. False when the program cannot run; the observer has then been told why.
    [[nodiscard]] bool Main();

    /// The exit button's steps after the observer's yes, whatever window is open: the end that the system asks for.
    /// It ends with ended(); once begun, further calls do nothing.
    void exit();

    Workstation& station() { return m_station; }
    DayDatabase& database() { return m_database; }
    /// The main cycle, with the poll round whose faces the instrument windows show.
    MainCycle& cycle() { return m_cycle; }
    /// The lights' window of a start at night.
    LightsChoice& frmChooseOgni() { return m_lightsChoice; }
    /// The windows that the value labels open.
    InstrumentDialogs& dialogs() { return m_dialogs; }
    /// The keypads and entries of report groups, and the radar's messages.
    ReportEntry& entry() { return m_entry; }
    /// The main window's keys: the language list and the pop-up of the current data.
    MainKeys& keys() { return m_keys; }
    /// The archive's pages: tables, journal and charts.
    Archive& archive() { return m_archive; }

signals:
    /// Nothing runs any more, and the process should end.
    void ended(nuvra::observer::Observer::Ending ending);

private:
    bool claimWorkplace();
    bool readSettings();
    void openSerialLines();
    bool setUpTelegrams();
    void beginDay();
    bool readSensorSections();
    void decideDayPhase();
    void askAndExit();
    void finishExit();

    InstanceLock m_lock;
    Workstation m_station;
    DayDatabase m_database{m_station};
    MainCycle m_cycle{m_station, m_database};
    LightsChoice m_lightsChoice{m_station};
    InstrumentDialogs m_dialogs{m_station, m_cycle.poll()};
    ReportEntry m_entry{m_station};
    MainKeys m_keys{m_station};
    Archive m_archive{m_station, m_database};
    KOMPortList m_descriptionFiles; // every instrument line registered
    Timer m_exitWait;               // for the last instrument request to leave
    bool m_exiting = false;
};

} // namespace nuvra::observer
