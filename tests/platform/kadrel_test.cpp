#include "platform/kadrel.h"
#include "platform/serika.h"
#include "platform/system_clock.h"
#include "platform/system_serial_ports.h"
#include "tests/support/test_platform.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace nuvra {
namespace {

using Wire = MemoryPorts::Wire;

/// One frame as a description file gives it.
struct Frame {
    QByteArray send;
    char start = '#';
    char end = '\r'; ///< 'X': no end byte
    int length = 2;  ///< bytes between start and end
    int pause1 = 500;
    int pause2 = 0;
    int endValue = 0;
    bool longPause = false;
    int jump = 0;
    int condition = 0;
};

class KadrelOnWires : public testing::Test {
protected:
    KadrelOnWires() {
        ports.wires[3];
        ports.wires[4];
    }

    int device(int com = 3, int baud = 1200) {
        const int handle = kadrel.kdCreateComplex(QString{R"(\\.\COM%1)"}.arg(com), baud, 0, 8, 0, 0, 0);
        EXPECT_NE(handle, 0);
        return handle;
    }

    int add(int handle, int command, const Frame& frame) {
        const bool endCheck = frame.end != 'X';
        int done = kadrel.kdStartNewKadr(handle, command, frame.send, int(frame.send.size()), frame.start, 1, frame.end,
                                         endCheck, frame.length, frame.pause1, 120, frame.pause2, frame.longPause,
                                         frame.endValue, 0);
        if (done && frame.jump) done = kadrel.kdSetErrorKadr(handle, command, frame.jump);
        if (done && frame.condition) done = kadrel.kdSetAdvanced(handle, command, frame.condition);
        return done;
    }

    /// A device on `com` whose command 0 is the given frames.
    int measuring(std::initializer_list<Frame> frames, int com = 3, int baud = 1200) {
        const int handle = device(com, baud);
        for (const Frame& frame : frames)
            EXPECT_EQ(add(handle, 0, frame), 1);
        return handle;
    }

    int state(int handle) const { return kadrel.kdGetPerformedCommand(handle).state; }
    void pass(Duration span) { clock.advance(span); }
    Wire& wire(int com = 3) { return ports.wires[com]; }

