/*
 * Runs a whole workstation on a test clock and checks what its timetable does around the
 * half-hourly terms. Each test starts the rig shortly before a moment of interest, moves the clock
 * over it and reads the flags, the panel and the sounds. The tests cover the METAR cycle, a start
 * in the middle of it, the trend reminder, the vapour pressure, the sequence letters and the
 * SYNOP. Values set by hand are put in after rig.start() and before the clock moves, so that the
 * pass at the term finds them.
 */
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

/// The flags that are set, and what the observer may do.
QString deskOf(ObserverRig& rig) {
    // The order of these checks fixes the order of words in the expected strings. The word "send"
    // needs both buttons enabled, so one of them alone does not show.
    QStringList states;
    const Panel& panel = rig.panel();
    if (rig.station().reports.ProvSpeciOn) states += "checks";
    if (rig.station().reports.SrokMetarOn) states += "due";
    if (!panel.txtMetar.isLocked()) states += "edit-METAR";
    if (!panel.txtMetRep.isLocked()) states += "edit-METREP";
    if (panel.cmSendMETAR.isEnabled() && panel.cmSendMETREP.isEnabled()) states += "send";
    return states.join(' ');
}

} // namespace

TEST(Timetable, RunsThroughBothHalvesOfTheHour) {
    for (const auto& [start, term] :
         {std::pair{"2031-03-14 10:24:00", "141030Z"}, {"2031-03-14 10:54:00", "141100Z"}}) {
        ObserverRig rig{start};
        for (const QString name : {"formMetar.wav", "sendMetar.wav"})
            rig.files.write("Wav/" + name, wavFile(1s));
        ASSERT_TRUE(rig.start());

        // From 10:24:00 this leads to 10:28:59, the last second before the proposal. The steps
        // below then reach 10:29:00, the term at 10:30:00 and the end of sending at 10:32:00; the
        // other start runs the same way around 11:00.
        rig.clock.advance(5min - 1s);
        // The timetable's own phrases; the barometer's QNH has its own.
        EXPECT_THAT(rig.speaker.heard.filter("Metar.wav"), ElementsAre("formMetar.wav"));
        EXPECT_EQ(deskOf(rig), "checks send"); // the boxes are locked from the start to the first term
        EXPECT_EQ(rig.panel().txtMetar.text(), "");
        rig.clock.advance(1s);
        // During the minute ahead of the term the proposal can be neither edited nor sent.
        EXPECT_EQ(deskOf(rig), "due");
        EXPECT_EQ(rig.panel().txtMetRep.backColor(), color::Yellow);
        // Proposed a minute ahead of the term, and formed again at it.
        EXPECT_THAT(rig.panel().txtMetar.text().toStdString(),
                    testing::StartsWith(QString{"METAR UKNN %1 "}.arg(term).toStdString()));
        EXPECT_THAT(rig.panel().txtMetRep.text().toStdString(),
                    testing::StartsWith(QString{"MET REPORT UKNN %1 "}.arg(term).toStdString()));
        // Emptied so that the text found at the term must have been formed anew.
        rig.panel().txtMetar.setText("");
        rig.clock.advance(1min);
        EXPECT_EQ(deskOf(rig), "due edit-METAR edit-METREP send");
        EXPECT_THAT(rig.panel().txtMetar.text().toStdString(),
                    testing::StartsWith(QString{"METAR UKNN %1 "}.arg(term).toStdString()));
        rig.clock.advance(2min);
        // Two minutes after the term the METAR box is locked again and the checks resume, while
        // the METREP may still be edited.
        EXPECT_EQ(deskOf(rig), "checks edit-METREP send");
        EXPECT_EQ(rig.panel().txtMetar.backColor(), color::LightGrey);
        EXPECT_THAT(rig.speaker.heard.filter("Metar.wav"),
                    ElementsAre("formMetar.wav", "formMetar.wav", "sendMetar.wav"));
    }
}

TEST(Timetable, AStartArmsItForItsMinuteWithoutMakingAnythingUp) {
    // The term counts as due from one minute before it to less than two minutes after it: 29 and
    // 31 are inside, 28 and 02 outside.
    for (const auto& [minute, due] :
         {std::pair{"01", true}, {"02", false}, {"28", false}, {"29", true}, {"31", true}, {"58", false}}) {
        ObserverRig rig{QString{"2031-03-14 10:%1:00"}.arg(minute)};
        ASSERT_TRUE(rig.start());
        rig.clock.advance(5s);
        // Sending stays enabled even at minute 29, where a running program would have switched it
        // off: the start sets the flag but does not repeat the step that belongs to that minute.
        EXPECT_EQ(deskOf(rig), QString{due ? "due" : "checks"} + " send") << minute;
    }
}

