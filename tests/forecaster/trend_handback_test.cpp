/*
 * Feeds frames to the forecaster, works its two trend boxes and the hand-back button, and checks
 * the reply bytes, captions, journal lines and messages that result. A press sends nothing by
 * itself: the texts wait until the next frame and leave with its reply, so the tests keep to the
 * order link, press, frame. RF marks the first reply after an accepted press, while the texts are
 * repeated in later replies until another press replaces them. The remaining tests cover presses
 * that are ignored or refused, and the locking of the boxes.
 */
#include "common/colors.h"
#include "common/reply_frame.h"
#include "tests/support/forecaster_rig.h"

// The reply to each frame and the TRENDs that "Передать TREND" hands back with it.
namespace nuvra::forecaster {
namespace {

// The journal is connected after the first frame, so it holds nothing from the start-up or the
// first link. The lambda captures this, so a rig has to stay where it was built.
struct LinkedRig : ForecasterRig {
    explicit LinkedRig(const QString& moment = "2031-03-14 09:07:40") : ForecasterRig{moment} {
        EXPECT_TRUE(start());
        send(FrameContent{});
        // Discards the reply to the linking frame, so that the next written() holds nothing but
        // what a test has caused.
        written();
        QObject::connect(program.get(), &Forecaster::telegramJournal, [this](const QString& t) { journal += t; });
    }
    QByteArray replyToNextFrame() {
        // The 15 seconds matter to the captions: from 09:07:40 the first call gives 09:07:55,
        // still minute 07, and a second call would give 09:08:10.
        clock.advance(15s);
        send(FrameContent{});
        return written();
    }
    void handBack(const QString& metar, const QString& metReport) {
        panel().TextTrend.setText(metar);
        panel().TextTrendMetrep.setText(metReport);
        panel().CommPeredTREND.click();
    }
    QStringList journal;
};

TEST(TrendHandback, TheTrendsStandInEveryReplyAndRFInTheFirstOnly) {
    LinkedRig rig;
    EXPECT_EQ(rig.replyToNextFrame(), replyBytes("[OK;]"));

    // The blanks around the text are trimmed, both in the box and in what is sent, while the empty
    // MET REPORT text still gets its own caption, journal line and TMR field.
    rig.handBack("  NOSIG ", "");
    EXPECT_EQ(rig.written(), ""); // nothing goes before the next frame
    const Panel& panel = rig.panel();
    EXPECT_EQ(panel.TextTrend.text(), "NOSIG");
    EXPECT_EQ(panel.LabelTimeTrend.caption(),
              QString{"Текст TREND для METAR уточнен и отослан наблюдателю в "} + "09.07");
    EXPECT_EQ(panel.LabelTimeTrendMetrep.caption(),
              QString{"Текст TREND для MET REPORT уточнен и отослан в "} + "09.07");
    EXPECT_EQ(rig.journal,
              QStringList({QString{"Отправлен TREND для METAR: "} + "NOSIG", "Отправлен TREND для MET REPORT: "}));
    for (const TextBox* box : {&panel.TextTrend, &panel.TextTrendMetrep}) {
        EXPECT_TRUE(box->isLocked());
        EXPECT_EQ(box->backColor(), color::LightGrey);
    }
    for (const Label& label : panel.LabelMSG) {
        EXPECT_EQ(label.caption(), "");
        EXPECT_EQ(label.backColor(), color::LightGrey);
    }

    // The frame after the press carries RF and the one after that does not, but both carry the two
    // texts.
    EXPECT_EQ(rig.replyToNextFrame(), replyBytes("[OK;RF;TM:NOSIG;TMR:;]"));
    EXPECT_EQ(rig.replyToNextFrame(), replyBytes("[OK;TM:NOSIG;TMR:;]"));

    // Two presses between frames: one RF, with the second's texts; an emptied box clears its value.
    rig.handBack("BECMG FM1100 5000 BR", "");
    // The BECMG text of the first press appears in no reply: this press empties the METAR value
    // before a frame has come to carry it.
    rig.handBack("", "TEMPO 2000 SHRA");
    EXPECT_EQ(rig.replyToNextFrame(), replyBytes("[OK;RF;TM:;TMR:TEMPO 2000 SHRA;]"));
    EXPECT_EQ(rig.replyToNextFrame(), replyBytes("[OK;TM:;TMR:TEMPO 2000 SHRA;]"));
}

TEST(TrendHandback, TheObserversReaderTakesTheReply) {
    LinkedRig rig;
    rig.handBack("TEMPO 0800 FG", "ВРЕМЕНАМИ 800 М ТУМАН");
    // Reads the reply with the cutter and reader of reply_frame instead of comparing bytes, which
    // shows that the Cyrillic text survives the encoding and that both trends come back in order,
    // METAR first.
    reply_frame::Cutter cutter;
    const auto cut = cutter.cut(rig.replyToNextFrame());
    ASSERT_TRUE(cut);
    const auto reply = reply_frame::read(*cut);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->OK);
    EXPECT_TRUE(reply->RF);
    EXPECT_EQ(reply->trends,
              (std::vector<reply_frame::Trend>{{reply_frame::TrendFor::Metar, "TEMPO 0800 FG"},
                                               {reply_frame::TrendFor::MetReport, "ВРЕМЕНАМИ 800 М ТУМАН"}}));
}

TEST(TrendHandback, IsIgnoredWithoutALinkOrATrend) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    rig.panel().TextTrend.setText("NOSIG");
    rig.panel().CommPeredTREND.click(); // no link yet
    rig.send(FrameContent{});
    // The press made before the link is dropped, not kept for later: the first reply has neither
    // RF nor a TM field.
    EXPECT_EQ(rig.written(), replyBytes("[OK;]"));

