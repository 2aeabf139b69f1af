#include "forecaster/archive.h"
#include "forecaster/message_journal.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/forecaster_rig.h"
#include "tests/support/small_disk.h"

#include <QCoreApplication>

namespace nuvra::forecaster {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

FrameContent withMetar(const QString& metar) {
    FrameContent frame;
    frame.MR = metar;
    return frame;
}

// The forecaster has no notice of its own for a failed archive: it answers and shows every frame, and what it could
// not write reaches the files unaided once they take it again.
TEST(ForecasterFaults, AFullOrReadOnlyArchiveAcrossMidnightLosesNothingThatWasShown) {
    const QString evening = "METAR UUWW 142330Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG=";
    const QString night = "METAR UUWW 150000Z 25007MPS 1200 BR BKN002 M02/M05 Q1013 NOSIG=";
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        ForecasterRig rig{"2031-03-14 23:57:00"};
        SmallDisk disk{rig.files.path("BASE"), 512 << 10};
        if (!disk.mounted()) GTEST_SKIP() << disk.refusal.toStdString();
        ASSERT_TRUE(rig.start());
        rig.send(withMetar(evening));
        rig.clock.advance(15s);

        if (readOnly)
            ASSERT_TRUE(disk.setReadOnly(true)) << "the forecaster holds no file open";
        else
            disk.fill();
        while (rig.clock.now() < at("2031-03-15 00:01:00")) {
            rig.written();
            rig.send(withMetar(rig.clock.now().date().day() == 14 ? evening : night));
            EXPECT_EQ(rig.written(), replyBytes("[OK;]"));
            rig.clock.advance(15s);
        }
        rig.clock.advance(70s); // the observer falls silent, and the link is lost
        EXPECT_FALSE(rig.program->FlagSvyazNabl());
        EXPECT_EQ(rig.panel().Mentar.text(), night);
        EXPECT_THAT(rig.panel().DaTime.caption().toStdString(), HasSubstr("15.03.2031  00:0"));
        EXPECT_THAT(rig.reader->read, IsEmpty());
        EXPECT_EQ(rig.panel().LabelMSG[0].caption(),
                  "00:00:45 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные");

        if (readOnly)
            ASSERT_TRUE(disk.setReadOnly(false));
        else
            disk.freeRoom();
        while (rig.clock.now() < at("2031-03-15 00:04:00")) {
            rig.send(withMetar(night));
            rig.clock.advance(15s);
        }

        // The evening's window, written at midnight into a disk that refused it.
        const auto evenings = readFile3AM(rig.files.path("BASE/2031_03/14_03/14_21.3AM"));
        ASSERT_TRUE(evenings);
        EXPECT_TRUE((*evenings)[178].hasData()) << "23:58";
        EXPECT_TRUE((*evenings)[179].hasData()) << "23:59";
        const QString messages =
            decode(readFile(messageJournalPath(rig.archive(), QDate{2031, 3, 15})).value_or("(no journal)"));
        EXPECT_THAT(messages.toStdString(), HasSubstr(night.chopped(1).toStdString()));
        EXPECT_THAT(rig.journal(QDate{2031, 3, 15}).toStdString(),
                    HasSubstr("00:00:45 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные."));
    }
}

TEST(ForecasterFaults, APulledAdapterLosesTheLinkOnceAndTheAnswersResumeWithIt) {
    ForecasterRig rig{"2031-03-14 10:00:00"};
    ASSERT_TRUE(rig.start());
    rig.send(withMetar("METAR UUWW 141000Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG="));
    rig.written();

    rig.wire().vanish();
    QCoreApplication::processEvents();
    rig.clock.advance(3min);
    EXPECT_EQ(rig.panel().LabelMSG[0].caption(),
              "10:00:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные");
    EXPECT_EQ(rig.panel().Mentar.text(), "METAR UUWW 141000Z 25006MPS 1500 BR BKN002 M02/M05 Q1013 NOSIG=");
    EXPECT_THAT(rig.reader->read, IsEmpty());

    rig.wire().absent = false;
    rig.clock.advance(ObserverLine::RetryInterval);
    ASSERT_TRUE(rig.wire().openPort);
    rig.send(withMetar("METAR UUWW 141030Z 25007MPS 1200 BR BKN002 M02/M05 Q1013 NOSIG="));
    EXPECT_EQ(rig.written(), replyBytes("[OK;]"));
    EXPECT_TRUE(rig.program->FlagSvyazNabl());
    EXPECT_EQ(rig.panel().Mentar.text(), "METAR UUWW 141030Z 25007MPS 1200 BR BKN002 M02/M05 Q1013 NOSIG=");
    const QString journal = rig.journal(QDate{2031, 3, 14});
    EXPECT_EQ(journal.count("Потеряна cвязь"), 1);
    EXPECT_EQ(journal.count("Установлена cвязь"), 2);
}

// The wall clock moved under the running workstation, by the operator or by a frame: every frame after it is
// answered and shown, and its minutes are kept in the 3-hour file of the new time.
TEST(ForecasterFaults, AClockMovedEitherWayGoesOnAnsweringAndKeepingTheMinutes) {
    for (const char* moved : {"2031-03-14 10:15:20", "2031-03-14 10:14:40", "2031-03-14 13:15:00",
                              "2031-03-14 07:15:00", "2031-05-14 10:15:00", "2031-01-14 10:15:00"}) {
        SCOPED_TRACE(moved);
        ForecasterRig rig{"2031-03-14 10:15:00"};
        ASSERT_TRUE(rig.start());
        rig.send(FrameContent{});
        rig.clock.advance(15s);

        rig.clock.setNow(at(moved));
        const DateTime until = at(moved) + 2min;
        while (rig.clock.now() < until) {
            rig.written();
            rig.send(withMetar("METAR UUWW 141030Z 25007MPS 1200 BR BKN002 M02/M05 Q1013 NOSIG="));
            EXPECT_EQ(rig.written(), replyBytes("[OK;]"));
            rig.clock.advance(15s);
        }
        EXPECT_TRUE(rig.program->FlagSvyazNabl());
        EXPECT_THAT(rig.reader->read, IsEmpty());
        rig.panel().Command1.click();

        const DateTime minute = (at(moved) + 1min).startOf(1min);
        const DateTime window = windowStart(minute);
        const auto minutes = readFile3AM(file3AMPath(rig.archive(), window));
        ASSERT_TRUE(minutes);
        EXPECT_TRUE((*minutes)[(minute - window) / 1min].hasData()) << minute.toString("hh:mm").toStdString();
    }
}

} // namespace
} // namespace nuvra::forecaster
