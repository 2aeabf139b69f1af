/*
 * Runs the whole program on a rig with a simulated clock, serial line, speaker and archive folder,
 * and checks what reaches the screen, the journal, the notices and the speaker. A test writes its
 * settings before start(), which reads them, then sends frames or moves the clock. Frames stamped
 * by the observer drive the captions, the link state and, when the clocks disagree, the display's
 * own clock. Several tests turn on the difference between time that has run, which the link watch
 * counts, and time that has merely been set, which decides the hour file and the journal's day.
 */
#include "display/hour_archive.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/display_rig.h"
#include "tests/support/system_requests.h"

#include <clocale>
#include <csignal>

// The dispatcher's display as a whole: its start, its link to the observer, its clock and its days.
namespace nuvra::display {
namespace {

constexpr auto StartedRecord = "10:15:00 Начали работу с системой.";

TEST(Dispatcher, SetsTheCoursesForTheSeat) {
    struct Case {
        int Kurs1;
        int Position;
        QString Dire1, Dire2;
        float leftStrip, rightStrip;
        QString leftLabel, rightLabel;
    };
    // Position 0 puts Kurs1 on the left and the opposite course, 180 degrees on, at the right;
    // Position 1 swaps them, so 250 gives 070 on the left. Captions have three digits and write
    // north as 360, while the strip itself is given 0.
    for (const auto& [Kurs1, Position, Dire1, Dire2, leftStrip, rightStrip, leftLabel, rightLabel] :
         {Case{250, 0, "мк250", "мк070", 250, 70, "250", "070"}, Case{250, 1, "мк070", "мк250", 70, 250, "070", "250"},
          Case{0, 0, "мк360", "мк180", 0, 180, "360", "180"}, Case{180, 1, "мк360", "мк180", 0, 180, "360", "180"}}) {
        DisplayRig rig;
        rig.setting("Kurs1", QString::number(Kurs1));
        rig.setting("Position", QString::number(Position));
        ASSERT_TRUE(rig.start());
        EXPECT_EQ(rig.panel().Dire1.caption(), Dire1) << Kurs1 << " " << Position;
        EXPECT_EQ(rig.panel().Dire2.caption(), Dire2) << Kurs1 << " " << Position;
        EXPECT_TRUE(rig.panel().Dire1.isVisible());
        EXPECT_FALSE(rig.panel().Dire2.isVisible());
        EXPECT_EQ(rig.panel().Winder1.rose().StripDir, leftStrip);
        EXPECT_EQ(rig.panel().Winder2.rose().StripDir, rightStrip);
        EXPECT_EQ(rig.panel().Winder1.Label1().caption(), leftLabel);
        EXPECT_EQ(rig.panel().Winder2.Label1().caption(), rightLabel);
        EXPECT_THAT(rig.reader->read, IsEmpty());
    }
}

TEST(Dispatcher, TellsOfMissingSettingsAndEndsWithoutTheDeviation) {
    DisplayRig rig;
    // Without the ini file three values are missing. The two folders are announced and start()
    // goes on, but without the deviation it gives up before the line is opened.
    rig.files.remove("Kova2_d.ini");
    EXPECT_FALSE(rig.start());
    ASSERT_THAT(rig.reader->read, SizeIs(3));
    EXPECT_THAT(rig.reader->read[0].toStdString(), testing::StartsWith(" Не определен рабочий каталог"));
    EXPECT_THAT(rig.reader->read[1].toStdString(), testing::StartsWith(" Не определен каталог для архивов"));
    EXPECT_THAT(rig.reader->read[2].toStdString(), testing::StartsWith("Укажите магнитную девиацию"));
    EXPECT_TRUE(rig.files.has("BASE")); // the default archive beside the program
    EXPECT_FALSE(rig.ports.wires[2].openPort);
}

TEST(Dispatcher, AWrongSeatIsAnnouncedAndTakenAsAlongTheObserver) {
    // Below the range, above it and not a number: each gives a single notice and the same left
    // course as Position 0.
    for (const QString position : {"-1", "2", "x"}) {
        DisplayRig rig;
        rig.setting("Position", position);
        ASSERT_TRUE(rig.start());
        ASSERT_THAT(rig.reader->read, SizeIs(1)) << position;
        EXPECT_THAT(rig.reader->read[0].toStdString(), testing::StartsWith("Не правильно указано расположение"));
        EXPECT_EQ(rig.panel().Dire1.caption(), "мк250");
    }
}

TEST(Dispatcher, ReadsAndWritesNumbersWithADecimalPoint) {
    // Sets a numeric locale other than C and makes sure it exists, so that the check below shows
    // start() putting C back. With a null pointer setlocale() only reports the one in force.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    DisplayRig rig;
    ASSERT_TRUE(rig.start());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_THAT(rig.reader->read, IsEmpty());
}

TEST(Dispatcher, JournalsItsStartAndItsEndByTheExitButtonOrTheSystemsRequest) {
    for (const bool requested : {false, true}) {
        DisplayRig rig;
        ASSERT_TRUE(rig.start());
        SystemRequests system{*rig.program};
        rig.clock.advance(90s);
        if (requested) {
            // The loop ends with 128 plus the signal's number, the shell's convention. The closing
            // record, at 10:15:00 + 90 s = 10:16:30, must stand in the journal once although two
            // requests come.
            system.request(128 + SIGTERM);
            system.request(128 + SIGINT); // once more: the event loop ends at once, and nothing is written
        } else {
            rig.panel().Command1.click();
        }
        const std::vector<int> loopEnds =
            requested ? std::vector{128 + SIGTERM, 128 + SIGINT} : std::vector{EXIT_SUCCESS};
        EXPECT_EQ(system.loopEnds, loopEnds);
        EXPECT_EQ(rig.journal(rig.clock.now().date()),
                  QString{StartedRecord} + "10:16:30 Закончили работу с системой.");
    }
}

TEST(Dispatcher, ShowsAFrameAndLosesTheLinkAfterSeventySecondsWithoutOne) {
    DisplayRig rig;
    ASSERT_TRUE(rig.start());
    rig.clock.advance(5s);
    rig.send(FrameContent{});
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с");
    EXPECT_EQ(rig.journal(rig.clock.now().date()),
              QString{StartedRecord} + "10:15:05 Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.");

    // The frame came at 10:15:05. After 70 s the link still holds, and the next second loses it.
    // The notice and the journal record both carry 10:15:05, the time of the last frame and not
    // the moment of the loss.
    rig.clock.advance(70s);
    EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
    rig.speaker.heard.clear();
    rig.ports.wires[2].absent = true; // the port is closed and opened again, which shows while it cannot be
    rig.clock.advance(1s);
    EXPECT_EQ(rig.panel().Messa.text(), "Связь потеряна в 10:15:05 Отображаются последние полученные данные");
    EXPECT_EQ(rig.panel().Messa.backColor(), shade::LostLink);
    EXPECT_TRUE(rig.panel().Messa.isVisible());
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с"); // the last values stay under the notice
    rig.clock.advance(10s);
    EXPECT_EQ(rig.speaker.heard, QStringList(13, "beep"));
    EXPECT_TRUE(rig.journal(rig.clock.now().date())
                    .endsWith("10:15:05 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные."));
    EXPECT_FALSE(rig.ports.wires[2].openPort);
    ASSERT_THAT(rig.reader->read, SizeIs(1));
    EXPECT_THAT(rig.reader->read[0].toStdString(), testing::HasSubstr("COM2"));
    rig.ports.wires[2].absent = false;

    rig.clock.advance(60s); // reported once
    EXPECT_EQ(rig.speaker.heard.size(), 13);
    rig.send(FrameContent{});
    EXPECT_TRUE(rig.journal(rig.clock.now().date())
                    .endsWith("Установлена cвязь c АРМ наблюдателя, отображаются текущие данные."));
}

TEST(Dispatcher, AFrameThatCannotBeReadIsLoggedButKeepsNoLinkAlive) {
    DisplayRig rig;
    ASSERT_TRUE(rig.start());
    // The frame is closed properly but holds only the first 20 fields, so the fault lies in its
    // content and not in its framing.
    const auto sendBroken = [&rig] {
        FrameContent broken;
        broken.at(rig.clock.now());
        rig.sendRaw(data_frame::lineBytes(data_frame::framed(data_frame::valueFields(broken.fields.mid(0, 20)))));
    };

    // While the link is down a broken frame restores nothing.
    rig.clock.advance(2s);
    sendBroken();
    EXPECT_EQ(rig.journal(rig.clock.now().date()), StartedRecord);
    EXPECT_THAT(rig.log("Log.DAT", rig.clock.now().date()).toStdString(), testing::HasSubstr("Ошибка: {<14.03.2031"));
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с"); // what stands before the fault is shown

    // Nor does a frame whose items are broken take the notice of a lost link away.
    FrameContent badItem;
    badItem.SN = "information";
    QString payload = badItem.at(rig.clock.now()).payload() + "MR:without end";
    rig.ports.wires[2].answer(data_frame::lineBytes(data_frame::framed(payload)));
    EXPECT_TRUE(rig.panel().Messa.text().contains("Нет связи"));

    // While it is up, broken frames do not hide its loss.
    rig.send(FrameContent{});
    // Six steps of 15 s are 90 s without a readable frame. If the broken ones counted, the gap
    // would never pass 15 s and the link would seem alive.
    for (int i = 0; i < 6; ++i) {
        rig.clock.advance(15s);
        sendBroken();
    }
    EXPECT_EQ(rig.panel().Messa.backColor(), shade::LostLink);
}

TEST(Dispatcher, WithOneFrameAMinuteTheOthersOnlyKeepTheLinkAlive) {
    DisplayRig rig{"2031-03-14 10:15:02"};
    rig.setting("OdnaMinuta", "1");
    ASSERT_TRUE(rig.start());
    FrameContent frame;
    // Frames arrive here 2 s after their stamp. With about 3 s reckoned for the line the clocks
    // are 1 s apart, too little for the display's clock to be moved.
    rig.clock.advanceTo(at("2031-03-14 10:15:17"));
    rig.send(frame.at(at("2031-03-14 10:15:15"))); // stamped :15, and the link is down: nothing
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "");
    EXPECT_EQ(rig.journal(rig.clock.now().date()), "10:15:02 Начали работу с системой.");

