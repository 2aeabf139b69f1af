/*
 * Passes telegrams to another program through shared folders and learns their fate only from where
 * svodka.DAT turns up. SendGalen queues a telegram or gives it to handOverFrom, which writes the
 * file and starts a one-second timer; watchReceipt then looks at the folders until it can call
 * resolved, which reports the outcome and hands over the next one. The galen state in the
 * station's links holds the telegram in flight, the queue and the count of seconds. InitGalenSvyaz
 * sets the folders and the wait, so it belongs before the first telegram.
 */
#include "observer/links/galen.h"

#include "common/colors.h"
#include "observer/links/telegram_layout.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvra::observer {
namespace {

constexpr auto Section = "TESK_Svyaz";
constexpr int DefaultWait = 3; ///< seconds

const QString NoFolder = QString(39, ' ') + "Не определен  каталог связи";
const QString CannotGoOn = QString(20, ' ') + "Дальнейшие выполнение программы невозможно!!!";

QString quoted(const QString& kind) {
    return '"' + kind + '"';
}

bool isReachable(const Folder& folder) {
    const QFileInfo info{folder.path()};
    return info.isDir() && info.isReadable();
}

/// The telegram file in the folder, whatever the case of its name; empty when there is none.
QString telegramFileIn(const Folder& folder) {
    const QString path = folder.file(SvodkaFileName);
    return QFileInfo{path}.isFile() ? path : QString{};
}

} // namespace

GalenHandOver::GalenHandOver(Workstation& station)
    : m_station{station}, m_receiptTimer{station.platform.clock, [this] { watchReceipt(); }} {
    // Without the folder settings telegrams go to the program's current folder.
    GalenState& galen = m_station.links.galen;
    if (galen.Outbox.path().isEmpty()) galen.Outbox = m_station.platform.paths.currentFolder();
}

bool GalenHandOver::InitGalenSvyaz() {
    const SettingsFile file = m_station.settingsFile();
    const Paths& paths = m_station.platform.paths;
    GalenState& galen = m_station.links.galen;
    // The key looked up and the spelling shown in the message are kept apart, as they differ in
    // case for the out-box. Folders are stored one by one, so those before a missing key are
    // already set when this returns false.
    for (const auto& [key, hintKey, folder] : {std::tuple{"Outbox", "OutBox", &galen.Outbox},
                                               {"SendErrorBox", "SendErrorBox", &galen.SendErrorBox},
                                               {"InBox", "InBox", &galen.InBox}}) {
        const std::optional<QString> path = file.text(Section, key);
        if (!path) {
            const QString hint =
                QString{"Укажите параметр %1=путь в секции TESK_Svyaz в файле kova2_n.ini"}.arg(hintKey);
            m_station.notices.messageBox(NoFolder + NewLineCR + NewLineCR + hint + NewLineCR + CannotGoOn);
            return false;
        }
        *folder = paths.folder(*path);
    }
    galen.InBox = galen.InBox.subfolder("WAREP");
    galen.Zadergka = file.integer(Section, "Zadergka").value_or(DefaultWait);
    galen.OcheredGalen.clear();
    return true;
}

QString GalenHandOver::kindOf(const QString& text) {
    // The longer names come later and win: "METAR COR" over "METAR".
    for (const char* kind : {"METAR", "SPECI", "METAR COR", "SPECI COR"})
        if (text.contains(QLatin1String{kind})) m_lastKind = kind;
    return m_lastKind;
}

void GalenHandOver::SendGalen(Telegram telegram) {
    if (telegram.kind.isEmpty())
        telegram.kind = kindOf(telegram.text);
    else
        m_lastKind = telegram.kind;
    GalenState& galen = m_station.links.galen;
    if (galen.inFlight)
        galen.OcheredGalen.push_back(std::move(telegram));
    else
        handOverFrom(std::move(telegram));
}

