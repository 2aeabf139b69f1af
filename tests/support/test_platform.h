#pragma once

#include "platform/kadrel.h"
#include "platform/manual_clock.h"
#include "platform/platform.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace nuvra {

/// A temporary folder. Names are relative to it.
class Sandbox {
public:
    Folder folder() const { return Folder{m_directory.path()}; }
    QString path(const QString& name) const { return m_directory.filePath(name); }

    /// Makes the folders on the way. Returns the file's path.
    QString write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    bool has(const QString& name) const;
    void remove(const QString& name) const;
    /// Puts a folder where a file belongs: nobody can open that, not even root.
    void obstruct(const QString& name) const;
    /// Copies the files of station/`program` into the folder `into`.
    void copySample(const QString& program, const QString& into = {}) const;

private:
    QTemporaryDir m_directory;
};

/// Serial ports in memory. A port exists once the test has put it into `wires`.
class MemoryPorts final : public SerialPorts {
public:
    struct Wire {
        bool refusesSettings = false;
        bool inUse = false;
        bool absent = false; ///< the port cannot be opened, as when its adapter is pulled
        /// A port opened meanwhile hears nothing for as long as it stays open, as one whose path led to another
        /// terminal; only an opening after this is cleared hears the far end.
        bool deaf = false;
        int opens = 0; ///< how many times the port was opened
        std::optional<LineSettings> settings;
        QByteArray sent;
        SerialPort* openPort = nullptr; ///< the program's end while it has the port open
        bool openPortHears = false;

        /// The far end speaks: the bytes reach the program now.
        void answer(const QByteArray& bytes) const;
        /// The adapter is pulled: the program's end notices, and the port stays away while `absent` holds.
        void vanish();
    };

    std::unique_ptr<SerialPort> port(int number) override;

    std::map<int, Wire> wires;
};

/// Writes down what would be heard: the files' names, and "beep".
class RecordingSpeaker final : public Speaker {
public:
    void play(const QString& path) override { heard += path.section('/', -1); }
    void beep() override { heard += "beep"; }

    QStringList heard;
};

/// Keyboard layouts as a test lists them; US English, Russian and Ukrainian unless it says otherwise. Records each
/// activation.
class ListedLayouts final : public KeyboardLayouts {
public:
    struct Layout {
        Handle handle;
        QString name;
    };

    std::vector<Handle> installed(int room) const override {
        std::vector<Handle> handles;
        for (const Layout& layout : layouts)
            if (std::ssize(handles) < room) handles.push_back(layout.handle);
        return handles;
    }
    Handle activate(Handle layout) override {
        activations.push_back(layout);
        if (std::ranges::none_of(layouts, [layout](const Layout& l) { return l.handle == layout; })) return 0;
        return std::exchange(active, layout);
    }
    QString activeName() const override {
        for (const Layout& layout : layouts)
            if (layout.handle == active) return layout.name;
        return {};
    }

    bool capsLockOn() const override { return capsLock; }
    void pressCapsLock() override {
        capsLock = !capsLock;
        ++capsLockPresses;
    }

    std::vector<Layout> layouts{{0x04090409, "00000409"}, {0x04190419, "00000419"}, {0x04220422, "00000422"}};
    Handle active = 0x04090409;
    std::vector<Handle> activations;
    bool capsLock = false;
    int capsLockPresses = 0;
};

/// A silent WAV file.
QByteArray wavFile(Duration length);

struct TestPlatform {
    explicit TestPlatform(const QString& start = "2031-03-14 10:15:00") : clock{at(start)} {}

    /// The first call fixes the ports and the exchange that the program is given.
    Platform platform() {
        if (!devicesInUse) devicesInUse = (kadrel = std::make_unique<Kadrel>(*portsInUse, clock)).get();
        return {clock, paths, *portsInUse, speaker, *devicesInUse, printers, keyboard};
    }

    Sandbox files;
    ManualClock clock;
    Paths paths{files.folder(), files.folder()};
    MemoryPorts ports;
    RecordingSpeaker speaker;
    PdfPrinters printers{files.path("printouts")}; ///< each job a PDF file in the sandbox
    ListedLayouts keyboard;
    SerialPorts* portsInUse = &ports;       ///< the program's serial ports: these, or a simulated world
    DeviceExchange* devicesInUse = nullptr; ///< the instruments' exchange: a real one on portsInUse, or a test's
    std::unique_ptr<Kadrel> kadrel;
};

} // namespace nuvra
