#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/core/backup_watch.h"
#include "observer/core/heartbeat.h"
#include "observer/core/minute_job.h"
#include "observer/core/sensor_snapshot.h"
#include "observer/core/tick.h"
#include "observer/core/value_display.h"
#include "observer/links/display_line.h"
#include "observer/links/telegraph_link.h"
#include "observer/processing/day_database.h"
#include "observer/reports/report_desk.h"

namespace nuvra::observer {

/// One pass in each second of the clock, with the longer jobs spread over the minute. A pass waits for nothing.
class MainCycle : public QObject {
    Q_OBJECT

public:
    MainCycle(Workstation& station, DayDatabase& database);

    /// The first pass comes with the first second that differs from TekVremya's.
    void start();
    void stop() { Timer1.stop(); }

    /// The instruments' poll round, which the instrument windows also drive.
    PollRound& poll() { return m_poll; }
    MinuteJob& minuteJob() { return m_minuteJob; }
    GalenHandOver& galen() { return m_galen; }
    TelegraphLink& telegraph() { return m_telegraph; }

signals:
    /// A new day has no database. The observer has been told, and the cycle has stopped.
    void brokeDown();

private:
    void watchClock();
    void pass(const Tick& tick);
    bool rollDay();
    void rollMonth(const Tick& tick);
    void showClock();
    void refreshShowAndSend(const Tick& tick);
    void runMinuteJobs(const Tick& tick);
    void runHourlyJob(const Tick& tick);
    void runThreeHourlyJob(const Tick& tick);

    Workstation& m_station;
    DayDatabase& m_database;
    BackupWatch m_backupWatch{m_station};
    Heartbeat m_heartbeat{m_station};
    SensorSnapshot m_snapshot{m_station};
    PollRound m_poll{m_station, m_station.platform.devices};
    ValueDisplay m_display{m_station};
    MinuteJob m_minuteJob{m_station, m_database};
    DisplayLine m_displayLine{m_station};
    GalenHandOver m_galen{m_station};
    TelegraphLink m_telegraph{m_station, m_galen};
    ReportDesk m_desk{m_station, m_database, m_telegraph, m_galen};
    Timer Timer1;
    DateTime PredVremya;     // the time of the last pass
    QDate m_monthOfPrevious; // the first day of the month that ChasTablicaPred holds
};

} // namespace nuvra::observer
