/*
 * Brings the workstation up in a fixed order, hands it over to the main cycle, and takes it down
 * again. Main stops with false at the first step that the work cannot do without; other faults
 * only show a notice. The parts share one Workstation, which the early steps fill and the later
 * ones read, so their order matters. An exit stops the cycle, sends the visibility kits back,
 * waits briefly for that request, then closes the journal and the database. Either way of ending
 * is reported by the signal `ended`.
 */
#include "observer/core/observer.h"

#include "observer/acquisition/air_sections.h"
#include "observer/acquisition/fi1_switch.h"
#include "observer/acquisition/sensor_sections.h"
#include "observer/core/panel_setup.h"
#include "observer/core/settings_notices.h"
#include "observer/core/settings_reader.h"
#include "observer/core/timetable.h"
#include "observer/core/value_labels.h"
#include "observer/core/working_end.h"
#include "observer/links/telegram_templates.h"
#include "observer/processing/day_phase.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/runway_lights.h"
#include "observer/reports/brackets.h"
#include "observer/reports/threshold_file.h"
#include "platform/operating_system.h"

#include <utility>

namespace nuvra::observer {
namespace {

constexpr LineSettings WorkplaceLine{.baud = 1200, .parity = Parity::None, .dataBits = 8};
constexpr Duration LastRequestWait = 3s; // a switch of the visibility kits takes well under this

// A port that is not set is passed over without a notice. A fault in opening or setting the line
// is only shown, so the start goes on without that line.
void openLine(Serika& line, std::optional<int> port, const notice::LineFaults& faults, Notices& notices) {
    if (!port) return;
    if (!line.skOpenComm(*port))
        notices.ShowMSG(QString{faults.notOpened}.arg(*port));
    else if (!line.skSetState(WorkplaceLine))
        notices.ShowMSG(QString{faults.notSet}.arg(*port));
}

} // namespace

Observer::Observer(const Platform& platform)
    : m_lock{platform.paths.programFolder(), "Nuvra2"}, m_station{platform}, m_exitWait{platform.clock,
                                                                                        [this] { finishExit(); }} {
    connect(&m_station.panel.CommandExit, &Button::clicked, this, &Observer::askAndExit);
    // The cycle has already stopped itself and told the observer, so only the end is passed on.
    connect(&m_cycle, &MainCycle::brokeDown, this, [this] { emit ended(Ending::ByFailure); });
    connectValueLabels(m_station, m_dialogs);
    connectEntryLabels(m_station, m_entry);
}

bool Observer::Main() {
    // The lock comes before all else, so that a second copy leaves without opening a port or the
    // database.
    if (!claimWorkplace()) return false;
    ResetZnachMetar(m_station);
    ResetZnachMetRep(m_station);
    ResetTekZnach(m_station);
    if (!os::useDecimalPoint()) m_station.notices.ShowMSG("Невозможно поменять разделитель на точку");
    if (!readSettings()) return false;
    if (m_station.settings.MRLTelDirectory) m_entry.radar.start();
    openSerialLines();
    if (!setUpTelegrams()) return false;

    // The day must begin before the first journal entry, since it sets the journal's path, and
    // before the panel is set up, since that takes its date from TekVremya.
    beginDay();
    m_station.journal.ZapisGurnal("Начали работу с системой");
    setUpPanel(m_station.panel, m_station.settings, m_station.TekVremya.date());
    SetRabKurs(m_station);
    // Without this, the wind and RVR shown after a change of end would be those of the former end
    // until the next minute job.
    connectWorkingEndChoice(m_station, [this] { m_cycle.minuteJob().recomputeForWorkingEnd(); });
    ReadPorogSPECI(m_station);
    OtobrPorogSPECI(m_station);
    if (!readSensorSections()) return false;
    ReadPorogSPECIAL(m_station);
    startSpecialBrackets(m_station);
    connectBrackets(m_station);
    connectDayPhaseControls(m_station);
    connectLightsLists(m_station);
    connectVisibilityReentry(m_station, m_dialogs);
    startLights(m_station);

    // The database must be open before the cycle starts, as its passes store rows there.
    if (!m_database.OpenDayDB()) return false;
    m_database.recordStart();
    m_database.recordCourse();

    armTimetable(m_station);
    decideDayPhase();
    // The cycle takes TekVremya as the time of its last pass, so beginDay must have set it by now.
    m_cycle.start();
    m_archive.start();
    if (!m_station.panel.VidTelegr.items().empty()) m_station.panel.VidTelegr.setIndex(0);
    m_station.windows.opened(WindowStack::MainWindow);
    m_keys.languages.fill(); // as the main window appears
    return true;
}

bool Observer::claimWorkplace() {
    if (m_lock.acquire()) return true;
    m_station.notices.messageBox("Программа уже запущена!", Notices::Icon::Information);
    return false;
}

bool Observer::readSettings() {
    const Paths& paths = m_station.platform.paths;
    auto settings = ReadNastroyki(SettingsFile{paths.file(SettingsFileName)}, paths, m_station.notices);
    if (!settings) return false;
    // The settings are replaced only after a full reading. The sounds hold their own switch, so
    // they are told separately.
    m_station.settings = *std::move(settings);
    m_station.sounds.setPlayBeep(m_station.settings.PlayBeep);
    return true;
}

void Observer::openSerialLines() {
    openLine(m_station.links.PortPDSinopt, m_station.settings.PortPDSinopt, notice::PortPDSinopt, m_station.notices);
    openLine(m_station.links.PortTlgrf, m_station.settings.PortTlgrf, notice::PortTlgrf, m_station.notices);
}

/// Telegrams that go through templates need them, and those that go through the folders the folders' settings.
bool Observer::setUpTelegrams() {
    const HandOver mode = m_station.settings.VidPosilkiSvodki;
    if (mode == HandOver::TelegraphPC) return true;
    // The folders need the templates as well: once their link is set up, this mode goes on to the
    // reading below.
    if (mode == HandOver::GalenFolders && !m_cycle.galen().InitGalenSvyaz()) return false;
    return ReadTelShablony(m_station);
}

// One reading of the clock serves journal, database and cycle, so a start that lasts over midnight rolls all of them.
void Observer::beginDay() {
    const DateTime now = m_station.now();
    m_station.TekVremya = now;
    m_station.processing.VremyaVyboraNGO = now;
    // The three-hour mark is the start of the current term: a start at 14:25 gives 12:00.
    m_station.archive = {.DataTablChas = now.date(), .DataGurnal = now.date(), .Data3Chas = now.startOf(3h)};
    m_station.journal.SetGurnalPath(m_station.settings.PathArh, now.date());
}

bool Observer::readSensorSections() {
    DeviceExchange& exchange = m_station.platform.devices;
    // Only the visibility sections can end the program; the other readings below return nothing
    // that is checked here.
    if (ReadDatchikMDV(m_station, exchange, m_descriptionFiles, m_cycle.poll().peleng()) == SectionsOutcome::EndProgram)
        return false;
    ReadDatchikNGO(m_station, exchange, m_descriptionFiles);
    ReadDatchikWIND(m_station, exchange, m_descriptionFiles);
    ReadDatchikBAR(m_station, exchange, m_descriptionFiles);
    ReadDatchikITV(m_station, exchange, m_descriptionFiles);
    return true;
}

// At night the lights are asked for once the phase is night, so that every step of the list is allowed.
void Observer::decideDayPhase() {
    const auto& table = m_station.settings.TimeOfDayCalc;
    // Without the table nothing is decided here, and no lights are asked for.
    if (!table) return;
    if (decideTimeOfDayAtStart(m_station, table->CalcTimeOfDay(m_station.now())) == DayPhase::Night)
        m_lightsChoice.showModal();
}

void Observer::askAndExit() {
    // Once an exit has begun the question is not put again.
    if (!m_exiting && m_station.notices.AskMSG("Вы действительно хотите завершить работу НУВРА?")) exit();
}

// The question may still stand when the system asks for the end; its yes then finds the exit begun.
void Observer::exit() {
    if (std::exchange(m_exiting, true)) return;
    // The cycle stops first, so that no further poll joins the requests to the instruments that
    // the exit waits for.
    m_cycle.stop();
    // The visibility kits go back to their main bases. The exit waits, a little, for the request to leave.
    DeviceExchange& exchange = m_station.platform.devices;
    switchFI1Bases(m_station.sensors, exchange, 0);
    if (!exchange.isBusy()) return finishExit();
    // Whichever comes first, the settled exchange or the timer's 3 seconds, finishes the exit.
    connect(&exchange, &DeviceExchange::settled, this, &Observer::finishExit, Qt::SingleShotConnection);
    m_exitWait.startOnce(LastRequestWait);
}

void Observer::finishExit() {
    // Both the timer and the signal are put out of action, so that the slower of the two cannot
    // finish the exit a second time.
    m_exitWait.stop();
    disconnect(&m_station.platform.devices, &DeviceExchange::settled, this, &Observer::finishExit);
    m_station.journal.ZapisGurnal("Окончили работу с системой");
    // The exit is recorded while the database is still open, and `ended` comes last, when nothing
    // is left to write.
    m_database.recordExit();
    m_database.close();
    emit ended(Ending::InOrder);
}

} // namespace nuvra::observer