    ManualClock clock{at("2031-03-14 10:00:00")};
    MemoryPorts ports;
    Kadrel kadrel{ports, clock};
};

TEST_F(KadrelOnWires, RegistrationRefusesWhatCannotRun) {
    EXPECT_EQ(kadrel.kdCreateComplex(R"(\\.\LPT1)", 1200, 0, 8, 0, 0, 0), 0);
    EXPECT_EQ(kadrel.kdCreateComplex("COM", 1200, 0, 8, 0, 0, 0), 0);
    EXPECT_EQ(kadrel.kdCreateComplex("COM3x", 1200, 0, 8, 0, 0, 0), 0);
    EXPECT_EQ(kadrel.kdCreateComplex("COM9", 1200, 0, 8, 0, 0, 0), 0) << "no such port";
    for (const auto& [baud, parity, bits, stops] : std::vector<std::array<int, 4>>{
             {0, 0, 8, 0}, {1200, 3, 8, 0}, {1200, -1, 8, 0}, {1200, 0, 4, 0}, {1200, 0, 9, 0}, {1200, 0, 8, 3}})
        EXPECT_EQ(kadrel.kdCreateComplex("COM3", baud, parity, bits, stops, 0, 0), 0)
            << baud << " " << parity << " " << bits << " " << stops;

    const int handle = kadrel.kdCreateComplex("com3", 1200, 0, 8, 0, 0, 0);
    ASSERT_EQ(handle, 1);
    EXPECT_EQ(add(0, 0, {.send = "A"}), 0);
    EXPECT_EQ(add(handle, 1, {.send = "A"}), 0) << "command 0 comes first";
    EXPECT_EQ(add(handle, 0, {.send = ""}), 0);
    EXPECT_EQ(kadrel.kdStartNewKadr(handle, 0, "AB", 3, '#', 1, '\r', 1, 2, 500, 120, 0, 0, 0, 0), 0);
    EXPECT_EQ(add(handle, 0, {.send = "A", .length = -1}), 0);
    EXPECT_EQ(add(handle, 0, {.send = "A", .pause1 = 0}), 0);
    EXPECT_EQ(kadrel.kdSetErrorKadr(handle, 0, 1), 0) << "command 0 has no frame yet";

    for (int frame = 0; frame < Kadrel::FramesPerCommand; ++frame)
        EXPECT_EQ(add(handle, 0, {.send = "A"}), 1);
    EXPECT_EQ(add(handle, 0, {.send = "A"}), 0) << "an eleventh frame";
    EXPECT_EQ(add(handle, 2, {.send = "A"}), 0) << "neither the last command nor the next";
    EXPECT_EQ(add(handle, 1, {.send = "A"}), 1);
    EXPECT_EQ(add(handle, 0, {.send = "A"}), 0) << "only the last command or the next takes frames";

    for (const int jump : {0, 10, -1})
        EXPECT_EQ(kadrel.kdSetErrorKadr(handle, 1, jump), 0) << jump;
    EXPECT_EQ(kadrel.kdSetErrorKadr(handle, 1, 9), 1);
    for (const int condition : {0, 33, -33})
        EXPECT_EQ(kadrel.kdSetAdvanced(handle, 1, condition), 0) << condition;
    EXPECT_EQ(kadrel.kdSetAdvanced(handle, 1, -32), 1);
    EXPECT_EQ(kadrel.kdSetAdvanced(handle, 1, 32), 1);
    EXPECT_EQ(kadrel.frames(handle, 1)->back().enabling, 32);

    EXPECT_EQ(kadrel.kdSetMutexBehaviour(handle, 0, 1, 0), 0) << "no resource named";
    EXPECT_EQ(kadrel.kdSetFlagBehaviour(handle, 0, 1, 0, 0), 0);
    EXPECT_EQ(kadrel.kdAddMutex(handle, ""), 0);
    EXPECT_EQ(kadrel.kdAddMutex(2, "ФИ-1"), 0);
    EXPECT_EQ(kadrel.kdAddMutex(handle, "ФИ-1"), 1);
    EXPECT_EQ(kadrel.kdSetMutexBehaviour(handle, 0, 1, 0), 1);
    EXPECT_EQ(kadrel.kdSetFlagBehaviour(handle, 1, 0, 1, 0), 1);
    EXPECT_EQ(kadrel.kdSetFlagBehaviour(handle, 2, 0, 1, 0), 0) << "no command 2";
}

TEST_F(KadrelOnWires, TheLineIsSetAsTheDescriptionSays) {
    ASSERT_NE(kadrel.kdCreateComplex(R"(\\.\com4)", 2400, 2, 7, 1, 1, 0), 0);
    EXPECT_EQ(wire(4).settings, (LineSettings{.baud = 2400,
                                              .parity = Parity::Even,
                                              .dataBits = 7,
                                              .stopBits = StopBits::OneAndAHalf,
                                              .rts = true,
                                              .dtr = false}));
    ASSERT_NE(kadrel.kdCreateComplex("COM3", 9600, 1, 8, 2, 0, 1), 0);
    EXPECT_EQ(
        wire(3).settings,
        (LineSettings{
            .baud = 9600, .parity = Parity::Odd, .dataBits = 8, .stopBits = StopBits::Two, .rts = false, .dtr = true}));
}

TEST_F(KadrelOnWires, FramesRunInTurnAndEndStopsTheRun) {
    const int handle =
        measuring({{.send = "A"}, {.send = "B", .start = '$', .length = 1, .endValue = 1}, {.send = "C"}});
    const QSignalSpy settled{&kadrel, &DeviceExchange::settled};
    EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).state, DeviceExchange::Idle);
    EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).command, -1);

    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 7), 1);
    EXPECT_EQ(wire().sent, "A");
    EXPECT_EQ(state(handle), DeviceExchange::Running);
    EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).parameter, 7);
    wire().answer("#12\r");
    EXPECT_EQ(wire().sent, "AB");
    EXPECT_EQ(state(handle), DeviceExchange::Running);
    wire().answer("$x\r");

    EXPECT_EQ(state(handle), DeviceExchange::Finished);
    EXPECT_EQ(wire().sent, "AB") << "END stops before C";
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 100), "#12\r");
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 1, 100), "$x\r");
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 1, 2), "$x");
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 2, 100), "");
    EXPECT_EQ(settled.count(), 1);
    EXPECT_FALSE(kadrel.isBusy());

    EXPECT_EQ(kadrel.kdKillCurrentKadr(handle), 1);
    EXPECT_EQ(state(handle), DeviceExchange::Idle);
}

