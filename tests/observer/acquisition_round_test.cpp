/*
 * Drives PollRound with scripted exchange results and checks what it makes of them: wind samples,
 * lost and restored links, requests to the devices and the panel's state. The fixture sets up one
 * wind kit on device 1, selects it and gathers each windSample signal as a line of text. A test
 * queues results for a device, runs a number of passes and then compares the recorded calls and
 * samples. Counters in the kit's slot, SchetSek for the period and SchetSboev for failures, carry
 * over between passes, so the order of queue() and passes() matters.
 */
#include "common/colors.h"
#include "observer/acquisition/poll_round.h"
#include "tests/observer/acquisition_station.h"

namespace nuvra::observer {
namespace {

using Scripted = ScriptedExchange::Run;

/// A МАРК-60 line with its check byte: "/A", speed in tenths, direction, state byte, check byte, ".".
QByteArray mark60(const QByteArray& speedAndDirection, quint8 state = 0x7F) {
    // For "123270" the bytes up to the state add up to 112 + 303 + 127 = 542.
    QByteArray line = "/A" + speedAndDirection + char(state);
    int sum = 0;
    for (const char c : line)
        sum += quint8(c);
    // The cast keeps the low eight bits of the sum: 542 - 512 = 30 is the check byte.
    return line + char(sum) + '.';
}

const Scripted Good{.answers = {mark60("123270")}};
const Scripted Failed{.state = DeviceExchange::Failed};
const Scripted Running{.state = DeviceExchange::Running};

// Fixture around one selected wind kit; the slot tables are reached through t, so a test can add
// kits or change the selection between passes.
struct Round : AcquisitionStation, testing::Test {
    Round() {
        configure(t.DatchikWIND[End::First][Kit::Main], IzmTip::Mark60, 1, "ВПП Основной.");
        t.ActiveWIND[End::First] = Kit::Main;
        QObject::connect(&round, &PollRound::windSample, [this](End end, Kit kit, float speed, float direction) {
            // A sample reads "1M 12.3 270": end, M for Main or R for Reserve, speed, direction. A
            // sample without data shows -1000 for both numbers.
            samples += QString{"%1%2 %3 %4"}
                           .arg(numberOf(end))
                           .arg(numberOf(kit) == 1 ? 'M' : 'R')
                           .arg(speed, 0, 'f', 1)
                           .arg(direction, 0, 'f', 0);
        });
    }
    // Svyaz starts as true, so the first loss counts as a change and is reported. The period
    // counts passes: with 3, every third pass sends a request.
    static void configure(IzmeritSlot& slot, IzmTip tip, int device, const QString& name = {}, int period = 3) {
        slot.Tip = tip;
        slot.hDevice = device;
        slot.Svyaz = true;
        slot.Period_Oprosa = period;
        slot.NameIzm = name;
    }
    void passes(int count) {
        for (int n = 0; n < count; ++n)
            round.POS_All_Datch();
    }
    // The runs wait in a queue for each device, and a pass over the kit takes up one of them.
    void queue(int device, const Scripted& run, int times = 1) {
        for (int n = 0; n < times; ++n)
            exchange.runs[device].push_back(run);
    }
    IzmeritSlot& main() { return t.DatchikWIND[End::First][Kit::Main]; }
    QString status() const { return station.panel.LabelMSG.caption(); }

