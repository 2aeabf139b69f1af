#pragma once

#include "platform/clock.h"
#include "platform/device_exchange.h"
#include "platform/keyboard_layouts.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/serial_port.h"
#include "platform/speaker.h"

namespace nuvra {

/// The outside world as a program is given it: the real one from Computer, or a test's own.
struct Platform {
    Clock& clock;
    const Paths& paths;
    SerialPorts& ports;
    Speaker& speaker;
    DeviceExchange& devices; ///< the instruments' exchange, on `ports` and `clock`
    Printers& printers;
    KeyboardLayouts& keyboard; ///< the layouts that the operator types in
};

} // namespace nuvra
