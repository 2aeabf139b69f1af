#pragma once

#include "observer/base/workstation.h"

// The pieces of the data frame, made from what the main window shows at this moment.
namespace nuvra::observer {

/// The 38 value fields of the data frame, each ended by ";" ("tekushchie dannie").
QString GetTekDannie(const Workstation& station);

QString GetTagMR(const ReportState& reports);
/// The MET REPORT's item and that of its reason.
QString GetTagMP(const ReportState& reports);
/// The observer's additional information.
QString GetTagSN(const ReportState& reports);

} // namespace nuvra::observer
