#pragma once

#include "observer/base/sensors.h"
#include "platform/device_exchange.h"

// The ФИ-1 unit measures each place on its main or on its reserve base. One request tells it which, for every place at
// once: a mask with bit 0 for the middle, bit 1 for the first end and bit 2 for the second end, a set bit meaning the
// reserve base. The unit is reached through the reserve kit of the second end.
namespace nuvra::observer {

/// The request's command in the unit's description file.
inline constexpr int FI1SwitchCommand = 1;

/// A place is measured on its reserve base when its reserve kit is a ФИ-1 and either its main kit is no ФИ-1 or the
/// reserve kit is the one in use.
int fi1BaseMask(const SensorTables& tables);

/// The same, but with `serviced` on its main base, whatever kit it uses.
int fi1ServiceMask(const SensorTables& tables, Place serviced);

/// Sends the mask to the unit. Only a real ФИ-1 on a line can be the unit: with any other kit there nothing is sent,
/// and the result is false.
bool switchFI1Bases(const SensorTables& tables, DeviceExchange& exchange, int mask);

} // namespace nuvra::observer