    rig.clock.advanceTo(at("2031-03-14 10:16:02"));
    rig.ports.wires[2].answer(frame.at(at("2031-03-14 10:16:00")).bytes());
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с");
    // Frames of :15, :30 and :45 keep it alive past 70 s, and show nothing.
    frame.fields[3] = "9 м/с";
    for (const QString second : {"15", "30", "45"}) {
        rig.clock.advanceTo(at("2031-03-14 10:16:" + second) + 2s);
        rig.ports.wires[2].answer(frame.at(at("2031-03-14 10:16:" + second)).bytes());
    }
    // This is 63 s after the frame of :45 but 108 s after the one that was shown, so the link
    // holds only because the others count. Their 9 м/с must not appear.
    rig.clock.advanceTo(at("2031-03-14 10:17:50"));
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с");
    EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
}

TEST(Dispatcher, TakesTheObserversClockWhenItIsMoreThanThreeSecondsOff) {
    struct Case {
        const char* stamp; // the frame takes 3 s on the line; the display's clock shows 10:15:00
        const char* clock;
    };
    // The observer's time is the stamp plus 3 s on the line. 10:14:59 gives 10:15:02 and 10:15:00
    // gives 10:15:03, no more than 3 s off, so the clock stays. 10:15:01 gives 10:15:04 and
    // 10:14:53 gives 10:14:56, both 4 s off, so it is set. In the last row the time of day agrees
    // and only the date differs, so the date must count too.
    for (const auto& [stamp, clock] :
         {Case{"2031-03-14 10:14:59", "2031-03-14 10:15:00"}, Case{"2031-03-14 10:15:00", "2031-03-14 10:15:00"},
          Case{"2031-03-14 10:15:01", "2031-03-14 10:15:04"}, Case{"2031-03-14 10:14:53", "2031-03-14 10:14:56"},
          Case{"2031-03-15 10:14:57", "2031-03-15 10:15:00"}}) {
        DisplayRig rig;
        ASSERT_TRUE(rig.start());
        FrameContent frame;
        frame.at(at(stamp));
        // The table rests on 3 s of transit, reckoned at 121 characters a second. A payload that
        // grows or shrinks enough to round to another number would need other rows.
        ASSERT_EQ(std::lround(frame.payload().size() / 121.0), 3) << frame.payload().size();
        rig.sendRaw(frame.bytes());
        EXPECT_EQ(rig.clock.now(), at(clock)) << stamp;
    }
}

TEST(Dispatcher, FilesAFrameUnderTheHourThatTheObserversClockGives) {
    DisplayRig rig{"2031-03-14 10:59:40"};
    ASSERT_TRUE(rig.start());
    FrameContent frame;
    // The clock has to be set before the frame is filed, or the record would go into the file of
    // hour 10.
    rig.sendRaw(frame.at(at("2031-03-14 11:00:12")).bytes()); // the clock jumps to 11:00:15
    EXPECT_EQ(rig.clock.now(), at("2031-03-14 11:00:15"));
    const QString hourFile = rig.archive().subfolder("2031_03").subfolder("14_03").file("14_11.IAM");
    const auto bytes = readFile(hourFile);
    ASSERT_TRUE(bytes);
    // An hour file holds 240 records of 205 bytes, one for each 15 s, so 11:00:15 falls in slot 15
    // / 15 = 1. The file has its full length although only one frame has been filed, and an unused
    // slot reads as empty.
    EXPECT_EQ(bytes->size(), 240 * 205);
    // Slot 1 of the new hour holds the frame, slot 0 nothing.
    const auto record = [&](int slot) {
        return ShifrZapisIAM(ZapisIAM::fromText(decode(bytes->mid(slot * 205, 205))));
    };
    EXPECT_TRUE(record(0).isEmpty());
    EXPECT_EQ(record(1).get(ZapisIAM::Member::VSr1), "7    ");
    EXPECT_EQ(record(1).get(ZapisIAM::Member::KursPrinyat), "250");
}

TEST(Dispatcher, StartsANewDaysJournalAtMidnight) {
    DisplayRig rig{"2031-03-14 23:59:50"};
    ASSERT_TRUE(rig.start());
    // Midnight passes after 10 s and the clock stops at 00:00:05, yet the record bears 00:00:00.
    rig.clock.advance(15s);
    const QDate tomorrow = at("2031-03-15 00:00:00").date();
    EXPECT_EQ(rig.journal(tomorrow), "00:00:00 Начат новый суточный журнал. Система продолжает работать");
    EXPECT_TRUE(rig.files.has("BASE/2031_03/15_03/15_00.IAM"));
}

TEST(Dispatcher, TheLinkWatchIsNotFooledByTheClock) {
    DisplayRig rig;
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    // Only time that has run counts. At the first check that is 15 + 15 = 30 s, though the clock
    // has moved more than five minutes. 45 s later it is 75 s, past the limit of 70, though the
    // clock now reads earlier than when the frame came.
    rig.clock.advance(15s);
    rig.clock.setNow(rig.clock.now() + 5min); // as a frame would move it
    rig.clock.advance(15s);
    EXPECT_NE(rig.panel().Messa.backColor(), shade::LostLink);
    rig.clock.setNow(rig.clock.now() - 10min);
    rig.clock.advance(45s);
    EXPECT_EQ(rig.panel().Messa.backColor(), shade::LostLink);
}

TEST(Dispatcher, AnnouncesAChangedQNHBySoundOrByBlinking) {
    for (const bool beeps : {false, true}) {
        DisplayRig rig;
        rig.setting("PlayBeep", beeps ? "1" : "0");
        ASSERT_TRUE(rig.start());
        FrameContent frame;
        rig.send(frame);
        rig.clock.advance(15s); // the first QNH differs from the caption at start, and is announced too
        rig.speaker.heard.clear();
        frame.fields[32] = "1014.0";
        rig.send(frame);
        // With PlayBeep off a sound file announces the change, starting between 400 and 600 ms
        // after the frame. With it on, the caption blinks into the colour of its ground and five
        // beeps are heard instead.
        if (!beeps) {
            rig.clock.advance(400ms);
            EXPECT_THAT(rig.speaker.heard, IsEmpty());
            rig.clock.advance(200ms);
            EXPECT_THAT(rig.speaker.heard, ElementsAre("izmQNH.wav"));
            continue;
        }
        const QColor own = rig.panel().LabZ[24].foreColor();
        rig.clock.advance(600ms);
        EXPECT_EQ(rig.panel().LabZ[24].foreColor(), rig.panel().Frame5.backColor());
        rig.clock.advance(10s);
        EXPECT_EQ(rig.panel().LabZ[24].foreColor(), own);
        EXPECT_EQ(rig.speaker.heard, QStringList(5, "beep"));
    }
}

TEST(Dispatcher, AFrameBeforeTheSeatIsKnownIsNotShown) {
    DisplayRig rig;
    rig.setting("Position", "5");
    // The program is built here and not by rig.start(), so that the handler below is connected
    // before start() raises the notice.
    rig.program = std::make_unique<Dispatcher>(rig.platform());
    Notices& notices = rig.program->notices;
    // While the notice of the wrong seat is open, the line is open and a frame arrives.
    QObject::connect(&notices, &Notices::currentChanged, [&] {
        // The signal can also come with no notice current, as when one has been closed. The reply
        // comes after the frame, so the frame is certain to arrive while the seat is still
        // unknown.
        if (!notices.current()) return;
        rig.send(FrameContent{});
        notices.reply(false);
    });
    ASSERT_TRUE(rig.program->start());
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "");
    rig.send(FrameContent{});
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с");
}

