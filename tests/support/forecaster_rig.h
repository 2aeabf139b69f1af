#pragma once

#include "common/connection_journal.h"
#include "forecaster/forecaster.h"
#include "tests/support/frame_content.h"
#include "tests/support/operator.h"
#include "tests/support/reply_bytes.h"
#include "tests/support/test_platform.h"

#include <QRegularExpression>

namespace nuvra::forecaster {

using nuvra::FrameContent;

/// A forecaster's workstation in a sandbox with the sample settings, its line on COM2.
struct ForecasterRig : TestPlatform {
    /// The line's pace at 1200 baud, ten bits a character.
    static constexpr int CharactersPerSecond = 120;

    explicit ForecasterRig(const QString& start = "2031-03-14 10:15:00") : TestPlatform{start} {
        files.copySample("forecaster");
        // Each sound of the sample, a second long.
        for (const QString& line : QString::fromUtf8(files.read("Wav/phrases.txt")).split('\n'))
            if (line.section(QChar{' '}, 0, 0).endsWith(".wav"))
                files.write("Wav/" + line.section(' ', 0, 0), wavFile(1s));
        ports.wires[2];
    }

    /// Sets a key of the settings file; an empty value stands as written, without "=" it is removed.
    void setting(const QString& key, const std::optional<QString>& value) {
        QString ini = QString::fromUtf8(files.read("KOVA2_S.ini"));
        const QRegularExpression line{"(?m)^" + key + "=.*$\\n?"};
        ini.remove(line);
        if (value) ini += key + "=" + *value + "\n";
        files.write("KOVA2_S.ini", ini.toUtf8());
    }

    bool start() {
        program = std::make_unique<Forecaster>(platform());
        reader = std::make_unique<Operator>(program->notices);
        return program->start();
    }

    MemoryPorts::Wire& wire() { return ports.wires[2]; }

    /// The frame arrives whole, stamped with the present moment.
    void send(FrameContent frame) {
        frame.at(clock.now());
        wire().answer(frame.bytes());
    }
    /// The frame arrives as the line delivers it, a few characters in each receive event, the clock running on.
    void sendInPieces(FrameContent frame, int piece = 12) {
        frame.at(clock.now());
        const QByteArray bytes = frame.bytes();
        for (qsizetype from = 0; from < bytes.size(); from += piece) {
            clock.advance(Duration{1000 * piece / CharactersPerSecond});
            wire().answer(bytes.mid(from, piece));
        }
    }
    /// What the program wrote to the line since the last call.
    QByteArray written() { return std::exchange(wire().sent, {}); }

    Panel& panel() { return program->panel; }
    Folder archive() const { return files.folder().subfolder("BASE"); }
    QString journal(QDate day) const {
        return readScrambledJournal(connectionJournalPath(archive(), day)).value_or("(no journal)");
    }

    std::unique_ptr<Forecaster> program;
    std::unique_ptr<Operator> reader;
};

} // namespace nuvra::forecaster
