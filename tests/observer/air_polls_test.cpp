/*
 * Checks what a poll round makes of the answers of a barometer and of the ITV channels: which
 * values reach the station, when a link counts as lost, and how a fault in the readings is told
 * apart from a loss. The tests queue scripted runs under a device number, run rounds one simulated
 * second apart, then look at the station's values, its panel, the journal and the calls the
 * exchange recorded. A run has to be queued before the pass that is to use it. Periods and losses
 * are counted in passes, so many of the pass counts cannot be changed by even one.
 */
#include "common/colors.h"
#include "observer/acquisition/poll_round.h"
#include "tests/observer/acquisition_station.h"
#include "tests/support/testing.h"

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;

// Frames hex pairs as an answer: a colon, the pairs, a check byte and a carriage return. The check
// byte brings the sum of the bytes to a multiple of 256: 00 11 41 B4 00 00 add up to 262, so it is
// 250, written FA. A nonzero offset spoils it on purpose; 1 gives FB.
QByteArray newAnswer(const QByteArray& pairs, int offset = 0) {
    int sum = 0;
    for (qsizetype at = 0; at + 1 < pairs.size(); at += 2)
        sum += pairs.mid(at, 2).toInt(nullptr, 16);
    // The remainder of a negative number is negative in C++: -262 % 256 is -6, and adding 256
    // gives 250. The outer remainder turns 256 into 0 when the sum is already a multiple of 256.
    const int check = ((offset - sum) % 256 + 256) % 256;
    return ':' + pairs + QByteArray::number(check, 16).rightJustified(2, '0').toUpper() + '\r';
}

// The digits are hexadecimal hundredths: 18B82 is 101250, hence 1012.5, and 1B1C in the next
// answer is 6940, hence 69.4.
const Scripted Pressure{.answers = {"#0018B82\r"}};    // 1012.5 hPa
const Scripted LowPressure{.answers = {"#0001B1C\r"}}; // 69.4 hPa
// Carries the same pressure digits as the good answer and differs only in the first digit after
// the #, so its refusal cannot be due to the value.
const Scripted Untrusted{.answers = {"#1018B82\r"}};
const Scripted Warm{.answers = {newAnswer("001141B40000")}}; // 22.5 °C
const Scripted BadSum{.answers = {newAnswer("001141B40000", 1)}};
const Scripted Failed{.state = DeviceExchange::Failed};

constexpr int Barometer = 1, Thermometer = 2, Hygrometer = 3, Gauge = 4;

// Puts a barometer with a period of 10 passes into service for every test; other instruments are
// added by the tests that need them.
struct AirPoll : AcquisitionStation, testing::Test {
    AirPoll() {
        station.settings.Type_ITV = ItvProtocol::New;
        configure(t.DatchikBAR, IzmTip::BAR1, Barometer, "Давление", 10);
    }
    // The barometer stays in service beside the thermometer and gets no answers. The thermometer
    // tests that read status() run fewer than 10 passes, so the barometer's own loss cannot
    // overwrite the message they expect.
    void thermometer() { configure(t.DatchikITV[0], IzmTip::ITV, Thermometer, "Температура", 11); }
    static void configure(AirGroup& group, IzmTip tip, int device, const QString& name, int period) {
        group.kits[Kit::Main].Tip = tip;
        group.kits[Kit::Main].hDevice = device;
        group.Active = Kit::Main;
        group.Svyaz = true;
        group.Period_Oprosa = period;
        group.Name_Param = name;
    }
    // The clock moves after the round, so when this returns it stands one second past the time the
    // last round saw.
    void passes(int count) {
        for (int n = 0; n < count; ++n) {
            round.POS_All_Datch();
            outside.clock.advance(1s);
            station.TekVremya = outside.clock.now();
        }
    }
    void queue(int device, const Scripted& run, int times = 1) {
        for (int n = 0; n < times; ++n)
            exchange.runs[device].push_back(run);
    }
    // Cuts the nine characters before the message, the width of hh:mm:ss and a blank. Texts shown
    // without that prefix have to be compared with the whole caption.
    QString status() const { return station.panel.LabelMSG.caption().mid(9); }
    // Counts plain requests only: a repeated control command has other second and third arguments
    // and is looked up by its own text.
    int requests(int device) const { return int(exchange.calls.count(QString{"kdAddRequest(%1,0,0)"}.arg(device))); }

    SensorTables& t = station.sensors;
    // Built before the constructor body configures the groups, and tests alter them later still,
    // so the round has to see the tables as they are at each pass.
    PollRound round{station, exchange};
};

