/*
 * Checks the Mark60 wind instrument from the bytes of its answer to the sample, texts, lamps, log
 * lines and repeated commands. withCheck builds answers with a right or a wrong check byte;
 * ReadKadrMARK60 and showState are tried alone, and then the fixture takes a reserve kit at the
 * second end through POS_All_Datch. Its scripted runs are queued under hDevice 1 and used up in
 * order, sometimes several in one pass.
 */
#include "common/colors.h"
#include "common/day_folders.h"
#include "observer/acquisition/mark60.h"
#include "observer/acquisition/poll_round.h"
#include "tests/observer/acquisition_station.h"

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;

// The nine bytes are a slash, a letter, three digits of speed, three of direction and the state
// byte, so the check lands at index 9 and the dot at 10. The check is the low byte of the sum:
// /A123270 with state 07 adds up to 422, which leaves 166. An offset of 1 makes it wrong.
QByteArray withCheck(const QByteArray& firstNine, int offset = 0) {
    int sum = 0;
    for (const char c : firstNine)
        sum += quint8(c);
    return firstNine + char(sum + offset) + '.';
}

const QString Frame = " Обнаружена ошибка принятого кадра в измерителе ";

TEST(Mark60, AnswersAreTakenOrRefusedWithTheirTexts) {
    struct Case {
        QByteArray answer;
        std::optional<std::pair<float, float>> reading;
        QString journal;
        QString status;
        QString speedShown;
    };
    const QString checksum = "Ошибка контрольной суммы принятого кадра в измерителе ";
    // Speed comes in tenths: 999 is shown as 99.9 but capped at 60 in the reading. State 05 lacks
    // bit 1 and is refused without a text. /A1 is padded with blanks to 32 bytes; the blank 0x20
    // in the state's place has bits 1 and 2 clear, so it is refused as silently, although index 10
    // holds no dot either: the state is judged before the dot. Journal and status texts can differ
    // in word order or a leading blank, so both are compared.
    const Case cases[] = {
        {withCheck("/A123270\x7F"), std::pair{12.3F, 270.0F}, "", "", "12.3"},
        {withCheck("/a123270\x07") + "\r", std::pair{12.3F, 270.0F}, "", "", "12.3"},
        {withCheck("/A999360\x07"), std::pair{60.0F, 360.0F}, "", "", "99.9"}, // 360 is 0, and north is 360
        {withCheck("/A010000\x07"), std::pair{1.0F, 360.0F}, "", "", "1"},
        {withCheck("/A009123\x07"), std::pair{0.0F, 0.0F}, "", "", "0.9"}, // below the least measurable: calm
        {withCheck("/A123270\x05"), std::nullopt, "", "", ""},             // speed channel jammed: silently
        {withCheck("/B123270\x07"), std::nullopt, Frame + "ВПП", Frame + "ВПП", ""},
        {withCheck("/A123270\x07").replace(10, 1, ","), std::nullopt, Frame + "ВПП", Frame + "ВПП", ""},
        {withCheck("/A12 270\x07"), std::nullopt, Frame + "ВПП", " Обнаружена ошибка кадра принятого в измерителе ВПП",
         ""},
        {withCheck("/A123270\x07", 1), std::nullopt, checksum + "ВПП", " " + checksum + "ВПП", ""},
        {"/A1", std::nullopt, "", "", ""}, // blanks in place of the state byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toHex().toStdString());
        const Mark60Line line = ReadKadrMARK60(c.answer, 1.0F, "ВПП");
        ASSERT_EQ(line.reading.has_value(), c.reading.has_value());
        if (c.reading) {
            EXPECT_EQ(std::pair(line.reading->speed, line.reading->direction), *c.reading);
        }
        EXPECT_EQ(line.journalText, c.journal);
        EXPECT_EQ(line.statusText, c.status);
        EXPECT_EQ(line.speedText, c.speedShown);
        EXPECT_EQ(line.buffer.size(), 32);
    }
}

TEST(Mark60, TheStateByteLightsTheLampsAndNamesTheHeaterButtons) {
    const Mark60Line taken = ReadKadrMARK60(withCheck("/A123270\x5F"), 1.0F, "");
    // State and check are printed in hex and the dot is left out. The sum is 415 + 95 = 510, its
    // low byte 254, so the text ends in 5FFE.
    EXPECT_EQ(taken.lineText, "/A1232705F" + QString::number(quint8(withCheck("/A123270\x5F")[9]), 16).toUpper());
    EXPECT_EQ(taken.directionText, "270");
    // 5B is 01011011 in binary. Bit 2 is clear, which refuses the line, yet the state is still
    // returned and can be shown.
    const Mark60Line line = ReadKadrMARK60(withCheck("/A123270\x5B"), 1.0F, "");
    EXPECT_EQ(line.lineText, "") << "refused for its direction sensor";
    Mark60Face face;
    showState(face, line.state); // bits 0, 1, 3, 4 and 6
    EXPECT_EQ(face.lamps[0].text, "Датчик скорости в норме");
    EXPECT_EQ(face.lamps[0].textColor, color::Blue);
    EXPECT_EQ(face.lamps[0].lamp, color::LightGreen);
    EXPECT_EQ(face.lamps[2].text, "Отказ датчика направления");
    EXPECT_EQ(face.lamps[2].lamp, color::Red);
    EXPECT_EQ(face.lamps[6].text, "Ток обогрева ВЧ: чашки - норма");
    EXPECT_EQ(face.lamps[5].text, "");
    EXPECT_EQ(face.lowHeater, "Выкл. НЧ подогрев");
    EXPECT_EQ(face.highHeater, "Выкл. ВЧ подогрев");
    EXPECT_EQ(face.verdict, "Измеритель неисправен");
    EXPECT_EQ(face.verdictColor, color::Maroon);

    // The face is used a second time, so showState must overwrite the old button names and
    // verdict. With the bits above 2 clear, both buttons now offer to switch on.
    showState(face, Mark60State{true, true, true});
    EXPECT_EQ(face.lowHeater, "Вкл. НЧ подогрев");
    EXPECT_EQ(face.highHeater, "Вкл. ВЧ подогрев");
    EXPECT_EQ(face.verdict, "Измеритель исправен");
    EXPECT_EQ(face.verdictColor, color::Green);
}