void GalenHandOver::handOverFrom(Telegram telegram) {
    GalenState& galen = m_station.links.galen;
    // Ends with the first telegram written or with an empty queue. If A cannot be written while B
    // and C wait, A is reported and dropped, and B is tried at once.
    for (;;) {
        const bool written = WriteSvodkaDat(telegram);
        m_station.journal.ZapisGurnal("Отправляется телеграмма " + quoted(telegram.kind) + ": " + telegram.report);
        if (written) {
            galen.SchetKvitancii = 0;
            // Set only after a successful write, and after the journal line, which still reads the
            // telegram that is moved away here.
            galen.inFlight = std::move(telegram);
            m_receiptTimer.start(1s);
            return;
        }
        // A telegram that could not be written is lost like one that the program could not send.
        const QString failure = "Ошибка связи!!! Телеграмма " + quoted(telegram.kind) + " не отправлена.";
        m_station.status.SetLabelMSG(MSGColors::Error, Beep::No, failure);
        m_station.journal.ZapisGurnal(failure);
        if (galen.OcheredGalen.empty()) break;
        telegram = std::move(galen.OcheredGalen.front());
        galen.OcheredGalen.pop_front();
    }
    EnableSendSvodka();
}

bool GalenHandOver::WriteSvodkaDat(const Telegram& telegram) {
    const Folder& outbox = m_station.links.galen.Outbox;
    // Written aside and renamed, the program never finds half a telegram.
    if (isReachable(outbox) &&
        replaceFile(outbox.file(SvodkaFileName), ConvTelegrOem(telegram.text), Durability::OnDisk))
        return true;
    m_station.notices.ShowMSG("Ошибка передачи телеграммы. Попробуйте ещё раз");
    return false;
}

void GalenHandOver::watchReceipt() {
    GalenState& galen = m_station.links.galen;
    if (!galen.inFlight) return m_receiptTimer.stop();
    ++galen.SchetKvitancii;
    // An out-box that cannot be read ends the watch at once, whatever is left of the wait. No file
    // is passed on, so none is deleted.
    if (!isReachable(galen.Outbox)) return resolved(false, {});
    const QString waiting = telegramFileIn(galen.Outbox);
    // Once the file has left the out-box, one of the same name in the error box means a refusal;
    // finding none there counts as sent.
    if (waiting.isEmpty()) {
        const QString refused = isReachable(galen.SendErrorBox) ? telegramFileIn(galen.SendErrorBox) : QString{};
        return resolved(refused.isEmpty(), refused);
    }
    // With a wait of 3, the first and second ticks return here and the third gives the telegram
    // up. A wait of 0 gives it up on the first tick that still finds the file.
    if (galen.Zadergka > galen.SchetKvitancii) return;
    resolved(false, waiting);
}

// Needs a telegram in flight, because its kind is read before the reset below.
void GalenHandOver::resolved(bool sent, const QString& leftover) {
    GalenState& galen = m_station.links.galen;
    const QString kind = quoted(galen.inFlight->kind);
    const QString message = sent ? "Телеграмма " + kind + " была отправлена. Квитанция получена."
                                 : "Ошибка связи!!! Телеграмма " + kind + " не отправлена.";
    m_station.status.SetLabelMSG(sent ? MSGColors::Done : MSGColors::Error, Beep::No, message);
    m_station.journal.ZapisGurnal(message);
    // A file left in the error box would be taken for the refusal of the next telegram, since both
    // have the same name.
    if (!leftover.isEmpty()) QFile::remove(leftover);

    EnableSendSvodka();
    m_receiptTimer.stop();
    // Must come before the next hand-over: handOverFrom does not clear it when its writes fail,
    // and SendGalen would then queue each later telegram with no timer running to release it.
    galen.inFlight.reset();
    if (galen.OcheredGalen.empty()) return;
    Telegram next = std::move(galen.OcheredGalen.front());
    galen.OcheredGalen.pop_front();
    handOverFrom(std::move(next));
}

// The button's present colour is the only state of the blinking, so a button of any colour but red
// turns red first.
void BlinkMRLTel(Panel& panel) {
    Button& button = panel.cbMRLTel;
    // An unset colour is the button's own face.
    button.setBackColor(button.backColor() == color::Red ? QColor{} : color::Red);
}

} // namespace nuvra::observer
