/*
 * Sends frames to a started forecaster program over a rig's simulated line, whole, in pieces or
 * damaged, and checks the bytes written back, the panel, the journal and the clock. A rig is
 * started before anything is sent, and its clock moves only when a test advances it or a frame's
 * time stamp sets it. Reading rig.written() also empties it, so an expectation covers the replies
 * since the previous reading. Two tests leave notices unconfirmed to show that reception goes on
 * while they wait.
 */
#include "common/colors.h"
#include "tests/support/forecaster_rig.h"

#include <QTimer>

// What becomes of the bytes on the line: the frames that are answered, those that are not, and the clock.
namespace nuvra::forecaster {
namespace {

const QByteArray PlainReply = replyBytes("[OK;]");

TEST(ForecasterReception, AnswersEachFrameOnceAsItsPiecesArrive) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.clock.advance(2s);

    FrameContent frame;
    // Stamped with the rig's own time, so the frame gives no reason to move the clock.
    frame.at(rig.clock.now());
    const QByteArray bytes = frame.bytes();
    // Index of the closing brace: what lies before it is the frame without its last mark.
    const qsizetype last = bytes.lastIndexOf(">}") + 1;
    // Seven bytes at a time, with the last piece cut to what remains: for last = 100 the piece
    // from 98 has 2 bytes.
    for (qsizetype from = 0; from < last; from += 7)
        rig.wire().answer(bytes.mid(from, std::min<qsizetype>(7, last - from)));
    EXPECT_EQ(rig.written(), ""); // not before the frame's end
    rig.wire().answer(bytes.mid(last));
    EXPECT_EQ(rig.written(), PlainReply);

    // By hand: 91 + 79 + 75 + 59 + 93 = 397, whose low byte is 0x8D.
    EXPECT_EQ(PlainReply, QByteArray(5, '\xFF') + "[OK;]\x8D" + QByteArray(3, '\xFF'));

    // The reading above emptied the record, so the two replies expected below belong to these two
    // sends.
    rig.sendInPieces(frame);
    rig.sendInPieces(frame, 1);
    EXPECT_EQ(rig.written(), PlainReply + PlainReply);
}

TEST(ForecasterReception, TakesALongLegalFrame) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    FrameContent frame;
    frame.SN = QString(1500, 'A');
    frame.MP = "MET REPORT " + QString(600, 'B') + "=";
    // The two long fields alone give 1500 + 600 letters, and this guard keeps the test from
    // passing on a short frame.
    ASSERT_GT(frame.bytes().size(), 2000);
    rig.sendInPieces(frame, 40);
    EXPECT_EQ(rig.written(), PlainReply);
    EXPECT_EQ(rig.panel().Messa.text(), frame.SN);
}

TEST(ForecasterReception, DropsWhatIsNoWholeFrameWithoutAnswerOrCreditToTheLink) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    // Taken after the start, which writes a line of its own, so that the comparison below sees
    // only what the bad frames add.
    const QString journalBefore = rig.journal(rig.clock.now().date());

    FrameContent shortFrame;
    shortFrame.at(rig.clock.now());
    const QByteArray tooFewFields =
        data_frame::lineBytes(data_frame::framed(data_frame::valueFields(shortFrame.fields.mid(0, 20))));
    QByteArray wrongCheck = FrameContent{}.at(rig.clock.now()).bytes();
    // The check character stands right before the end mark. Raising it by one spoils the sum while
    // the fields and marks stay whole.
    const qsizetype check = wrongCheck.indexOf(">}") - 1;
    wrongCheck[check] = static_cast<char>(wrongCheck[check] + 1);
    FrameContent badCourse;
    badCourse.fields[1] = "ABC";

    for (const QByteArray& bytes :
         {tooFewFields, wrongCheck, badCourse.at(rig.clock.now()).bytes(), QByteArray{"{<>}"}}) {
        // One rig takes the four in turn, so each also meets whatever its predecessors left
        // behind.
        rig.wire().answer(bytes);
        EXPECT_EQ(rig.written(), "") << bytes.left(40).toStdString();
    }
    EXPECT_FALSE(rig.program->FlagSvyazNabl());
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "");
    EXPECT_EQ(rig.journal(rig.clock.now().date()), journalBefore);

    // Characters without a frame end pile up to 3000 and go; the frame after them counts.
    rig.wire().answer("{<" + QByteArray(3001, 'x'));
    // With its opening mark the pile is 3003 characters. Were it kept, this frame would be read as
    // its tail and get no reply.
    rig.send(FrameContent{});
    EXPECT_EQ(rig.written(), PlainReply);
}

