/*
 * Checks the archive's files byte for byte: a window of three hours with 180 minute records of 120
 * bytes, and a month with 770 hourly records of 45 bytes. The expected bytes are laid out here by
 * hand, so a field that moves in the archive's own code shows up as a difference. ArchiveFilesTest
 * drives an Archive directly, first OpenArhiv, then turn from one moment to the next with the
 * frame on hand or null, and exit where a run ends. The ForecasterArchive tests run the whole
 * program on frames and compare the same two files.
 */
#include "forecaster/archive.h"
#include "tests/support/forecaster_rig.h"
#include "tests/support/system_requests.h"
#include "tests/support/test_platform.h"
#include "tests/support/testing.h"

#include <algorithm>
#include <csignal>
#include <cstring>

namespace nuvra::forecaster {
namespace {

// The files' layouts, written out from their offset tables.
void putI16(QByteArray& bytes, int at, int value) {
    // Low byte first: 600 is 0x0258 and becomes 58 02, and -1 becomes FF FF.
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

void putF32(QByteArray& bytes, int at, float value) {
    // The bits are copied into an integer and written by shifting, so the file's order, low byte
    // first, does not depend on the machine's.
    quint32 bits = 0;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((bits >> (8 * i)) & 0xFF);
}

void putText(QByteArray& bytes, int at, int length, const QByteArray& text) {
    // Short text is filled up with spaces and not with zeros, and text longer than its field is
    // cut.
    for (int i = 0; i < length; ++i)
        bytes[at + i] = i < text.size() ? text[i] : ' ';
}

const QByteArray Livnevyi = QByteArray::fromHex("ebe8e2ede5e2fbe9"); // "ливневый" in Windows-1251

/// The sample that every minute shows, with its own QFE at runway end 1.
MinZapisSinopt sample(float qfe) {
    MinZapisSinopt s;
    // In these arrays element 0 belongs to the middle and elements 1 and 2 to the runway's ends.
    // Cloud height, winds, directions and QFE have nothing for the middle, and the minute record
    // has no place for it.
    s.MDV = {600, 550, 700};
    s.RVR = {800, 750, 900};
    s.NGO = {0, 120, 150};
    s.VeterMax = {NoDataGraf, 12.5F, 13.5F};
    s.VeterBok = {NoDataGraf, 3.5F, 4.5F};
    s.VeterProd = {NoDataGraf, 6.5F, -2.5F};
    s.VeterSr = {NoDataGraf, 7.5F, 8.5F};
    s.Napr = {0, 250, 70};
    s.SektorMax = {0, 280, 100};
    s.SektorMin = {0, 220, 40};
    s.T = -3.5F;
    s.Vlazhn = 85;
    s.QFE = {0, qfe, 1012.8F};
    // Filled up to the 18 characters of its field, as putText does with the bytes.
    s.Yavl = QString("ливневый").leftJustified(18);
    s.Oblaka = "BKN   ";
    return s;
}

QByteArray sampleBytes(float qfe) {
    // Starts as zeros, which stay where nothing is put: bytes 60 to 75 and 90 to 95. The fields
    // follow one another without alignment, so the QFE of end 1 is a float at offset 82.
    QByteArray b(120, '\0');
    putI16(b, 0, 600);
    putI16(b, 2, 550);
    putI16(b, 4, 700);
    putI16(b, 6, 800);
    putI16(b, 8, 750);
    putI16(b, 10, 900);
    putI16(b, 12, 120);
    putI16(b, 14, 150);
    putF32(b, 16, 12.5F);
    putF32(b, 20, 13.5F);
    putF32(b, 24, 3.5F);
    putF32(b, 28, 4.5F);
    putF32(b, 32, 6.5F);
    putF32(b, 36, -2.5F);
    putF32(b, 40, 7.5F);
    putF32(b, 44, 8.5F);
    putI16(b, 48, 250);
    putI16(b, 50, 70);
    putI16(b, 52, 280);
    putI16(b, 54, 100);
    putI16(b, 56, 220);
    putI16(b, 58, 40);
    putF32(b, 76, -3.5F);
    putI16(b, 80, 85);
    putF32(b, 82, qfe);
    putF32(b, 86, 1012.8F);
    putText(b, 96, 18, Livnevyi);
    putText(b, 114, 6, "BKN");
    return b;
}

/// A minute without data: nothing measured, QFE 0.
QByteArray emptyMinuteBytes() {
    // Whole numbers and both QFE stay 0, while the eight wind values and the temperature at 76
    // have a no-data number of their own, since 0 could be measured there.
    QByteArray b(120, '\0');
    for (const int at : {16, 20, 24, 28, 32, 36, 40, 44, 76})
        putF32(b, at, -99.9F);
    // One run of 24 spaces covers both texts, the 18 characters at 96 and the 6 at 114.
    putText(b, 96, 24, {});
    return b;
}

/// The hourly record of the sample with runway end 1 working.
QByteArray hourBytes(float qfe) {
    QByteArray b(45, '\0');
    putF32(b, 0, -3.5F);
    putF32(b, 4, 85);
    putI16(b, 8, 550);  // the smallest МДВ
    putI16(b, 10, 750); // end 1's RVR, smaller than the middle's
    putI16(b, 12, 120);
    putF32(b, 14, qfe);
    // The wind is that of the working end alone: mean speed 7.5, gust 12.5 and direction 250 are
    // element 1 of the sample.
    putF32(b, 18, 7.5F);
    putF32(b, 22, 12.5F);
    putI16(b, 26, 250);
    putText(b, 28, 6, {});
    putText(b, 34, 9, Livnevyi);
    // A record that was written ends in -1, and a blank one keeps 0 in this place.
    putI16(b, 43, -1);
    return b;
}

QByteArray blankHourBytes() {
    QByteArray b(45, '\0');
    // 15 spaces cover both texts, the 6 characters at 28 and the 9 at 34.
    putText(b, 28, 15, {});
    return b;
}

QByteArray record(const QByteArray& file, int number, int length) {
    // Records count from 1, so minute slot 0 is record 1 and begins at byte 0, and slot 107 is
    // record 108. Past the end of the file mid returns fewer bytes, and the comparison fails.
    return file.mid(qsizetype{number - 1} * length, length);
}

class ArchiveFilesTest : public testing::Test {
protected:
    /// The snapshot of a frame accepted at `moment`.
    Snapshot frame(const QString& moment, float qfe = 1000) { return {sample(qfe), End::First, at(moment)}; }

    /// Ticks once a minute from `from` to `to`, with a frame a few seconds before each tick whose QFE tells the slot.
    void runMinutes(const QString& from, const QString& to) {
        // Both ends are ticked. The frame is taken five seconds before its tick and so belongs to
        // the minute before: the tick at 10:00 stores a frame of 09:59:55, which is therefore also
        // the last frame of the 9 o'clock hour. last has to be set before the first call.
        for (DateTime t = at(from); t <= at(to); t = t + 1min) {
            const Snapshot s{sample(qfeOf(t)), End::First, t - 5s};
            archive.turn(last, t, &s);
            last = t;
        }
    }

    // Steps of a quarter are exact in a float, so the bytes can be compared without rounding: slot
    // 107 gives 1026.75. MinutIndex counts within the window of three hours, so 10:00 and 13:00
    // both give slot 60 and QFE 1015.
    static float qfeOf(DateTime t) { return 1000 + float(MinutIndex(t)) / 4; }

    QByteArray file(const QString& name) const { return files.read(name); }

    Sandbox files;
    Folder PathArh = files.folder();
    Archive archive{PathArh};
    DateTime last;
};

TEST_F(ArchiveFilesTest, AStartWithoutFilesMakesTheFoldersAndABlankMonth) {
    // On the 1st, with no file of the previous month, at 10:17 with no file of the 09:00 window.
    archive.OpenArhiv(at("2031-03-01 10:17:25"));
    EXPECT_TRUE(PathArh.subfolder("2031_03/01_03").exists());
    EXPECT_FALSE(files.has("2031_03/01_03/01_09.3AM"));
    // Opening writes the whole month at once, all 770 records blank. For the month before, nothing
    // is made up: its file stays absent and its table empty.
    EXPECT_EQ(file("2031_03/ALLmonth.TCH"), blankHourBytes().repeated(770));
    EXPECT_FALSE(files.has("2031_02/ALLmonth.TCH"));
    EXPECT_TRUE(std::ranges::none_of(archive.ChasTablicaPred(), &ChasZapisSinopt::isWritten));
    EXPECT_TRUE(std::ranges::none_of(archive.ring(), &MinZapisSinopt::hasData));
    // 10:17 is 77 minutes after 09:00. The hour index counts from 1 through the month, so 10 h on
    // the 1st is 0 * 24 + 10 + 1 = 11.
    EXPECT_EQ(archive.currentSlot(), 77);
    EXPECT_EQ(archive.currentHourIndex(), 11);

    const Snapshot s = frame("2031-03-01 10:17:50");
    const Periods began = archive.turn(at("2031-03-01 10:17:25"), at("2031-03-01 10:18:00"), &s);
    EXPECT_TRUE(began.minute);
    EXPECT_FALSE(began.hour);
    // The frame came during 10:17 but goes into the slot of the tick that stores it, 10:18. Slot
    // 77 began before the archive was opened and stays without data.
    EXPECT_EQ(archive.ring()[78], s.TekSnimok);
    EXPECT_FALSE(archive.ring()[77].hasData());
}

TEST_F(ArchiveFilesTest, TheEndOfAnHourWritesItsRecordFromTheLastFrame) {
    archive.OpenArhiv(at("2031-03-14 10:58:30"));
    last = at("2031-03-14 10:58:30");
    runMinutes("2031-03-14 10:59:00", "2031-03-14 10:59:00");
    const Snapshot s = frame("2031-03-14 10:59:55", 1001.5F);
    const Periods began = archive.turn(at("2031-03-14 10:59:59"), at("2031-03-14 11:00:00"), &s);

    EXPECT_TRUE(began.hour);
    EXPECT_FALSE(began.day);
    // 323: thirteen whole days come before the 14th, then hour 10, counted from 1.
    const int index = 13 * 24 + 10 + 1;
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), index, 45), hourBytes(1001.5F));
    EXPECT_EQ(archive.ChasTablica()[index].bytes(), hourBytes(1001.5F));
    // The hour that has just begun gets no record yet, though its index is already the current
    // one.
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), index + 1, 45), blankHourBytes());
    EXPECT_EQ(archive.currentHourIndex(), index + 1);
    EXPECT_FALSE(files.has("2031_03/14_03/14_09.3AM")) << "11 h begins no window";
    EXPECT_EQ(archive.ring()[120], s.TekSnimok);
}

