/*
 * Passes the line's bytes to every device on it and the devices' answers back to the line.
 */
#include "simulator/world/instrument_bus.h"

namespace nuvra::simulator {

void InstrumentBus::add(std::unique_ptr<FarEnd> device) {
    // The bus owns the device, and FarEnd cannot be copied, so the captured pointer stays good.
    device->attach([this](const QByteArray& bytes) { say(bytes); });
    m_devices.push_back(std::move(device));
}

void InstrumentBus::hear(const QByteArray& bytes) {
    for (const std::unique_ptr<FarEnd>& device : m_devices)
        device->hear(bytes);
}

} // namespace nuvra::simulator
