#pragma once

#include "platform/clock.h"
#include "platform/serial_port.h"

#include <QObject>

#include <memory>

// The display programs' line from the observer's workstation: 1200 baud, 8 data bits, no parity, one stop bit.
namespace nuvra {

class ObserverLine : public QObject {
    Q_OBJECT

public:
    /// How often a port that cannot be opened is tried again.
    static constexpr Duration RetryInterval = 5s;

    ObserverLine(SerialPorts& ports, Clock& clock);

    /// Opens COM`number`. A port that cannot be opened is tried again until it opens; `openFailed` tells of the
    /// first failure of each outage.
    void open(int number);
    /// Closes the port and opens it again, as after a lost link.
    void reopen();
    bool isOpen() const { return m_port != nullptr; }
    int number() const { return m_number; }

    /// Sends bytes when the port is open; they are lost otherwise.
    void write(const QByteArray& bytes);

signals:
    void received(const QByteArray& bytes);
    void openFailed(int number);
    void opened(int number);

private:
    void tryOpen();
    void close();

    SerialPorts& m_ports;
    Timer m_retry;
    std::unique_ptr<SerialPort> m_port; // only while open
    int m_number = 0;
    bool m_failed = false;
};

} // namespace nuvra
