/*
 * Sends waiting telegrams over the telegraph line, repeats them when no answer comes, and reports
 * how each one ended. A timer-like caller drives SendTelegr tick by tick: it reads the line, lets
 * judgeTelegraphAnswer decide, and then either sends again or goes to received, refused or
 * notAnswered. These three take the telegram off the queue through finish. The queue and the send
 * count lie in the station's links, shared with handOver, and the count always belongs to the
 * telegram at the front.
 */
#include "observer/links/telegraph_link.h"

#include "platform/code_page.h"

namespace nuvra::observer {
namespace {

constexpr char SOH = 0x01;
constexpr char ETX = 0x03;
constexpr qsizetype ReadLimit = 512;
const QByteArray Padding(5, '\xFF'); ///< around a telegram in mode 1

bool withTelegraphPC(HandOver mode) {
    return mode == HandOver::TelegraphPC || mode == HandOver::TelegraphPCWithTemplates;
}

} // namespace

void handOver(Workstation& station, Telegram telegram) {
    LinkState& links = station.links;
    links.TelegrOchered.push_back(std::move(telegram));
    // Reset only when the new telegram is the front one. If another waits there after two sends,
    // its count of 2 must stay.
    if (links.TelegrOchered.size() == 1) links.SchetPopytokTelegr = 0;
}

void TelegraphLink::SendTelegr() {
    LinkState& links = m_station.links;
    if (!links.TelegrZhdet()) return;

    if (mode() == HandOver::GalenFolders) {
        // The folders have their own queue and their own receipt.
        while (links.TelegrZhdet())
            m_galen.SendGalen(finish());
        return;
    }

    if (links.SchetPopytokTelegr == 0) {
        // Whatever stands on the line answers an earlier telegram, not this one.
        links.PortTlgrf.skReadComm(Serika::InputLimit);
    } else {
        // A tick that comes too early leaves the line unread and the count as it is, so it uses up
        // no send.
        if (m_station.platform.clock.uptime() - m_sentAt < LeastWait) return;
        QString reason;
        switch (judgeTelegraphAnswer(links.PortTlgrf.skReadComm(ReadLimit), mode(), links.TelegrOchered.front().text,
                                     links.OtvetyTelegraf, reason)) {
        case TelegraphAnswer::Receipt: return received();
        case TelegraphAnswer::Refusal: return refused(reason);
        case TelegraphAnswer::None: break;
        }
    }

    // The first three ticks that get here raise the count to 1, 2 and 3 and send; the fourth
    // raises it to 4 and ends the telegram.
    if (++links.SchetPopytokTelegr > MostSends) return notAnswered();
    send(links.TelegrOchered.front());
}

// `reason` is written only for a refusal and otherwise keeps what the caller put in it.
TelegraphAnswer judgeTelegraphAnswer(const QByteArray& bytes, HandOver mode, const QString& telegram,
                                     const TelegraphAnswers& answers, QString& reason) {
    if (!withTelegraphPC(mode)) return TelegraphAnswer::None;
    const bool plain = mode == HandOver::TelegraphPCWithTemplates;

    // The answer runs through the first ETX; in mode 1 it starts at the first SOH.
    QByteArray answer;
    // In mode 1, noise before SOH is dropped: x, SOH, A, B, ETX leaves SOH, A, B, ETX, which is a
    // receipt for the telegram "AB".
    bool started = false;
    for (const char byte : bytes) {
        if (byte == ETX) {
            answer += byte;
            break;
        }
        started = started || byte == SOH;
        if (started || plain) answer += byte;
    }

    if (!plain) {
        // The size is tested first, because front and back need at least one byte and the cut
        // between them needs two.
        const bool echoed = answer.size() >= 2 && answer.front() == SOH && answer.back() == ETX &&
                            answer.sliced(1, answer.size() - 2) == encode(telegram);
        return echoed ? TelegraphAnswer::Receipt : TelegraphAnswer::None;
    }

    const QString text = decode(answer);
    // An empty expected answer never matches, or silence on the line would pass for a receipt. The
    // comparison covers the whole answer with its ETX, so the configured text must contain the ETX
    // if the line sends one.
    const auto is = [&text](const QString& expected) { return !expected.isEmpty() && text == expected; };
    if (is(answers.okMetar) || is(answers.okSpeci)) return TelegraphAnswer::Receipt;
    // Unlike the receipt, the error answer may stand anywhere in the text. With "ERR " expected,
    // "ERR 12" and an ETX give the reason "12".
    for (const QString& error : {answers.errorMetar, answers.errorSpeci})
        if (const qsizetype at = error.isEmpty() ? -1 : text.indexOf(error); at >= 0) {
            // The telegraph PC's reason follows its error answer.
            reason = text.mid(at + error.size());
            if (reason.endsWith(QChar{ETX})) reason.chop(1);
            return TelegraphAnswer::Refusal;
        }
    return TelegraphAnswer::None;
}

void TelegraphLink::send(const Telegram& telegram) {
    Serika& line = m_station.links.PortTlgrf;
    const QByteArray text = encode(telegram.text);
    // A write that fails shows as the telegraph PC's silence.
    if (mode() == HandOver::TelegraphPC)
        (void)line.skWriteComm(Padding + text + Padding);
    else if (mode() == HandOver::TelegraphPCWithTemplates)
        (void)line.skWriteComm(text);
    // Taken after the write, so LeastWait runs from its return.
    m_sentAt = m_station.platform.clock.uptime();
}

void TelegraphLink::received() {
    if (mode() == HandOver::TelegraphPCWithTemplates) m_galen.EnableSendSvodka();
    finish();
    const QString text = "Сообщение передано станции связи. Квитанция получена.";
    m_station.journal.ZapisGurnal(text);
    m_station.status.SetLabelMSG(MSGColors::Receipt, Beep::Twice, clock() + " - " + text);
}

void TelegraphLink::refused(const QString& reason) {
    m_galen.EnableSendSvodka();
    // Off the queue before the notice opens, so that ticks during the notice work on the next
    // telegram and do not send this one again.
    finish();
    const QString text = "Ошибка в телеграмме. " + reason;
    m_station.journal.ZapisGurnal(text);
    m_station.notices.ShowMSG(text); // last: while it holds a button's caller, the ticks go on
}

void TelegraphLink::notAnswered() {
    m_galen.EnableSendSvodka();
    const Telegram telegram = finish();
    m_station.journal.ZapisGurnal("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма " + telegram.text.mid(1, 19) +
                                  "...  НЕ ПЕРЕДАНА ***");
    m_station.status.SetLabelMSG(MSGColors::Error, Beep::Twice,
                                 clock() + " - *** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма не передана !!!");
}

// Needs a waiting telegram. The count of 0 also makes the next tick clear the line of late answers
// before the next telegram goes out.
Telegram TelegraphLink::finish() {
    LinkState& links = m_station.links;
    Telegram first = std::move(links.TelegrOchered.front());
    links.TelegrOchered.pop_front();
    links.SchetPopytokTelegr = 0;
    return first;
}

} // namespace nuvra::observer