TEST_F(AirPoll, ABarometerThatStopsAnsweringIsLostAtTheFourthRequestAndRestoredByItsAnswer) {
    queue(Barometer, Pressure);
    passes(1);
    EXPECT_EQ(station.TekZnach.PAtm, 1012.5f);
    EXPECT_EQ(requests(Barometer), 0);

    passes(10); // the period is over: one request, then one in every pass without an answer
    EXPECT_EQ(requests(Barometer), 1);
    passes(3);
    EXPECT_EQ(requests(Barometer), 4);
    EXPECT_TRUE(t.DatchikBAR.Svyaz);
    passes(1);
    EXPECT_EQ(status(), " Потеряна связь с измерителем Давление");
    EXPECT_EQ(station.panel.LabelMSG.backColor(), color::Yellow);
    EXPECT_FALSE(t.DatchikBAR.Svyaz);
    EXPECT_TRUE(station.panel.L_BAR.isOpaque());
    EXPECT_EQ(station.panel.L_BAR.backColor(), color::LightCyan);
    EXPECT_EQ(station.panel.L_BAR.foreColor(), color::Black);

    // Four requests were made before the loss; the 21 passes since then, the one that told the
    // loss included, add only three.
    passes(20); // lost: a request at each period only
    EXPECT_EQ(requests(Barometer), 7);

    queue(Barometer, Pressure);
    passes(1);
    EXPECT_EQ(status(), " Восстановлена связь с измерителем Давление");
    EXPECT_EQ(station.panel.LabelMSG.backColor(), color::LightGreen);
    EXPECT_FALSE(station.panel.L_BAR.isOpaque());
    EXPECT_EQ(station.panel.L_BAR.foreColor(), color::LightCyan);
    // Exactly two entries: the passes spent without a link must not report the loss again. The
    // journal's wording has a colon that the label's lacks.
    EXPECT_THAT(journal(), testing::ElementsAre(Holds(" Потеряна связь с измерителем: Давление"),
                                                Holds(" Восстановлена связь с измерителем: Давление")));
}

TEST_F(AirPoll, AnOutOfRangePressureTurnsTheLossIntoAFault) {
    // Four refusals raise the flag but are not yet announced; the fifth run is for the pass that
    // announces the fault.
    queue(Barometer, LowPressure, 5);
    passes(4); // each refusal is asked again in the same pass
    EXPECT_TRUE(t.air.BARSboyPokaz);
    EXPECT_EQ(requests(Barometer), 4);
    EXPECT_NE(station.TekZnach.PAtm, 69.4f) << "an implausible pressure is not handed on";
    passes(1);
    EXPECT_EQ(status(), " Сбой в показаниях измерителя Давление");
    queue(Barometer, Pressure);
    passes(1);
    EXPECT_EQ(status(), "Восстановлены показания измерителя Давление");
    EXPECT_FALSE(t.air.BARSboyPokaz);
    EXPECT_THAT(journal(), testing::ElementsAre(Holds(" Сбой в показаниях измерителя: Давление"),
                                                Holds(" Восстановлены показания измерителя: Давление")));
}

TEST_F(AirPoll, AnAcceptedAnswerClearsTheFaultSoThatALaterSilenceIsALoss) {
    queue(Barometer, LowPressure);
    queue(Barometer, Pressure);
    passes(2);
    EXPECT_FALSE(t.air.BARSboyPokaz);
    // Long enough for the period of 10 and the unanswered requests after it. Were the flag still
    // set, the silence would be told as a fault in the readings.
    passes(30);
    EXPECT_EQ(status(), " Потеряна связь с измерителем Давление");
}

TEST_F(AirPoll, AFailedControlCommandOfTheBarometerIsAskedAgainEveryTime) {
    queue(Barometer, Scripted{.state = DeviceExchange::Failed, .command = 1, .parameter = 3}, 8);
    passes(8);
    // The arguments are the device, the command and its parameter, so the same command is repeated
    // for each of the 8 failures. Unlike an ITV channel, the barometer has no limit of five here
    // and shows the observer no message.
    EXPECT_EQ(exchange.calls.count("kdAddRequest(1,1,3)"), 8);
    EXPECT_TRUE(person.read.isEmpty());
}

TEST_F(AirPoll, AnUntrustedReadingWarnsOnlyWhileTheLinkIsUp) {
    queue(Barometer, Untrusted);
    passes(1);
    EXPECT_EQ(station.panel.LabelMSG.caption(), "Текущие показания барометра недостоверны");
    EXPECT_EQ(station.TekZnach.PAtm, NoData) << "an untrusted reading is not passed on";
    t.DatchikBAR.Svyaz = false;
    // Emptied so that the warning from the first answer cannot be mistaken for a new one.
    station.panel.LabelMSG.setCaption({});
    queue(Barometer, Untrusted);
    passes(1);
    EXPECT_EQ(station.panel.LabelMSG.caption(), "");
    queue(Barometer, Pressure);
    passes(1);
    EXPECT_FLOAT_EQ(station.TekZnach.PAtm, 1012.5f);
}

