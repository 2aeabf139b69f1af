#pragma once

#include "observer/acquisition/kom_file.h"
#include "observer/acquisition/peleng.h"
#include "observer/base/workstation.h"

// The sensor sections of Kova2_N.ini ("DATCHIK_..."): which kits each place has, and their lines.
namespace nuvra::observer {

/// What start-up is to do after the visibility sections.
enum class SectionsOutcome { GoOn, EndProgram };

/// Visibility ("MDV"). Every place but the second runway end's may be without kits; that one ends the program,
/// after the message box and the journal record. ПЕЛЕНГ kits are set up on `peleng`'s lines. Ends with the kit
/// switch's request for the reserve kits.
SectionsOutcome ReadDatchikMDV(Workstation& station, DeviceExchange& exchange, KOMPortList& registry,
                               PelengLines& peleng);

/// Cloud base ("NGO"). Every place may be without kits; each kit has a period key of its own.
void ReadDatchikNGO(Workstation& station, DeviceExchange& exchange, KOMPortList& registry);

/// Wind ("veter"); also sizes each kit's rings of samples from its own period.
void ReadDatchikWIND(Workstation& station, DeviceExchange& exchange, KOMPortList& registry);

} // namespace nuvra::observer
