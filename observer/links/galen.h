#pragma once

#include "observer/base/workstation.h"

namespace nuvra::observer {

/// The name of the telegram file in the message-exchange program's out-box.
inline constexpr auto SvodkaFileName = "svodka.DAT";

/// The hand-over of telegrams to the message-exchange program through its folders. One telegram is in flight at a
/// time, as svodka.DAT in the out-box; the program takes it away when sent, or moves it to its error box. Further
/// telegrams wait in turn.
class GalenHandOver : public QObject {
public:
    explicit GalenHandOver(Workstation& station);

    /// Reads the folders and the wait of [TESK_Svyaz] and empties the queue. False, after a message box, when a folder
    /// is not given: the program cannot go on.
    bool InitGalenSvyaz();

    /// Hands the telegram over, or queues it while another is in flight. Without a kind it takes the kind that its
    /// text names, or else that of the telegram before.
    void SendGalen(Telegram telegram);

    /// The send button of the further kinds.
    void EnableSendSvodka() { m_station.panel.SendSvodka.setEnabled(true); }
    void DisableSendSvodka() { m_station.panel.SendSvodka.setEnabled(false); }

    /// Watches the folders once a second while a telegram is in flight.
    const Timer& Svodka_Timer() const { return m_receiptTimer; }

private:
    /// One second of the receipt watch.
    void watchReceipt();
    /// Writes the telegram, or tells of the failure and goes on with the queue.
    void handOverFrom(Telegram telegram);
    bool WriteSvodkaDat(const Telegram& telegram);
    void resolved(bool sent, const QString& leftover);
    QString kindOf(const QString& text);

    Workstation& m_station;
    QString m_lastKind; ///< of the telegram before ("VidTelegrGalen")
    Timer m_receiptTimer;
};

/// One step of the weather-radar button's blinking while a radar message is unread: red, then its own colour again.
void BlinkMRLTel(Panel& panel);

} // namespace nuvra::observer
