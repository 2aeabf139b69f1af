#pragma once

#include "common/blinker.h"
#include "common/notices.h"
#include "common/settings_file.h"
#include "observer/base/freshness.h"
#include "observer/base/hourly_table.h"
#include "observer/base/journal.h"
#include "observer/base/lighting.h"
#include "observer/base/link_state.h"
#include "observer/base/panel.h"
#include "observer/base/report_events.h"
#include "observer/base/report_state.h"
#include "observer/base/sensors.h"
#include "observer/base/settings.h"
#include "observer/base/status_line.h"
#include "observer/base/ten_minutes.h"
#include "observer/base/thresholds.h"
#include "observer/base/values.h"

namespace nuvra::observer {

/// What the archive pages show.
struct ArchiveDates {
    QDate DataTablChas;    ///< the day of the hourly table
    QDate DataGurnal;      ///< the day of the journal
    DateTime Data3Chas;    ///< the start of the three-hour table
    QString GurnalArhPath; ///< the journal file that the journal page shows; empty until it has shown one
};

/// The values of one minute, as the minute ring keeps them.
struct MinuteCopy {
    DateTime minute; ///< when the copy was made; the epoch while the slot has not been written
    CurrentValues values;
};

/// The observer's settings beside the program.
inline constexpr auto SettingsFileName = "Kova2_N.ini";

/// The services and the state that all the jobs of the observer's program share. It holds no rules.
struct Workstation {
    explicit Workstation(const Platform& outside) : platform{outside} {}

    DateTime now() const { return platform.clock.now(); }
    SettingsFile settingsFile() const { return SettingsFile{platform.paths.file(SettingsFileName)}; }

    Platform platform;
    Settings settings;
    Panel panel;

    WindowStack windows;
    Notices notices{platform.clock, windows};
    SoundQueue sounds{platform};
    StatusLine status{panel, sounds};
    Journal journal{platform.clock, status};
    Blinker qnhBlinker{panel.LabZ_19, panel.Picture1, sounds, platform.clock};

    DateTime TekVremya;       ///< the time of the cycle's present pass; rows and file names take it
    End RabKurs = End::First; ///< the working runway end
    QString RabStart;         ///< its two-digit designator, "36" for north
    /// The runway end (1, 2), place (0 to 2) or channel (0 to 2) of the instrument window that a value label opened
    /// last; the window and the instruments' decoders read it.
    int IndexIzm = 0;
    /// A keyboard language was picked while Messa was open for editing: the additional information is not published
    /// until a key is released or the language list loses the focus.
    bool YazykVibran = false;

    /// The window is the program's active one and shows that runway end, place or channel.
    bool shows(const QString& window, int index) const { return windows.isActive(window) && IndexIzm == index; }

    SensorTables sensors;

    CurrentValues TekZnach;
    ProcessingState processing;
    LightingState lighting;
    Freshness freshness;
    TenMinuteValues Znach10Min;
    ManualEntries manual;
    SoilValues soil;
    /// A copy of TekZnach at each minute of the last three hours, by minute + 60 × (hour mod 3).
    std::vector<MinuteCopy> MinutKoltso = std::vector<MinuteCopy>(180);
    HourlyTable ChasTablica;     ///< this month's hours
    HourlyTable ChasTablicaPred; ///< last month's
    int ChasIndex = 0;           ///< the present hour's record in ChasTablica, from 1; 0 until the first new hour
    Thresholds thresholds;
    ReportState reports;
    ReportEvents reportEvents;
    LinkState links{platform};
    ArchiveDates archive;
};

} // namespace nuvra::observer
