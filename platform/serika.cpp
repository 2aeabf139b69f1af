/*
 * Keeps one line usable across the loss of its port. Received bytes gather in m_input until
 * skReadComm() takes them; when the port vanishes, a timer tries to open it again and restores the
 * last settings.
 */
#include "platform/serika.h"

namespace nuvra {

Serika::Serika(SerialPorts& ports, Clock& clock) : m_ports{ports}, m_reopenTimer{clock, [this] { tryReopening(); }} {}

bool Serika::skOpenComm(int number) {
    // This also forgets the settings, so skSetState() has to follow each opening.
    close();
    m_port = m_ports.port(number);
    connect(m_port.get(), &SerialPort::received, this, &Serika::keep);
    connect(m_port.get(), &SerialPort::vanished, this, &Serika::awaitReturn);
    if (m_port->open()) m_state = State::Open;
    return isOpen();
}

bool Serika::skSetState(const LineSettings& settings) {
    m_settings = settings;
    // While the port is away the settings are only remembered, for tryReopening() to apply.
    if (m_state == State::Open && !m_port->configure(settings)) close();
    return isOpen();
}

void Serika::close() {
    if (m_state == State::Open) m_port->close();
    m_state = State::Closed;
    m_settings.reset();
    m_input.clear();
    m_reopenTimer.stop();
}

QByteArray Serika::skReadComm(qsizetype limit) {
    QByteArray bytes = m_input.left(limit);
    m_input.remove(0, bytes.size());
    return bytes;
}

bool Serika::skWriteComm(const QByteArray& bytes) {
    // The limit is checked before the bytes are added, so one write may carry the queue past it.
    if (m_state != State::Open || m_port->bytesWaitingToLeave() >= OutputLimit) return false;
    m_port->write(bytes);
    return true;
}

void Serika::keep(const QByteArray& bytes) {
    m_input = (m_input + bytes).right(InputLimit);
    emit bytesArrived();
}

void Serika::awaitReturn() {
    // Only the port is closed: settings and unread input survive the absence.
    m_port->close();
    m_state = State::Away;
    m_reopenTimer.start(ReopenInterval);
}

void Serika::tryReopening() {
    if (!m_port->open()) return;
    if (m_settings && !m_port->configure(*m_settings)) {
        m_port->close();
        return;
    }
    m_state = State::Open;
    m_reopenTimer.stop();
}

} // namespace nuvra
