#pragma once

#include "observer/acquisition/kom_file.h"
#include "observer/base/workstation.h"

// The sections of the barometer ("DATCHIK_BAR") and of the ИТВ's channels ("DATCHIK_ITV0" to "DATCHIK_ITV2": air
// temperature, humidity, precipitation): their main and reserve kits, and the main window's labels of them.
namespace nuvra::observer {

void ReadDatchikBAR(Workstation& station, DeviceExchange& exchange, KOMPortList& registry);
void ReadDatchikITV(Workstation& station, DeviceExchange& exchange, KOMPortList& registry);

} // namespace nuvra::observer
