#pragma once

#include "common/connection_journal.h"
#include "common/day_folders.h"
#include "display/dispatcher.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/frame_content.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

#include <QRegularExpression>

namespace nuvra::display {

using nuvra::FrameContent;

/// A dispatcher's display in a sandbox with the sample settings, its line on COM2.
struct DisplayRig : TestPlatform {
    explicit DisplayRig(const QString& start = "2031-03-14 10:15:00") : TestPlatform{start} {
        files.copySample("display");
        ports.wires[2];
    }

    /// Sets a key of the settings file.
    void setting(const QString& key, const QString& value) {
        QString ini = QString::fromUtf8(files.read("Kova2_d.ini"));
        const QRegularExpression line{"(?m)^" + key + "=.*$"};
        ini = ini.contains(line) ? ini.replace(line, key + "=" + value) : ini + "\n" + key + "=" + value + "\n";
        files.write("Kova2_d.ini", ini.toUtf8());
    }

    bool start() {
        program = std::make_unique<Dispatcher>(platform());
        reader = std::make_unique<Operator>(program->notices);
        return program->start();
    }

    /// The frame arrives whole, in the moment that its time stamp gives plus the time that the line takes.
    void send(FrameContent frame) {
        frame.at(clock.now() - 2s);
        ports.wires[2].answer(frame.bytes());
    }
    void sendRaw(const QByteArray& bytes) { ports.wires[2].answer(bytes); }

    Panel& panel() { return program->panel; }
    Folder archive() const { return files.folder().subfolder("BASE"); }
    QString journal(QDate day) const {
        return readScrambledJournal(connectionJournalPath(archive(), day)).value_or("(no journal)");
    }
    QString log(const QString& name, QDate day) const {
        return decode(readFile(dayFolder(archive(), day).file(name)).value_or("(no log)"));
    }

    std::unique_ptr<Dispatcher> program;
    std::unique_ptr<Operator> reader;
};

} // namespace nuvra::display
