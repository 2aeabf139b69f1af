#pragma once

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <QByteArray>

#include <functional>

namespace nuvra::simulator {

/// One direction of a serial line. A byte arrives when its last bit has passed at the line's baud rate, and the
/// bytes arrive in pieces of about 20 ms of the line's time, never before their time.
class PacedLine {
public:
    using Receiver = std::function<void(const QByteArray&)>;

    PacedLine(Clock& clock, const LineSettings& settings, Receiver receiver);
    PacedLine(const PacedLine&) = delete;
    PacedLine& operator=(const PacedLine&) = delete;

    void send(const QByteArray& bytes);
    /// Bytes sent that have not arrived yet.
    qint64 waiting() const { return m_queue.size(); }
    /// Drops what is still on its way.
    void clear();

    /// Microseconds that one character takes: start bit, data bits, parity and stop bits.
    static qint64 characterTime(const LineSettings& settings);

private:
    qint64 nowMicros() const;
    void deliver();
    void schedule();

    Clock& m_clock;
    Receiver m_receiver;
    Timer m_timer;
    qint64 m_characterMicros;
    qint64 m_pieceLength;
    QByteArray m_queue;
    qint64 m_headStarts = 0; ///< when the first byte of the queue began to travel, microseconds of uptime
    qint64 m_lineFree = 0;   ///< when the last byte delivered had passed
};

} // namespace nuvra::simulator
