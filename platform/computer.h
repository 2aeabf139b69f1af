#pragma once

#include "platform/kadrel.h"
#include "platform/platform.h"
#include "platform/system_clock.h"
#include "platform/system_serial_ports.h"
#include "platform/system_speaker.h"

namespace nuvra {

/// The real platform of the running executable. Needs the application object.
class Computer {
public:
    Computer();

    Platform platform() { return {m_clock, m_paths, m_ports, m_speaker, m_kadrel, m_printers, m_keyboard}; }

private:
    Paths m_paths;
    SystemClock m_clock;
    SystemSerialPorts m_ports{m_paths};
    SystemSpeaker m_speaker;
    Kadrel m_kadrel{m_ports, m_clock};
    SystemPrinters m_printers;
    TypingLayer m_keyboard; ///< installed on the application
};

} // namespace nuvra