    SensorTables& t = station.sensors;
    PollRound round{station, exchange};
    QStringList samples;
};

TEST_F(Round, AKitThatNeverAnswersIsLostOnceAfterItsFourthFailureAndRestoredOnceByItsFirstAnswer) {
    station.panel.L_Vsr2m[End::First].setCaption("5");
    queue(1, Failed, 6);
    passes(6);
    // Six passes at period 3 give two requests, while results are collected on each pass, hence
    // six samples below.
    EXPECT_EQ(exchange.callsOf("kdAddRequest"), (QStringList{"kdAddRequest(1,0,0)", "kdAddRequest(1,0,0)"}));
    EXPECT_EQ(samples, QStringList(6, "1M -1000.0 -1000"));
    EXPECT_FALSE(main().Svyaz);
    // The count stops at 4, the failure that broke the link; the fifth and sixth no longer raise
    // it.
    EXPECT_EQ(main().SchetSboev, 4);
    EXPECT_EQ(status(), "10:15:00  Потеряна связь с измерителем ВПП Основной.");
    EXPECT_EQ(station.panel.LabelMSG.backColor(), color::Yellow);
    EXPECT_FALSE(station.panel.Winder1[End::First].isVisible());
    EXPECT_EQ(station.panel.L_Vsr2m[End::First].caption(), "");
    EXPECT_EQ(round.mark60Face(End::First, Kit::Main).verdict, "Измеритель неисправен");

    samples.clear();
    // Wind is now entered by hand. The restored link must end that mode and put the entered speed
    // back to -1000, as checked below.
    station.manual.RuchVeterMode = true;
    station.manual.VeterRuch.speed = "7";
    queue(1, Good, 2);
    passes(2);
    EXPECT_EQ(samples, QStringList(2, "1M 12.3 270"));
    EXPECT_EQ(status(), "10:15:00  Восстановлена связь с измерителем ВПП Основной.");
    EXPECT_EQ(station.panel.LabelMSG.backColor(), color::LightGreen);
    EXPECT_TRUE(main().Svyaz);
    EXPECT_EQ(main().SchetSboev, 0);
    EXPECT_TRUE(station.panel.Winder1[End::First].isVisible());
    EXPECT_FALSE(station.manual.RuchVeterMode);
    EXPECT_EQ(station.manual.VeterRuch.speed, "-1000");
    EXPECT_THAT(journal(), ElementsAre(Holds(" Потеряна связь с измерителем: ВПП Основной."),
                                       Holds(" Восстановлена связь с измерителем: ВПП Основной.")));
}

// Three failures, five good answers and one more failure: the link is lost, since the count goes
// on from 3 to 4. It is cleared when a lost link comes back, not by a good answer while the link
// is up.
TEST_F(Round, GoodAnswersWhileTheLinkIsUpDoNotForgiveEarlierFailures) {
    queue(1, Failed, 3);
    queue(1, Good, 5);
    queue(1, Failed);
    passes(9);
    EXPECT_FALSE(main().Svyaz);
    EXPECT_THAT(journal(), ElementsAre(Holds("Потеряна связь")));
}

// The reserve kit loses its link after four failures, but ActiveWIND selects Main, so the rose
// stays visible.
TEST_F(Round, OnlyTheSelectedReserveKitLosesItsRose) {
    configure(t.DatchikWIND[End::First][Kit::Reserve], IzmTip::Mark60, 2, "ВПП Резервный.");
    queue(2, Failed, 4);
    passes(4);
    EXPECT_FALSE(t.DatchikWIND[End::First][Kit::Reserve].Svyaz);
    EXPECT_TRUE(station.panel.Winder1[End::First].isVisible());
    EXPECT_EQ(samples.count("1R -1000.0 -1000"), 4);
}

// At the third pass the period is over with the exchange still running: it is ended, counted as
// one failure with one empty sample, and asked anew.
TEST_F(Round, AnExchangeStillRunningAtThePeriodsEndIsEndedAndCountsAsFailedUnlessAskedForAtOnce) {
    queue(1, Running, 2);
    passes(3);
    EXPECT_EQ(exchange.calls, (QStringList{"kdKillCurrentKadr(1)", "kdAddRequest(1,0,0)"}));
    EXPECT_EQ(main().SchetSboev, 1);
    EXPECT_EQ(samples, QStringList{"1M -1000.0 -1000"});

    // A request at once also ends the running exchange, but without waiting for the period, and
    // adds neither a failure nor a sample. The flag is used up by that pass.
    main().requestNow();
    passes(1);
    EXPECT_EQ(exchange.calls.mid(2), (QStringList{"kdKillCurrentKadr(1)", "kdAddRequest(1,0,0)"}));
    EXPECT_EQ(main().SchetSboev, 1);
    EXPECT_EQ(samples.size(), 1);
    EXPECT_FALSE(main().requestedAtOnce);
}

// The answer is good, yet while Servis is set the sample carries no data.
TEST_F(Round, ServicedKitsHandOnNoValue) {
    main().Servis = true;
    queue(1, Good);
    passes(1);
    EXPECT_EQ(samples, QStringList{"1M -1000.0 -1000"});
}

// Both kits at the second end have the same type, so just the selected one is polled, and its
// SchetSek shows which one that was.
TEST_F(Round, OfASharedPairOnlyTheSelectedKitIsAskedAndAKitThatComesBackDropsWhatWaited) {
    configure(t.DatchikWIND[End::Second][Kit::Main], IzmTip::M63, 5);
    configure(t.DatchikWIND[End::Second][Kit::Reserve], IzmTip::M63, 6);
    t.ActiveWIND[End::Second] = Kit::Reserve;
    // Six passes never reach a period of 100, which keeps device 1 out of the list of requests
    // compared at the end.
    main().Period_Oprosa = 100;
    // A pair of different types is polled whole; so are kits without a device at the wind ends.
    configure(t.DatchikWIND[End::First][Kit::Reserve], IzmTip::Imit, 0);
    passes(2);
    EXPECT_EQ(t.DatchikWIND[End::Second][Kit::Main].SchetSek, 0);
    EXPECT_EQ(t.DatchikWIND[End::Second][Kit::Reserve].SchetSek, 2);
    EXPECT_EQ(t.DatchikWIND[End::First][Kit::Reserve].SchetSek, 2);
    EXPECT_THAT(exchange.callsOf("discardAll"), IsEmpty());

    // Main was passed over until now, so whatever piled up on device 5 is thrown away before it is
    // used. Reserve keeps its count of 2 while it is not polled.
    t.ActiveWIND[End::Second] = Kit::Main;
    passes(1);
    EXPECT_EQ(exchange.callsOf("discardAll"), QStringList{"discardAll(5)"});
    EXPECT_EQ(t.DatchikWIND[End::Second][Kit::Reserve].SchetSek, 2);
    // With no kit selected neither of the pair is polled, and Main's count stays at 1 through both
    // passes.
    t.ActiveWIND[End::Second] = std::nullopt;
    passes(2);
    EXPECT_EQ(t.DatchikWIND[End::Second][Kit::Main].SchetSek, 1);
    t.ActiveWIND[End::Second] = Kit::Reserve;
    passes(1);
    EXPECT_EQ(exchange.callsOf("discardAll"), (QStringList{"discardAll(5)", "discardAll(6)"}));
    EXPECT_EQ(t.DatchikWIND[End::Second][Kit::Reserve].SchetSek, 0) << "its third second asked";
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), ElementsAre("kdAddRequest(6,0,0)"));
}