TEST_F(ArchiveFilesTest, TheEndOfAWindowWritesAllItsMinutes) {
    archive.OpenArhiv(at("2031-03-14 08:59:30"));
    last = at("2031-03-14 08:59:30");
    runMinutes("2031-03-14 09:00:00", "2031-03-14 11:59:00");
    EXPECT_EQ(archive.File3AMPath(), PathArh.file("2031_03/14_03/14_09.3AM"));
    // The minutes of a running window are held in memory. Its file appears when the window is left
    // or the program exits.
    EXPECT_FALSE(files.has("2031_03/14_03/14_09.3AM"));

    // Its own QFE tells where this frame goes: into the record of 11 h and into slot 0 of the new
    // window, but not into the file of the window just ended.
    const Snapshot s = frame("2031-03-14 11:59:58", 1002);
    archive.turn(at("2031-03-14 11:59:59"), at("2031-03-14 12:00:00"), &s);

    QByteArray expected;
    for (int slot = 0; slot < 180; ++slot)
        expected += sampleBytes(1000 + float(slot) / 4);
    EXPECT_EQ(file("2031_03/14_03/14_09.3AM"), expected);
    EXPECT_EQ(archive.File3AMPath(), PathArh.file("2031_03/14_03/14_12.3AM"));
    EXPECT_FALSE(files.has("2031_03/14_03/14_12.3AM"));
    EXPECT_EQ(archive.ring()[0], s.TekSnimok);
    EXPECT_EQ(archive.ring()[179].bytes(), sampleBytes(1000 + 179.0F / 4)) << "the previous window stays";
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), 13 * 24 + 11 + 1, 45), hourBytes(1002));
    // The frame before 10:00 is the one that the tick at 10:00 stores.
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), 13 * 24 + 9 + 1, 45), hourBytes(1000 + 60.0F / 4));
}

