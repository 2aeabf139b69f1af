#pragma once

#include "platform/manual_clock.h"
#include "simulator/world/far_end.h"
#include "simulator/world/instrument_bus.h"
#include "simulator/world/memory_lines.h"
#include "simulator/world/story.h"
#include "tests/support/testing.h"

#include <memory>
#include <vector>

namespace nuvra::simulator {

/// A story that the test writes; a refused one fails the test and tells nothing.
inline Story storyOf(const QString& text) {
    auto story = Story::parse(text);
    EXPECT_TRUE(std::holds_alternative<Story>(story))
        << (std::holds_alternative<QString>(story) ? std::get<QString>(story).toStdString() : "");
    return std::holds_alternative<Story>(story) ? std::get<Story>(std::move(story)) : Story{};
}

/// What reached one side of a line, piece by piece, with the moment of each piece.
struct Arrivals {
    struct Piece {
        Duration at;
        QByteArray bytes;
    };

    QByteArray all() const {
        QByteArray bytes;
        for (const Piece& piece : pieces)
            bytes += piece.bytes;
        return bytes;
    }

    std::vector<Piece> pieces;
};

/// A far end that keeps what it hears and says what it is told to.
class Listener final : public FarEnd {
public:
    explicit Listener(const Clock& clock) : m_clock{clock} {}

    void hear(const QByteArray& bytes) override { heard.pieces.push_back({m_clock.uptime(), bytes}); }
    void speak(const QByteArray& bytes) const { say(bytes); }

    Arrivals heard;

private:
    const Clock& m_clock;
};

/// A program's port on a line in memory, open, with what it received.
class ProgramPort {
public:
    ProgramPort(MemoryLines& lines, int number, const Clock& clock) : m_port{lines.port(number)} {
        EXPECT_TRUE(m_port->open());
        QObject::connect(m_port.get(), &SerialPort::received, [this, &clock](const QByteArray& bytes) {
            received.pieces.push_back({clock.uptime(), bytes});
        });
    }

    void write(const QByteArray& bytes) const { m_port->write(bytes); }
    SerialPort& port() const { return *m_port; }

    /// What the far end answers to `command` within `wait`.
    QByteArray ask(const QByteArray& command, ManualClock& clock, Duration wait = 1s) {
        received.pieces.clear();
        write(command);
        clock.advance(wait);
        return received.all();
    }

    Arrivals received;

private:
    std::unique_ptr<SerialPort> m_port;
};

inline LineSettings baud(int rate) {
    LineSettings line;
    line.baud = rate;
    return line;
}

/// Instruments on one line in memory under a story, the program's port at its other end, on a clock turned by hand.
struct BusRig {
    BusRig(Story told, int line, int rate) : number{line}, lineRate{rate}, story{std::move(told)} {}

    /// A device of the story's world on the line.
    template <typename Device, typename... Args>
    Device& add(Args&&... args) {
        auto device = std::make_unique<Device>(clock, weather, std::forward<Args>(args)...);
        Device& added = *device;
        bus.add(std::move(device));
        return added;
    }
    QByteArray ask(const QByteArray& command) { return program.ask(command, clock); }

    const int number;
    const int lineRate;
    ManualClock clock{at("2031-03-14 10:00:00")};
    Story story;
    Weather weather{story, clock.uptime()};
    InstrumentBus bus;
    MemoryLines lines{clock};
    bool attached = (lines.attach(number, bus, baud(lineRate)), true);
    ProgramPort program{lines, number, clock};
};

} // namespace nuvra::simulator
