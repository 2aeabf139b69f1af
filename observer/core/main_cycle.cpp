#include "observer/core/main_cycle.h"

#include "common/day_folders.h"
#include "observer/core/freshness_watch.h"
#include "observer/core/minute_ring.h"
#include "observer/core/timetable.h"
#include "observer/processing/cloud_base.h"
#include "observer/processing/day_phase.h"
#include "observer/processing/fifteen_second_rows.h"
#include "observer/processing/wind_averages.h"
#include "observer/reports/speci_check.h"
#include "observer/reports/special_check.h"
#include "observer/reports/synop.h"
#include "platform/files.h"

namespace nuvra::observer {
namespace {

constexpr Duration TickInterval = 20ms; // so late, at most, a pass starts within its second

} // namespace

MainCycle::MainCycle(Workstation& station, DayDatabase& database)
    : m_station{station}, m_database{database}, Timer1{station.platform.clock, [this] { watchClock(); }} {
    connect(&m_poll, &PollRound::windSample, this, [this](End end, Kit kit, float speed, float direction) {
        ObrVeter(m_station, end, kit, speed, direction);
    });
}

void MainCycle::start() {
    PredVremya = m_station.TekVremya;
    m_snapshot.start();
    showClock();
    Timer1.start(TickInterval);
}

void MainCycle::watchClock() {
    const DateTime now = m_station.now();
    if (now.second() == PredVremya.second()) return;
    m_station.TekVremya = now;
    pass({.previous = std::exchange(PredVremya, now), .now = now});
}

void MainCycle::pass(const Tick& tick) {
    if (tick.newDay() && !rollDay()) return;
    // The day's logs go on in a new folder where something removed theirs; the journal and the database make
    // their own, since they are also written between passes.
    MakeArhFolders(m_station.settings.PathArh, m_station.TekVremya.date());
    if (tick.newMonth()) rollMonth(tick);
    showClock();
    m_displayLine.watchForecaster();
    if (const auto& table = m_station.settings.TimeOfDayCalc)
        followTimeOfDay(m_station, table->CalcTimeOfDay(m_station.TekVremya));
    m_poll.POS_All_Datch();
    refreshShowAndSend(tick);
    if ((tick.now.second() + 1) % 10 == 0) m_telegraph.SendTelegr(); // at seconds 9, 19 ... 59
    if (tick.every(30s)) m_backupWatch.check();
    if (tick.now.second() >= 58) m_snapshot.ZapisSensorDat();
    m_heartbeat.beat();
    if (tick.newMinute()) runMinuteJobs(tick);
    restartSequenceLetters(m_station);
}

bool MainCycle::rollDay() {
    Journal& journal = m_station.journal;
    journal.ZapisGurnal("Сутки окончились. Система продолжает работу");
    journal.SetGurnalPath(m_station.settings.PathArh, m_station.TekVremya.date());
    journal.ZapisGurnal("Начат новый суточный журнал. Система продолжает работу");

    if (!m_database.OpenDayDB()) {
        stop();
        emit brokeDown();
        return false;
    }
    m_database.CopyOldTables();
    m_database.recordCourse();
    return true;
}

void MainCycle::rollMonth(const Tick& tick) {
    const auto monthOf = [](DateTime time) { return QDate{time.date().year(), time.date().month(), 1}; };
    HourlyTable& current = m_station.ChasTablica;
    HourlyTable& previous = m_station.ChasTablicaPred;
    m_station.ChasIndex = HourlyTable::indexOf(tick.now);

    // A clock set back into the month just ended finds that month's hours still in memory; the file holds fewer.
    if (monthOf(tick.now) == std::exchange(m_monthOfPrevious, monthOf(tick.previous))) {
        std::swap(current, previous);
        return;
    }
    const QString path = monthFolder(m_station.settings.PathArh, tick.now.date()).file("ALLmonth.TCH");
    const auto content = ensureFile(path) ? readFile(path) : std::nullopt;
    if (!content) Outage{m_station}.failed("нет чтения из файла " + path);
    previous = std::exchange(current, HourlyTable{content.value_or(QByteArray{})});
}

void MainCycle::refreshShowAndSend(const Tick& tick) {
    if (!tick.every(15s)) return;
    NGO2MinMain(m_station);
    m_display.OtobrInfo();
    InsertData15SecToDB(m_station, m_database);
    if (m_station.links.PortPDSinopt.isOpen()) m_displayLine.ObmenPDSinopt();
}

void MainCycle::showClock() {
    m_station.panel.DaTime.setCaption(m_station.TekVremya.toString("dd.MM.yyyy hh:mm:ss"));
}

void MainCycle::runMinuteJobs(const Tick& tick) {
    m_station.journal.writeWaiting();
    m_poll.soil().OprosPochvaDatchAll();
    if (tick.newHour()) runHourlyJob(tick);
    keepMinute(m_station);
    ProvRedLabel(m_station);
    m_minuteJob.ObnovlTekLabel();
    runTimetable(m_station);
    if (m_station.reports.ProvSpeciOn) {
        // The SPECIAL check decides on its own brackets, which the SPECI check leaves alone: when it will propose
        // a SPECIAL, the SPECI check forms none, so that one proposal is not journalled twice in a minute.
        ProvSPECI(m_station, !decideSpecial(m_station).met());
        ProvSPECIAL(m_station);
    }
}

void MainCycle::runHourlyJob(const Tick& tick) {
    // A month's last hour belongs to that month, whose table this pass has already put aside.
    HourlyTable& table = tick.newMonth() ? m_station.ChasTablicaPred : m_station.ChasTablica;
    ChasZapis& ended = table.at(tick.previous);
    // Added, not set: an hour that the clock passes twice keeps what fell the first time.
    ended.Osadki += std::exchange(m_station.processing.OsadkiHour, 0);
    SetChasMaxMin(m_station, tick.previous, ended);
    m_station.ChasIndex = HourlyTable::indexOf(tick.now);

    if (tick.now.hour() % 3 == 0) runThreeHourlyJob(tick);
}

void MainCycle::runThreeHourlyJob(const Tick& tick) {
    m_station.soil.restartExtremes();
    if (tick.now.hour() == 3) m_database.DeleteOldRows(); // nothing looks back to yesterday any more
    MakeArhFolders(m_station.settings.PathArh, tick.now.date());
    if (!tick.newDay()) FormirSynop(m_station, m_database, m_station.TekVremya); // the 00 h term only on demand
    m_station.panel.LTimeSYNOP.setCaption("Это сообщение еще не отправлено");
}

} // namespace nuvra::observer
