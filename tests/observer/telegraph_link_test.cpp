/*
 * Drives TelegraphLink through its send cycle: a telegram queued by handOver is written to the
 * line, and later ticks look for a receipt, send again or give up. The first fixtures play the
 * telegraph PC by hand, putting bytes on a memory wire, with one fixture for each mode that needs
 * other framing or answers. A separate test covers the mode that passes telegrams on to folders.
 * The last fixture connects the same link to the simulated telegraph PC, so that both sides of the
 * exchange are tested against each other. Results are read from the queue, the status line, the
 * journal and the message boxes.
 */
#include "observer/links/telegraph_link.h"
#include "platform/code_page.h"
#include "simulator/world/memory_lines.h"
#include "simulator/world/telegrams.h"
#include "tests/observer/telegram_station.h"

namespace nuvra::observer {
namespace {

constexpr int Line = 2;
constexpr auto Receipt = "Сообщение передано станции связи. Квитанция получена.";
// Mode one puts these five bytes before and after the telegram; mode four sends the telegram bare.
const QByteArray Padding(5, '\xFF');
const QString Metar = "METAR UKKK 141030Z 24004MPS CAVOK 10/05 Q1013=";

/// The desk hands telegrams over; the cycle ticks every ten seconds.
class TelegraphLinkTest : public testing::Test {
protected:
    explicit TelegraphLinkTest(HandOver mode = HandOver::TelegraphPC) : desk{mode} {
        desk.outside.ports.wires[Line] = {};
        EXPECT_TRUE(desk.station.links.PortTlgrf.skOpenComm(Line));
        TelegraphAnswers& answers = desk.station.links.OtvetyTelegraf;
        answers = {.okMetar = "\x01ПРИНЯТО\x03", .errorMetar = "\x01ОШИБКА", .okSpeci = "OK\x03", .errorSpeci = "ERR"};
    }

    void send(const QString& text, const QString& kind = "METAR") {
        handOver(desk.station, {.kind = kind, .text = text, .report = text});
    }
    /// Ten seconds, then a tick; what it wrote to the line.
    QByteArray tick() {
        desk.outside.clock.advance(10s);
        // Cleared after the clock moves and before the link runs, so the result holds just what
        // this tick wrote, and an empty result means nothing was sent.
        wire().sent.clear();
        link.SendTelegr();
        return wire().sent;
    }
    void answer(const QByteArray& bytes) { wire().answer(bytes); }
    MemoryPorts::Wire& wire() { return desk.outside.ports.wires[Line]; }
    bool waiting() const { return desk.station.links.TelegrZhdet(); }