TEST_F(ArchiveFilesTest, TheLastMinuteOfAMonthTurnsDayAndMonth) {
    archive.OpenArhiv(at("2031-03-31 23:58:10"));
    last = at("2031-03-31 23:58:10");
    runMinutes("2031-03-31 23:59:00", "2031-03-31 23:59:00");
    const Snapshot s = frame("2031-03-31 23:59:50", 1003);
    // A single turn ends the minute, the hour, the day and the month. What belongs to March must
    // be written before the paths and tables change over to April.
    const Periods began = archive.turn(at("2031-03-31 23:59:59"), at("2031-04-01 00:00:00"), &s);

    EXPECT_TRUE(began.minute && began.hour && began.day && began.month);
    // 744, the last hour of a month of 31 days, still within the 770 records.
    const int index = 30 * 24 + 23 + 1;
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), index, 45), hourBytes(1003));
    EXPECT_EQ(record(file("2031_03/31_03/31_21.3AM"), 180, 120), sampleBytes(qfeOf(at("2031-03-31 23:59:00"))));
    EXPECT_TRUE(PathArh.subfolder("2031_04/01_04").exists());
    EXPECT_EQ(file("2031_04/ALLmonth.TCH"), blankHourBytes().repeated(770));
    EXPECT_EQ(archive.FileTCHPredPath(), PathArh.file("2031_03/ALLmonth.TCH"));
    EXPECT_EQ(archive.FileTCHPath(), PathArh.file("2031_04/ALLmonth.TCH"));
    EXPECT_EQ(archive.ChasTablicaPred()[index].bytes(), hourBytes(1003));
    EXPECT_FALSE(archive.ChasTablica()[index].isWritten());
    // Asked for an hour of March in April, the archive has to look in the table of the previous
    // month. The same index in the current table is blank.
    EXPECT_EQ(archive.hourRecord(at("2031-03-31 23:00:00"), at("2031-04-01 00:00:00"))->bytes(), hourBytes(1003));
    EXPECT_EQ(archive.File3AMPath(), PathArh.file("2031_04/01_04/01_00.3AM"));
    EXPECT_EQ(archive.currentHourIndex(), 1);
    EXPECT_EQ(archive.ring()[0], s.TekSnimok);
}