TEST_F(KadrelOnWires, AnErrorJumpRetriesAsOftenAsTheLimitLets) {
    // At 1000 baud one character of ten bits takes 10 ms: each try of Q times out 110 ms after it is sent.
    const int handle = measuring({{.send = "P"}, {.send = "Q", .pause1 = 100, .jump = 1}, {.send = "R"}}, 3, 1000);
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    wire().answer("#ok\r");
    for (int retry = 0; retry < Kadrel::JumpLimit; ++retry)
        pass(110ms);
    EXPECT_EQ(state(handle), DeviceExchange::Running);
    EXPECT_EQ(wire().sent, "P" + QByteArray(Kadrel::JumpLimit + 1, 'Q'));
    pass(110ms);
    EXPECT_EQ(state(handle), DeviceExchange::Failed);
    EXPECT_EQ(wire().sent.count('Q'), Kadrel::JumpLimit + 1);
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 100), "#ok\r");

    kadrel.kdKillCurrentKadr(handle);
    wire().sent.clear();
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    wire().answer("#ok\r");
    pass(110ms);
    wire().answer("#ok\r"); // the retry is answered
    wire().answer("#ok\r");
    EXPECT_EQ(state(handle), DeviceExchange::Finished);
    EXPECT_EQ(wire().sent, "PQQR");
}

TEST_F(KadrelOnWires, AFailedFrameWithoutAJumpFailsTheRun) {
    const int handle = measuring({{.send = "A"}, {.send = "B"}});
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    pass(1s);
    EXPECT_EQ(state(handle), DeviceExchange::Failed);
    EXPECT_EQ(wire().sent, "A");
}

TEST_F(KadrelOnWires, TheKitMaskChoosesTheFramesOnTheWire) {
    const int handle = measuring({{.send = "M"}});
    const std::vector<std::pair<QByteArray, int>> frames{{"S0", 1},  {"R0", -1}, {"S1", 2},
                                                         {"R1", -2}, {"S2", 3},  {"R2", -3}};
    for (const auto& [send, condition] : frames)
        ASSERT_EQ(add(handle, 1, {.send = send, .condition = condition}), 1);

    for (const auto& [mask, heard] : std::vector<std::pair<int, QByteArray>>{
             {0b000, "R0R1R2"}, {0b101, "S0R1S2"}, {0b010, "R0S1R2"}, {0b111, "S0S1S2"}}) {
        wire().sent.clear();
        ASSERT_EQ(kadrel.kdAddRequest(handle, 1, mask), 1);
        for (int frame = 0; frame < 3; ++frame)
            wire().answer("#ok\r");
        EXPECT_EQ(wire().sent, heard) << mask;
        EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).state, DeviceExchange::Finished) << mask;
        EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).parameter, mask);
        kadrel.kdKillCurrentKadr(handle);
    }
}