    // The link and the hand-over are built on this station, so it must be declared first and
    // destroyed last.
    TelegramStation desk;
    GalenHandOver galen{desk.station};
    TelegraphLink link{desk.station, galen};
};

class TelegraphLinkMode4 : public TelegraphLinkTest {
protected:
    TelegraphLinkMode4() : TelegraphLinkTest{HandOver::TelegraphPCWithTemplates} {}
};

class TelegraphLinkMode3 : public TelegraphLinkTest {
protected:
    TelegraphLinkMode3() : TelegraphLinkTest{HandOver::TemplatesOnly} {}
};

TEST_F(TelegraphLinkTest, ModeOneFramesTheTelegramAndTakesItsEchoAsTheReceipt) {
    EXPECT_EQ(tick(), "") << "nothing waits";
    send("METAR UKKK Ж=");
    EXPECT_EQ(tick(), Padding + encode(QString{"METAR UKKK Ж="}) + Padding);
    // The echo comes back between a start and an end character and without the padding.
    answer("\x01" + encode(QString{"METAR UKKK Ж="}) + "\x03");
    EXPECT_EQ(tick(), "");
    EXPECT_FALSE(waiting());
    // The clock starts at 10:15:00, so the three ticks fall at :10 with nothing waiting, :20 for
    // the send and :30 for the receipt.
    EXPECT_EQ(desk.statusLine().caption(), QString{"10:15:30 - "} + Receipt);
    EXPECT_EQ(desk.statusLine().backColor(), color::LightGrey);
    EXPECT_THAT(desk.journal(), ElementsAre(Receipt));
}

TEST_F(TelegraphLinkTest, AnEchoThatDiffersOrLacksItsStartIsNoReceipt) {
    // The echoes have a changed letter, no start character, an end character ahead of the start,
    // and no end character. After any of them the telegram stays in the queue and the next tick
    // sends it again.
    for (const QByteArray& echo : {QByteArray{"\x01METAR UKKX=\x03"}, QByteArray{"METAR UKKK=\x03"},
                                   QByteArray{"\x03\x01METAR UKKK=\x03"}, QByteArray{"\x01METAR UKKK="}}) {
        send("METAR UKKK=");
        tick();
        answer(echo);
        EXPECT_EQ(tick(), Padding + "METAR UKKK=" + Padding) << echo.toStdString();
        // The unanswered telegram would otherwise stay at the head of the queue and be sent in
        // place of the next case's.
        desk.station.links.TelegrOchered.clear();
    }
}

TEST_F(TelegraphLinkTest, ThreeSendsTenSecondsApartThenTheFourthTickTellsOnceThatNobodyAnswered) {
    send(Metar);
    // The sends fall at 10:15:10, :20 and :30. Giving up waits for the tick at :40, so the third
    // send gets its ten seconds for an answer too.
    for (int sendNumber = 1; sendNumber <= 3; ++sendNumber)
        EXPECT_EQ(tick(), Padding + encode(Metar) + Padding) << sendNumber;
    EXPECT_THAT(desk.journal(), IsEmpty());
    EXPECT_EQ(tick(), "");
    EXPECT_FALSE(waiting());
    EXPECT_EQ(desk.statusLine().caption(), "10:15:40 - *** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма не передана !!!");
    EXPECT_EQ(desk.statusLine().backColor(), color::Red);
    // The journal names the telegram by an excerpt of at most 19 characters that begins at its
    // second one, hence ETAR for METAR.
    EXPECT_THAT(desk.journal(),
                ElementsAre("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма ETAR UKKK 141030Z 2...  НЕ ПЕРЕДАНА ***"));
    EXPECT_EQ(tick(), "");
    EXPECT_THAT(desk.journal(), SizeIs(1));
}

TEST_F(TelegraphLinkTest, WhatStoodOnTheLineBeforeTheFirstSendIsNoReceipt) {
    answer("\x01METAR UKKK=\x03"); // the late echo of an earlier telegram with the same text
    send("METAR UKKK=");
    tick();
    // The echo would match this telegram exactly. It is not accepted because input that arrived
    // before the first send does not count, so the second tick sends again.
    EXPECT_EQ(tick(), Padding + "METAR UKKK=" + Padding);
    EXPECT_TRUE(waiting());
}

TEST_F(TelegraphLinkTest, ASecondTelegramWaitsBehindTheFirstAndItsFailureNamesIt) {
    send("METAR FIRST");
    tick();
    send("SPECI SECOND", "SPECI");
    answer("\x01METAR FIRST\x03");
    // The tick that takes a receipt sends nothing more; the second telegram first goes out on the
    // following tick, with three sends of its own.
    EXPECT_EQ(tick(), "");
    EXPECT_THAT(desk.journal(), ElementsAre(Receipt));
    for (int sendNumber = 1; sendNumber <= 3; ++sendNumber)
        EXPECT_EQ(tick(), Padding + "SPECI SECOND" + Padding);
    tick();
    EXPECT_EQ(desk.journal().last(), "*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма PECI SECOND...  НЕ ПЕРЕДАНА ***");
}

TEST_F(TelegraphLinkMode4, EitherOkAnswerIsAReceiptForAnyTelegram) {
    // Switched off by hand here, so that the check below proves the receipt switches it on again.
    desk.station.panel.SendSvodka.setEnabled(false);
    send(Metar);
    EXPECT_EQ(tick(), encode(Metar));
    // This is the Speci answer to a METAR, with more text behind it. It counts because the answer
    // has to be contained in the input, not equal to it.
    answer("OK\x03 and the rest");
    tick();
    EXPECT_FALSE(waiting());
    EXPECT_THAT(desk.journal(), ElementsAre(Receipt));
    EXPECT_TRUE(desk.station.panel.SendSvodka.isEnabled());

    send("ZCZC\r\r\nSTORM=", "STORM");
    tick();
    answer(encode(QString{"\x01ПРИНЯТО\x03"}));
    tick();
    EXPECT_FALSE(waiting());
}

TEST_F(TelegraphLinkMode4, AnErrorAnswerAnywhereIsARefusalWithItsReasonAndNoFurtherSend) {
    send(Metar);
    tick();
    // The error answer is found behind a stray leading byte. What follows it becomes the reason
    // shown to the observer, without the closing end character.
    answer(encode(QString{"\x02\x01ОШИБКА НЕТ АДРЕСА\x03"}));
    EXPECT_EQ(tick(), "");
    EXPECT_FALSE(waiting());
    EXPECT_THAT(desk.person.read, ElementsAre("Ошибка в телеграмме.  НЕТ АДРЕСА"));
    EXPECT_THAT(desk.journal(), ElementsAre("Ошибка в телеграмме.  НЕТ АДРЕСА"));
    // A refusal is told in a message box and the journal, and the status line stays untouched.
    EXPECT_EQ(desk.statusLine().caption(), "");
}

TEST_F(TelegraphLinkMode4, ASendAtOnceGoesAtOnceAndAnEarlyTickJudgesNothing) {
    send("ZCZC STORM=", "STORM");
    link.SendTelegr();
    EXPECT_EQ(wire().sent, "ZCZC STORM=");
    desk.outside.clock.advance(2s);
    wire().sent.clear();
    // Less than ten seconds after a send the link neither sends again nor counts the telegram as
    // unanswered, so the answer that comes later is still taken.
    link.SendTelegr(); // the cycle's tick two seconds later
    EXPECT_EQ(wire().sent, "");
    answer("OK\x03");
    tick();
    EXPECT_FALSE(waiting());
}

TEST_F(TelegraphLinkMode3, ModeThreeSendsNothingAndEndsAsNotAnswered) {
    send(Metar);
    // These ticks use up the three sends although nothing reaches the line, so the fourth one
    // gives the telegram up as in the other modes.
    for (int tickNumber = 1; tickNumber <= 3; ++tickNumber)
        EXPECT_EQ(tick(), "");
    EXPECT_TRUE(waiting());
    tick();
    EXPECT_FALSE(waiting());
    EXPECT_THAT(desk.journal(), ElementsAre(Holds("*** Станция связи НЕ ОТВЕЧАЕТ!")));
}

TEST(TelegraphLinkModeTwo, TheFirstTickHandsEveryWaitingTelegramToTheFolders) {
    TelegramStation desk{HandOver::GalenFolders};
    desk.outside.files.write("readme.txt", "");
    GalenHandOver galen{desk.station};
    TelegraphLink link{desk.station, galen};
    handOver(desk.station, {.kind = "", .text = "SPECI UKKK=", .report = "SPECI UKKK"});
    handOver(desk.station, {.kind = "", .text = "METAR UKKK=", .report = "METAR UKKK"});
    // One call empties the telegraph queue: the first telegram is already in svodka.DAT, while the
    // second waits in the folder hand-over's own queue. Its kind, handed over empty, has become
    // METAR by then, taken from the text.
    link.SendTelegr();
    EXPECT_FALSE(desk.station.links.TelegrZhdet());
    EXPECT_EQ(desk.outside.files.read("svodka.DAT"), "SPECI UKKK=");
    EXPECT_EQ(desk.station.links.galen.OcheredGalen.size(), 1U);
    EXPECT_EQ(desk.station.links.galen.OcheredGalen.front().kind, "METAR");
}

/// The observer's telegraph line leads to the simulated telegraph PC.
class WithTelegraphPC : public testing::Test {
protected:
    void start(HandOver mode, const QString& story) {
        // What stands on a station goes before it.
        link.reset();
        galen.reset();
        pc.reset();
        weather.reset();
        desk.reset();
        desk.emplace(mode, TelegramStation::Lines::Simulated);
        parsed = std::get<simulator::Story>(simulator::Story::parse("wind 0 1 0 1 0\n" + story));
        weather.emplace(parsed, desk->outside.clock.uptime());
        const int pcMode = mode == HandOver::TelegraphPC ? 1 : 4;
        pc.emplace(desk->outside.clock, *weather, pcMode,
                   simulator::TelegraphPC::Answers{encode(QString{"\x01ПРИНЯТО\x03"}), encode(QString{"\x01ОШИБКА"})},
                   [this](const QString& line) { printed += line; });
        // The simulated PC has to be on the line before the station opens the port.
        desk->simulated.attach(Line, *pc, {.baud = 1200});
        ASSERT_TRUE(desk->station.links.PortTlgrf.skOpenComm(Line));
        desk->station.links.OtvetyTelegraf = {.okMetar = "\x01ПРИНЯТО\x03", .errorMetar = "\x01ОШИБКА"};
        galen.emplace(desk->station);
        link.emplace(desk->station, *galen);
    }
    void tick() {
        desk->outside.clock.advance(10s);
        link->SendTelegr();
    }