TEST_F(ArchiveFilesTest, TheExitMarksTheRestOfTheWindowAndARestartReadsItBack) {
    archive.OpenArhiv(at("2031-03-14 10:46:30"));
    last = at("2031-03-14 10:46:30");
    // These are 180 ticks, exactly one round of the ring: 10:47 to 11:59 fill slots 107 to 179 and
    // 12:00 to 13:46 fill slots 0 to 106. Each slot therefore holds the sample of its own number,
    // whichever window it came from.
    runMinutes("2031-03-14 10:47:00", "2031-03-14 13:46:00");
    // This frame comes after the tick at 13:47 would have taken it, so it is in no minute record.
    // At the exit it gives the record of 13 h.
    const Snapshot s = frame("2031-03-14 13:47:05", 1004);
    archive.exit(at("2031-03-14 13:47:20"), &s);

    // Slots 107 to 179 keep what they held, the minutes of the window before, but their QFE says "no data".
    const QByteArray window = file("2031_03/14_03/14_12.3AM");
    ASSERT_EQ(window.size(), 180 * 120);
    for (int slot = 0; slot < 180; ++slot) {
        QByteArray expected = sampleBytes(1000 + float(slot) / 4);
        // The mark is the QFE of end 1 alone, set to 0. The QFE of end 2 at offset 86 and the
        // other fields stay as they were.
        if (slot >= 107) putF32(expected, 82, 0);
        EXPECT_EQ(record(window, slot + 1, 120), expected) << slot;
    }
    const int index = 13 * 24 + 13 + 1;
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), index, 45), hourBytes(1004));

    Archive restarted{PathArh};
    restarted.OpenArhiv(at("2031-03-14 13:50:00"));
    // 13:50 is slot 110. The file is read back up to the present minute, slots 107 to 110 with
    // their mark included.
    for (int slot = 0; slot <= 110; ++slot)
        EXPECT_EQ(restarted.ring()[slot].bytes(), record(window, slot + 1, 120)) << slot;
    EXPECT_FALSE(restarted.ring()[111].hasData()) << "a later minute of the file is no minute of the window before";
    EXPECT_EQ(restarted.ChasTablica()[index].bytes(), hourBytes(1004));
    // The last frame of 12 h is the one stored by the tick at 13:00, slot 60, with QFE 1000 + 15.
    EXPECT_EQ(restarted.ChasTablica()[index - 1].bytes(), hourBytes(1000 + 60.0F / 4));
}

TEST_F(ArchiveFilesTest, ExitInTheFirstMinuteOfAWindowMarksAllItsSlots) {
    archive.OpenArhiv(at("2031-03-14 11:58:30"));
    last = at("2031-03-14 11:58:30");
    runMinutes("2031-03-14 11:59:00", "2031-03-14 12:00:00");
    // The tick at 12:00 has already filled slot 0, but the mark begins with the minute of the exit
    // itself, so that slot loses its data as well and nothing in the window reads as measured.
    archive.exit(at("2031-03-14 12:00:40"), nullptr);
    const QByteArray window = file("2031_03/14_03/14_12.3AM");
    ASSERT_EQ(window.size(), 180 * 120);
    EXPECT_TRUE(std::ranges::none_of(*readFile3AM(files.path("2031_03/14_03/14_12.3AM")), &MinZapisSinopt::hasData));
}

TEST_F(ArchiveFilesTest, MinutesWithoutTheLinkHoldNoDataAndAnHourWithoutAFrameKeepsItsRecord) {
    // An earlier run wrote the record of 10 h.
    {
        // Lives in a block of its own, so the earlier run is over before the archive under test
        // opens the same files.
        Archive earlier{PathArh};
        earlier.OpenArhiv(at("2031-03-14 10:00:10"));
        const Snapshot s = frame("2031-03-14 10:04:50", 1005);
        earlier.exit(at("2031-03-14 10:05:00"), &s);
    }
    const int index = 13 * 24 + 10 + 1;
    ASSERT_EQ(record(file("2031_03/ALLmonth.TCH"), index, 45), hourBytes(1005));

    archive.OpenArhiv(at("2031-03-14 10:20:00"));
    const Snapshot stale = frame("2031-03-14 10:04:50", 1005);
    archive.turn(at("2031-03-14 10:20:00"), at("2031-03-14 10:21:00"), nullptr);
    // The hour ends without a frame. Writing a record here would blank the one of the earlier run,
    // so it has to be left as it stands.
    archive.turn(at("2031-03-14 10:21:00"), at("2031-03-14 11:00:00"), nullptr);
    // Slot 81 is 10:21 and slot 120 is 11:00, the two ticks that had no frame.
    EXPECT_FALSE(archive.ring()[81].hasData());
    EXPECT_FALSE(archive.ring()[120].hasData());
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), index, 45), hourBytes(1005));

    // A frame of an earlier hour, still on the screen, is no frame of this hour either.
    archive.turn(at("2031-03-14 11:00:00"), at("2031-03-14 11:30:00"), &stale);
    archive.turn(at("2031-03-14 11:30:00"), at("2031-03-14 12:00:00"), nullptr);
    EXPECT_EQ(record(file("2031_03/ALLmonth.TCH"), index + 1, 45), blankHourBytes());
}