TEST(Timetable, RemindsOfTheTrendWhileTheForecasterIsSilent) {
    ObserverRig rig{"2031-03-14 10:54:58"};
    ASSERT_TRUE(rig.start());
    rig.station().links.SvyazSinoptOK = false;
    // Another page is put in front, so that index 0 at the end shows the reminder brought the
    // first page back. The five seconds lead over 10:55:00.
    rig.panel().SSTab1.setIndex(page::Journal);
    rig.clock.advance(5s);

    EXPECT_EQ(rig.panel().LabelMSG.caption(), "Уточните текущий TREND");
    EXPECT_EQ(rig.panel().LabelMSG.backColor(), color::Yellow);
    EXPECT_THAT(rig.speaker.heard, ElementsAre("beep", "beep"));
    EXPECT_EQ(rig.panel().SSTab1.index(), 0);
}

TEST(Timetable, KeepsTheVapourPressureOfTheTerm) {
    ObserverRig rig{"2031-03-14 10:29:59"};
    ASSERT_TRUE(rig.start());
    rig.station().TekZnach.DPC = 10;
    // A dew point alone is not enough: its groups must count as fresh when the term comes.
    for (const FreshnessGroup group : {FreshnessGroup::Temperature, FreshnessGroup::Humidity})
        rig.station().freshness.renew(group); // as the instruments' values would
    rig.clock.advance(1s);
    // 6.1121 x exp(175.043 / 251.2) = 12.269 hPa; 12.269 / 282.881 x 216.7 = 9.399 g/m³
    EXPECT_EQ(rig.panel().L_TROSY.toolTip(), "E=12.27  A=9.40 ПР.E=12.27");
    EXPECT_EQ(rig.panel().LabZ_20.toolTip(), rig.panel().L_TROSY.toolTip());

    // At the next term without a dew point the tooltip is emptied, so the pressure of the earlier
    // term does not linger.
    rig.station().TekZnach.DPC = NoData;
    rig.jumpTo("2031-03-14 11:00:01");
    EXPECT_EQ(rig.panel().L_TROSY.toolTip(), "");
    EXPECT_EQ(rig.station().processing.UprugostSrok, " ПР.\u0415=нет");
}

TEST(Timetable, SequenceLettersRestartAtTheTermAndAfterTheLastLetter) {
    ObserverRig rig{"2031-03-14 10:29:58"};
    ASSERT_TRUE(rig.start());
    LinkState& links = rig.station().links;
    // 219 is the last letter, still valid, while 220 and 0 lie outside the range. One second
    // before the term the two invalid counters go to 192 and the valid one stays; the term itself
    // then resets that one too.
    links.SchetRRR.code = 219;
    links.SchetCCCSpur10.code = 220;
    links.SchetCCC.code = 0;

    rig.clock.advance(1s);
    EXPECT_EQ(std::tuple(links.SchetRRR.code, links.SchetCCC.code, links.SchetCCCSpur10.code),
              std::tuple(219, 192, 192));
    rig.clock.advance(1s);
    EXPECT_EQ(links.SchetRRR.code, 192);
}

TEST(Timetable, FormsTheSynopAtTheThreeHourlyTermsButNotAtMidnight) {
    // The head is made of the day, the hour and a closing 1, so 14121 stands for the 14th at 12 h.
    // The midnight row expects no text at all.
    for (const auto& [start, term, head] : {std::tuple{"2031-03-14 11:59:50", "2031-03-14 12:00:01", "AAXX 14121 "},
                                            {"2031-03-14 14:59:50", "2031-03-14 15:00:01", "AAXX 14151 "},
                                            {"2031-03-14 23:59:50", "2031-03-15 00:00:01", ""}}) {
        ObserverRig rig{start};
        ASSERT_TRUE(rig.start());
        rig.runUntil(term);
        const QString text = rig.panel().TextSynop.text();
        if (QString{head}.isEmpty()) {
            EXPECT_EQ(text, "") << "the 00 h term only on demand";
        } else {
            // The last character is taken from the text itself and so left open; everything before
            // it has to match exactly.
            EXPECT_EQ(text, head + rig.station().settings.NameMeteo + " 42" + text.right(1)) << start;
            // The row of the term was stored earlier in the same pass.
            EXPECT_FALSE(text.endsWith("///")) << text.toStdString();
        }
        EXPECT_EQ(rig.panel().LTimeSYNOP.caption(), "Это сообщение еще не отправлено") << start;
    }
}

} // namespace nuvra::observer