TEST(Dispatcher, ReadsTheTimeStampAsAClockReadingWithoutATimeZone) {
    // Kept to be put back at the end, since the variable belongs to the whole process and would
    // reach later tests. A null array means it was not set.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin"); // where 02:30 of 29 March 2026 does not exist as local time
    DisplayRig rig{"2026-03-29 02:30:00"};
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с");
    EXPECT_TRUE(rig.journal(rig.clock.now().date()).contains("Установлена"));
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
}

TEST(Dispatcher, AClockSetBackAcrossMidnightStartsNoNewDay) {
    DisplayRig rig{"2031-03-15 00:00:02"};
    ASSERT_TRUE(rig.start());
    FrameContent frame;
    // The stamp plus 3 s is 9 s behind the clock, so the date goes back as well and midnight is
    // passed again on the way to 00:00:10. The new day's record must then stand once in today's
    // journal and not in yesterday's.
    rig.sendRaw(frame.at(at("2031-03-14 23:59:50")).bytes()); // the clock goes back to 23:59:53
    rig.clock.advanceTo(at("2031-03-15 00:00:10"));
    const QString yesterday = rig.journal(at("2031-03-14 00:00:00").date());
    const QString today = rig.journal(at("2031-03-15 00:00:00").date());
    EXPECT_FALSE(yesterday.contains("новый суточный журнал")) << yesterday;
    EXPECT_EQ(today.count("Начат новый суточный журнал"), 1) << today;
}

