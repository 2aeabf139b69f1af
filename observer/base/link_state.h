#pragma once

#include "common/reply_frame.h"
#include "platform/folder.h"
#include "platform/platform.h"
#include "platform/serika.h"

#include <QHash>

#include <deque>
#include <optional>
#include <vector>

namespace nuvra::observer {

/// A letter that numbers telegrams, as its Windows-1251 code.
struct SequenceLetter {
    static constexpr int First = 192; ///< "А"
    static constexpr int Last = 219;  ///< "Ы"

    int code = First;
};

/// A telegram on its way out. Each carries its own kind and text, so that its receipt names the right one.
struct Telegram {
    QString kind;   ///< "METAR", "SPECI", "METAR COR", "SPECI COR", "SYNOP" or a further kind's name
    QString text;   ///< as it goes out: laid out, or filled from its template
    QString report; ///< the report as the observer sent it, which the journal quotes ("GalenText")
};

/// The telegraph PC's answers in hand-over mode 4 ("otvety telegraf"): either pair serves any telegram.
struct TelegraphAnswers {
    QString okMetar, errorMetar; ///< of Zorvan_Otvet_Metar
    QString okSpeci, errorSpeci; ///< of Zorvan_Otvet_Speci
};

/// A further kind of telegram ("telegr dop"), offered in VidTelegr.
struct ExtraKind {
    QString name;
    QString Shablon; ///< its template
};

/// The hand-over through the message-exchange program's folders: one telegram in flight, the others queued.
struct GalenState {
    Folder Outbox;                    ///< where svodka.DAT is put
    Folder SendErrorBox;              ///< where the program puts a telegram that it could not send
    Folder InBox;                     ///< its storm-ring telegrams, WAREP below its in-box
    int Zadergka = 0;                 ///< seconds that the program may take a telegram; 0 none
    std::optional<Telegram> inFlight; ///< handed over, its receipt awaited ("TelegrVPuti")
    std::deque<Telegram> OcheredGalen;
    int SchetKvitancii = 0; ///< seconds since the telegram in flight was handed over
};

/// The lines to the other workplaces, and what is known of their far ends.
struct LinkState {
    explicit LinkState(const Platform& platform)
        : PortPDSinopt{platform.ports, platform.clock}, PortTlgrf{platform.ports, platform.clock} {}

    Serika PortPDSinopt; ///< shared by the dispatcher's display and the forecaster's workstation
    Serika PortTlgrf;    ///< to the telegraph PC

    bool SvyazSinoptOK = true; ///< the forecaster's workstation answers
    /// Seconds since the forecaster's last valid reply; it stands at Lost, and no longer counts, once the link is lost.
    int SchetSvyazSinopt = 0;
    static constexpr int SilenceLimit = 60; ///< seconds of silence that the forecaster's link survives
    static constexpr int Lost = 101;
    QString PriemBuf;                ///< the last reply cut out of what arrived, from "[" through its check character
    reply_frame::Cutter replyCutter; ///< keeps a reply that has not wholly arrived for the next exchange
    QString KadrBuf;                 ///< the data frame being built; after sending, the whole frame as it went

    /// Telegrams waiting for the telegraph link, the first being handed over ("TelegrText"). A second send queues
    /// behind the first.
    std::deque<Telegram> TelegrOchered;
    int SchetPopytokTelegr = 0; ///< sends of the first waiting telegram so far
    bool TelegrZhdet() const { return !TelegrOchered.empty(); }

    /// The templates of the telegram file, by its section names ("Metar_M", "Speci_COR", ...). The two SYNOP
    /// templates, which the file has no sections for, stay empty.
    QHash<QString, QString> TelShablony;
    TelegraphAnswers OtvetyTelegraf;
    std::vector<ExtraKind> TelegrDop;
    GalenState galen;

    // The counters ("schet") behind the placeholders of the telegram templates.
    SequenceLetter SchetRRR;
    SequenceLetter SchetCCC;
    SequenceLetter SchetCCCSpur10;
};

} // namespace nuvra::observer
