#pragma once

#include "observer/base/workstation.h"

// Report forming: the proposed texts of a routine report, a SPECI or a SPECIAL, put into the report boxes for the
// observer to edit and send. Nothing is sent here.
namespace nuvra::observer {

/// What is formed ("VidSoobsh"). Routine forms MET REPORT and METAR, Speci the SPECI alone, Special the SPECIAL.
enum class ReportKind { Special = 0, Routine = 1, Speci = 2 };

/// Marks the report desk with the kind and its term or time, reminds the observer on the status line (always for a
/// routine report, else only with `remind`), then forms the texts.
void FormirMetar(Workstation& station, ReportKind kind, bool remind);

/// Composes the texts of the kind into their boxes, fills ZnachMetRep and ZnachMetar, and journals each proposal with
/// the reason of a SPECI or a SPECIAL.
void FormirTextMetar(Workstation& station, ReportKind kind);

} // namespace nuvra::observer
