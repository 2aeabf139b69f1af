#include "tests/support/display_rig.h"
#include "tests/support/small_disk.h"

#include <QCoreApplication>

namespace nuvra::display {
namespace {

using testing::IsEmpty;

constexpr int RecordSize = 205;

/// The record that the display filed in a slot of an hour, or nothing when the file does not hold it.
std::optional<ZapisIAM> filed(const DisplayRig& rig, const QString& hour, int slot) {
    const DateTime start = at(hour);
    const QString name = start.toString("dd_hh") + ".IAM";
    const auto bytes = readFile(dayFolder(rig.archive(), start.date()).file(name));
    if (!bytes || bytes->size() < (slot + 1) * RecordSize) return std::nullopt;
    return ShifrZapisIAM(ZapisIAM::fromText(decode(bytes->mid(slot * RecordSize, RecordSize))));
}

FrameContent withSpeed(const QString& speed) {
    FrameContent frame;
    frame.fields[3] = speed;
    return frame;
}

// The display has no notice of its own for a failed archive: it goes on showing, and files again once it can.
TEST(DisplayFaults, AFullOrReadOnlyArchiveAcrossMidnightStopsNeitherTheScreenNorTheFilingOnceItIsBack) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        DisplayRig rig{"2031-03-14 23:59:00"};
        SmallDisk disk{rig.files.path("BASE"), 256 << 10};
        if (!disk.mounted()) GTEST_SKIP() << disk.refusal.toStdString();
        ASSERT_TRUE(rig.start());
        rig.send(withSpeed("4 м/с"));

        if (readOnly)
            ASSERT_TRUE(disk.setReadOnly(true)) << "the display holds no file open";
        else
            disk.fill();
        for (const QString speed : {"5 м/с", "6 м/с", "8 м/с", "9 м/с", "10 м/с", "11 м/с"}) {
            rig.clock.advance(15s);
            rig.send(withSpeed(speed));
            EXPECT_EQ(rig.panel().Lisva[5].caption(), speed);
        }
        EXPECT_EQ(rig.clock.now(), at("2031-03-15 00:00:30"));
        rig.clock.advance(1s);
        EXPECT_THAT(rig.panel().DaTime.caption().toStdString(), testing::HasSubstr("15.03.2031 00:00:3"));
        EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
        EXPECT_THAT(rig.reader->read, IsEmpty());

        if (readOnly)
            ASSERT_TRUE(disk.setReadOnly(false));
        else
            disk.freeRoom();
        rig.clock.advance(14s);
        rig.send(withSpeed("12 м/с"));
        rig.clock.advance(1s);

        // The day's folder that midnight could not make is made by the first record that needs it.
        const auto record = filed(rig, "2031-03-15 00:00:00", 3);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->get(ZapisIAM::Member::VSr1).trimmed(), "12");
        EXPECT_EQ(readFile(dayFolder(rig.archive(), QDate{2031, 3, 15}).file("15_00.IAM"))->size(), 240 * RecordSize);
        EXPECT_EQ(filed(rig, "2031-03-14 23:00:00", 236)->get(ZapisIAM::Member::VSr1).trimmed(), "4");
        EXPECT_THAT(rig.journal(QDate{2031, 3, 15}).toStdString(),
                    testing::HasSubstr("Начат новый суточный журнал. Система продолжает работать"));
    }
}

// Something removes the day's folder, or its month's, under the running display. The connection journal and the
// logs make it again, and the hour's file comes back with what the hour has filed so far.
TEST(DisplayFaults, ARemovedDayFolderIsMadeAgainByEachFileWithTheHoursRecords) {
    const QDate today{2031, 3, 14};
    for (const QString removed : {"BASE/2031_03/14_03", "BASE/2031_03"}) {
        SCOPED_TRACE(removed.toStdString());
        DisplayRig rig;
        ASSERT_TRUE(rig.start());
        rig.send(withSpeed("4 м/с"));

        rig.files.remove(removed);
        rig.clock.advance(75s);
        EXPECT_EQ(rig.journal(today), "10:15:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные.");

        rig.files.remove(removed);
        FrameContent broken;
        broken.at(rig.clock.now());
        rig.sendRaw(data_frame::lineBytes(data_frame::framed(data_frame::valueFields(broken.fields.mid(0, 20)))));
        EXPECT_THAT(rig.log("Log.DAT", today).toStdString(), testing::StartsWith("10:16:15 Ошибка: {<14.03.2031"));

        rig.files.remove(removed);
        FrameContent next = withSpeed("5 м/с");
        next.MR = "METAR UUWW 141016Z 25005MPS 2000 BR BKN002 M02/M05 Q1013 NOSIG=";
        rig.send(next);
        EXPECT_EQ(rig.log("Tele.DAT", today), "10:16:15 " + next.MR + "\r\n");
        EXPECT_EQ(readFile(dayFolder(rig.archive(), today).file("14_10.IAM"))->size(), 240 * RecordSize);
        EXPECT_EQ(filed(rig, "2031-03-14 10:00:00", 60)->get(ZapisIAM::Member::VSr1).trimmed(), "4");
        EXPECT_EQ(filed(rig, "2031-03-14 10:00:00", 65)->get(ZapisIAM::Member::VSr1).trimmed(), "5");
        EXPECT_TRUE(filed(rig, "2031-03-14 10:00:00", 61)->isEmpty());
        rig.panel().Command1.click();
        EXPECT_EQ(
            rig.journal(today),
            "10:16:15 Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.10:16:15 Закончили работу с "
            "системой.");
    }
}

