#pragma once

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
    bool TelegrZhdet = false;  ///< a telegram waits to be handed over

    // The counters ("schet") behind the placeholders of the telegram templates.
    SequenceLetter SchetRRR;
    SequenceLetter SchetCCC;
    SequenceLetter SchetCCCSpur10;
};

} // namespace nuvra::observer
