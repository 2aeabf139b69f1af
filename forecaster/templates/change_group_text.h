#pragma once

#include "forecaster/templates/change_group.h"

#include <optional>

// A filled change group, tested group by group and written in the two forms of a TREND: as it stands inside a METAR
// (the TAF's change group too) and as it stands inside a MET REPORT.
namespace nuvra::forecaster {

/// What a group check found wrong, numbered as the forecaster's notices are.
enum class GroupFault {
    AT = 1,
    FMorTL,
    NoPeriod,
    FM,
    TL,
    Direction,
    Speed,
    Gust,
    Visibility,
    Weather,
    Layer1,
    Layer2,
    Layer3,
    VV,
};

/// The notice of a fault: its lines joined by CR.
QString noticeOf(GroupFault fault);

struct ChangeGroupText {
    QString metar;     ///< the groups in the METAR's form, each followed by one blank
    QString metReport; ///< the groups in the MET REPORT's form
    /// The first fault, in the order of the checks; the texts are then empty.
    std::optional<GroupFault> fault;
};

/// The groups that follow the change indicator (BECMG or TEMPO), from the period to the clouds, each one taken only
/// when its check box is ticked and enabled. The indicator itself is the caller's.
ChangeGroupText composeChangeGroup(const ChangeGroup& group);

} // namespace nuvra::forecaster