TEST_F(ArchiveFilesTest, AClockSetForwardEmptiesTheMinutesThatItSkipped) {
    archive.OpenArhiv(at("2031-03-14 10:00:30"));
    last = at("2031-03-14 10:00:30");
    runMinutes("2031-03-14 10:01:00", "2031-03-14 10:20:00");
    const Snapshot s = frame("2031-03-14 13:09:58", 1006);
    // One turn goes over two hours and fifty minutes and out of the window. The old window has to
    // be written with its skipped minutes emptied before the ring goes on with the new one.
    archive.turn(at("2031-03-14 10:20:00"), at("2031-03-14 13:10:00"), &s);

    const QByteArray window = file("2031_03/14_03/14_09.3AM");
    ASSERT_EQ(window.size(), 180 * 120);
    for (int slot = 0; slot < 180; ++slot) {
        // 10:01 to 10:20 were ticked. The slots before them were passed before the start, those
        // after them were jumped over, and both must read as minutes without data.
        const bool lived = slot >= 61 && slot <= 80;
        EXPECT_EQ(record(window, slot + 1, 120), lived ? sampleBytes(1000 + float(slot) / 4) : emptyMinuteBytes())
            << slot;
    }
    EXPECT_EQ(archive.File3AMPath(), PathArh.file("2031_03/14_03/14_12.3AM"));
    // 13:10 is slot 70 of the 12:00 window, and slots 0 to 69 are its skipped minutes.
    EXPECT_EQ(archive.ring()[70], s.TekSnimok);
    EXPECT_FALSE(archive.ring()[0].hasData());
    EXPECT_FALSE(archive.ring()[69].hasData());
    // The later slots stand for 10:11 to 11:59: what was lived of it stays.
    EXPECT_EQ(archive.ring()[75].bytes(), sampleBytes(1000 + 75.0F / 4));
    EXPECT_FALSE(archive.ring()[81].hasData());
    // 10 h has its record from its last frame; the hours skipped have none.
    const QByteArray month = file("2031_03/ALLmonth.TCH");
    // The frame stored at 10:20, slot 80, with QFE 1020. The frame handed over with the jump
    // belongs to 13 h and must not be taken for this hour.
    EXPECT_EQ(record(month, 13 * 24 + 10 + 1, 45), hourBytes(1000 + 80.0F / 4));
    EXPECT_EQ(record(month, 13 * 24 + 11 + 1, 45), blankHourBytes());
    EXPECT_EQ(record(month, 13 * 24 + 12 + 1, 45), blankHourBytes());
}

TEST_F(ArchiveFilesTest, MinutesSkippedIntoAWindowWithAFileKeepWhatTheFileHolds) {
    {
        Archive earlier{PathArh};
        earlier.OpenArhiv(at("2031-03-14 12:00:30"));
        last = at("2031-03-14 12:00:30");
        // Written out here because runMinutes ticks the fixture's archive and not this one.
        for (DateTime t = at("2031-03-14 12:01:00"); t <= at("2031-03-14 12:30:00"); t = t + 1min) {
            const Snapshot s{sample(qfeOf(t)), End::First, t - 5s};
            earlier.turn(last, t, &s);
            last = t;
        }
        earlier.exit(at("2031-03-14 12:30:20"), nullptr);
    }
    // Opened at a time before the file of the 12:00 window was written, so that the jump leads
    // into a window that already has a file.
    archive.OpenArhiv(at("2031-03-14 11:50:30"));
    const Snapshot s = frame("2031-03-14 12:19:58", 1009);
    archive.turn(at("2031-03-14 11:50:30"), at("2031-03-14 12:20:00"), &s);
    EXPECT_EQ(archive.ring()[10].bytes(), sampleBytes(1000 + 10.0F / 4));
    // The earlier run began at 12:00:30, after the tick of slot 0, so the file has no data there
    // to give back.
    EXPECT_FALSE(archive.ring()[0].hasData());
    EXPECT_FALSE(archive.ring()[175].hasData()) << "11:55 was skipped";
    // The file holds 12:20 too, but the present minute takes the frame on hand.
    EXPECT_EQ(archive.ring()[20], s.TekSnimok);
}

TEST_F(ArchiveFilesTest, AClockSetBackPutsNoMinuteIntoAnotherWindowsFile) {
    archive.OpenArhiv(at("2031-03-14 11:40:30"));
    last = at("2031-03-14 11:40:30");
    runMinutes("2031-03-14 11:41:00", "2031-03-14 12:10:00");
    // The file as it was written at 12:00, kept to compare with what the archive reads back after
    // the return.
    const QByteArray window09 = file("2031_03/14_03/14_09.3AM");
    const Snapshot s = frame("2031-03-14 11:50:00", 1007);
    // Going back over 12:00 leaves the 12:00 window just as going forward would: its file is
    // written first. The ring still holds minutes of the 09:00 window in its later slots, and
    // these must not get into that file.
    archive.turn(at("2031-03-14 12:10:00"), at("2031-03-14 11:50:00"), &s);

    // The 12:00 window's file has its own eleven minutes and nothing of 09:00 to 12:00.
    const QByteArray window12 = file("2031_03/14_03/14_12.3AM");
    ASSERT_EQ(window12.size(), 180 * 120);
    for (int slot = 0; slot < 180; ++slot)
        EXPECT_EQ(record(window12, slot + 1, 120),
                  slot <= 10 ? sampleBytes(1000 + float(slot) / 4) : emptyMinuteBytes())
            << slot;
    // Back in the 09:00 window: its file is read, and the minutes passed backwards keep their values.
    EXPECT_EQ(archive.File3AMPath(), PathArh.file("2031_03/14_03/14_09.3AM"));
    // 11:50 is slot 170 and takes the new frame. Slot 165, 11:45, comes from the file, and slot
    // 175, 11:55, was passed before the clock went back.
    EXPECT_EQ(archive.ring()[170], s.TekSnimok);
    EXPECT_EQ(archive.ring()[165].bytes(), record(window09, 166, 120));
    EXPECT_EQ(archive.ring()[175].bytes(), sampleBytes(1000 + 175.0F / 4));
}

