#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace nuvra {

enum class Parity { None, Odd, Even };
enum class StopBits { One, OneAndAHalf, Two };

struct LineSettings {
    int baud = 1200;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    bool rts = false; ///< the RTS line's level, where the port lets it be set
    bool dtr = false; ///< the DTR line's level, likewise

    bool operator==(const LineSettings&) const = default;
};

/// A bare serial port: raw bytes, no flow control, no call waits. Programs use it through Serika.
class SerialPort : public QObject {
    Q_OBJECT

public:
    /// False when the port does not exist or is in use.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool configure(const LineSettings& settings) = 0;

    /// Takes all the bytes; they leave as fast as the line lets them.
    virtual void write(const QByteArray& bytes) = 0;
    virtual qint64 bytesWaitingToLeave() const = 0;

signals:
    void received(const QByteArray& bytes);
    /// The device has gone, as when a USB adapter is pulled.
    void vanished();
};

/// The serial ports of a computer.
class SerialPorts {
public:
    virtual ~SerialPorts() = default;

    /// The port COM`number`, not yet open.
    virtual std::unique_ptr<SerialPort> port(int number) = 0;
};

} // namespace nuvra
