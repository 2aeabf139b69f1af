#pragma once

#include "common/connection_journal.h"
#include "common/data_frame.h"
#include "common/day_folders.h"
#include "display/dispatcher.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

#include <QRegularExpression>

namespace nuvra::display {

/// The values of a frame as the observer's workstation writes them, to be changed field by field.
struct FrameContent {
    QStringList fields{"14.03.2031 10:15:00", "250",
                       // runway end 1: direction, speed, gust, sector, cross and head wind
                       "245°", "6.5 м/с", "12 м/с", "230°", "260°", "3 м/с Слева", "5 м/с",
                       // runway end 2
                       "070°", "6 м/с", "", "", "", "2 м/с Справа", "4 м/с",
                       // cloud base at both ends, three layers
                       "BLW 200", "<10", "BKN 200", " SCT 1200 ", " OVC 3000 ",
                       // visibility and RVR at end 1, the middle and end 2
                       "1500", "1700", "2000", "900", ">2000", "1200",
                       // weather, runway state, T, U, Td
                       "BR", "CLRD//", "-2.5", "85", "-4.6",
                       // QNH, QFE at both ends
                       "1013.6", "760.2", "1001.4", "751.1", "1000.9", "750.8"};
    QString MR = "METAR UUWW 141015Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG=";
    QString MP = "MET REPORT UUWW 141015Z WIND RWY 25 250/6MPS VIS 1500M=";
    QString MPR;
    QString SN;

    QString payload() const {
        return data_frame::valueFields(fields) + data_frame::tagMR(MR) + data_frame::tagMP(MP, MPR) +
               data_frame::tagSN(SN);
    }
    /// As the line carries it.
    QByteArray bytes() const {
        return data_frame::lineBytes(data_frame::withLeadAndTrail(data_frame::framed(payload())));
    }
    /// Stamped with a moment.
    FrameContent& at(DateTime moment) {
        fields[0] = moment.toString("dd.MM.yyyy hh:mm:ss");
        return *this;
    }
};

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