TEST_F(ArchiveFilesTest, AClockSetBackWithinAWindowKeepsTheMinutesPassed) {
    archive.OpenArhiv(at("2031-03-14 10:00:30"));
    last = at("2031-03-14 10:00:30");
    runMinutes("2031-03-14 10:01:00", "2031-03-14 10:40:00");
    const Snapshot s = frame("2031-03-14 10:20:00", 1008);
    archive.turn(at("2031-03-14 10:40:00"), at("2031-03-14 10:20:00"), &s);
    // The new frame replaces what the first pass left in slot 80. Slot 90, 10:30, now lies ahead
    // of the clock and keeps its value.
    EXPECT_EQ(archive.ring()[80], s.TekSnimok);
    EXPECT_EQ(archive.ring()[90].bytes(), sampleBytes(1000 + 90.0F / 4));
    EXPECT_EQ(archive.currentSlot(), 80);
}

TEST_F(ArchiveFilesTest, AClockSetBackAcrossAMonthTakesTheMonthBeforeAsThePreviousOne) {
    archive.OpenArhiv(at("2031-04-01 00:05:00"));
    archive.turn(at("2031-04-01 00:05:00"), at("2031-03-31 23:50:00"), nullptr);
    EXPECT_EQ(archive.FileTCHPath(), PathArh.file("2031_03/ALLmonth.TCH"));
    // The previous month follows the new date and is not the month just left. February has no file
    // here, so its table must come up empty instead of keeping older records.
    EXPECT_EQ(archive.FileTCHPredPath(), PathArh.file("2031_02/ALLmonth.TCH"));
    EXPECT_TRUE(std::ranges::none_of(archive.ChasTablicaPred(), &ChasZapisSinopt::isWritten));
}

TEST_F(ArchiveFilesTest, AFileThatCannotBeWrittenIsWrittenAtTheNextWrite) {
    archive.OpenArhiv(at("2031-03-14 11:57:30"));
    last = at("2031-03-14 11:57:30");
    files.obstruct("2031_03/14_03/14_09.3AM");
    runMinutes("2031-03-14 11:58:00", "2031-03-14 12:00:00");
    // The failed write does not hold the archive back: it goes on to the next window and tries the
    // old file again later.
    EXPECT_EQ(archive.File3AMPath(), PathArh.file("2031_03/14_03/14_12.3AM"));

    files.remove("2031_03/14_03/14_09.3AM");
    runMinutes("2031-03-14 12:01:00", "2031-03-14 13:00:00"); // the record of 12 h is the next write
    const QByteArray window = file("2031_03/14_03/14_09.3AM");
    ASSERT_EQ(window.size(), 180 * 120);
    EXPECT_EQ(record(window, 179, 120), sampleBytes(1000 + 178.0F / 4));
    EXPECT_EQ(record(window, 180, 120), sampleBytes(1000 + 179.0F / 4));
    // Record 178 is 11:57, whose tick came before the archive was opened. The two records after it
    // are the minutes that had to outlast the failure.
    EXPECT_EQ(record(window, 178, 120), emptyMinuteBytes());
}

// The whole program: frames on the line, the clock running, moved by the frames and left without them.

/// The minute record of the labels that a frame of the sample content leaves, with `qfe` at runway end 1.
QByteArray frameMinuteBytes(float qfe) {
    // Unlike the sample, these values come from the texts on the labels, so a limit is stored as
    // its number: 2000 for ">2000", 10 for "<10" and 200 for "BLW 200".
    QByteArray b(120, '\0');
    putI16(b, 0, 1700); // МДВ: the middle, end 1, end 2
    putI16(b, 2, 1500);
    putI16(b, 4, 2000);
    putI16(b, 6, 2000); // RVR ">2000"
    putI16(b, 8, 900);
    putI16(b, 10, 1200);
    putI16(b, 12, 200); // "BLW 200"
    putI16(b, 14, 10);  // "<10"
    putF32(b, 16, 12);  // gusts
    // End 2 has no gust in this frame, and a wind without a value is stored as -99.9. Its missing
    // sector, a pair of whole numbers at 54 and 58, stays 0.
    putF32(b, 20, -99.9F);
    putF32(b, 24, 3); // cross winds
    putF32(b, 28, 2);
    putF32(b, 32, 5); // head winds
    putF32(b, 36, 4);
    putF32(b, 40, 6.5F); // mean speeds
    putF32(b, 44, 6);
    putI16(b, 48, 245);
    putI16(b, 50, 70);
    putI16(b, 52, 260); // end 2 has no sector
    putI16(b, 56, 230);
    putF32(b, 76, -2.5F);
    putI16(b, 80, 85);
    putF32(b, 82, qfe);
    putF32(b, 86, 1000.9F);
    putText(b, 96, 18, "BR");
    putText(b, 114, 6, "BKN 20");
    return b;
}