TEST_F(KadrelOnWires, DevicesOfOnePortTakeTurnsEachWithItsSettings) {
    const int first = measuring({{.send = "A"}}, 3, 1200);
    const int second = measuring({{.send = "B"}}, 3, 9600);
    ASSERT_EQ(kadrel.kdAddRequest(first, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(second, 0, 0), 1);
    EXPECT_EQ(wire().sent, "A");
    EXPECT_EQ(wire().settings->baud, 1200);
    EXPECT_EQ(state(second), DeviceExchange::Running) << "waiting for the port counts as running";

    wire().answer("#aa\r");
    EXPECT_EQ(state(first), DeviceExchange::Finished);
    EXPECT_EQ(wire().sent, "AB");
    EXPECT_EQ(wire().settings->baud, 9600);
    wire().answer("#bb\r");
    EXPECT_EQ(state(second), DeviceExchange::Finished);
    EXPECT_EQ(kadrel.kdGetResultKadr(first, 0, 100), "#aa\r");
    EXPECT_EQ(kadrel.kdGetResultKadr(second, 0, 100), "#bb\r");
}

TEST_F(KadrelOnWires, ALongPauseLetsTheOtherDevicesOfThePortGo) {
    const int first = measuring({{.send = "A", .pause2 = 1000, .longPause = true}, {.send = "C"}});
    const int second = measuring({{.send = "B"}}, 3, 9600);
    ASSERT_EQ(kadrel.kdAddRequest(first, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(second, 0, 0), 1);
    wire().answer("#aa\r");
    EXPECT_EQ(wire().sent, "AB");
    EXPECT_EQ(wire().settings->baud, 9600);
    wire().answer("#bb\r");
    EXPECT_EQ(state(second), DeviceExchange::Finished);
    pass(999ms);
    EXPECT_EQ(wire().sent, "AB");
    pass(1ms);
    EXPECT_EQ(wire().sent, "ABC");
    EXPECT_EQ(wire().settings->baud, 1200);
    wire().answer("#cc\r");
    EXPECT_EQ(state(first), DeviceExchange::Finished);
}

TEST_F(KadrelOnWires, AShortPauseKeepsThePort) {
    const int first = measuring({{.send = "A", .pause2 = 150}});
    const int second = measuring({{.send = "B"}});
    ASSERT_EQ(kadrel.kdAddRequest(first, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(second, 0, 0), 1);
    wire().answer("#aa\r");
    EXPECT_EQ(state(first), DeviceExchange::Finished);
    pass(149ms);
    EXPECT_EQ(wire().sent, "A");
    pass(1ms);
    EXPECT_EQ(wire().sent, "AB");
}

TEST_F(KadrelOnWires, RunsThatHoldAResourceTakeTurnsAcrossPorts) {
    const int first = measuring({{.send = "A"}}, 3);
    const int second = measuring({{.send = "B"}}, 4);
    const int free = measuring({{.send = "F"}}, 4);
    for (const int handle : {first, second}) {
        ASSERT_EQ(kadrel.kdAddMutex(handle, "ФИ-1"), 1);
        ASSERT_EQ(kadrel.kdSetMutexBehaviour(handle, 0, 1, 0), 1);
    }
    ASSERT_EQ(kadrel.kdAddRequest(first, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(second, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(free, 0, 0), 1);
    EXPECT_EQ(wire(3).sent, "A");
    EXPECT_EQ(wire(4).sent, "F") << "a device that names no resource does not wait for it";
    EXPECT_EQ(state(second), DeviceExchange::Running);
    wire(4).answer("#ff\r");
    EXPECT_EQ(wire(4).sent, "F");

    wire(3).answer("#aa\r");
    EXPECT_EQ(wire(4).sent, "FB");
    wire(4).answer("#bb\r");
    EXPECT_EQ(state(second), DeviceExchange::Finished);
}

TEST_F(KadrelOnWires, ALongPauseGivesTheResourceUpOnlyWhenItsFrameSaysSo) {
    for (const bool releases : {false, true}) {
        Kadrel exchange{ports, clock};
        wire(3) = {};
        wire(4) = {};
        const auto kit = [&](int com, const QByteArray& send, int pause2) {
            const int handle = exchange.kdCreateComplex(QString{"COM%1"}.arg(com), 1200, 0, 8, 0, 0, 0);
            EXPECT_EQ(exchange.kdAddMutex(handle, "ФИ-1"), 1);
            EXPECT_EQ(
                exchange.kdStartNewKadr(handle, 0, send, 1, '#', 1, '\r', 1, 2, 500, 120, pause2, pause2 > 200, 0, 0),
                1);
            EXPECT_EQ(exchange.kdSetMutexBehaviour(handle, 0, 1, 0), 1);
            return handle;
        };
        const int first = kit(3, "A", 1000);
        if (releases) {
            ASSERT_EQ(exchange.kdSetFlagBehaviour(first, 0, 0, 0, 1), 1);
        }
        ASSERT_EQ(exchange.kdStartNewKadr(first, 0, "C", 1, '#', 1, '\r', 1, 2, 500, 120, 0, 0, 0, 0), 1);
        const int second = kit(4, "B", 0);
        ASSERT_EQ(exchange.kdAddRequest(first, 0, 0), 1);
        ASSERT_EQ(exchange.kdAddRequest(second, 0, 0), 1);

        wire(3).answer("#aa\r");
        EXPECT_EQ(wire(4).sent, releases ? "B" : "") << releases;
        wire(4).answer("#bb\r");
        clock.advance(1000ms);
        EXPECT_EQ(wire(3).sent, "AC") << releases;
        wire(3).answer("#cc\r");
        EXPECT_EQ(exchange.kdGetPerformedCommand(first).state, DeviceExchange::Finished) << releases;
        EXPECT_EQ(wire(4).sent, "B") << releases;
        wire(4).answer("#bb\r");
        EXPECT_EQ(exchange.kdGetPerformedCommand(second).state, DeviceExchange::Finished) << releases;
    }
}

TEST_F(KadrelOnWires, PrioritisedRunsGoFirst) {
    const int busy = measuring({{.send = "A"}});
    const int other = measuring({{.send = "O"}});
    const int handle = measuring({{.send = "M"}});
    ASSERT_EQ(add(handle, 1, {.send = "H"}), 1);
    ASSERT_EQ(kadrel.kdAddMutex(handle, "ФИ-1"), 1);
    ASSERT_EQ(kadrel.kdSetFlagBehaviour(handle, 1, 0, 1, 0), 1);

    ASSERT_EQ(kadrel.kdAddRequest(busy, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(other, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(handle, 1, 0), 1);
    EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).command, 1) << "reported as the device's next run";
    for (int run = 0; run < 4; ++run)
        wire().answer("#ok\r");
    EXPECT_EQ(wire().sent, "AHOM");
}

TEST_F(KadrelOnWires, AnUncollectedResultDoesNotHoldTheQueue) {
    const int handle = measuring({{.send = "A"}});
    for (int parameter = 1; parameter <= Kadrel::ResultLimit + 2; ++parameter) {
        ASSERT_EQ(kadrel.kdAddRequest(handle, 0, parameter), 1);
        wire().answer(QByteArray{"#"} + char('a' + parameter) + "a\r");
    }
    EXPECT_EQ(wire().sent, QByteArray(Kadrel::ResultLimit + 2, 'A'));
    for (int parameter = 3; parameter <= Kadrel::ResultLimit + 2; ++parameter) {
        EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).parameter, parameter) << "the oldest two were dropped";
        EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 100), QByteArray{"#"} + char('a' + parameter) + "a\r");
        kadrel.kdKillCurrentKadr(handle);
    }
    EXPECT_EQ(state(handle), DeviceExchange::Idle);
}

TEST_F(KadrelOnWires, RequestsAreRefusedForNobodyForUnknownCommandsAndBeyondTheQueue) {
    const int handle = measuring({{.send = "A"}});
    EXPECT_EQ(kadrel.kdAddRequest(0, 0, 0), 0);
    EXPECT_EQ(kadrel.kdAddRequest(handle + 1, 0, 0), 0);
    EXPECT_EQ(kadrel.kdAddRequest(handle, 1, 0), 0);
    EXPECT_EQ(kadrel.kdAddRequest(handle, -1, 0), 0);
    EXPECT_EQ(kadrel.kdGetPerformedCommand(0).state, DeviceExchange::Idle);
    EXPECT_EQ(kadrel.kdKillCurrentKadr(0), 0);

    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1) << "runs at once";
    for (int waiting = 0; waiting < Kadrel::QueueLimit; ++waiting)
        EXPECT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    EXPECT_EQ(kadrel.kdAddRequest(handle, 0, 0), 0);
    wire().answer("#ok\r");
    EXPECT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1) << "room again";

    kadrel.discardAll(handle);
    EXPECT_EQ(state(handle), DeviceExchange::Idle);
    EXPECT_FALSE(kadrel.isBusy());
}

