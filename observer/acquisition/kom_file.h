#pragma once

#include "common/notices.h"
#include "platform/device_exchange.h"

#include <vector>

// Description files (".KOM"): the serial line of one instrument and its numbered commands of frames.
namespace nuvra::observer {

/// Every device that the description files asked the exchange to create, for the life of the program.
class KOMPortList {
public:
    static constexpr int Capacity = 41;

    struct KOMPort {
        QString path;
        QString portName; ///< "\\.\COMn"
        int handle = 0;   ///< 0 when the creation failed
    };

    bool isFull() const { return int(m_ports.size()) >= Capacity; }
    void add(KOMPort port) { m_ports.push_back(std::move(port)); }
    int KOMPortCount() const { return int(m_ports.size()); }
    const std::vector<KOMPort>& ports() const { return m_ports; }

private:
    std::vector<KOMPort> m_ports;
};

/// Registers the instrument that the file describes: its line, then each command with its frames. Returns the
/// device's handle, or 0 after a notice. A device once created stays, even when a later part of the file fails.
int ReadKOMFile(const QString& path, DeviceExchange& exchange, KOMPortList& registry, Notices& notices);

/// Three hexadecimal pairs, high pair first. A pair counts as far as its digits go; missing pairs count 0.
int Hex6ToLong(const QString& text);

} // namespace nuvra::observer