TEST(Dispatcher, F10HidesAndShowsTheRightFrame) {
    DisplayRig rig;
    ASSERT_TRUE(rig.start());
    rig.program->toggleRightFrame();
    EXPECT_FALSE(rig.panel().Frame2.isVisible());
    EXPECT_TRUE(rig.panel().Frame1.isVisible());
    rig.program->toggleRightFrame();
    EXPECT_TRUE(rig.panel().Frame2.isVisible());
}

TEST(Dispatcher, ShowsTheWindRowsThatTheSettingsAskForWhenActivated) {
    DisplayRig rig;
    rig.setting("VklBokVeter", "0");
    rig.setting("VklProdVeter", "0");
    ASSERT_TRUE(rig.start());
    rig.program->activated();
    EXPECT_FALSE(rig.panel().Lisva[8].isVisible());
    // The new value takes effect at the next activated(), without a restart. It brings up Lisva 8
    // and 17 with LabZ 16 and 17, while Lisva[0] stays hidden, as VklProdVeter is still 0.
    rig.setting("VklBokVeter", "1");
    rig.program->activated();
    for (const int i : {8, 17})
        EXPECT_TRUE(rig.panel().Lisva[i].isVisible());
    for (const int i : {16, 17})
        EXPECT_TRUE(rig.panel().LabZ[i].isVisible());
    EXPECT_FALSE(rig.panel().Lisva[0].isVisible());
    rig.setting("VklBokVeter", "0"); // nothing hides them again
    rig.program->activated();
    EXPECT_TRUE(rig.panel().Lisva[8].isVisible());
}

TEST(Dispatcher, APortThatWillNotOpenIsAnnouncedAndTriedUntilItOpens) {
    DisplayRig rig;
    rig.ports.wires[2].absent = true;
    // A missing port does not make start() fail: it gives one notice, and the line is tried again
    // after RetryInterval, by which time the port is back.
    ASSERT_TRUE(rig.start());
    ASSERT_THAT(rig.reader->read, SizeIs(1));
    EXPECT_THAT(rig.reader->read[0].toStdString(), testing::HasSubstr("COM2"));
    EXPECT_TRUE(rig.panel().Messa.text().contains("Нет связи с АРМ наблюдателя"));
    rig.ports.wires[2].absent = false;
    rig.clock.advance(ObserverLine::RetryInterval);
    rig.send(FrameContent{});
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "7 м/с");
}

} // namespace
} // namespace nuvra::display
