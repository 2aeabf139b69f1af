#pragma once

#include "observer/base/workstation.h"
#include "observer/reports/check_outcome.h"

// The minute's check whether the weather has changed enough since the last METAR or SPECI sent to propose a SPECI.
namespace nuvra::observer {

struct SpeciOutcome : CheckOutcome {
    std::array<int, speci_kind::Count> counters{}; ///< the SPECI counters after this minute
};

/// Which criteria the present values meet against the last report sent and the SPECI brackets.
SpeciOutcome decideSpeci(const Workstation& station);

/// Once a minute while the checks are armed: decides, keeps the counters and, when a criterion is met, marks the
/// thresholds, sounds and has a SPECIAL and a SPECI formed. `withSpecial` false leaves the SPECIAL to the SPECIAL
/// check of the same minute, which proposes one of its own: the journal then records the one proposal that stands.
void ProvSPECI(Workstation& station, bool withSpecial = true);

} // namespace nuvra::observer
