#pragma once

#include "platform/serial_port.h"
#include "simulator/world/far_end.h"

#include <map>
#include <memory>

namespace nuvra {
class Clock;
}

namespace nuvra::simulator {

/// The serial ports of one program's computer, each line ending at a far end in memory. Bytes travel both ways at
/// the line's own rate, in pieces, on the clock given; what a far end says while no port is open is lost.
class MemoryLines final : public SerialPorts {
public:
    explicit MemoryLines(Clock& clock);
    ~MemoryLines() override;
    MemoryLines(const MemoryLines&) = delete;
    MemoryLines& operator=(const MemoryLines&) = delete;

    /// COM`number` leads to `end`. A far end serves one line.
    void attach(int number, FarEnd& end, const LineSettings& line);

    bool isAttached(int number) const { return m_lines.contains(number); }

    /// The adapter of COM`number` is pulled: the open port hears that it has gone, and none opens until it is put
    /// back in.
    void pull(int number);
    void putBack(int number);

    /// A port that cannot be opened when no line is attached there.
    std::unique_ptr<SerialPort> port(int number) override;

private:
    class Line;
    class Port;

    Clock& m_clock;
    std::map<int, std::unique_ptr<Line>> m_lines;
};

} // namespace nuvra::simulator