TEST_F(AirPoll, NothingChangesWithoutASelectedBarometer) {
    t.DatchikBAR.Active = std::nullopt;
    t.DatchikITV[0].Active = std::nullopt;
    queue(Barometer, Pressure);
    // Four of the barometer's periods, with an answer waiting all the time: neither the second
    // counter nor the exchange may be touched.
    passes(40);
    EXPECT_EQ(t.DatchikBAR.SchetSek, 0);
    EXPECT_TRUE(exchange.calls.isEmpty());
}

TEST_F(AirPoll, AWrongCheckSumDropsTheLinkAtOnce) {
    thermometer();
    QList<int> shown;
    QObject::connect(&round.air(), &AirPolls::itvShown, [&shown](int channel) { shown += channel; });
    queue(Thermometer, Warm);
    passes(1);
    EXPECT_EQ(station.TekZnach.Tv, 22.5f);
    EXPECT_EQ(round.air().itvFace().lbR, "22.5000");
    // One bad check sum is enough, whereas silence costs the link only after four unanswered
    // requests.
    queue(Thermometer, BadSum);
    passes(1);
    EXPECT_EQ(status(), " Неправильная контрольная сумма измерителя Температура");
    EXPECT_EQ(outside.speaker.heard.count("beep"), 2);
    EXPECT_FALSE(t.DatchikITV[0].Svyaz);
    EXPECT_TRUE(station.panel.L_ITV[itv::Temperature].isOpaque());
    EXPECT_EQ(station.panel.L_ITV[itv::Temperature].backColor(), color::LightCyan);
    queue(Thermometer, Warm);
    passes(1);
    EXPECT_EQ(status(), " Восстановлена связь с измерителем Температура");
    EXPECT_FALSE(station.panel.L_ITV[itv::Temperature].isOpaque());
    // The channel is announced for the rejected answer too, not only for the two good ones.
    EXPECT_EQ(shown, (QList<int>{0, 0, 0}));
}

TEST_F(AirPoll, AnUnusableValueIsAFaultOfTheChannel) {
    thermometer();
    // The check sum is right, so the frame is accepted and only the value can be refused; that is
    // why ITVKadrOK stays true below.
    queue(Thermometer, Scripted{.answers = {newAnswer("0011FF000000")}}, 5);
    passes(5);
    EXPECT_TRUE(t.air.ITVSboyPokaz[0]);
    EXPECT_TRUE(t.air.ITVKadrOK);
    EXPECT_EQ(status(), " Сбой в показаниях измерителя Температура");
}

TEST_F(AirPoll, ThePrecipitationChannelHandsOnTheCountsSinceItsBaselineAndMarksItsLoss) {
    configure(t.DatchikITV[2], IzmTip::ITV, Gauge, "Осадки", 11);
    t.DatchikITV[2].kits[Kit::Main].K_T1.B = 0.2f;
    // The two literals join into one string. The count is the four hex digits before the last 00:
    // 0078 is 120. This first count only sets the baseline; the next, 125, adds 5 counts of 0.2
    // each, which makes 1.0.
    queue(Gauge, Scripted{.answers = {newAnswer("000066300078"
                                                "00")}}); // 120
    passes(1);
    EXPECT_EQ(station.processing.OsadkiHour, 0);
    queue(Gauge, Scripted{.answers = {newAnswer("00006630007D"
                                                "00")}}); // 125
    passes(1);
    EXPECT_FLOAT_EQ(station.processing.OsadkiHour, 1.0f);

    station.panel.L_ITV[itv::Temperature].setOpaque(false);
    // Eleven passes to the first request, three more unanswered ones, and the loss in the
    // fifteenth. The clock has moved on by a second since that pass, hence the 1s taken off below.
    passes(15);
    EXPECT_TRUE(t.air.OsadkiSchet.lost);
    EXPECT_EQ(t.air.OsadkiSchet.lossTime, outside.clock.now() - Duration{1s});
    EXPECT_FALSE(station.panel.L_ITV[itv::Temperature].isOpaque()) << "rain has no label";
}

TEST_F(AirPoll, AnAnswerLeftWhileTheKitWasNotAskedIsDropped) {
    thermometer();
    queue(Thermometer, Warm);
    // With no kit selected the queued answer stays pending for a pass. Used after the kit is
    // selected again, it would pass off an old temperature as a current one.
    t.DatchikITV[0].Active = std::nullopt;
    passes(1);
    t.DatchikITV[0].Active = Kit::Main;
    passes(1);
    EXPECT_THAT(exchange.callsOf("discardAll"), testing::Contains(QString{"discardAll(%1)"}.arg(Thermometer)));
    EXPECT_NE(station.TekZnach.Tv, 22.5f);
}

