#pragma once

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <optional>

namespace nuvra {

/// One serial line. No call waits, and a port that vanishes is opened again when it returns.
/// On a line that is not open, reads give nothing and writes fail.
class Serika : public QObject {
    Q_OBJECT

public:
    /// Bytes kept for the reader; beyond this the oldest are dropped.
    static constexpr qsizetype InputLimit = 8 * 1024;
    /// Bytes that may wait to leave before further writes are refused.
    static constexpr qsizetype OutputLimit = 64 * 1024;
    static constexpr Duration ReopenInterval = 1s;

    Serika(SerialPorts& ports, Clock& clock);

    /// Opens the port COM`number`.
    [[nodiscard]] bool skOpenComm(int number);
    /// A refusal closes the line.
    [[nodiscard]] bool skSetState(const LineSettings& settings);
    void close();

    /// True from a successful skOpenComm() until close(), also while the port is away.
    bool isOpen() const { return m_state != State::Closed; }

    /// What has arrived since the last call, up to `limit` bytes; the rest stays for the next.
    QByteArray skReadComm(qsizetype limit = 512);
    /// Sends all the bytes or, returning false, none of them.
    bool skWriteComm(const QByteArray& bytes);

signals:
    void bytesArrived();

private:
    enum class State { Closed, Open, Away };

    void keep(const QByteArray& bytes);
    void awaitReturn();
    void tryReopening();

    SerialPorts& m_ports;
    std::unique_ptr<SerialPort> m_port;
    State m_state = State::Closed;
    std::optional<LineSettings> m_settings;
    QByteArray m_input;
    Timer m_reopenTimer;
};

} // namespace nuvra