    std::optional<TelegramStation> desk;
    simulator::Story parsed;
    std::optional<simulator::Weather> weather;
    std::optional<simulator::TelegraphPC> pc;
    std::optional<GalenHandOver> galen;
    std::optional<TelegraphLink> link;
    QStringList printed;
};

TEST_F(WithTelegraphPC, TheSimulatedTelegraphPCAnswersEachModeAndPrintsWhatItTakes) {
    for (const HandOver mode : {HandOver::TelegraphPC, HandOver::TelegraphPCWithTemplates}) {
        printed.clear();
        // The silence covers the send at ten seconds and is over by the one at twenty; the third
        // tick then reads the answer.
        start(mode, "telegraph silent 0 0.25\n");
        const QString telegram = "\x01ZCZC РРА\r\r\n" + Metar;
        handOver(desk->station, {.kind = "METAR", .text = telegram, .report = Metar});
        tick(); // sent, and silence
        tick(); // sent again, and taken
        tick();
        EXPECT_FALSE(desk->station.links.TelegrZhdet()) << numberOf(mode);
        EXPECT_THAT(desk->journal(), ElementsAre(Receipt));
        // Two sends, yet the PC took the telegram once, since the first fell into its silence.
        EXPECT_THAT(pc->taken(), ElementsAre(telegram));
        EXPECT_THAT(printed, ElementsAre("telegram METAR: <1>ZCZC РРА<13><13><10>" + Metar));
    }
}

} // namespace
} // namespace nuvra::observer
