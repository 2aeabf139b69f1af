#include "common/colors.h"
#include "tests/support/forecaster_rig.h"

// The main timer: the periods of its timetable, the TREND reminder, the link's watch and the clock.
namespace nuvra::forecaster {
namespace {

const QString LostAt10 =
    "10:00:00" + QString{" Потеряна cвязь c АРМ наблюдателя,"} + " отображаются последние данные." + "\r\n";

TEST(ForecasterTimer, FindsThePeriodsThatBegin) {
    struct Case {
        QString before, now;
        Periods began;
    };
    for (const auto& [before, now, began] : {
             Case{"2031-03-14 10:59:58", "2031-03-14 10:59:59", {}},
             Case{"2031-03-14 10:59:59", "2031-03-14 11:00:00", {.minute = true, .hour = true}},
             Case{"2031-03-14 11:59:59", "2031-03-14 12:00:00", {.minute = true, .hour = true, .window = true}},
             Case{"2031-03-14 23:59:59",
                  "2031-03-15 00:00:00",
                  {.minute = true, .hour = true, .window = true, .day = true}},
             Case{"2031-03-31 23:59:59",
                  "2031-04-01 00:00:00",
                  {.minute = true, .hour = true, .window = true, .day = true, .month = true}},
             Case{"2031-12-31 23:59:59",
                  "2032-01-01 00:00:00",
                  {.minute = true, .hour = true, .window = true, .day = true, .month = true}},
             // A clock set back across a boundary passes it again; a jump of a whole hour is a new minute too.
             Case{"2031-03-14 12:00:05", "2031-03-14 11:59:50", {.minute = true, .hour = true, .window = true}},
             Case{"2031-03-14 10:25:00", "2031-03-14 11:25:00", {.minute = true, .hour = true}},
             Case{"2031-03-14 10:25:00",
                  "2031-03-15 10:25:00",
                  {.minute = true, .hour = true, .window = true, .day = true}},
         })
        EXPECT_EQ(periodsBetween(at(before), at(now)), began) << before << " " << now;
}

TEST(ForecasterTimer, TurnsTheArchiveAndTheJournalsAtMidnightAndShowsTheClock) {
    ForecasterRig rig{"2031-03-14 23:59:58"};
    ASSERT_TRUE(rig.start());
    rig.clock.advance(1s);
    EXPECT_EQ(rig.panel().DaTime.caption(), " 14.03.2031  23:59:59");
    EXPECT_FALSE(QFile::exists(file3AMPath(rig.archive(), at("2031-03-14 21:00:00"))));
    rig.clock.advance(1s);
    // The ended window's file is written, and the new day has its folder and its connection journal.
    EXPECT_TRUE(QFile::exists(file3AMPath(rig.archive(), at("2031-03-14 21:00:00"))));
    EXPECT_EQ(rig.program->archive().File3AMPath(), file3AMPath(rig.archive(), at("2031-03-15 00:00:00")));
    rig.panel().Command1.click();
    EXPECT_THAT(rig.journal(at("2031-03-15 00:00:00").date()).toStdString(), testing::StartsWith("00:00:00"));
}

TEST(ForecasterTimer, RemindsOfTheTrendAtTwentyFiveAndFiftyFiveWhileTheLinkIsUp) {
    ForecasterRig rig{"2031-03-14 10:24:50"};
    ASSERT_TRUE(rig.start());
    rig.panel().SSTab1.setIndex(Panel::JournalPage);
    rig.clock.advance(10s); // 10:25 without a link
    EXPECT_EQ(rig.panel().SSTab1.index(), Panel::JournalPage);
    EXPECT_THAT(rig.speaker.heard, IsEmpty());

    rig.clock.advanceTo(at("2031-03-14 10:54:30"));
    rig.send(FrameContent{});
    rig.clock.advance(20s);
    rig.speaker.heard.clear(); // the report and the QNH blink of the first frame
    rig.clock.advance(10s);
    for (const Label& label : rig.panel().LabelMSG) {
        EXPECT_EQ(label.caption(), "Уточните текущий TREND");
        EXPECT_EQ(label.backColor(), color::Yellow);
    }
    EXPECT_EQ(rig.panel().SSTab1.index(), Panel::TelegramsPage);
    rig.clock.advance(5s);
    EXPECT_EQ(rig.speaker.heard, QStringList({"UtochnTrend.wav", "beep", "beep", "beep"}));
}

TEST(ForecasterTimer, ReportsASilenceOfMoreThanAMinuteOnceWhateverTheWallClockDoes) {
    for (const Duration wallJump : {Duration{0}, Duration{10min}, Duration{-30min}, Duration{48h}}) {
        ForecasterRig rig{"2031-03-14 09:59:30"};
        ASSERT_TRUE(rig.start());
        rig.clock.advance(30s);
        rig.send(FrameContent{});
        rig.clock.setNow(rig.clock.now() + wallJump);
        rig.clock.advance(60s);
        EXPECT_TRUE(rig.program->FlagSvyazNabl()) << wallJump.count();
        rig.speaker.heard.clear();
        rig.clock.advance(1s);
        EXPECT_FALSE(rig.program->FlagSvyazNabl()) << wallJump.count();
        for (const Label& label : rig.panel().LabelMSG) {
            EXPECT_EQ(label.caption(),
                      "10:00:00" + QString{" Потеряна cвязь c АРМ наблюдателя,"} + " отображаются последние данные");
            EXPECT_EQ(label.backColor(), color::Red);
        }
        rig.clock.advance(5min);
        EXPECT_EQ(rig.speaker.heard, QStringList(3, "beep")) << wallJump.count();
        const QDate today = rig.clock.now().date();
        const QString journal = rig.journal(today) + (today == QDate{2031, 3, 14} ? "" : rig.journal({2031, 3, 14}));
        EXPECT_EQ(journal.count(LostAt10), 1) << wallJump.count();
    }
}

TEST(ForecasterTimer, ALostLinkReopensThePortAndTriesUntilItOpens) {
    ForecasterRig rig{"2031-03-14 10:00:00"};
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    rig.written();
    rig.wire().absent = true; // the adapter is away when the port is opened again
    rig.clock.advance(61s);
    EXPECT_FALSE(rig.wire().openPort);
    rig.clock.advance(1min);
    rig.wire().absent = false;
    rig.clock.advance(ObserverLine::RetryInterval);
    ASSERT_TRUE(rig.wire().openPort);
    EXPECT_THAT(rig.reader->read, IsEmpty());
    rig.send(FrameContent{});
    EXPECT_TRUE(rig.program->FlagSvyazNabl());
    EXPECT_EQ(rig.written(), replyBytes("[OK;]"));
}

// After the loss the port opens on a path where no frame is heard; it is opened again at each further minute without a
// frame, and the first opening that hears brings the link back. The loss and the restored link are journalled once.
TEST(ForecasterTimer, APortThatHearsNothingIsOpenedAgainUntilFramesCome) {
    ForecasterRig rig{"2031-03-14 10:00:00"};
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    rig.wire().deaf = true;
    rig.clock.advance(60s);
    rig.speaker.heard.clear(); // the sounds of the first frame
    rig.clock.advance(1s);     // more than 60 s without a frame: lost, and the port opened again
    EXPECT_FALSE(rig.program->FlagSvyazNabl());
    ASSERT_TRUE(rig.wire().openPort);
    for (int silentMinute = 1; silentMinute <= 3; ++silentMinute) {
        const int opens = rig.wire().opens;
        rig.send(FrameContent{}); // the observer speaks, but not on the terminal that the port found
        EXPECT_FALSE(rig.program->FlagSvyazNabl());
        rig.clock.advance(61s);
        EXPECT_EQ(rig.wire().opens, opens + 1) << silentMinute;
    }
    rig.wire().deaf = false;
    rig.send(FrameContent{});
    EXPECT_FALSE(rig.program->FlagSvyazNabl()) << "the port found before still hears nothing";
    rig.clock.advance(61s);
    rig.written();
    rig.send(FrameContent{});
    EXPECT_TRUE(rig.program->FlagSvyazNabl());
    EXPECT_EQ(rig.written(), replyBytes("[OK;]"));
    EXPECT_EQ(rig.panel().LabelMSG[0].caption(), "Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.");
    const QString journal = rig.journal(QDate{2031, 3, 14});
    EXPECT_EQ(journal.count(LostAt10), 1);
    EXPECT_EQ(journal.count("Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.\r\n"), 2)
        << "at the first frame, and once again";
    EXPECT_EQ(rig.speaker.heard.count("beep"), 3);
}

} // namespace
} // namespace nuvra::forecaster