// The two cloud kits differ in type, so both are polled though Reserve is selected; their counts
// are 0 because they reached the period of 2. The visibility kit has no device and its count is 0
// because it was never polled, as the list of requests shows. Device 1, with a period of 3, is not
// due yet.
TEST_F(Round, CloudAndVisibilityKitsWithoutADeviceAreNotPolledAndPairsOfOtherTypesAre) {
    configure(t.DatchikNGO[Place::Middle][Kit::Main], IzmTip::DVO, 7, {}, 2);
    configure(t.DatchikNGO[Place::Middle][Kit::Reserve], IzmTip::LVVH, 8, {}, 2);
    t.ActiveNGO[Place::Middle] = Kit::Reserve;
    configure(t.DatchikMDV[Place::Middle][Kit::Main], IzmTip::Imit, 0, {}, 2);
    t.ActiveMDV[Place::Middle] = Kit::Main;
    passes(2);
    EXPECT_EQ(t.DatchikNGO[Place::Middle][Kit::Main].SchetSek, 0);
    EXPECT_EQ(t.DatchikNGO[Place::Middle][Kit::Reserve].SchetSek, 0);
    EXPECT_EQ(t.DatchikMDV[Place::Middle][Kit::Main].SchetSek, 0);
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), ElementsAre("kdAddRequest(7,0,0)", "kdAddRequest(8,0,0)"));
}

// With no kit selected the limit is 0. Then 20 and 50 are in use and the larger one wins, while
// the 900 of a kit not selected has no say.
TEST_F(Round, TheLeastVisibilityIsTheLargestLimitOfTheKitsInUse) {
    t.DatchikMDV[Place::Middle][Kit::Reserve].MinVal = 20;
    t.DatchikMDV[Place::FirstEnd][Kit::Main].MinVal = 50;
    t.DatchikMDV[Place::SecondEnd][Kit::Main].MinVal = 900;
    passes(1);
    EXPECT_EQ(station.settings.MinMDV, 0);
    t.ActiveMDV[Place::Middle] = Kit::Reserve;
    t.ActiveMDV[Place::FirstEnd] = Kit::Main;
    passes(1);
    EXPECT_EQ(station.settings.MinMDV, 50);
}

// The cloud label is cleared for a kit that nobody selected here, whereas the visibility labels
// are cleared just for the selected kit and only while values are not entered by hand.
TEST_F(Round, LostCloudAndVisibilityKitsBlankTheirLabels) {
    Panel& panel = station.panel;
    for (const Place place : Places) {
        panel.L_NGO[place].setCaption("300");
        panel.L_MDV[place].setCaption("2000");
        panel.L_RVR[place].setCaption("1500");
    }
    t.ActiveMDV[Place::FirstEnd] = Kit::Main;
    round.ResetSvyazNGO(Place::Middle, Kit::Reserve);
    round.ResetSvyazMDV(Place::Middle, Kit::Main);
    round.ResetSvyazMDV(Place::FirstEnd, Kit::Main);
    station.manual.RuchMDVMode = true;
    t.ActiveMDV[Place::SecondEnd] = Kit::Main;
    round.ResetSvyazMDV(Place::SecondEnd, Kit::Main);
    EXPECT_EQ(panel.L_NGO[Place::Middle].caption(), "");
    EXPECT_EQ(panel.L_MDV[Place::Middle].caption(), "2000") << "not the kit in use";
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].caption(), "");
    EXPECT_EQ(panel.L_RVR[Place::FirstEnd].caption(), "");
    EXPECT_EQ(panel.L_MDV[Place::SecondEnd].caption(), "2000") << "entered by hand";

    // A restored link also clears the failure count, so the kit again has its full number of
    // failures before the next loss.
    t.DatchikNGO[Place::Middle][Kit::Reserve].SchetSboev = 4;
    round.SetSvyazNGO(Place::Middle, Kit::Reserve);
    EXPECT_TRUE(t.DatchikNGO[Place::Middle][Kit::Reserve].Svyaz);
    EXPECT_EQ(t.DatchikNGO[Place::Middle][Kit::Reserve].SchetSboev, 0);
}

} // namespace
} // namespace nuvra::observer
