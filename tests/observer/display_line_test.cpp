/*
 * Drives the observer station's display line over a simulated serial port and checks both
 * directions: the frame the station sends and the effect of the forecaster's replies. A fixture
 * starts the station and fills its window with known captions. A test then changes the state or
 * queues reply bytes on the wire, runs one exchange, and looks at the bytes sent, the window, the
 * journal or the speaker. Replies take effect during an exchange, so a test delivers first and
 * exchanges afterwards. The hand-set clock supplies the times that appear in captions and journal
 * records.
 */
#include "common/scrambled_journal.h"
#include "observer/links/display_line.h"
#include "observer/links/frame_fields.h"
#include "platform/code_page.h"
#include "tests/support/observer_rig.h"
#include "tests/support/reply_bytes.h"

namespace nuvra::observer {
namespace {

constexpr int Line = 9;
constexpr auto Day = "2031_03/14_03";

/// An observer whose display line is COM9, with a window showing known values.
class DisplayLineTest : public testing::Test {
protected:
    // The port setting, the wire and the sound file are in place before the station starts,
    // because the port is expected to be open straight after the start. The display line is built
    // last, on a running station.
    void SetUp() override {
        rig.set("PortPDSinopt", QString::number(Line));
        rig.ports.wires[Line] = {};
        rig.files.write("Wav/trend.wav", wavFile(1s));
        ASSERT_TRUE(rig.start());
        ASSERT_TRUE(rig.station().links.PortPDSinopt.isOpen());
        line.emplace(rig.station());
        fillPanel();
    }

    // Captions are built from the number of their end or place, so a swapped end or field shows up
    // in the frame: end 1 gives "241°" and end 2 gives "242°".
    void fillPanel() {
        Panel& p = rig.panel();
        Workstation& s = rig.station();
        s.settings.Kurs1 = 75;
        for (const End end : Ends) {
            const QString n = QString::number(numberOf(end));
            p.L_Fsr2m[end].setCaption("24" + n + "°");
            p.L_Vsr2m[end].setCaption(n + " м/c");
            p.L_VMax2m[end].setCaption("1" + n + " м/c");
            p.L_FMin2m[end].setCaption("20" + n + "°");
            p.L_FMax2m[end].setCaption("28" + n + "°");
            p.L_VPMax2m[end].setCaption(n + " м/c Слева");
            p.L_VMaxProd[end].setCaption("-" + n + " м/c");
            p.Ngo_Ruch[end].setCaption("  15" + n);
        }
        const QStringList byHand{"BKN   ", "OVC   ", "      ", "-SHRA", "R24/290050"};
        for (int i = 0; i < by_hand::Count; ++i)
            p.L_HNDL[i].setCaption(byHand[i]);
        // The offsets keep the places and the two quantities apart. The frame test expects
        // 5000;4000;6000 and 2500;1500;3500, so the place numbered 1 goes first, then 0, then 2.
        for (const Place place : Places) {
            p.L_MDV[place].setCaption(QString::number(numberOf(place) + 4) + "000");
            p.L_RVR[place].setCaption(QString::number(numberOf(place) + 1) + "500");
        }
        p.L_ITV[itv::Temperature].setCaption("-3.5");
        p.L_ITV[itv::Humidity].setCaption(" 87");
        p.L_TROSY.setCaption("-5.2");
        // 993.34 is chosen because its millimetres depend on whether the hectopascals are rounded
        // first, so QNH and QFE1 differ in the frame although they are equal here.
        s.TekZnach.QNH = 993.34F;
        s.TekZnach.QFE1 = 993.34F;
        s.TekZnach.QFE2 = NoData;
    }

    // Indexes count from 0. The date is 0, the course 1, each end takes seven fields from 2 and
    // from 9, and the semicolon after the last field leaves an empty entry at 38.
    QStringList fields() { return GetTekDannie(rig.station()).split(';'); }

    // Clears the wire's record first, so the bytes returned are those of this one exchange.
    QByteArray exchange() {
        rig.ports.wires[Line].sent.clear();
        line->ObmenPDSinopt();
        return rig.ports.wires[Line].sent;
    }

    // Only puts the bytes on the wire; the tests call exchange() before they expect an effect.
    void deliver(const QByteArray& bytes) { rig.ports.wires[Line].answer(bytes); }