TEST_F(AirPoll, ASwitchToTheOtherKitDropsItsOldAnswerAndStartsTheCounterAfresh) {
    configure(t.DatchikITV[2], IzmTip::ITV, Gauge, "Осадки", 11);
    constexpr int ReserveGauge = 5;
    AirKit& reserve = t.DatchikITV[2].kits[Kit::Reserve];
    reserve = t.DatchikITV[2].kits[Kit::Main];
    reserve.hDevice = ReserveGauge;
    for (AirKit* kit : {&t.DatchikITV[2].kits[Kit::Main], &reserve})
        kit->K_T1.B = 0.2f;
    queue(Gauge, Scripted{.answers = {newAnswer("00006630007800")}}); // 120
    passes(1);

    t.DatchikITV[2].Active = Kit::Reserve;
    queue(ReserveGauge, Scripted{.answers = {newAnswer("00006630100000")}}); // 4096, left from long ago
    passes(1);
    // Only the reserve device is emptied, and once: the main kit's first pass discarded nothing.
    EXPECT_THAT(exchange.callsOf("discardAll"), ElementsAre(QString{"discardAll(%1)"}.arg(ReserveGauge)));
    // Measured against the main kit's 120, this count would add 3976 x 0.2, about 795, to the
    // hour. As a new baseline it adds nothing, and 4101 after it adds 5 x 0.2.
    queue(ReserveGauge, Scripted{.answers = {newAnswer("00006630100000")}}); // 4096 again, now its baseline
    passes(1);
    EXPECT_EQ(station.processing.OsadkiHour, 0);
    queue(ReserveGauge, Scripted{.answers = {newAnswer("00006630100500")}}); // 4101
    passes(1);
    EXPECT_FLOAT_EQ(station.processing.OsadkiHour, 1.0f);
}

TEST_F(AirPoll, CoefficientsThatCanConvertNothingExcludeTheKit) {
    thermometer();
    AirKit& kit = t.DatchikITV[0].kits[Kit::Main];
    kit.K_T_R0 = 100;
    kit.K_T1.A = 0;
    queue(Thermometer, Warm);
    passes(1);
    const QString text = "Для ИТВ записанны неверные коэффициенты. Датчик исключается из конфигурации.";
    EXPECT_THAT(journal(), testing::Contains(Holds(text)));
    EXPECT_EQ(kit.Tip, IzmTip::None);
    EXPECT_FALSE(t.DatchikITV[0].Active);
    EXPECT_FALSE(t.DatchikITV[0].Svyaz);
    // More than seven periods of 11, so a kit still being polled would have been asked.
    passes(80);
    EXPECT_EQ(requests(Thermometer), 0);
}

TEST_F(AirPoll, AFailedControlCommandIsAskedAgainFiveTimesInTheRunThenTold) {
    thermometer();
    queue(Thermometer, Scripted{.state = DeviceExchange::Failed, .command = 2, .parameter = 7}, 7);
    passes(7);
    // Seven failures bring five repeats, while SchetKomand goes on counting to 7.
    EXPECT_EQ(exchange.calls.count("kdAddRequest(2,2,7)"), 5);
    EXPECT_EQ(t.DatchikITV[0].SchetKomand, 7);
    EXPECT_THAT(person.read, testing::Contains("Команда управления измерителем" + NewLineCR + "НЕ ВЫПОЛНЕНА"));
}

TEST_F(AirPoll, SimulatedKitsGiveReadingsAboutTheirBasesAtTheirPeriod) {
    configure(t.DatchikITV[1], IzmTip::Imit, 0, "Влажность", 11);
    configure(t.DatchikITV[2], IzmTip::Imit, 0, "Осадки", 11);
    t.DatchikBAR.kits[Kit::Main].Tip = IzmTip::Imit;
    station.manual.OsadkiZnach = 20;
    // Takes the first readings, so that each block of 11 passes below holds exactly one new
    // reading per ITV channel.
    passes(1);
    for (int period = 0; period < 5; ++period) {
        const float before = station.processing.OsadkiHour;
        passes(11);
        EXPECT_GE(station.TekZnach.VvTochno, 70);
        EXPECT_LT(station.TekZnach.VvTochno, 85.05);
        // The sum is kept in float, so the difference of two totals may fall a hair short of 1.2.
        EXPECT_GE(station.processing.OsadkiHour - before, 1.2f - 1e-5f);
        EXPECT_LT(station.processing.OsadkiHour - before, 1.3f);
    }
    EXPECT_EQ(station.manual.OsadkiZnach, 12);
    EXPECT_GE(station.TekZnach.PAtm, 1000);
    EXPECT_LT(station.TekZnach.PAtm, 1014);
    EXPECT_EQ(requests(0), 0);
}

} // namespace
} // namespace nuvra::observer