TEST_F(KadrelOnWires, AnswersSkipNoiseAndEndAtTheirLengthOrAtAnEndByteFollowedByQuiet) {
    // Four characters of ten bits at 1200 baud are 33.3 ms of quiet.
    const int handle = measuring({{.send = "A", .start = '\x02', .end = '\x03', .length = 5}});
    const auto run = [&](const std::vector<std::pair<QByteArray, Duration>>& arrivals) {
        kadrel.kdKillCurrentKadr(handle);
        EXPECT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
        for (const auto& [bytes, after] : arrivals) {
            wire().answer(bytes);
            pass(after);
        }
        return kadrel.kdGetPerformedCommand(handle).state == DeviceExchange::Finished
                   ? kadrel.kdGetResultKadr(handle, 0, 100)
                   : QByteArray{"unfinished"};
    };

    EXPECT_EQ(run({{"zz\x03\x01", 0ms},
                   {"\x02"
                    "ABCDE\x03",
                    0ms}}),
              "\x02"
              "ABCDE\x03");
    EXPECT_EQ(run({{"\x02"
                    "AB\x03",
                    30ms},
                   {"D\x03\x03", 0ms}}),
              "\x02"
              "AB\x03"
              "D\x03\x03")
        << "a check byte equal to the end mark";
    EXPECT_EQ(run({{"\x02"
                    "AB\x03",
                    33ms}}),
              "unfinished");
    pass(1ms);
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 100), "\x02"
                                                      "AB\x03")
        << "a short answer";
    EXPECT_EQ(run({{"\x02"
                    "ABCDEF",
                    0ms}}),
              "\x02"
              "ABCDEF")
        << "at its length, whatever the last byte";
    EXPECT_EQ(run({{"\x02"
                    "ABC",
                    1s}}),
              "unfinished");
    EXPECT_EQ(run({{"\x02"
                    "ABCDE\x03"
                    "\x02"
                    "xx",
                    0ms}}),
              "\x02"
              "ABCDE\x03");
}