TEST(ForecasterReception, TheFirstFrameRaisesTheLinkOnce) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.clock.advance(5s);
    rig.send(FrameContent{});
    // The second frame comes at 10:15:20 with the link already up, and the journal below has no
    // line for that time.
    rig.clock.advance(15s);
    rig.send(FrameContent{});
    EXPECT_TRUE(rig.program->FlagSvyazNabl());
    for (const Label& label : rig.panel().LabelMSG) {
        EXPECT_EQ(label.caption(), "Установлена cвязь c АРМ наблюдателя, отображаются текущие данные.");
        EXPECT_EQ(label.backColor(), color::LightGreen);
    }
    EXPECT_EQ(rig.journal(rig.clock.now().date()), "10:15:00" + QString{" Начали работу с системой."} + "\r\n10:15:05" +
                                                       " Установлена cвязь c АРМ наблюдателя," +
                                                       " отображаются текущие данные." + "\r\n");
}

// A notice that a frame's handling raises waits on the screen; neither the reply nor the next frame waits for it.
TEST(ForecasterReception, ANoticeRaisedByAFrameIsQueued) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.reader->present = false;
    // Runs for both frames, so the second one raises its notice while the first is still
    // unconfirmed.
    QObject::connect(rig.program.get(), &Forecaster::frameShown, [&rig] { rig.program->notices.ShowMSG("notice"); });
    rig.send(FrameContent{});
    rig.clock.advance(15s);
    FrameContent next;
    next.fields[3] = "9 м/с";
    rig.send(next);
    EXPECT_EQ(rig.written(), PlainReply + PlainReply);
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "9 м/с");
    ASSERT_TRUE(rig.program->notices.current());
    EXPECT_EQ(rig.program->notices.current()->text, "notice");
}

// A notice that the forecaster's own action raised holds that action until it is confirmed; the frames that arrive
// meanwhile are answered at once, and shown.
TEST(ForecasterReception, AFrameIsAnsweredWhileANoticeWaitsForTheForecaster) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.send(FrameContent{});
    // Throws away the first frame's reply, so that replied holds just the one given during the
    // wait.
    rig.written();
    rig.reader->present = false;
    QByteArray replied;
    bool held = false;
    // Must be armed before the click: click() does not return until the notice is confirmed, and
    // this runs from the event loop that turns meanwhile.
    QTimer::singleShot(0, [&] {
        held = rig.program->notices.current() != nullptr;
        rig.clock.advance(15s);
        FrameContent next;
        next.fields[3] = "9 м/с";
        rig.send(next);
        replied = rig.written();
        // Confirms the notice and so lets the click below return.
        rig.program->notices.reply(true);
    });
    rig.panel().TextTrend.setText("NOSIG;"); // refused with a notice
    rig.panel().CommPeredTREND.click();
    EXPECT_TRUE(held);
    EXPECT_EQ(replied, PlainReply);
    EXPECT_EQ(rig.panel().Lisva[5].caption(), "9 м/с");
}

TEST(ForecasterReception, SetsTheClockFromTheTimeStamp) {
    struct Case {
        QString pc, stamp, after;
    };
    // A time of day within 3 seconds of the stamp is left alone; from 4 seconds on the clock
    // becomes the stamp plus 2 seconds, as 10:00:04 gives 10:00:06. The date is judged apart: a
    // stamp of the 13th at 10:00:02 moves the date and leaves 10:00:00.
    for (const auto& [pc, stamp, after] :
         {Case{"2031-03-14 10:00:00", "2031-03-14 10:00:03", "2031-03-14 10:00:00"},
          Case{"2031-03-14 10:00:00", "2031-03-14 09:59:57", "2031-03-14 10:00:00"},
          Case{"2031-03-14 10:00:00", "2031-03-14 10:00:04", "2031-03-14 10:00:06"},
          Case{"2031-03-14 10:00:00", "2031-03-14 09:59:56", "2031-03-14 09:59:58"},
          Case{"2031-03-14 10:00:00", "2031-03-13 10:00:02", "2031-03-13 10:00:00"}, // the date only
          Case{"2031-03-14 10:00:00", "2031-03-12 08:00:00", "2031-03-12 08:00:02"},
          // Across midnight the stamp's own date holds.
          Case{"2031-03-15 00:00:01", "2031-03-14 23:59:57", "2031-03-14 23:59:59"},
          Case{"2031-03-14 23:59:59", "2031-03-15 00:00:10", "2031-03-15 00:00:12"}}) {
        ForecasterRig rig{pc};
        ASSERT_TRUE(rig.start());
        rig.wire().answer(FrameContent{}.at(at(stamp)).bytes());
        EXPECT_EQ(rig.clock.now(), at(after)) << pc << " " << stamp;
        // The reply is the same whether or not the clock was moved.
        EXPECT_EQ(rig.written(), PlainReply);
    }
}

} // namespace
} // namespace nuvra::forecaster