TEST(DisplayFaults, APulledAdapterIsToldOnceAndTheLineComesBackWithIt) {
    DisplayRig rig;
    ASSERT_TRUE(rig.start());
    MemoryPorts::Wire& wire = rig.ports.wires[2];
    rig.send(withSpeed("4 м/с"));

    wire.vanish();
    QCoreApplication::processEvents();
    rig.clock.advance(2min);
    EXPECT_EQ(rig.panel().Messa.text(), "Связь потеряна в 10:15:00 Отображаются последние полученные данные");
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "4 м/с");
    ASSERT_THAT(rig.reader->read, testing::SizeIs(1));
    EXPECT_THAT(rig.reader->read[0].toStdString(), testing::HasSubstr("Не открывается порт COM2"));

    wire.absent = false;
    rig.clock.advance(ObserverLine::RetryInterval);
    ASSERT_TRUE(wire.openPort);
    rig.send(withSpeed("5 м/с"));
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "5 м/с");
    EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
    EXPECT_THAT(rig.reader->read, testing::SizeIs(1));
}

// The port opens on a path where no frame is heard, at the start or after a loss: it is opened again after each
// further 70 s without a frame, and the first opening that hears shows the frames again. The loss and the restored link
// are journalled once.
TEST(DisplayFaults, APortThatHearsNothingIsOpenedAgainUntilFramesCome) {
    const QString Restored = "Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.";
    const QString Lost = "Потеряна cвязь c АРМ наблюдателя, отображаются последние данные.";
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "at the start" : "after a loss");
        DisplayRig rig;
        MemoryPorts::Wire& wire = rig.ports.wires[2];
        wire.deaf = atStart;
        ASSERT_TRUE(rig.start());
        if (!atStart) {
            rig.send(withSpeed("4 м/с"));
            wire.deaf = true;
            rig.clock.advance(72s);
            EXPECT_EQ(rig.panel().Messa.backColor(), shade::LostLink);
        }
        for (int silence = 1; silence <= 3; ++silence) {
            const int opens = wire.opens;
            rig.send(withSpeed("5 м/с")); // the observer speaks, but not on the terminal that the port found
            rig.clock.advance(72s);
            EXPECT_GT(wire.opens, opens) << silence;
        }
        EXPECT_NE(rig.panel().Lisva[5].caption(), "5 м/с");
        wire.deaf = false;
        rig.clock.advance(72s);
        rig.send(withSpeed("6 м/с"));
        EXPECT_EQ(rig.panel().Lisva[5].caption(), "6 м/с");
        EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
        const QString journal = rig.journal(rig.clock.now().date());
        EXPECT_EQ(journal.count(Restored), atStart ? 1 : 2);
        EXPECT_EQ(journal.count(Lost), atStart ? 0 : 1);
        EXPECT_THAT(rig.reader->read, testing::IsEmpty());
    }
}

// The wall clock moved under the running display, by the operator or by the observer's frames: each frame after it
// is shown and filed under the hour of the new time.
TEST(DisplayFaults, AClockMovedEitherWayGoesOnShowingAndFiling) {
    for (const char* moved : {"2031-03-14 10:15:20", "2031-03-14 10:14:40", "2031-03-14 13:15:00",
                              "2031-03-14 07:15:00", "2031-05-14 10:15:00", "2031-01-14 10:15:00"}) {
        SCOPED_TRACE(moved);
        DisplayRig rig{"2031-03-14 10:15:00"};
        ASSERT_TRUE(rig.start());
        rig.send(withSpeed("4 м/с"));
        rig.clock.advance(15s);

        rig.clock.setNow(at(moved));
        rig.clock.advance(15s);
        rig.send(withSpeed("9 м/с"));
        rig.clock.advance(1s);

        EXPECT_EQ(rig.panel().Lisva[5].caption(), "9 м/с");
        EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
        EXPECT_THAT(rig.reader->read, IsEmpty());
        const DateTime frame = at(moved) + 15s;
        const int slot = (frame.minute() * 60 + frame.second() + 7) / 15; // the nearest 15-second mark
        const auto record = filed(rig, frame.startOf(1h).toString("yyyy-MM-dd hh:mm:ss"), slot);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->get(ZapisIAM::Member::VSr1).trimmed(), "9");
    }
}

} // namespace
} // namespace nuvra::display
