/*
 * Joins a program's port to a far end through two paced queues, one for each direction. What the
 * port writes goes through toFarEnd to the far end's hear(), and what the far end says enters
 * toProgram only while a port is open. An open Port and its Line point at each other, and
 * whichever goes first clears the other's pointer.
 */
#include "simulator/world/memory_lines.h"

#include "simulator/world/paced_line.h"

namespace nuvra::simulator {

class MemoryLines::Port final : public SerialPort {
public:
    explicit Port(Line* line) : m_line{line} {}
    ~Port() override { close(); }
    Q_DISABLE_COPY_MOVE(Port)

    bool open() override;
    void close() override;
    // The settings are not applied, since the pace comes from those given to attach().
    bool configure(const LineSettings&) override { return m_line != nullptr; }
    void write(const QByteArray& bytes) override;
    qint64 bytesWaitingToLeave() const override;

    void hearLine(const QByteArray& bytes) { emit received(bytes); }
    void lineGone() {
        // Cleared before the signal, so that a listener that calls close() does not reach into the
        // line being destroyed.
        m_line = nullptr;
        emit vanished();
    }
    void pulledOut() {
        // Closing first leaves the line free and its queues empty by the time the listeners hear
        // of it.
        close();
        emit vanished();
    }

private:
    Line* m_line;
    bool m_open = false;
};

class MemoryLines::Line {
public:
    Line(Clock& clock, FarEnd& end, const LineSettings& settings)
        : toFarEnd{clock, settings, [&end](const QByteArray& bytes) { end.hear(bytes); }},
          toProgram{clock, settings, [this](const QByteArray& bytes) {
                        if (openPort) openPort->hearLine(bytes);
                    }} {
        end.attach([this](const QByteArray& bytes) {
            if (openPort) toProgram.send(bytes);
        });
    }
    ~Line() {
        if (openPort) openPort->lineGone();
    }
    Q_DISABLE_COPY_MOVE(Line)

    PacedLine toFarEnd;
    PacedLine toProgram;
    Port* openPort = nullptr;
    bool pulled = false;
};

bool MemoryLines::Port::open() {
    if (m_open) return true;
    // A line has one open port at a time; a second one fails here until the first has closed.
    if (!m_line || m_line->pulled || m_line->openPort) return false;
    m_line->openPort = this;
    m_open = true;
    return true;
}

void MemoryLines::Port::close() {
    if (!m_open) return;
    m_open = false;
    if (!m_line) return;
    m_line->openPort = nullptr;
    // Without this the next port to open the line would receive bytes meant for this one.
    m_line->toFarEnd.clear();
    m_line->toProgram.clear();
}

void MemoryLines::Port::write(const QByteArray& bytes) {
    if (m_open && m_line) m_line->toFarEnd.send(bytes);
}

qint64 MemoryLines::Port::bytesWaitingToLeave() const {
    return m_open && m_line ? m_line->toFarEnd.waiting() : 0;
}

MemoryLines::MemoryLines(Clock& clock) : m_clock{clock} {}

MemoryLines::~MemoryLines() = default;

void MemoryLines::attach(int number, FarEnd& end, const LineSettings& line) {
    // A number already in use gets a new line, and the old one's destructor tells its open port
    // that it has gone.
    m_lines[number] = std::make_unique<Line>(m_clock, end, line);
}

void MemoryLines::pull(int number) {
    // at() throws for a number that was never attached.
    Line& line = *m_lines.at(number);
    line.pulled = true;
    if (line.openPort) line.openPort->pulledOut();
}

void MemoryLines::putBack(int number) {
    // The port that was open stays closed and has to be opened again.
    m_lines.at(number)->pulled = false;
}

std::unique_ptr<SerialPort> MemoryLines::port(int number) {
    const auto line = m_lines.find(number);
    return std::make_unique<Port>(line == m_lines.end() ? nullptr : line->second.get());
}

} // namespace nuvra::simulator
