#include "display/dispatcher.h"

#include "common/colors.h"
#include "common/day_folders.h"
#include "common/number_text.h"
#include "common/settings_file.h"
#include "platform/code_page.h"
#include "platform/operating_system.h"

#include <cmath>

namespace nuvra::display {
namespace {

constexpr auto SettingsFileName = "Kova2_d.ini";
constexpr auto Section = "PARAMAIR";

constexpr Duration TickInterval = 980ms;
constexpr Duration LinkTimeout = 70s; // without a frame, the link counts as lost
constexpr Duration QNHSoundDelay = 500ms;
constexpr int LostLinkBeeps = 13;
constexpr int DefaultCourse = 250;
constexpr int DefaultPort = 2;
constexpr std::chrono::seconds ClockTolerance{3}; // a smaller difference from the observer's clock is left alone
constexpr int CharactersPerSecond = 121;          // of the line at 1200 baud: how long the frame took to arrive

const QString NoticeDeviation = "Укажите магнитную девиацию для Вашего аэродрома в ini-файле, "
                                "          например M_Devic=8,"
                                "         без этого параметра программа работать не будет!  ";
const QString NoticePosition = "Не правильно указано расположение диспетчера, или нет файла KOVA2_d.ini "
                               "Укажите параметр Position = в секции PARAMAIR в файле KOVA2_d.ini. "
                               "Position = 0 вдоль наблюдателя, 1 - напротив. "
                               "По умолчанию Position = 0";
const QString NoticeWorkFolder = " Не определен рабочий каталог или нет файла KOVA2_d.ini !!!" + NewLineCR + NewLineCR +
                                 "Укажите параметр PathWork=путь в секции PARAMAIR в файле KOVA2_d.ini" + NewLineCR +
                                 "Без этого рабочим каталогом будет текущая директория";
const QString NoticeArchiveFolder = " Не определен каталог для архивов или нет файла KOVA2_d.ini !!!" + NewLineCR +
                                    NewLineCR + "Укажите параметр PathArh=путь в секции PARAMAIR в файле KOVA2_d.ini" +
                                    NewLineCR + "Без этого архивным каталогом будет ..\\BASE в текущей директории";

QString noticePort(int number) {
    return "Не открывается порт COM" + QString::number(number) + " линии от АРМ наблюдателя." + NewLineCR +
           "Пока он не откроется, данные не поступают; программа пробует открыть его снова.";
}

/// A course of 0 is north, shown as 360.
int north360(int course) {
    return course == 0 ? 360 : course;
}

QString courseText(int course) {
    return masked(north360(course), "000");
}

} // namespace

Dispatcher::Dispatcher(const Platform& platform)
    : notices{platform.clock, windows}, m_platform{platform}, m_reception{FrameReception::DisplayLimit,
                                                                          [this](const QByteArray& frame) {
                                                                              onReceive(frame);
                                                                          }},
      Timer1{platform.clock, [this] { tick(); }}, Timer4{platform.clock, [this] { m_sounds.PlayWav("izmQNH.wav"); }},
      m_blinkQNH{panel.LabZ[24], panel.Frame5, m_sounds, platform.clock}, m_watch{m_line, platform.clock, LinkTimeout} {
    connect(&m_line, &ObserverLine::received, this, [this](const QByteArray& bytes) { m_reception.receive(bytes); });
    connect(&m_line, &ObserverLine::openFailed, this, [this](int number) { notices.ShowMSG(noticePort(number)); });
    connect(&panel.Command1, &Button::clicked, this, &Dispatcher::exit);
}

Dispatcher::~Dispatcher() = default;

QString Dispatcher::timeNow() const {
    return now().toString("hh:mm:ss");
}

bool Dispatcher::start() {
    TekVremya = PredVremya = now();
    view.DataChasIAM = TekVremya.startOf(1h);
    view.DataGurnal = TekVremya.date();

    const SettingsFile file{m_platform.paths.programFolder().file(SettingsFileName)};
    ReadParamAirPuti(file);
    m_archive.InitArhivIAM(TekVremya);
    m_journal.setDay(TekVremya.date());
    m_journalDay = TekVremya.date();
    if (!os::useDecimalPoint()) notices.ShowMSG("Невозможно поменять разделитель на точку");

    const auto deviation = file.integer(Section, "M_Deviac");
    if (!deviation) {
        notices.ShowMSG(NoticeDeviation);
        return false;
    }
    m_settings.M_Deviac = *deviation;
    m_settings.Kurs1 = file.integerAsWritten(Section, "Kurs1").value_or(DefaultCourse);

    Timer1.start(TickInterval);
    m_settings.ComPortSv = file.integer(Section, "ComPortSv").value_or(DefaultPort);
    m_line.open(m_settings.ComPortSv);
    m_journal.ZapisGurnalNET(timeNow() + " Начали работу с системой.");

    const auto position = file.integerAsWritten(Section, "Position");
    // NOLINTNEXTLINE(misc-redundant-expression): an optional, so a missing key is neither 0 nor 1
    if (position != 0 && position != 1) notices.ShowMSG(NoticePosition);
    m_settings.Position = position == 1 ? 1 : 0;
    setCourses();
    m_started = true;
    return true;
}

// PathWork, OdnaMinuta, PlayBeep and PathArh, in this order, after their defaults.
void Dispatcher::ReadParamAirPuti(const SettingsFile& file) {
    const Paths& paths = m_platform.paths;
    m_settings.PathWork = paths.currentFolder();
    m_settings.PathArh = paths.currentFolder().subfolder("BASE");

    if (const auto work = file.text(Section, "PathWork"))
        m_settings.PathWork = paths.folder(*work);
    else
        notices.ShowMSG(NoticeWorkFolder);
    m_settings.OdnaMinuta = file.integerAsWritten(Section, "OdnaMinuta").value_or(0);
    m_settings.PlayBeep = file.integerAsWritten(Section, "PlayBeep").value_or(0) != 0;
    m_sounds.setPlayBeep(m_settings.PlayBeep);
    if (const auto archive = file.text(Section, "PathArh"))
        m_settings.PathArh = paths.folder(*archive);
    else
        notices.ShowMSG(NoticeArchiveFolder);
    m_settings.PathArh.make(); // a folder that cannot be made shows when the first file in it fails
}

// Which runway end the dispatcher has on the left: end 1, or with Position 1 the opposite end.
void Dispatcher::setCourses() {
    const int c1 = (m_settings.Kurs1 + 360) % 360;
    const int c2 = (m_settings.Kurs1 + 540) % 360;
    const bool mirrored = m_settings.Position == 1;
    const int left = mirrored ? c2 : c1;
    const int right = mirrored ? c1 : c2;

    panel.Dire1.setCaption("мк" + courseText(left));
    panel.Dire2.setCaption("мк" + courseText(right));
    panel.Winder1.set(&Rose::StripDir, static_cast<float>(left));
    panel.Winder2.set(&Rose::StripDir, static_cast<float>(right));
    panel.Winder1.Label_KURS(courseText(left));
    panel.Winder2.Label_KURS(courseText(right));
    m_settings.KursSleva = north360(mirrored ? c2 : m_settings.Kurs1);
}

void Dispatcher::activated() {
    const SettingsFile file{m_platform.paths.programFolder().file(SettingsFileName)};
    if (file.integer(Section, "VklBokVeter").value_or(0) >= 1)
        for (const int i : {8, 17}) {
            panel.LabZ[i == 8 ? 16 : 17].setVisible(true);
            panel.Lisva[i].setVisible(true);
        }
    if (file.integer(Section, "VklProdVeter").value_or(0) >= 1)
        for (const int i : {0, 7}) {
            panel.LabZ[i == 0 ? 7 : 8].setVisible(true);
            panel.Lisva[i].setVisible(true);
        }
}

void Dispatcher::toggleRightFrame() {
    m_bothFrames = !m_bothFrames;
    panel.Frame2.setVisible(m_bothFrames);
}

void Dispatcher::exit() {
    m_journal.ZapisGurnalNET(timeNow() + " Закончили работу с системой.");
    Timer1.stop();
    emit ended();
}

// Once a second. A period that the clock has left behind is rolled over whatever the clock did, by whole dates.
void Dispatcher::tick() {
    TekVremya = now();
    if (TekVremya.startOf(1s) == PredVremya.startOf(1s)) return; // a 980-ms timer meets some seconds twice
    panel.DaTime.setCaption(" " + TekVremya.toString("dd.MM.yyyy hh:mm:ss"));
    rollDay();
    watchLink();
    rollHour();
    if (TekVremya.second() % 15 == 0) m_archive.markSlot(now().time());
    m_journal.writeWaiting();
    PredVremya = TekVremya;
}

void Dispatcher::rollDay() {
    const QDate today = TekVremya.date();
    if (today == m_journalDay) return;
    MakeArhFolders(m_settings.PathArh, today);
    m_journal.setDay(today);
}

void Dispatcher::rollHour() {
    const DateTime hour = TekVremya.startOf(1h);
    if (hour == m_archive.currentHour()) return;
    const QDate before = m_archive.currentHour().date();
    if (QDate{before.year(), before.month(), 1} != QDate{hour.date().year(), hour.date().month(), 1})
        m_archive.MakePapkaMesyaca(hour.date());
    m_archive.SmenaChasaIAM(TekVremya);
    // A clock set back across midnight goes back to the day before, which is no new day.
    if (TekVremya.date() != m_journalDay) {
        const bool newDay = TekVremya.date() > m_journalDay;
        m_journalDay = TekVremya.date();
        if (newDay) m_journal.ZapisGurnalNET(timeNow() + " Начат новый суточный журнал. Система продолжает работать");
    }
}

void Dispatcher::watchLink() {
    if (!m_watch.lost()) return;
    const QString lost = m_lastFrameTime.toString("hh:mm:ss");
    panel.Messa.setBackColor(shade::LostLink);
    panel.Messa.setText("Связь потеряна в " + lost + " Отображаются последние полученные данные");
    panel.Messa.setVisible(true);
    m_sounds.beep(LostLinkBeeps);
    m_journal.ZapisGurnalNET(lost + " Потеряна cвязь c АРМ наблюдателя," + " отображаются последние данные.");
}

void Dispatcher::onReceive(const QByteArray& frame) {
    if (!m_started) return; // until the seat and the courses are set, a frame would land on the wrong side
    const QString text = decode(frame);
    try {
        showFrame(text);
    } catch (const FrameError&) {
        m_logs.Zapis_Log("Ошибка: " + text);
    }
}

void Dispatcher::showFrame(const QString& text) {
    const QString payload = payloadOf(text);
    const bool readable = isWholeFrame(payload);
    Fields fields{payload};
    const DateTime stamp = readStamp(fields.next());
    if (m_settings.OdnaMinuta == 1 && stamp.second() != 0) {
        if (readable && m_watch.isUp()) keepLinkAlive(); // the link lives, but nothing is shown
        return;
    }
    // A frame that cannot be read whole is no sign of a live link, though what it holds before the fault is shown.
    if (readable) linkRestored();

    correctClock(stamp, payload.size());
    m_archive.stampFrame(now().time(), stamp.time());
    const QString course = fields.next();
    m_archive.setCourses(course, m_settings.KursSleva);
    m_values.showWorkingCourse(course);
    m_values.showWinds(fields);
    m_values.showCloudsVisibilityWeather(fields);
    if (m_values.showQNH(fields)) alertQNH();
    m_values.showQFE(fields);
    // The items of a frame that fails would put the additional information over the notice of a lost link.
    if (!readable) throw FrameError{"items"};
    m_items.handle(fields);

    m_archive.MakeSnimok(panel);
    if (!m_archive.store(TekVremya)) throw FrameError{"hour file"};
}

void Dispatcher::keepLinkAlive() {
    m_watch.heard();
    m_lastFrameTime = now();
}

void Dispatcher::linkRestored() {
    if (!m_watch.isUp()) {
        panel.Messa.setVisible(false);
        m_journal.ZapisGurnalNET(timeNow() + " Установлена cвязь c АРМ наблюдателя," + " отображаются текущие данные.");
    }
    keepLinkAlive();
}

// The observer's time stamp plus the time that the frame took on the line sets the clock, as one date and time, and
// the periods that it leaves behind are rolled over before the frame is filed.
void Dispatcher::correctClock(DateTime stamp, qsizetype payloadLength) {
    const auto lineTime = std::chrono::seconds{std::lround(static_cast<double>(payloadLength) / CharactersPerSecond)};
    const DateTime Time_NUVRA = stamp + lineTime;
    const auto difference = std::chrono::duration_cast<std::chrono::seconds>(Time_NUVRA - now());
    if (difference > ClockTolerance || difference < -ClockTolerance) m_platform.clock.setNow(Time_NUVRA);
    TekVremya = now();
    rollDay();
    rollHour();
}

void Dispatcher::alertQNH() {
    if (m_settings.PlayBeep)
        m_blinkQNH.start();
    else if (!Timer4.isRunning())
        Timer4.startOnce(QNHSoundDelay);
}

} // namespace nuvra::display