    ObserverRig rig;
    std::optional<DisplayLine> line;
};

TEST_F(DisplayLineTest, TheFrameCarriesEveryFieldAsShownBetweenItsMarks) {
    ReportState& reports = rig.station().reports;
    reports.PoslMetar = "METAR UUWW 141015Z 24002MPS=";
    reports.PoslMetRep = "MET REPORT UUWW 141015Z=";
    reports.PrichinaSpecial = "ВИДИМОСТЬ";
    reports.DopInfo = "Гроза; на курсе 255 >}";
    rig.station().RabKurs = End::Second;

    // The course is 75 + 180 = 255, the second end being the working one. In the last field the
    // typed semicolon has become a comma and a space splits the typed ">}", so neither can be
    // taken for a mark of the frame.
    const QByteArray payload = encode(QString{
        "14.03.2031 10:15:00;255;"
        "241°;1 м/c;11 м/c;201°;281°;1 м/c Слева;-1 м/c;"
        "242°;2 м/c;12 м/c;202°;282°;2 м/c Слева;-2 м/c;"
        "  151;  152;BKN   ;OVC   ;      ;"
        "5000;4000;6000;2500;1500;3500;"
        "-SHRA;R24/290050;-3.5; 87;-5.2;"
        "993.3;745.1;993.3;745.0;-1000.0;-750.1;"
        "MR:METAR UUWW 141015Z 24002MPS=;MP:MET REPORT UUWW 141015Z=;MPR:ВИДИМОСТЬ;SN:Гроза, на курсе 255 > };"});
    const QByteArray expected =
        QByteArray(5, '\xFF') + "{<" + payload + char(sumByte(payload)) + ">}" + QByteArray(2, '\xFF');

    EXPECT_EQ(exchange(), expected);
    // The 12 bytes around the payload are five 0xFF, two of "{<", one check character, two of ">}"
    // and two 0xFF.
    EXPECT_EQ(expected.size(), payload.size() + 12);
    EXPECT_EQ(encode(rig.station().links.KadrBuf), expected);
}

TEST_F(DisplayLineTest, TheCourseIsTheWorkingEndsWithNorthAs360) {
    struct Case {
        int Kurs1;
        End RabKurs;
        QString field;
    };
    // Course 0 goes as 360, and so does 180 + 180 for the second end; 5 is padded to three digits.
    for (const auto& [kurs1, end, field] : {Case{0, End::First, "360"}, Case{90, End::Second, "270"},
                                            Case{180, End::Second, "360"}, Case{5, End::First, "005"}}) {
        rig.station().settings.Kurs1 = kurs1;
        rig.station().RabKurs = end;
        EXPECT_EQ(fields()[1], field) << kurs1;
    }
}

TEST_F(DisplayLineTest, AVariableDirectionGoesAsTheMeanOfTheKitInUseOrEmpty) {
    Workstation& s = rig.station();
    s.panel.L_Fsr2m[End::First].setCaption("VRB");
    s.panel.L_Fsr2m[End::Second].setCaption("VRB");
    s.TekZnach.VeterZnach[End::First][Kit::Reserve].Fsr2m = 7;
    s.TekZnach.VeterZnach[End::First][Kit::Main].Fsr2m = 300;
    s.TekZnach.VeterZnach[End::Second][Kit::Main].Fsr2m = NoData;

    // The reserve kit's mean of 7 goes as "007", without a degree sign and not as the main kit's
    // 300. The second end's kit in use has no data, so its field is empty.
    s.sensors.ActiveWIND[End::First] = Kit::Reserve;
    s.sensors.ActiveWIND[End::Second] = Kit::Main;
    EXPECT_EQ(std::pair(fields()[2], fields()[9]), std::pair(QString{"007"}, QString{}));

    // With no kit in use there is no mean to take, so the field is empty. A caption other than VRB
    // goes as shown, even though that end's kit still has no data.
    s.sensors.ActiveWIND[End::First] = std::nullopt;
    s.panel.L_Fsr2m[End::Second].setCaption("045°");
    EXPECT_EQ(std::pair(fields()[2], fields()[9]), std::pair(QString{}, QString{"045°"}));
}

TEST_F(DisplayLineTest, AClearSkyHasNoBaseAndAHeightByHandIsThatOfTheWorkingEnd) {
    Workstation& s = rig.station();
    // Five fields from index 16: the two heights by hand, then the three cloud layers.
    const auto clouds = [this] { return fields().mid(16, 5).join('|'); };

    // The blanks around SKC do not hinder its recognition, yet they are sent as typed. Both
    // heights and the other two layers go out empty.
    s.panel.L_HNDL[by_hand::Layer1].setCaption(" SKC ");
    s.manual.RuchNGOMode = true;
    EXPECT_EQ(clouds(), "|| SKC ||");
    s.panel.L_HNDL[by_hand::Layer1].setCaption("NSD");
    EXPECT_EQ(clouds(), "||NSD||");

    // Lower case is not taken as a clear sky, so the layers stay, and the mode by hand leaves only
    // the working end's height. With the mode off both heights go.
    s.panel.L_HNDL[by_hand::Layer1].setCaption("skc");
    s.RabKurs = End::Second;
    EXPECT_EQ(clouds(), "|  152|skc|OVC   |      ");
    s.RabKurs = End::First;
    EXPECT_EQ(clouds(), "  151||skc|OVC   |      ");
    s.manual.RuchNGOMode = false;
    EXPECT_EQ(clouds(), "  151|  152|skc|OVC   |      ");
}

TEST_F(DisplayLineTest, PressuresGoInHectopascalsAndMillimetres) {
    struct Case {
        float pressure;
        QString qnh; // fields 33 and 34
        QString qfe; // fields 35 and 36
    };
    // QNH's millimetres come from the unrounded value: 993.34 gives 745.07, sent as 745.1, while
    // 993.3 gives 745.04, sent as 745.0. Hectopascals are padded to "099.5" but millimetres are
    // not, and missing data is converted like a number, -1000 giving -750.1.
    const Case cases[] = {{1000.0F, "1000.0|750.1", "1000.0|750.1"},
                          {990.5F, "990.5|742.9", "990.5|742.9"},
                          {99.5F, "099.5|74.6", "099.5|74.6"},
                          {993.34F, "993.3|745.1", "993.3|745.0"}, // QFE's mm come from the rounded hPa
                          {NoData, "-1000.0|-750.1", "-1000.0|-750.1"}};
    for (const Case& c : cases) {
        rig.station().TekZnach.QNH = rig.station().TekZnach.QFE1 = rig.station().TekZnach.QFE2 = c.pressure;
        const QStringList f = fields();
        EXPECT_EQ(f.mid(32, 2).join('|'), c.qnh) << c.pressure;
        EXPECT_EQ(f.mid(34, 2).join('|'), c.qfe) << c.pressure;
        EXPECT_EQ(f.mid(36, 2).join('|'), c.qfe) << c.pressure;
    }
}

TEST_F(DisplayLineTest, ATypedSemicolonOrFrameEndMovesNoField) {
    rig.panel().L_HNDL[by_hand::Weather].setCaption("RA;SN>}");
    rig.station().reports = {};
    const QStringList f = fields();
    // 38 fields and the empty entry after the last semicolon; a typed semicolon let through would
    // make it 40.
    ASSERT_EQ(f.size(), 39);
    EXPECT_EQ(f[27], "RA,SN> }");
    EXPECT_EQ(f[38], "");

    const QByteArray sent = exchange();
    // The last five bytes are the check character, ">}" and two 0xFF. Their value is taken from
    // the frame itself, so the test pins only the empty report fields before them.
    EXPECT_TRUE(sent.endsWith(";MR:;MP:;MPR:;SN:;" + sent.right(5)));
    EXPECT_EQ(sent.count(">}"), 1);
}

TEST_F(DisplayLineTest, TrendsReachTheirBoxesWhateverTheCheckCharacterInOneOrTwoReads) {
    Panel& p = rig.panel();
    int n = 0;
    // The last value equals the bracket that closes the body, so a reader that looks for the end
    // by that character alone could stop at the wrong one.
    for (const int ks : {0x00, 0x0D, 0x11, 0x98, int{']'}}) {
        // the blanks and the letters at the end of the TREND make the wanted check character
        QByteArray trend, bytes;
        for (int blanks = 1; blanks <= 8 && bytes.isEmpty(); ++blanks)
            for (char a = 'A'; a <= 'Z' && bytes.isEmpty(); ++a)
                for (char b = 'A'; b <= 'Z' && bytes.isEmpty(); ++b) {
                    const QByteArray candidate = "TEMPO" + QByteArray(blanks, ' ') + "3000 BR " + a + b;
                    const QByteArray body = "[OK;TM:" + candidate + ";TMR:NOSIG;]";
                    if (sumByte(body) == ks) trend = candidate, bytes = replyBytes(body);
                }
        ASSERT_FALSE(bytes.isEmpty()) << ks;

        // Odd passes deliver the reply whole and even ones in two parts, so 0x0D and 0x98 are the
        // split cases. The first part must survive an exchange without changing the box.
        if (++n % 2) {
            deliver(bytes);
        } else {
            deliver(bytes.left(bytes.size() - 4)); // the check character comes later
            exchange();
            EXPECT_EQ(p.TextTrend.text(), "") << ks;
            deliver(bytes.right(4));
        }
        exchange();
        EXPECT_EQ(p.TextTrend.text(), QString{trend}) << ks;
        EXPECT_EQ(p.TextTrendMetrep.text(), "NOSIG") << ks;
        // Emptied so that the next pass starts from a box that differs from its trend, and a split
        // reply can be seen to change nothing early.
        p.TextTrend.setText("");
    }
}

TEST_F(DisplayLineTest, ANewTrendIsShownJournaledAndHeardOnlyWhenChangedOrHandedOver) {
    Panel& p = rig.panel();
    const auto journaled = [this] {
        QStringList trends;
        // Dropping nine characters removes the time and the blank after it, as in "10:16:05 ".
        for (const QString& record : rig.journal(Day))
            if (record.contains("тренд")) trends += record.mid(9);
        return trends;
    };
    // Both boxes already hold what the first two replies bring, so RF is the only thing that can
    // make the second reply count.
    p.TextTrend.setText("NOSIG");
    p.TextTrendMetrep.setText("NOSIG");

    // equal, without RF: nothing happens
    deliver(replyBytes("[OK;TM:NOSIG;TMR:NOSIG;]"));
    exchange();
    rig.clock.advance(2s);
    EXPECT_EQ(p.LabelTREND.caption(), "");
    EXPECT_THAT(journaled(), IsEmpty());
    EXPECT_THAT(rig.speaker.heard, IsEmpty());

    // equal, with RF: taken all the same
    rig.clock.setNow(at("2031-03-14 10:16:05"));
    deliver(replyBytes("[OK;RF;TM:NOSIG;TMR:NOSIG;]"));
    exchange();
    // Each of the two trends plays the one-second sound, so three seconds leave time for both.
    rig.clock.advance(3s);
    EXPECT_EQ(p.LabelTREND.caption(), "Принят TREND 10:16");
    EXPECT_EQ(p.LabelMSG.caption(), "Принят тренд от синоптика 10:16");
    EXPECT_THAT(journaled(),
                ElementsAre("Принят тренд METAR от синоптика: NOSIG", "Принят тренд METREP от синоптика: NOSIG"));
    EXPECT_THAT(rig.speaker.heard, ElementsAre("trend.wav", "trend.wav"));

    // an empty TREND empties its box
    deliver(replyBytes("[OK;TM:;TMR:BECMG 5000;]"));
    exchange();
    EXPECT_EQ(std::pair(p.TextTrend.text(), p.TextTrendMetrep.text()), std::pair(QString{}, QString{"BECMG 5000"}));

    // a wrong check character changes nothing
    deliver(QByteArray(5, '\xFF') + "[OK;TM:TEMPO;TMR:TEMPO;]x");
    exchange();
    EXPECT_EQ(p.TextTrend.text(), "");
}

TEST_F(DisplayLineTest, AnEqualsSignInAHandedBackTrendNeitherEndsItsRecordNorForgesOne) {
    Panel& p = rig.panel();
    rig.clock.setNow(at("2031-03-14 10:16:05"));
    // An equals sign closes a journal record, so the one inside this trend could end its record
    // early and make the rest look like a separate entry of 09:59:00. The journal is expected to
    // hold "·" in its place, while the final sign stays.
    deliver(replyBytes(encode(u"[OK;RF;TM:NOSIG=09:59:00 Окончили работу с системой=;TMR:NOSIG;]")));
    exchange();
    rig.clock.advance(2s);

    EXPECT_EQ(p.TextTrend.text(), "NOSIG=09:59:00 Окончили работу с системой=") << "the box takes it as it came";
    const QStringList records =
        completeRecords(readScrambledJournal(rig.files.path("BASE/2031_03/14_03/GUR14_03.GUR")).value_or(""), '=');
    const auto forged =
        records.indexOf("10:16:05 Принят тренд METAR от синоптика: NOSIG·09:59:00 Окончили работу с системой=");
    // Must stop the test when the record is absent: indexOf would give -1, and the next check
    // would then look at record 0.
    ASSERT_GE(forged, 0) << records.join('\n').toStdString();
    EXPECT_EQ(records.value(forged + 1), "=") << "its own last sign closes an empty record";
    EXPECT_TRUE(std::ranges::none_of(records, [](const QString& record) { return record.startsWith("09:59:00"); }));
}

TEST_F(DisplayLineTest, SilenceLosesTheForecasterOnceAndAValidReplyBringsItBack) {
    LinkState& links = rig.station().links;
    const auto told = [this] {
        QStringList records;
        for (const QString& record : rig.journal(Day))
            if (record.contains("АРМ синоптика")) records += record.mid(9);
        return records;
    };
    // Each call counts as one second of silence. Sixty are tolerated and the sixty-first loses the
    // link; the 200 calls after that must not journal the loss again.
    for (int second = 1; second <= 60; ++second)
        line->watchForecaster();
    EXPECT_TRUE(links.SvyazSinoptOK);
    EXPECT_THAT(told(), IsEmpty());

    line->watchForecaster();
    EXPECT_FALSE(links.SvyazSinoptOK);
    EXPECT_EQ(rig.panel().LabelMSG.caption(), "10:15:00 - Потеряна связь с АРМ синоптика");
    EXPECT_EQ(rig.panel().LabelMSG.backColor(), QColor(255, 0, 0));
    for (int second = 0; second < 200; ++second)
        line->watchForecaster();
    EXPECT_THAT(told(), ElementsAre("*** Потеряна связь с АРМ синоптика ***"));

    // a reply that fails its check does not restore the link
    deliver(QByteArray{"[OK;]"} + char(sumByte("[OK;]") ^ 1));
    exchange();
    EXPECT_FALSE(links.SvyazSinoptOK);

    rig.clock.setNow(at("2031-03-14 10:17:30"));
    deliver(replyBytes("[OK;]"));
    exchange();
    EXPECT_TRUE(links.SvyazSinoptOK);
    EXPECT_EQ(links.SchetSvyazSinopt, 0);
    EXPECT_EQ(rig.panel().LabelMSG.caption(), "10:17:30 - Восстановлена связь с АРМ синоптика");
    EXPECT_EQ(rig.panel().LabelMSG.backColor(), QColor(192, 192, 192));
    EXPECT_THAT(told(),
                ElementsAre("*** Потеряна связь с АРМ синоптика ***", "*** Восстановлена связь с АРМ синоптика ***"));
    EXPECT_EQ(rig.panel().TextTrend.text(), "");

    // with the link up a valid reply only starts the count again
    for (int second = 0; second < 45; ++second)
        line->watchForecaster();
    deliver(replyBytes("[OK;]"));
    exchange();
    for (int second = 0; second < 60; ++second)
        line->watchForecaster();
    EXPECT_TRUE(links.SvyazSinoptOK);
    EXPECT_THAT(told(), SizeIs(2));
}

TEST_F(DisplayLineTest, ASentMetReportIsToldOnceOnTheStatusLine) {
    struct Case {
        bool speci, routine;
        QString told;
    };
    Workstation& s = rig.station();
    // The told time comes from this value with the seconds dropped, 10:29:45 giving 10:29.
    s.TekVremya = at("2031-03-14 10:29:45");
    // When both flags are set the routine report's wording wins. With neither, the caption stays,
    // but the sent flag is still cleared.
    for (const auto& [speci, routine, told] :
         {Case{true, false, "Сообщение SPECIAL отправлено в 10:29"},
          Case{false, true, "Сообщение METREP передано в 10:29"}, Case{true, true, "Сообщение METREP передано в 10:29"},
          Case{false, false, "earlier"}}) {
        s.panel.LabelMSG.setCaption("earlier");
        s.reports = {.ProvSpeciOn = speci, .SrokMetarOn = routine, .MetRepOtpravlen = true};
        exchange();
        EXPECT_EQ(s.panel.LabelMSG.caption(), told);
        EXPECT_FALSE(s.reports.MetRepOtpravlen);
        // A second exchange must leave this caption alone, which shows that the cleared flag keeps
        // the message from being told again.
        s.panel.LabelMSG.setCaption("later");
        exchange();
        EXPECT_EQ(s.panel.LabelMSG.caption(), "later");
    }
}

} // namespace
} // namespace nuvra::observer
