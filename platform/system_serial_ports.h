#pragma once

#include "platform/paths.h"
#include "platform/serial_port.h"

namespace nuvra {

/// The real serial ports, found through platform.ini.
class SystemSerialPorts final : public SerialPorts {
public:
    explicit SystemSerialPorts(const Paths& paths) : m_paths{paths} {}

    std::unique_ptr<SerialPort> port(int number) override;

private:
    const Paths& m_paths;
};

} // namespace nuvra