struct Mark60Kit : AcquisitionStation, testing::Test {
    Mark60Kit() {
        IzmeritSlot& slot = station.sensors.DatchikWIND[End::Second][Kit::Reserve];
        slot.Tip = IzmTip::Mark60;
        slot.hDevice = 1;
        slot.Svyaz = true;
        // Far more than the passes made below, so no regular request falls due and the recorded
        // kdAddRequest calls are repeats of failed commands.
        slot.Period_Oprosa = 100;
        slot.NameIzm = "ВПП Резервный.";
        station.sensors.ActiveWIND[End::Second] = Kit::Reserve;
        station.settings.Write_DAT_Files = true;
        MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
    }
    PollRound round{station, exchange};
};

TEST_F(Mark60Kit, ARefusedLineIsJournalledShownLoggedAndItsStateKept) {
    int shown = 0;
    QObject::connect(&round, &PollRound::mark60Shown, [&shown](End end, Kit kit) {
        EXPECT_EQ(std::pair(end, kit), std::pair(End::Second, Kit::Reserve));
        ++shown;
    });
    // State 17 has bits 0, 1, 2 and 4 set: the first three pass the state test, so the check byte,
    // one too high, is what refuses the line. Bit 4 must survive the refusal and name the low
    // heater button.
    const QByteArray bad = withCheck("/A123270\x17", 1);
    exchange.runs[1] = {Scripted{.answers = {bad}}, Scripted{.answers = {withCheck("/A050090\x07")}}};
    round.POS_All_Datch();
    EXPECT_THAT(journal(), ElementsAre(Holds("Ошибка контрольной суммы принятого кадра в измерителе ВПП Резервный.")));
    EXPECT_EQ(station.panel.LabelMSG.caption(),
              "10:15:00  Ошибка контрольной суммы принятого кадра в измерителе ВПП Резервный.");
    EXPECT_EQ(station.panel.LabelMSG.backColor(), color::Yellow);
    EXPECT_EQ(round.mark60State(End::Second)[4], true);
    EXPECT_EQ(round.mark60Face(End::Second, Kit::Reserve).lowHeater, "Выкл. НЧ подогрев");
    EXPECT_EQ(round.mark60Face(End::Second, Kit::Reserve).speed, "");
    EXPECT_EQ(station.sensors.DatchikWIND[End::Second][Kit::Reserve].SchetSboev, 1);

    round.POS_All_Datch();
    EXPECT_EQ(round.mark60Face(End::Second, Kit::Reserve).speed, "5");
    EXPECT_EQ(round.mark60Face(End::Second, Kit::Reserve).direction, "90");
    EXPECT_EQ(shown, 2);
    // Refused and taken answers are logged alike, as received and padded to 32 bytes, and
    // kdKillCurrentKadr follows both.
    EXPECT_EQ(outside.files.read("BASE/2031_03/14_03/Mark60.DAT"),
              "10:15:00 2R " + bad.leftJustified(32, ' ') + "\r\n10:15:00 2R " +
                  withCheck("/A050090\x07").leftJustified(32, ' ') + "\r\n");
    EXPECT_EQ(exchange.callsOf("kdKillCurrentKadr"), QStringList(2, "kdKillCurrentKadr(1)"));
}

TEST_F(Mark60Kit, FailedHeaterCommandsAreDroppedAndTheNextOutcomeTakenAtOnceWhileTheSwitchIsAskedAgain) {
    // The first pass uses up three runs: the failures of commands 5 and 3 are dropped, and the
    // poll answer behind them is taken at once. The second pass meets the failed command 1 and
    // repeats it with its parameter 4. The third takes the finished command 2.
    exchange.runs[1] = {Scripted{.state = DeviceExchange::Failed, .command = 5},
                        Scripted{.state = DeviceExchange::Failed, .command = 3},
                        Scripted{.answers = {withCheck("/A123270\x07")}},
                        Scripted{.state = DeviceExchange::Failed, .command = 1, .parameter = 4},
                        Scripted{.command = 2, .answers = {"/B1\r"}}};
    QStringList samples;
    QObject::connect(&round, &PollRound::windSample,
                     [&samples](End, Kit, float speed, float) { samples += QString::number(speed); });
    round.POS_All_Datch();
    EXPECT_EQ(samples, QStringList{"12.3"});
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), IsEmpty());

    round.POS_All_Datch();
    EXPECT_EQ(exchange.callsOf("kdAddRequest"), QStringList{"kdAddRequest(1,1,4)"});
    EXPECT_EQ(station.sensors.DatchikWIND[End::Second][Kit::Reserve].SchetSboev, 1);
    round.POS_All_Datch();
    // The two samples are the 12.3 and the one handed on for the failed command 1.
    EXPECT_EQ(samples.size(), 2) << "a finished heater command hands nothing on";
    EXPECT_TRUE(exchange.runs[1].empty());
}

} // namespace
} // namespace nuvra::observer