/// The hourly record of that frame: runway end 1 works.
QByteArray frameHourBytes(float qfe) {
    QByteArray b(45, '\0');
    putF32(b, 0, -2.5F);
    putF32(b, 4, 85);
    putI16(b, 8, 1500); // the smallest МДВ
    putI16(b, 10, 900); // end 1's RVR, smaller than the middle's
    putI16(b, 12, 200);
    putF32(b, 14, qfe);
    putF32(b, 18, 6.5F);
    putF32(b, 22, 12);
    putI16(b, 26, 245);
    putText(b, 28, 6, {});
    putText(b, 34, 9, "BR");
    putI16(b, 43, -1);
    return b;
}

FrameContent withQfe(const QString& hPa) {
    FrameContent frame;
    // Field 34 carries the QFE of runway end 1. The rest of the frame stays as FrameContent makes
    // it, and frameMinuteBytes and frameHourBytes have to agree with that content.
    frame.fields[34] = hPa;
    return frame;
}

/// Sends `frame` every 15 s from now until `until`, each stamped with the program's clock.
void sendUntil(ForecasterRig& rig, const FrameContent& frame, const QString& until) {
    // A frame falling on until is still sent, and the clock is left 15 s after the last one. From
    // 13:30:00 until 13:47:20 the last frame goes at 13:47:15 and the clock ends at 13:47:30.
    while (rig.clock.now() <= at(until)) {
        rig.send(frame);
        rig.clock.advance(15s);
    }
}

/// A frame stamped `stamp`, which the program's clock follows.
void sendStamped(ForecasterRig& rig, FrameContent frame, const QString& stamp) {
    // The frame is a copy, so stamping it leaves the caller's alone. It goes on the wire with a
    // time that differs from the rig's clock, and the second that follows gives the program time
    // to take it.
    frame.at(at(stamp));
    rig.wire().answer(frame.bytes());
    rig.clock.advance(1s);
}

QByteArray minutesOf(const ForecasterRig& rig, const QString& name) {
    return rig.files.read("BASE/2031_03/14_03/" + name);
}

TEST(ForecasterArchive, StoresWhatTheScreenShowedNothingWithoutTheLinkAndReadsItBackAfterARestart) {
    ForecasterRig rig{"2031-03-14 10:15:00"};
    ASSERT_TRUE(rig.start());
    rig.clock.advanceTo(at("2031-03-14 10:17:10")); // no frame yet
    sendUntil(rig, withQfe("1001.4"), "2031-03-14 10:29:55");
    rig.clock.advanceTo(at("2031-03-14 10:45:30")); // the link is lost at 10:30:56
    ASSERT_FALSE(rig.program->FlagSvyazNabl());
    rig.panel().Command1.click();

    const QByteArray window = minutesOf(rig, "14_09.3AM");
    ASSERT_EQ(window.size(), 180 * 120);
    for (int slot = 0; slot < 180; ++slot) {
        // The first frame comes after the tick at 10:17, so 10:18 is the first minute with data.
        // The link is lost at 10:30:56, which makes 10:30 the last, although the labels are read
        // no further until the exit at 10:45.
        const bool shown = slot >= 78 && slot <= 90; // 10:18 to 10:30
        EXPECT_EQ(record(window, slot + 1, 120), shown ? frameMinuteBytes(1001.4F) : emptyMinuteBytes()) << slot;
    }
    const QByteArray month = rig.files.read("BASE/2031_03/ALLmonth.TCH");
    ASSERT_EQ(month.size(), 770 * 45);
    for (int index = 1; index <= 770; ++index)
        EXPECT_EQ(record(month, index, 45), index == 13 * 24 + 10 + 1 ? frameHourBytes(1001.4F) : blankHourBytes())
            << index;

    // A restart in the same window takes both files back as they are, and leaves them so without a frame.
    rig.program.reset();
    rig.clock.advanceTo(at("2031-03-14 10:50:00"));
    ASSERT_TRUE(rig.start());
    const Archive& archive = rig.program->archive();
    for (int slot = 0; slot <= 110; ++slot)
        EXPECT_EQ(archive.ring()[slot].bytes(), record(window, slot + 1, 120)) << slot;
    for (int index = 1; index <= 770; ++index)
        EXPECT_EQ(archive.ChasTablica()[index].bytes(), record(month, index, 45)) << index;
    rig.clock.advanceTo(at("2031-03-14 10:52:30"));
    rig.panel().Command1.click();
    // The second run passes two ticks and an exit without a frame. Neither may add to the files or
    // blank anything in them.
    EXPECT_EQ(minutesOf(rig, "14_09.3AM"), window);
    EXPECT_EQ(rig.files.read("BASE/2031_03/ALLmonth.TCH"), month);
}

