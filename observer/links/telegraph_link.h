#pragma once

#include "observer/links/galen.h"

namespace nuvra::observer {

/// What the telegraph PC's answer says of the telegram last sent.
enum class TelegraphAnswer { None, Receipt, Refusal };

/// Judges the bytes read from the telegraph line against the telegram `telegram` sent in `mode`: in mode 1 its echo
/// between SOH and ETX, in mode 4 one of the `answers`; a refusal's `reason` is the text after the error answer.
TelegraphAnswer judgeTelegraphAnswer(const QByteArray& bytes, HandOver mode, const QString& telegram,
                                     const TelegraphAnswers& answers, QString& reason);

/// A send button's way out: the telegram waits for the telegraph link, behind any that waits already.
void handOver(Workstation& station, Telegram telegram);

/// The hand-over of the waiting telegrams, one after the other, by the mode of VidPosilkiSvodki: to the telegraph PC
/// on PortTlgrf (modes 1 and 4), to the message-exchange program's folders (mode 2), or to nobody (mode 3). A telegram
/// is sent at most three times, a tick apart, and one tick after the third send it counts as not answered.
class TelegraphLink {
public:
    /// Sends of one telegram before it counts as not answered.
    static constexpr int MostSends = 3;
    /// An answer is judged no sooner after its send; a tick that comes earlier, as the desk's at once, waits for the
    /// next.
    static constexpr Duration LeastWait = 5s;

    TelegraphLink(Workstation& station, GalenHandOver& galen) : m_station{station}, m_galen{galen} {}

    /// One tick: judges the answer to the last send of the first waiting telegram, then sends it (again), or ends it.
    void SendTelegr();

private:
    void send(const Telegram& telegram);
    void received();
    void refused(const QString& reason);
    void notAnswered();
    /// The first telegram is done with: the next one starts from its first send.
    Telegram finish();
    HandOver mode() const { return m_station.settings.VidPosilkiSvodki; }
    QString clock() const { return m_station.now().toString("hh:mm:ss"); }

    Workstation& m_station;
    GalenHandOver& m_galen;
    Duration m_sentAt{}; ///< on the clock's uptime, the last send of the first waiting telegram
};

} // namespace nuvra::observer
