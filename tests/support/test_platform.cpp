/*
 * Implements the sandbox's file helpers and the in-memory serial line between a program and a
 * test. The program's port and the test share one Wire: opening a port registers it there, writing
 * adds to `sent`, and answer() or vanish() signals the registered port directly. Closing or
 * destroying that port clears the registration, so that no signal goes to a port that is gone.
 */
#include "tests/support/test_platform.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>

namespace nuvra {
namespace {

class MemoryPort final : public SerialPort {
public:
    explicit MemoryPort(MemoryPorts::Wire* wire) : m_wire{wire} {}
    // A port that failed to open must not free, as it goes, a line that another port holds.
    ~MemoryPort() override {
        if (m_wire && m_wire->openPort == this) close();
    }
    Q_DISABLE_COPY_MOVE(MemoryPort)

    bool open() override {
        // exchange() tests and takes the line in one step, so a second opening fails and the line
        // stays taken. An absent port is turned down before it can take the line.
        if (!m_wire || m_wire->absent || std::exchange(m_wire->inUse, true)) return false;
        m_wire->openPort = this;
        m_wire->openPortHears = !m_wire->deaf;
        ++m_wire->opens;
        return true;
    }
    // A port without a wire never opened, but the program may still close it, as it may a real one.
    void close() override {
        if (!m_wire) return;
        m_wire->inUse = false;
        if (m_wire->openPort == this) m_wire->openPort = nullptr;
    }
    bool configure(const LineSettings& settings) override {
        if (!m_wire) return false;
        m_wire->settings = settings;
        return !m_wire->refusesSettings;
    }
    void write(const QByteArray& bytes) override {
        if (m_wire) m_wire->sent += bytes;
    }
    qint64 bytesWaitingToLeave() const override { return 0; }

private:
    MemoryPorts::Wire* m_wire;
};

} // namespace

QString Sandbox::write(const QString& name, const QByteArray& content) const {
    QFile file{path(name)};
    QDir{}.mkpath(QFileInfo{file}.path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << name;
    return file.fileName();
}

QByteArray Sandbox::read(const QString& name) const {
    QFile file{path(name)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

bool Sandbox::has(const QString& name) const {
    return QFile::exists(path(name));
}

void Sandbox::remove(const QString& name) const {
    if (!QFile::remove(path(name))) QDir{path(name)}.removeRecursively();
}

void Sandbox::obstruct(const QString& name) const {
    remove(name);
    QDir{}.mkpath(path(name));
}

void Sandbox::copySample(const QString& program, const QString& into) const {
    const QDir sample{SAMPLE_STATION "/" + program};
    for (QDirIterator entries{sample.path(), QDir::Files, QDirIterator::Subdirectories}; entries.hasNext();) {
        QFile file{entries.next()};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        write(QDir{into}.filePath(sample.relativeFilePath(file.fileName())), file.readAll());
    }
}

void MemoryPorts::Wire::answer(const QByteArray& bytes) const {
    if (openPort && openPortHears) emit openPort->received(bytes);
}

void MemoryPorts::Wire::vanish() {
    // Set before the signal, so that a program that reopens the port in its handler is already
    // turned down.
    absent = true;
    if (openPort) emit openPort->vanished();
}

std::unique_ptr<SerialPort> MemoryPorts::port(int number) {
    // The port keeps a pointer into the map, whose elements stay in place when others are added. A
    // number without a wire at this moment gives a port that never opens, even if its wire is
    // added later.
    return std::make_unique<MemoryPort>(wires.contains(number) ? &wires[number] : nullptr);
}

QByteArray wavFile(Duration length) {
    // For 250 ms this is 2000 samples: the RIFF size is 2036, and the whole file, with its 44-byte
    // header, has 2044 bytes.
    const auto samples = static_cast<quint32>(length.count() * 8); // 8000 a second, one byte each
    QByteArray file;
    QDataStream out{&file, QIODevice::WriteOnly};
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32{36 + samples};
    out.writeRawData("WAVEfmt ", 8);
    out << quint32{16} << quint16{1} << quint16{1} << quint32{8000} << quint32{8000} << quint16{1} << quint16{8};
    out.writeRawData("data", 4);
    out << samples;
    // Unsigned 8-bit samples are silent at their midpoint, 0x80, not at 0.
    return file + QByteArray{samples, '\x80'};
}

} // namespace nuvra
