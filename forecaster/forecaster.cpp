#include "forecaster/forecaster.h"

#include "common/colors.h"
#include "common/day_folders.h"
#include "common/frame_fields.h"
#include "forecaster/snapshot.h"
#include "platform/code_page.h"
#include "platform/operating_system.h"

namespace nuvra::forecaster {
namespace {

const QString CRLF = "\r\n";
constexpr std::chrono::seconds ClockTolerance{3}; // a smaller difference from the observer's clock is left alone
constexpr std::chrono::seconds ClockLead{2};      // what the frame took on the line, near enough

const QString NoticePort = "Неверно определен или занят порт связи с АРМ наблюдателя. Работа програмы НЕВОЗМОЖНА";
const QString LinkUp = "Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.";

} // namespace

Forecaster::Forecaster(const Platform& platform)
    : notices{platform.clock, windows}, m_platform{platform}, m_reception{FrameReception::DisplayLimit,
                                                                          [this](const QByteArray& frame) {
                                                                              onReceive(frame);
                                                                          }},
      Timer1{platform.clock, [this] { tick(); }}, m_blinkQNH{panel.LabZ[24], panel.Picture1, m_sounds, platform.clock} {
    connect(&m_line, &ObserverLine::received, this, [this](const QByteArray& bytes) { m_reception.receive(bytes); });
    connect(&panel.Command1, &Button::clicked, this, &Forecaster::exit);
    connect(&m_items, &ReportItems::telegramReceived, this, &Forecaster::telegramJournal);
    connect(&m_items, &ReportItems::additionalInformationChanged, this, &Forecaster::additionalInformation);
    connect(&m_trend, &TrendHandback::trendSent, this, &Forecaster::telegramJournal);
    connect(this, &Forecaster::telegramJournal, this,
            [this](const QString& text) { m_messages.ZapisGurnalTelegr(text); });
    connect(this, &Forecaster::additionalInformation, this,
            [this](const QString& text) { m_additionalInfo.ZapisDopInf(text); });
    connect(&panel.SSTab1, &Choice::chosen, this, &Forecaster::pageChosen);
}

Forecaster::~Forecaster() = default;

bool Forecaster::start() {
    const SettingsFile file{m_platform.paths.programFolder().file(SettingsFileName)};
    const auto settings = ReadParamAir(file, m_platform.paths, notices);
    if (!settings) return false;
    m_settings = *settings;
    m_TekVremya = m_PredVremya = now();
    m_archive.OpenArhiv(m_TekVremya);
    m_journal.setDay(m_TekVremya.date());
    m_messages.setDay(m_TekVremya.date());
    m_view.DataGurnal = m_TekVremya;
    m_graphs.NomerParamGraf = 0;
    m_graphs.DataGraf = m_TekVremya;
    if (!load()) return false;
    m_graphs.FillSpisokGraf();
    panel.TextFiltr.setText(m_settings.NameAp);
    m_started = true;
    return true;
}

// What the main window does as it loads.
bool Forecaster::load() {
    if (!os::useDecimalPoint()) notices.ShowMSG("Невозможно поменять разделитель на точку");
    m_journal.ZapisGurnalNET(timeNow() + " Начали работу с системой." + CRLF);
    m_display.prepare();
    m_line.open(m_settings.ComPortSv);
    if (!m_line.isOpen()) {
        notices.ShowMSG(NoticePort);
        return false;
    }
    Timer1.start(TickInterval);
    return true;
}

void Forecaster::exit() {
    m_journal.ZapisGurnalNET(timeNow() + " Закончили работу с системой." + CRLF);
    m_archive.exit(now(), freshSnapshot());
    Timer1.stop();
    emit ended();
}

void Forecaster::tick() {
    m_TekVremya = now();
    const Periods began = periodsBetween(m_PredVremya, m_TekVremya);
    if (began.minute) {
        remindOfTrend();
        m_archive.turn(m_PredVremya, m_TekVremya, freshSnapshot());
        if (began.day) startDay();
        redrawCurrentGraph(began);
        // What a full or read-only disk refused is tried each minute, not only with the next record.
        m_journal.writeWaiting();
        m_messages.writeWaiting();
        m_additionalInfo.writeWaiting();
    }
    m_PredVremya = m_TekVremya;
    watchLink();
    panel.DaTime.setCaption(" " + now().toString("dd.MM.yyyy  hh:mm:ss"));
}

void Forecaster::remindOfTrend() {
    const int minute = m_TekVremya.minute();
    if (!m_FlagSvyazNabl || (minute != 25 && minute != 55)) return;
    m_sounds.PlayWav("UtochnTrend.wav");
    m_status.SetLabelMSG(color::Yellow, true, "Уточните текущий TREND");
    panel.SSTab1.setIndex(Panel::TelegramsPage);
}

void Forecaster::startDay() {
    m_journal.setDay(m_TekVremya.date());
    m_messages.setDay(m_TekVremya.date());
}

// Each page is filled anew as it comes forward.
void Forecaster::pageChosen(int page) {
    switch (page) {
    case Panel::TelegramsPage: m_graphs.DrawGraf(); break;
    case Panel::JournalPage: m_view.OtobrGurnalTelegr(); break;
    case Panel::AdditionalInfoPage: m_additionalInfo.OtobrDopInf(now().date()); break;
    }
}

// The current graph follows the clock while the forecaster looks at it: the day graph each hour, the 3-hour graph
// each minute.
void Forecaster::redrawCurrentGraph(const Periods& began) {
    if (panel.SSTab1.index() != Panel::TelegramsPage || panel.OptSrGrapf.index() != 0) return;
    const bool threeHours = panel.OptVidGrapf.index() == 0;
    if (threeHours || began.hour) m_graphs.DrawGraf();
}

// While the link is down, or before the first frame, the screen shows no fresh values to archive.
const Snapshot* Forecaster::freshSnapshot() const {
    return m_FlagSvyazNabl && m_snapshot ? &*m_snapshot : nullptr;
}

void Forecaster::watchLink() {
    if (!m_watch.lost()) return;
    const QString last = m_VremyaPoslKadra.toString("hh:mm:ss");
    m_sounds.beep(3);
    m_status.SetLabelMSG(color::Red, false,
                         last + " Потеряна cвязь c АРМ наблюдателя," + " отображаются последние данные");
    m_FlagSvyazNabl = false;
    m_journal.ZapisGurnalNET(last + " Потеряна cвязь c АРМ наблюдателя," + " отображаются последние данные." + CRLF);
}

// The reply goes first: it says only that the frame arrived and what the forecaster handed back, and nothing that
// follows (a journal, a notice) may keep the observer waiting for it.
void Forecaster::onReceive(const QByteArray& frame) {
    if (!m_started) return;
    const QString payload = payloadOf(decode(frame));
    if (!isWholeFrame(payload)) return;
    const Notices::Unattended unattended{notices};
    m_line.write(m_trend.KadrOtveta());

    linkUp();
    Fields fields{payload};
    setClock(readStamp(fields.next()));
    m_display.showWorkingCourse(fields.next());
    m_display.showWinds(fields);
    m_display.showCloudsVisibilityWeather(fields);
    if (m_display.showQNH(fields)) m_blinkQNH.start();
    m_display.showQFE(fields);
    m_items.handle(fields);
    m_snapshot = Snapshot{MakeSnimok(panel), workingEnd(RabKursPriem(), m_settings.Kurs1), now()};
    emit frameShown();
}

void Forecaster::linkUp() {
    if (!m_FlagSvyazNabl) {
        m_FlagSvyazNabl = true;
        m_journal.ZapisGurnalNET(timeNow() + " Установлена cвязь c АРМ наблюдателя," + " отображаются текущие данные." +
                                 CRLF);
        m_status.SetLabelMSG(color::LightGreen, false, LinkUp);
    }
    m_watch.heard();
    m_VremyaPoslKadra = now();
}

// The date first, then the time when it is off by more than the tolerance, as one moment: a stamp just before
// midnight keeps its own date.
void Forecaster::setClock(DateTime stamp) {
    Clock& clock = m_platform.clock;
    if (clock.now().date() != stamp.date()) clock.setNow(DateTime{stamp.date(), clock.now().time()});
    const DateTime pc = clock.now().startOf(1s);
    if (stamp - pc > ClockTolerance || pc - stamp > ClockTolerance) clock.setNow(stamp + ClockLead);
}

} // namespace nuvra::forecaster
