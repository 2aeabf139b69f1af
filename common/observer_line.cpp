/*
 * Keeps trying for an open port: tryOpen() either stores the port in m_port or starts the timer
 * that calls it again. Both open() and reopen() go through close() first, which stops a pending
 * retry.
 */
#include "common/observer_line.h"

namespace nuvra {

ObserverLine::ObserverLine(SerialPorts& ports, Clock& clock) : m_ports{ports}, m_retry{clock, [this] { tryOpen(); }} {}

void ObserverLine::open(int number) {
    close();
    m_number = number;
    m_failed = false;
    tryOpen();
}

void ObserverLine::reopen() {
    close();
    tryOpen();
}

void ObserverLine::write(const QByteArray& bytes) {
    if (m_port) m_port->write(bytes);
}

void ObserverLine::tryOpen() {
    m_retry.stop();
    auto port = m_ports.port(m_number);
    if (port && port->open() && port->configure(LineSettings{})) {
        m_port = std::move(port);
        connect(m_port.get(), &SerialPort::received, this, &ObserverLine::received);
        // A pulled adapter comes back under the same name: wait for it as for a port that never opened.
        connect(
            m_port.get(), &SerialPort::vanished, this,
            [this] {
                // Queued, because close() destroys the port, which must not happen while it is
                // still emitting this signal.
                close();
                m_retry.startOnce(RetryInterval);
            },
            Qt::QueuedConnection);
        m_failed = false;
        emit opened(m_number);
        return;
    }
    // Reached also when the port opened but refused its settings; it is released before the next
    // try.
    if (port) port->close();
    // The flag stays set through the retries and reopen(), so only the first failure is emitted
    // until a port opens or open() is called.
    if (!std::exchange(m_failed, true)) emit openFailed(m_number);
    m_retry.startOnce(RetryInterval);
}

void ObserverLine::close() {
    m_retry.stop();
    if (!m_port) return;
    m_port->disconnect(this);
    m_port->close();
    m_port.reset();
}

} // namespace nuvra
