#pragma once

#include "observer/base/workstation.h"
#include "observer/reports/check_outcome.h"

// The minute's check whether the present values of the working runway end call for a SPECIAL.
namespace nuvra::observer {

struct SpecialOutcome : CheckOutcome {
    std::array<float, special_kind::Count> counters{}; ///< the SPECIAL counters after this minute
};

/// Which criteria the present values meet against the SPECIAL brackets.
SpecialOutcome decideSpecial(const Workstation& station);

/// Once a minute while the checks are armed: decides, keeps the counters and, when a criterion is met, marks the
/// thresholds, sounds, lets the MET REPORT be sent and has a SPECIAL formed.
void ProvSPECIAL(Workstation& station);

} // namespace nuvra::observer
