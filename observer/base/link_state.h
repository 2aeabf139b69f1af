#pragma once

#include "common/reply_frame.h"
#include "platform/platform.h"
#include "platform/serika.h"

namespace nuvra::observer {

/// A letter that numbers telegrams, as its Windows-1251 code.
struct SequenceLetter {
    static constexpr int First = 192; ///< "А"
    static constexpr int Last = 219;  ///< "Ы"

    int code = First;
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
    bool TelegrZhdet = false;        ///< a telegram waits to be handed over

    // The counters ("schet") behind the placeholders of the telegram templates.
    SequenceLetter SchetRRR;
    SequenceLetter SchetCCC;
    SequenceLetter SchetCCCSpur10;
};

} // namespace nuvra::observer
