#include "platform/system_serial_ports.h"

#include "platform/operating_system.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <sys/stat.h>

namespace nuvra {
namespace {

QSerialPort::Parity toQt(Parity parity) {
    switch (parity) {
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

class SystemSerialPort final : public SerialPort {
public:
    explicit SystemSerialPort(QString device) : m_device{std::move(device)} {
        connect(&m_linkWatch, &QTimer::timeout, this, [this] {
            if (linkLeadsHere()) return;
            m_linkWatch.stop();
            emit vanished();
        });
    }

    bool open() override {
        // A fresh object each time: Qt would apply the settings of the last opening, and fail where one is refused.
        m_port = std::make_unique<QSerialPort>(m_device);
        if (!m_port->open(QIODevice::ReadWrite)) return false;
        connect(m_port.get(), &QSerialPort::readyRead, this, [this] { emit received(m_port->readAll()); });
        connect(m_port.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
            if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                error == QSerialPort::WriteError)
                emit vanished();
        });
        // A link may come to lead elsewhere while the port is open: an adapter plugged in again may come back as
        // another device under the same link, and a pseudo-terminal's link is made anew with its terminal, while the
        // number of the old terminal goes to whichever program asks for one next. The port then counts as vanished,
        // so that it is opened again through the link.
        if (QFileInfo{m_device}.isSymLink()) m_linkWatch.start(LinkCheckInterval);
        return true;
    }

    void close() override {
        m_linkWatch.stop();
        m_port->disconnect(this);
        if (m_port->isOpen()) m_port->close();
    }

    bool configure(const LineSettings& settings) override {
        if (settings.dataBits < QSerialPort::Data5 || settings.dataBits > QSerialPort::Data8) return false;
        if (!m_port->setBaudRate(settings.baud)) return false;
        if (os::isPseudoTerminal(m_device)) return true; // it has no parity, RTS or DTR to set
        // Linux has no one and a half stop bits. Two serve as well: they only lengthen the pause after a character.
        return m_port->setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
               m_port->setParity(toQt(settings.parity)) &&
               m_port->setStopBits(settings.stopBits == StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop) &&
               m_port->setFlowControl(QSerialPort::NoFlowControl) && // frames hold any byte, XON and XOFF too
               m_port->setRequestToSend(settings.rts) && m_port->setDataTerminalReady(settings.dtr);
    }

    void write(const QByteArray& bytes) override { m_port->write(bytes); }
    qint64 bytesWaitingToLeave() const override { return m_port->bytesToWrite(); }

private:
    static constexpr std::chrono::seconds LinkCheckInterval{1};

    bool linkLeadsHere() const {
        struct stat held {};
        struct stat linked {};
        return m_port->isOpen() && fstat(static_cast<int>(m_port->handle()), &held) == 0 &&
               stat(QFile::encodeName(m_device).constData(), &linked) == 0 && held.st_rdev == linked.st_rdev;
    }

    QString m_device;
    std::unique_ptr<QSerialPort> m_port = std::make_unique<QSerialPort>();
    QTimer m_linkWatch; // runs while a port reached through a link is open
};

} // namespace

std::unique_ptr<SerialPort> SystemSerialPorts::port(int number) {
    return std::make_unique<SystemSerialPort>(m_paths.serialDevice(number));
}

} // namespace nuvra