    const QString designCaption = rig.panel().LabelTimeTrend.caption();
    // With no text to hand over, the press leaves the caption and the next reply as they were. One
    // filled box is enough for a press to count, as the earlier tests show.
    rig.panel().TextTrend.setText("");
    rig.panel().CommPeredTREND.click();
    EXPECT_EQ(rig.panel().LabelTimeTrend.caption(), designCaption);
    rig.send(FrameContent{});
    EXPECT_EQ(rig.written(), replyBytes("[OK;]"));
}

// The observer ends a value at ";" and a reply at "]", and keeps no more than 512 bytes of one.
TEST(TrendHandback, RefusesATrendThatTheObserverCouldNotReadWhole) {
    struct Case {
        QString metar, metReport;
        bool refused;
    };
    // A reply with RF and both TRENDs takes 26 bytes besides their texts.
    for (const auto& [metar, metReport, refused] :
         {Case{"NOSIG;", "", true}, Case{"", "TEMPO]", true}, Case{"BECMG 3000", "TEMPO ; 2000", true},
          Case{QString(400, 'A'), QString(86, 'B'), false}, Case{QString(400, 'A'), QString(87, 'B'), true},
          Case{QString(487, 'A'), "", true}}) {
        LinkedRig rig;
        // Puts a known trend in force and lets its RF go out, so a refused press must leave
        // exactly "[OK;TM:NOSIG;TMR:;]" behind. Clearing the journal then removes the two lines of
        // this first press.
        rig.handBack("NOSIG", "");
        rig.replyToNextFrame();
        rig.journal.clear();
        rig.handBack(metar, metReport);
        const QByteArray reply = rig.replyToNextFrame();
        if (refused) {
            // A refusal shows one message, writes no journal line and keeps the earlier trend in
            // the replies.
            ASSERT_THAT(rig.reader->read, SizeIs(1)) << metar << " " << metReport;
            EXPECT_EQ(reply, replyBytes("[OK;TM:NOSIG;TMR:;]"));
            EXPECT_THAT(rig.journal, IsEmpty());
            EXPECT_EQ(rig.panel().TextTrend.text(), metar); // left for the forecaster to correct
        } else {
            EXPECT_THAT(rig.reader->read, IsEmpty());
            // The accepted case fills the limit exactly: 400 + 86 + 26 = 512. One more character,
            // as in 400 + 87 or 487 + 0, makes 513 and is refused. Of the 26 bytes, 17 are the
            // characters written below and 9 are added by replyBytes.
            EXPECT_EQ(reply.size(), 512);
            EXPECT_EQ(reply, replyBytes(("[OK;RF;TM:" + metar + ";TMR:" + metReport + ";]").toLatin1()));
        }
    }
    // The two refusals have different messages: the first quotes the forbidden character, the
    // second speaks of the length, 500 + 26 = 526 bytes. They are read by index, in the order of
    // the presses.
    LinkedRig rig;
    rig.handBack("NOSIG;", "");
    EXPECT_THAT(rig.reader->read[0].toStdString(), HasSubstr("\";\""));
    rig.handBack(QString(500, 'A'), "");
    EXPECT_THAT(rig.reader->read[1].toStdString(), HasSubstr("длинный"));
}

TEST(TrendHandback, ADoubleClickUnlocksTheMetReportTrendWhileTheLinkIsUp) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    TextBox& box = rig.panel().TextTrendMetrep;
    box.doubleClick();
    EXPECT_TRUE(box.isLocked());
    rig.send(FrameContent{});
    // The link does not unlock the METAR box: a double click works on the MET REPORT box alone,
    // and there only after a frame has arrived.
    rig.panel().TextTrend.doubleClick();
    EXPECT_TRUE(rig.panel().TextTrend.isLocked());
    box.doubleClick();
    EXPECT_FALSE(box.isLocked());
    EXPECT_EQ(box.backColor(), color::Yellow);
}

} // namespace
} // namespace nuvra::forecaster