TEST_F(KadrelOnWires, EveryByteValuePasses) {
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const int handle = measuring({{.send = "A", .start = '\0', .end = 'X', .length = 256}});
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    wire().answer(QByteArray(1, '\0') + everyByte.left(100));
    wire().answer(everyByte.mid(100));
    EXPECT_EQ(state(handle), DeviceExchange::Finished);
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 1000), QByteArray(1, '\0') + everyByte);
}

TEST_F(KadrelOnWires, TheTimeOutCountsFromWhenTheQuestionHasLeft) {
    // Twelve characters of ten bits at 1200 baud take 100 ms.
    const int handle = measuring({{.send = "ABCDEFGHIJKL", .pause1 = 500}});
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 3), 1);
    pass(599ms);
    EXPECT_EQ(state(handle), DeviceExchange::Running);
    pass(1ms);
    EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).state, DeviceExchange::Failed);
    EXPECT_EQ(kadrel.kdGetPerformedCommand(handle).parameter, 3);
    wire().answer("#ok\r");
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 100), "") << "a late answer is for nobody";
}

TEST_F(KadrelOnWires, NoRunOutlastsTheRunLimitWaitingIncluded) {
    const int slow = measuring({{.send = "A", .pause1 = 100'000}});
    const int waiting = measuring({{.send = "B"}});
    ASSERT_EQ(kadrel.kdAddRequest(slow, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(waiting, 0, 0), 1);
    pass(Kadrel::RunLimit - 1ms);
    EXPECT_EQ(state(slow), DeviceExchange::Running);
    EXPECT_EQ(state(waiting), DeviceExchange::Running);
    pass(1ms);
    EXPECT_EQ(state(slow), DeviceExchange::Failed);
    EXPECT_EQ(state(waiting), DeviceExchange::Failed);
    EXPECT_EQ(wire().sent, "A");
    EXPECT_FALSE(kadrel.isBusy());
}

TEST_F(KadrelOnWires, AKilledRunFreesThePort) {
    const int first = measuring({{.send = "A"}});
    const int second = measuring({{.send = "B"}});
    ASSERT_EQ(kadrel.kdAddRequest(first, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(second, 0, 0), 1);
    EXPECT_EQ(kadrel.kdKillCurrentKadr(first), 1);
    EXPECT_EQ(state(first), DeviceExchange::Idle);
    EXPECT_EQ(wire().sent, "AB");
    wire().answer("#bb\r");
    EXPECT_EQ(kadrel.kdGetResultKadr(second, 0, 100), "#bb\r");
}

TEST_F(KadrelOnWires, AClosedOrVanishedPortIsOpenedAgain) {
    const int handle = measuring({{.send = "A"}});
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    EXPECT_EQ(kadrel.kdClosePortSimple(handle), 1);
    EXPECT_FALSE(wire().inUse);
    EXPECT_EQ(state(handle), DeviceExchange::Failed);
    kadrel.kdKillCurrentKadr(handle);

    wire().settings.reset();
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    EXPECT_TRUE(wire().inUse);
    EXPECT_EQ(wire().settings->baud, 1200);
    wire().answer("#ok\r");
    EXPECT_EQ(state(handle), DeviceExchange::Finished);
    kadrel.kdKillCurrentKadr(handle);

    wire().vanish();
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    EXPECT_EQ(state(handle), DeviceExchange::Failed) << "nothing can be sent";
    kadrel.kdKillCurrentKadr(handle);
    wire().absent = false;
    pass(Serika::ReopenInterval);
    wire().sent.clear();
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    EXPECT_EQ(wire().sent, "A");
    wire().answer("#ok\r");
    EXPECT_EQ(state(handle), DeviceExchange::Finished);
    kadrel.kdKillCurrentKadr(handle);

    ASSERT_EQ(kadrel.kdClosePortSimple(handle), 1);
    wire().absent = true;
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    EXPECT_EQ(state(handle), DeviceExchange::Failed) << "the port cannot be opened for this run";
    kadrel.kdKillCurrentKadr(handle);
    wire().absent = false;
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);
    wire().answer("#ok\r");
    EXPECT_EQ(state(handle), DeviceExchange::Finished);
}

TEST(KadrelOnAPseudoTerminal, ARunGoesBetweenCallsOnTheEventLoop) {
    const int far = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_TRUE(far >= 0 && grantpt(far) == 0 && unlockpt(far) == 0);
    const Sandbox files;
    files.write("platform.ini", "[Ports]\nCOM5=line\n");
    ASSERT_TRUE(QFile::link(ptsname(far), files.path("line")));
    const Paths paths{files.folder(), files.folder()};
    SystemSerialPorts ports{paths};
    SystemClock clock{SystemClock::Reach::ThisProgram};
    Kadrel kadrel{ports, clock};

    const int handle = kadrel.kdCreateComplex("COM5", 9600, 0, 8, 0, 0, 0);
    ASSERT_NE(handle, 0);
    ASSERT_EQ(kadrel.kdStartNewKadr(handle, 0, "Q?", 2, '#', 1, '\r', 1, 3, 5000, 120, 0, 0, 0, 0), 1);
    ASSERT_EQ(kadrel.kdAddRequest(handle, 0, 0), 1);

    QByteArray heard;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::array<char, 64> chunk{};
        heard.append(chunk.data(), std::max<ssize_t>(read(far, chunk.data(), chunk.size()), 0));
        return heard.size() >= 2;
    }));
    EXPECT_EQ(heard, "Q?");
    const QByteArray answer = "xx#\r\r\r\r";
    ASSERT_EQ(write(far, answer.data(), answer.size()), answer.size());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return kadrel.kdGetPerformedCommand(handle).state == DeviceExchange::Finished; }));
    EXPECT_EQ(kadrel.kdGetResultKadr(handle, 0, 100), "#\r\r\r\r");
    close(far);
}

} // namespace
} // namespace nuvra