TEST(ForecasterArchive, TheSystemsRequestWritesTheWindowsMinutesAndTheHoursRecordAsTheExitButtonDoes) {
    // The same run ends once by the button and once by the system's request. The files must come
    // out equal, and what differs is the code with which the event loop ends.
    for (const bool requested : {false, true}) {
        ForecasterRig rig{"2031-03-14 13:30:00"};
        ASSERT_TRUE(rig.start());
        SystemRequests system{*rig.program};
        sendUntil(rig, withQfe("1001.4"), "2031-03-14 13:47:20"); // the last at 13:47:15, the link up
        if (requested)
            system.request(128 + SIGTERM);
        else
            rig.panel().Command1.click();

        EXPECT_EQ(system.loopEnds, std::vector{requested ? 128 + SIGTERM : EXIT_SUCCESS});
        EXPECT_TRUE(rig.journal(rig.clock.now().date()).endsWith("13:47:30 Закончили работу с системой.\r\n"))
            << requested;
        // 13:31 to 13:46 hold the frame; from the minute of the end, 13:47, on the slots read as minutes without data.
        const QByteArray window = minutesOf(rig, "14_12.3AM");
        ASSERT_EQ(window.size(), 180 * 120);
        for (int slot = 0; slot < 180; ++slot) {
            QByteArray expected = emptyMinuteBytes();
            if (slot >= 91 && slot <= 106) expected = frameMinuteBytes(1001.4F);
            // The tick at 13:47 had stored the frame, and the exit in that minute set its QFE to
            // 0. The slots after it were never filled in this window and equal plain minutes
            // without data.
            if (slot == 107) expected = frameMinuteBytes(0);
            EXPECT_EQ(record(window, slot + 1, 120), expected) << requested << " " << slot;
        }
        const QByteArray month = rig.files.read("BASE/2031_03/ALLmonth.TCH");
        ASSERT_EQ(month.size(), 770 * 45);
        for (int index = 1; index <= 770; ++index)
            EXPECT_EQ(record(month, index, 45), index == 13 * 24 + 13 + 1 ? frameHourBytes(1001.4F) : blankHourBytes())
                << requested << " " << index;
    }
}

TEST(ForecasterArchive, AClockMovedByTheFramesKeepsEachWindowsMinutesInItsOwnFile) {
    ForecasterRig rig{"2031-03-14 11:50:00"};
    ASSERT_TRUE(rig.start());
    // The two QFE values tell the passes apart, since the clock goes through 11:55 to 11:58 twice.
    const FrameContent a = withQfe("1001.4");
    const FrameContent b = withQfe("1002.6");
    sendUntil(rig, a, "2031-03-14 12:05:00");
    sendStamped(rig, a, "2031-03-14 13:20:00"); // forward over 12:06 to 13:19
    sendUntil(rig, a, "2031-03-14 13:25:00");
    sendStamped(rig, b, "2031-03-14 11:55:00"); // back into the window before
    sendUntil(rig, b, "2031-03-14 11:58:15");
    rig.panel().Command1.click();

    const QByteArray window09 = minutesOf(rig, "14_09.3AM");
    ASSERT_EQ(window09.size(), 180 * 120);
    for (int slot = 0; slot < 180; ++slot) {
        QByteArray expected = emptyMinuteBytes();
        if (slot >= 171 && slot <= 174) expected = frameMinuteBytes(1001.4F); // 11:51 to 11:54, the first pass
        if (slot >= 175 && slot <= 177) expected = frameMinuteBytes(1002.6F); // 11:55 to 11:57, the second
        // These slots held frames of the two passes, so their other fields remain and only the QFE
        // of end 1 is 0. That is why they differ from emptyMinuteBytes.
        if (slot >= 178) expected = frameMinuteBytes(0);                      // the rest of the window at the exit
        EXPECT_EQ(record(window09, slot + 1, 120), expected) << slot;
    }
    const QByteArray window12 = minutesOf(rig, "14_12.3AM");
    ASSERT_EQ(window12.size(), 180 * 120);
    for (int slot = 0; slot < 180; ++slot) {
        // This file was written when the clock went back out of the window, so its last minute,
        // 13:25, carries no mark of the exit. Slots 6 to 79 were jumped over.
        const bool shown = slot <= 5 || (slot >= 80 && slot <= 85); // 12:00 to 12:05 and 13:20 to 13:25
        EXPECT_EQ(record(window12, slot + 1, 120), shown ? frameMinuteBytes(1001.4F) : emptyMinuteBytes()) << slot;
    }
    EXPECT_FALSE(rig.files.has("BASE/2031_03/14_03/14_15.3AM"));

    // Each hour keeps its own last frame; 11 h, lived twice, the later one.
    const QByteArray month = rig.files.read("BASE/2031_03/ALLmonth.TCH");
    // 313, the index of 0 h on the 14th, so the hour is simply added: 11 h is record 324.
    const int day = 13 * 24 + 1;
    EXPECT_EQ(record(month, day + 10, 45), blankHourBytes());
    EXPECT_EQ(record(month, day + 11, 45), frameHourBytes(1002.6F));
    EXPECT_EQ(record(month, day + 12, 45), frameHourBytes(1001.4F));
    EXPECT_EQ(record(month, day + 13, 45), frameHourBytes(1001.4F));
    EXPECT_EQ(record(month, day + 14, 45), blankHourBytes());
}

} // namespace
} // namespace nuvra::forecaster
